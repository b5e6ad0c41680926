#pragma once
// Easing wrappers: run an interval action (any: a MoveTo, a Sequence, a
// Spawn, the game's own) with its progress bent by a curve of Easing.h. The
// wrapper has the inner action's duration, starts and stops it with itself
// (stop exactly once), and hands it the eased progress, which may leave 0..1
// (the back curves): the inner action extrapolates there (a ScaleTo goes past
// its end and comes back, which is the overshoot).
//
// create(action) refuses a null action and one that never ends (a
// RepeatForever, or a Sequence or Spawn holding one) with the assertion
// report and null.
//
// reverse() wraps the reversed inner action in the mirrored curve: BackIn and
// BackOut swap, as do BounceIn/BounceOut and SineIn/SineOut; the in-out
// curves keep their class. EaseIn and EaseOut keep their class with the rate
// inverted, as the common engine does (the curve is then not an exact
// mirror). clone() wraps a copy of the inner action. Both give null when the
// inner action cannot be copied or reversed.

#include "plat/actions/Easing.h"
#include "plat/core/Ref.h"
#include "plat/scene/Action.h"

namespace plat {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);

    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The curve.
    virtual float ease(float t) const = 0;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    RefPtr<ActionInterval> inner_;
};

// The curves with a rate (the power of t).
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 1.f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    const char* typeName() const override { return "EaseIn"; }
    EaseIn* clone() const override;
    EaseIn* reverse() const override;
    float ease(float t) const override { return easing::easeIn(t, rate_); }
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    const char* typeName() const override { return "EaseOut"; }
    EaseOut* clone() const override;
    EaseOut* reverse() const override;
    float ease(float t) const override { return easing::easeOut(t, rate_); }
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    const char* typeName() const override { return "EaseInOut"; }
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
    float ease(float t) const override { return easing::easeInOut(t, rate_); }
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    const char* typeName() const override { return "EaseSineIn"; }
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::sineIn(t); }
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseSineOut"; }
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::sineOut(t); }
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseSineInOut"; }
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
    float ease(float t) const override { return easing::sineInOut(t); }
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBackIn"; }
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBackOut"; }
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBackInOut"; }
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
    float ease(float t) const override { return easing::backInOut(t); }
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBounceIn"; }
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::bounceIn(t); }
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBounceOut"; }
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return easing::bounceOut(t); }
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    const char* typeName() const override { return "EaseBounceInOut"; }
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;
    float ease(float t) const override { return easing::bounceInOut(t); }
};

}  // namespace plat
