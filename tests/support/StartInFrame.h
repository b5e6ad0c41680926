#pragma once
// Starting actions inside a frame, for tests that count an action's own
// steps. The work runs from a timer of the next frame (after the action
// manager has stepped, as a step end or a game timer starts actions), and the
// call returns when that frame is over: what it started takes its first dt
// on the next tick, so tick(k) gives it k steps of the frame time. (An action
// run between frames, as the test body runs it, starts at the next frame's
// time instead and steps there with dt 0.)

#include <functional>

#include "plat/core/Ref.h"
#include "plat/scene/Director.h"
#include "plat/scene/Node.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TestClock.h"

namespace plat::test {

// Runs `work` inside the next frame and returns after it.
inline void inNextFrame(const std::function<void()>& work) {
    static int owner;  // the timer's target: any address that is not a node
    Director::getInstance()->getScheduler()->schedule([work](float) { work(); }, &owner, 0.f, 0, 0.f, false,
                                                      "inNextFrame");
    TestClock::tick();
}

// Runs `action` on `node` inside the next frame; returns the action.
template <class A>
A* startInFrame(Node* node, A* action) {
    RefPtr<A> keep(action);
    inNextFrame([node, action] { node->runAction(action); });
    return action;
}

}  // namespace plat::test
