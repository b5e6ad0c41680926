#pragma once
// Repeat and RepeatForever: run one action over and over.
//
// Time: the finished cycles are counted as an integer and the time past the
// last cycle's end is carried into the next cycle, so the phase is exact
// after any number of cycles (4294967295, the largest count, is common).
// Each cycle starts the body afresh (a ScaleTo measures from where the
// previous cycle left the node) and stops it at its end.
//
//  - A step plays every cycle it completes, up to kMaxCyclesPerStep of them;
//    the whole cycles beyond that in one step (only a huge dt does this, for
//    example in tests) are counted without being played, and the body goes
//    on at the exact phase reached. A Repeat whose count runs out inside
//    such a step still plays its last cycle.
//  - A body that takes no time (instants, a Sequence of instants) plays one
//    cycle per step: it never spins inside one frame.
//  - Repeat with a count of 0 plays nothing and ends in its first step.
//  - Repeat's duration is the body's times the count. RepeatForever never
//    ends; its getDuration() is 0 and its getElapsed() the time into the
//    current cycle.
//  - Under an easing (update(t)) Repeat finds the cycle of the eased time;
//    RepeatForever cannot be eased (the easings refuse it) and ignores
//    update(t).
//  - reverse() repeats the reversed body; clone() a copy of the body.

#include <cstdint>

#include "plat/actions/CompositeInterval.h"

namespace plat {

class Repeat : public CompositeInterval {
public:
    static constexpr unsigned kMaxCyclesPerStep = 256;

    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);

    const char* typeName() const override { return "Repeat"; }
    Repeat* clone() const override;
    Repeat* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    double advance(double dt) override;
    double exactDuration() const override;
    bool isEndless() const override { return body_.endless(); }

    FiniteTimeAction* getInnerAction() const { return body_.action(); }
    unsigned int getTimes() const { return times_; }
    // Cycles finished since the start.
    uint64_t getCompletedCycles() const { return cycles_; }

protected:
    void stopMembers() override;

private:
    ActionMember body_;
    unsigned int times_ = 0;
    uint64_t cycles_ = 0;
};

class RepeatForever : public CompositeInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    const char* typeName() const override { return "RepeatForever"; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override {}
    double advance(double dt) override;
    double exactDuration() const override { return 0.0; }
    bool isEndless() const override { return true; }

    FiniteTimeAction* getInnerAction() const { return body_.action(); }
    uint64_t getCompletedCycles() const { return cycles_; }

protected:
    void stopMembers() override;

private:
    ActionMember body_;
    uint64_t cycles_ = 0;
    // Time into the current cycle (dumps).
    double phase_ = 0.0;
};

}  // namespace plat
