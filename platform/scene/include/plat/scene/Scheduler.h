#pragma once
// The scheduler: per-frame updates, member and lambda timers, one-shots, and
// the queue of work handed to the main loop from other threads.
//
// Rules the game relies on:
//  - A timer of a paused target does not advance. Nodes pause their targets
//    while they are not running, so timers count from the node's entry.
//  - A one-shot (repeat 0) that is still pending is not re-timed by a second
//    schedule call; unscheduling one that is not pending does nothing.
//  - A delay of 0 fires on the next update, never inside the scheduling call.
//  - A callback may unschedule itself or others, or destroy its target's
//    node: the target is retained for the duration of each call, and entries
//    removed during an update are skipped, never touched after removal.
//
// Order inside update(dt): the action manager (a system updater, always
// first), then per-frame updates in the order they were scheduled, then
// timers in the order they were scheduled. Entries added during an update
// first run on the next update.
//
// Timing: a callback scheduled with delay d fires once the game clock has
// moved d past the moment it was scheduled, whatever scheduled it (input,
// a timer, an action, a queued host callback). A timer counts the dt of
// every update after the one it was scheduled in (time is summed in double
// precision, so 60 frames of the float 1/60 reach 1.0 s exactly at the
// 60th). Between markFrameEnd() and the next update the clock already reads
// that update's time, so a timer scheduled then (input between frames, work
// queued from other threads) is checked in that update with dt 0 and counts
// only the updates after it: delay 0 still fires in it, delay d fires d
// later. A target resumed then (a node entering from input) likewise
// counts from that update's time, unless it was paused in the same gap. With a first delay, the first
// call comes once the delay has passed (its argument is the delay), later
// calls every interval. Without one, the first call comes after one interval.
// Interval 0 means once per update (the argument is the time since the last
// call). A long frame makes every call that fits into it. repeat counts the
// calls after the first (0: one call; REPEAT_FOREVER: no end; any other
// 32-bit count, 0xFFFFFFFF included, is honoured exactly). A timer leaves the
// tables just before its last call, so that call may schedule it again.
// Negative or NaN times are logged and taken as 0.
//
// Pausing is a property of the target, not of its entries: pauseTarget()
// holds even for a target that has nothing scheduled yet, and a schedule
// call with paused = true pauses the target (paused = false never resumes
// it). forgetTarget() drops the target's entries and its pause state (a node
// calls it when it is destroyed).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "plat/scene/Node.h"

namespace plat {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = Node::REPEAT_FOREVER;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame: runs system updaters, updates and timers for `dt` seconds.
    void update(float dt);

    // The director's clock has moved on to the next frame: until the next
    // update, new timers start at that update's time (see Timing).
    void markFrameEnd();

    // A system updater runs before everything else (the action manager).
    void setSystemUpdater(std::function<void(float)> fn);

    // Per-frame update of a node: calls target->update(dt).
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Member timer on `target`. The scheduler does not own its targets (a
    // node unschedules its timers in cleanup); a target is retained only
    // while one of its callbacks runs.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Lambda timer told apart by (target, key).
    void schedule(const Callback& cb, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Every timer and the update of `target`.
    void unscheduleAllForTarget(void* target);
    // Every timer and update of every target, and every pause state; the
    // system updater and the main-thread queue stay.
    void unscheduleAll();
    // Entries and pause state of a target that is going away.
    void forgetTarget(const void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: `fn` runs on the main loop at the start of the next frame
    // (the director drains the queue), in the order queued.
    void performFunctionInMainThread(std::function<void()> fn);
    // Runs everything queued so far (the director calls it). Work queued by
    // these functions waits for the next call.
    void runQueuedFunctions();
    // Drops queued work unrun (the director's reset).
    void discardQueuedFunctions();

    // Pending timers for dumps: target, callback name or key, seconds left.
    struct TimerInfo {
        void* target;
        std::string name;
        float secondsLeft;
    };
    // In scheduling order. Member timers are named "Class::method" when
    // scheduled through schedule_selector, else "selector".
    std::vector<TimerInfo> pendingTimers() const;
    // Number of live timers (per-frame updates not counted).
    size_t getTimerCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
