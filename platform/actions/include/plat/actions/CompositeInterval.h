#pragma once
// CompositeInterval: the base of the actions made of other actions (Sequence,
// Spawn, Repeat, RepeatForever), and ActionMember, one member as a composite
// drives it.
//
// Two ways of driving a composite:
//  - By time (step, and advance(dt) from a composite parent): each member is
//    moved on by the time it is given and hands the time left over at its end
//    to what follows, so nothing is lost or rounded at member boundaries and a
//    Repeat counts its finished cycles as an integer. Long runs keep their
//    phase exactly (a Repeat of 4294967295 cycles inside a Sequence).
//  - By progress (update(t) from an easing, or from a foreign parent): t is
//    the fraction of the whole duration; it may leave 0..1 under an easing
//    that overshoots, and the member concerned then extrapolates.
//
// Members that are plain actions (every non-composite action, the game's own
// included) are driven through update(t) with t = their own elapsed time /
// their duration, exactly as their own step would (update(1) once, at the
// end). A member of duration 0 runs (start, update(1), stop) when reached.
//
// Members are started when reached and stopped (through stopOnce) in the step
// in which they end; stopping the composite stops the member still running,
// so every start of a member is paired with exactly one stop on every path.
// A member may stop, restart or destroy the composite, its target or the node
// from inside its own work: the composite notices it and goes no further.

#include <cstdint>

#include "plat/core/Ref.h"
#include "plat/scene/Action.h"

namespace plat {

class CompositeInterval;

class ActionMember {
public:
    ActionMember() = default;
    explicit ActionMember(FiniteTimeAction* action);

    FiniteTimeAction* action() const { return action_.get(); }
    // Exact duration in seconds (a composite's sum in double precision).
    double duration() const;
    // Never ends on its own (RepeatForever, or a composite holding one).
    bool endless() const;

    // Not started since the composite's own start.
    bool idle() const { return state_ == State::Idle; }
    bool running() const { return state_ == State::Running; }
    // Started and stopped again since the composite's own start.
    bool over() const { return state_ == State::Over; }

    // Back to idle (the composite starts again). Does not stop anything.
    void reset() { state_ = State::Idle; elapsed_ = 0.0; }
    void start(Node* target);
    // Moves a running member on by dt seconds. Returns the time left over
    // when it reached its end in this call (its last update has run), or a
    // negative value while it runs on.
    double advance(double dt);
    // Puts a running member at `local` seconds of its own time (any value:
    // outside 0..duration it extrapolates).
    void seek(double local);
    // stopOnce() if it is running; over either way.
    void stop();

private:
    enum class State { Idle, Running, Over };
    RefPtr<FiniteTimeAction> action_;
    CompositeInterval* composite_ = nullptr;
    double elapsed_ = 0.0;
    State state_ = State::Idle;
};

class CompositeInterval : public ActionInterval {
public:
    // Moves the action on by dt seconds of its own time; see ActionMember.
    // Returns the time left over past its end when it ends in this call (its
    // members are stopped then, its own stop has not run), else negative.
    virtual double advance(double dt) = 0;
    // Exact duration (duration_ is its float rounding).
    virtual double exactDuration() const = 0;
    virtual bool isEndless() const { return false; }

    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    // Drives advance(dt) with the frame's dt (negative counts as 0).
    void step(float dt) override;
    // Stops the member still running, then the base's stop.
    void stop() override;

protected:
    virtual void stopMembers() = 0;
    // The run that captured `run` is over: the composite was stopped or
    // started again from inside a member's work.
    bool interrupted(uint64_t run) const { return run != run_ || isStopped(); }

    uint64_t run_ = 0;
    // Time given to step() since the start, for dumps (getElapsed()).
    double stepped_ = 0.0;
};

}  // namespace plat
