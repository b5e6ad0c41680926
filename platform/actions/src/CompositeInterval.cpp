/*
 * Steps composite actions in double-precision time. A CompositeInterval passes its step to
 * advance(): a negative result means still running, any other means ended, with that much time
 * left over. ActionMember gives plain and nested members the same calls: start() comes first, then
 * advance() or seek(), then stop().
 */
#include "plat/actions/CompositeInterval.h"

#include "plat/scene/Node.h"

namespace plat {

namespace {
constexpr float kJustBelowOne = 0.99999994f;
}

// --- ActionMember ----------------------------------------------------------------

ActionMember::ActionMember(FiniteTimeAction* action)
    : action_(action), composite_(dynamic_cast<CompositeInterval*>(action)) {}

double ActionMember::duration() const {
    if (composite_) return composite_->exactDuration();
    return action_ ? static_cast<double>(action_->getDuration()) : 0.0;
}

bool ActionMember::endless() const { return composite_ && composite_->isEndless(); }

void ActionMember::start(Node* target) {
    state_ = State::Running;
    elapsed_ = 0.0;
    action_->startWithTarget(target);
}

double ActionMember::advance(double dt) {
    if (composite_) return composite_->advance(dt);
    // A plain action: as its own step would do it, with the exact time.
    elapsed_ += dt;
    const double d = duration();
    // With a duration of 1, 0.9 elapsed and a dt of 0.25, the member ends and hands back 0.15 for
    // whatever follows it; a plain member of duration 0 hands back its whole dt.
    if (elapsed_ >= d) {
        action_->update(1.f);
        return elapsed_ - d;
    }
    // update(1) belongs to the end alone, even where the ratio rounds up.
    float t = static_cast<float>(elapsed_ / d);
    if (t >= 1.f) t = kJustBelowOne;
    action_->update(t);
    return -1.0;
}

void ActionMember::seek(double local) {
    const double d = duration();
    action_->update(d > 0.0 ? static_cast<float>(local / d) : 1.f);
}

void ActionMember::stop() {
    const bool wasRunning = state_ == State::Running;
    state_ = State::Over;
    // state_ changes before this call, so a stop() arriving from inside it does nothing more.
    if (wasRunning) action_->stopOnce();
}

// --- CompositeInterval -----------------------------------------------------------

void CompositeInterval::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    stepped_ = 0.0;
    done_ = false;
}

void CompositeInterval::step(float dt) {
    // A member may remove the node or have this action released.
    RefPtr<Action> self(this);
    RefPtr<Node> keepTarget(target_);
    const uint64_t run = run_;
    const double d = dt > 0.f ? static_cast<double>(dt) : 0.0;
    const double left = advance(d);
    // A restart from inside advance() has raised run_ and zeroed stepped_, so adding this step's
    // time would spoil the new run.
    if (interrupted(run)) return;
    stepped_ += d;
    elapsed_ = static_cast<float>(stepped_);
    if (left >= 0.0) done_ = true;
}

void CompositeInterval::stop() {
    stopMembers();
    ActionInterval::stop();
}

}  // namespace plat
