#pragma once
// The action manager: runs every node's actions once per frame.
//
//  - A node's actions step in the order they were started, so a later action
//    that sets the same property wins in the same frame.
//  - An action is removed in the step in which it ends (stop() runs then).
//  - Actions added during a step first step on the next frame.
//  - stop() runs exactly once per start, whatever path ends the action.
//  - Actions of a paused target do not step. Pausing belongs to the target
//    (it holds even before the target has actions); addAction with paused =
//    true pauses the target, paused = false never resumes it.
//  - The manager retains running actions and the targets that have any; a
//    target is also kept alive while its actions step, so an action may
//    remove or clean up its own node. Once a target is cleaned up (or an
//    action removed) mid-step, nothing of it is touched again.
//  - addAction starts the action at once (startWithTarget). Adding an action
//    that is already running is refused with the assertion report.
//  - Targets step in the order they got their first action.
//  - Timing follows the scheduler's timers: an action started during a frame
//    first steps with the next frame's dt. Between markFrameEnd() and the
//    next update the clock already reads that update's time, so an action
//    started then (input between frames, work queued from other threads)
//    first steps in that update with dt 0 and counts only the updates after
//    it: a 1 s action ends 1 s after the frame the input is stamped with. A
//    target resumed then (a node entering from input) likewise counts from
//    that update's time, unless it was paused in the same gap.

#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    // Every running action of the target, delays included.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's running actions in start order (dumps, tests).
    std::vector<Action*> getActionsOfTarget(const Node* target) const;

    // Targets that have running actions.
    size_t getNumberOfTargets() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Drops the pause state of a node that is going away.
    void forgetTarget(const Node* target);

    void update(float dt);
    // The director's clock has moved on to the next frame: until the next
    // update, new actions start at that update's time (see above).
    void markFrameEnd();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
