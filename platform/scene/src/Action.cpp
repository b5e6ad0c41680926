/*
 * Gives actions their shared life cycle: startWithTarget() resets the state, step() turns frame
 * time into progress for update(), and isDone() tells the action manager when to stop and release
 * the action. An interval action spreads its progress over its duration, while an instant one is
 * done after a single update(1).
 */
#include "plat/scene/Action.h"

#include <algorithm>

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

// --- Action --------------------------------------------------------------------

Action::~Action() = default;

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
    stopped_ = false;
}

void Action::stop() {
    target_ = nullptr;
    stopped_ = true;
}

// Sets the flag itself as well, so a second call does nothing even if stop() left it clear.
void Action::stopOnce() {
    if (!stopped_) stop();
    stopped_ = true;
}

void Action::step(float) {}

void Action::update(float) {}

// --- ActionInterval ------------------------------------------------------------

bool ActionInterval::initWithDuration(float d) {
    if (!(d >= 0.f)) {
        logModule("scene", "action duration %f is not a time; 0 used", static_cast<double>(d));
        d = 0.f;
    }
    duration_ = d;
    return true;
}

bool ActionInterval::isDone() const { return done_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    exactElapsed_ = 0.0;
    firstTick_ = true;
    done_ = false;
}

// Time is summed in double, with elapsed_ as its float copy; on a mismatch the value in elapsed_
// wins. With duration 0.5 and dt 0.25 the steps give t = 0.5, then 1.
void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        exactElapsed_ = 0.0;
    } else if (elapsed_ != static_cast<float>(exactElapsed_)) {
        exactElapsed_ = elapsed_;  // moved by a derived class
    }
    if (dt > 0.f) exactElapsed_ += dt;
    elapsed_ = static_cast<float>(exactElapsed_);

    float t = 1.f;
    if (duration_ > 0.f) t = static_cast<float>(std::min(1.0, exactElapsed_ / duration_));
    if (t < 0.f) t = 0.f;
    bool reached = duration_ <= 0.f || exactElapsed_ >= duration_;
    if (reached) t = 1.f;
    update(t);
    if (reached) done_ = true;
}

// --- ActionInstant -------------------------------------------------------------

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1.f);
    done_ = true;
}

}  // namespace plat
