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
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: `fn` runs on the main loop at the start of the next frame
    // (the director drains the queue), in the order queued.
    void performFunctionInMainThread(std::function<void()> fn);
    // Runs everything queued so far (the director calls it).
    void runQueuedFunctions();

    // Pending timers for dumps: target, callback name or key, seconds left.
    struct TimerInfo {
        void* target;
        std::string name;
        float secondsLeft;
    };
    std::vector<TimerInfo> pendingTimers() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
