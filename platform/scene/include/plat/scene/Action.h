#pragma once
// Actions: timed changes of a node, run by the action manager.
//
// Action is the base; FiniteTimeAction has a duration; ActionInterval is the
// base that stepped actions derive from (the game derives its own); an
// ActionInstant does its work in update(1) on its single step.
//
// Life of an action run by a node: startWithTarget(node) when it is added,
// then step(dt) once per frame until isDone(), then stop() exactly once (at
// its end, or when the node, a sequence or the game stops it, whichever comes
// first). An interval action of duration 0 starts, runs update(1) and stops in
// a single step.
//
// Timing of ActionInterval: the first step counts its dt like every other
// (an action started during frame n gets its first dt in frame n + 1, and a
// 1 s action of 60 steps of 1/60 s ends in its 60th step; one started
// between frames starts at the next frame's time, so the manager gives its
// first step dt 0); time is summed in double precision, so float rounding
// never adds a step. A derived class may move elapsed_ itself (a Repeat
// carrying leftover time): step() then continues from the value it finds.
// update(t) gets t clamped to 0..1, and update(1) comes exactly once, in the
// step that reaches the duration; isDone() is true from then on. Negative dt
// counts as 0.
//
// Stopping: everything that ends an action (the action manager, a Sequence
// or Spawn stopping its running member, the game) goes through stopOnce(),
// which runs stop() only if it has not run since the last start. An action
// that never started counts as stopped.

#include <cstdint>
#include <string>

#include "plat/core/Ref.h"

namespace plat {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    ~Action() override;

    // The platform type for dumps ("MoveTo", "Sequence", ...).
    virtual const char* typeName() const { return "Action"; }

    // A copy that has not started. Actions that cannot be copied give null.
    virtual Action* clone() const { return nullptr; }
    // The reverse action, where one exists; otherwise null.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped. Overrides must call the
    // base's stop (it clears the target).
    virtual void stop();
    virtual void step(float dt);
    // t in 0..1 through the action's duration.
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    void setTarget(Node* t) { target_ = t; }
    // The node the action was started on (kept after stop, unlike target).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Whether stop() has run since the last start (the manager's guard so that
    // stop runs exactly once on every path). True before the first start.
    bool isStopped() const { return stopped_; }
    void markStopped() { stopped_ = true; }
    // stop() unless it already ran since the last start; marks the action
    // stopped either way.
    void stopOnce();

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    bool stopped_ = true;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0.f;
};

class ActionInterval : public FiniteTimeAction {
public:
    const char* typeName() const override { return "ActionInterval"; }
    // A negative or NaN duration is logged and taken as 0.
    bool initWithDuration(float d);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0.f;
    bool firstTick_ = true;
    // True once update(1) has run: done. A class that overrides step() keeps
    // it up to date (or overrides isDone()).
    bool done_ = false;

private:
    // The exact sum behind elapsed_.
    double exactElapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
public:
    const char* typeName() const override { return "ActionInstant"; }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool done_ = false;
};

}  // namespace plat
