/*
 * Wraps an interval action and feeds it a bent time: update() passes t through ease() and hands
 * the result to the inner action, whose own step() is not used here. The wrapper takes its
 * duration from the inner action and starts and stops it along with itself. The curve classes
 * rebuild the wrapper around a copied or reversed inner action through innerCopy() and wrap(), and
 * clone() or reverse() gives null when that inner action cannot be made.
 */
#include "plat/actions/EaseActions.h"

#include "plat/actions/CompositeInterval.h"
#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

namespace {

// The inner action copied or reversed; null with a log line when it cannot be.
ActionInterval* innerCopy(const ActionEase& e, bool reversed) {
    Action* a = reversed ? e.getInnerAction()->reverse() : e.getInnerAction()->clone();
    // A null result and one that is not an interval both end up null here, so callers have one
    // failure to handle.
    auto* inner = dynamic_cast<ActionInterval*>(a);
    if (!inner)
        logModule("actions", "%s: inner %s cannot be %s", e.typeName(), e.getInnerAction()->typeName(),
                  reversed ? "reversed" : "copied");
    return inner;
}

template <class E, class... Rate>
E* wrap(ActionInterval* inner, Rate... rate) {
    // Curves without a rate pass an empty pack, so E::create() gets the inner action alone.
    return inner ? E::create(inner, rate...) : nullptr;
}

}  // namespace

// --- ActionEase --------------------------------------------------------------------

bool ActionEase::init(ActionInterval* action) {
    if (!PLAT_ASSERT(action != nullptr, "Ease: action must be non-null")) return false;
    auto* composite = dynamic_cast<CompositeInterval*>(action);
    // An endless action has no last moment for t 1 to stand for; a RepeatForever has a duration of
    // 0 and ignores update().
    if (!PLAT_ASSERT(!(composite && composite->isEndless()), "Ease: an endless action cannot be eased"))
        return false;
    inner_.reset(action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action starts at once, not at the first update, so a plain one such as FadeTo
    // reads the node's state now.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Passing the stop on lets the inner action do its own cleanup, such as a Blink restoring
    // visibility, even when the wrapper is stopped early.
    inner_->stopOnce();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The inner action's work may stop and release this one.
    RefPtr<Action> self(this);
    inner_->update(ease(t));
}

bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

// --- the curves --------------------------------------------------------------------

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createWith<EaseIn>(action, rate); }
EaseIn* EaseIn::clone() const { return wrap<EaseIn>(innerCopy(*this, false), rate_); }
// The reciprocal rate undoes the power in easing::easeIn(): 0.5 at rate 2 gives 0.25, and 0.25 at
// rate 0.5 gives 0.5 again.
EaseIn* EaseIn::reverse() const { return wrap<EaseIn>(innerCopy(*this, true), 1.f / rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createWith<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return wrap<EaseOut>(innerCopy(*this, false), rate_); }
EaseOut* EaseOut::reverse() const { return wrap<EaseOut>(innerCopy(*this, true), 1.f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return createWith<EaseInOut>(action, rate); }
EaseInOut* EaseInOut::clone() const { return wrap<EaseInOut>(innerCopy(*this, false), rate_); }
// The curve is its own mirror image about the middle, so the rate stays: at rate 2,
// easing::easeInOut() gives 0.125 at 0.25 and 0.875 at 0.75.
EaseInOut* EaseInOut::reverse() const { return wrap<EaseInOut>(innerCopy(*this, true), rate_); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createWith<EaseSineIn>(action); }
EaseSineIn* EaseSineIn::clone() const { return wrap<EaseSineIn>(innerCopy(*this, false)); }
// In and Out swap on reversal because 1 - sineIn(1 - t) is sineOut(t); the result is a different
// class, hence the ActionEase return type.
ActionEase* EaseSineIn::reverse() const { return wrap<EaseSineOut>(innerCopy(*this, true)); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createWith<EaseSineOut>(action); }
EaseSineOut* EaseSineOut::clone() const { return wrap<EaseSineOut>(innerCopy(*this, false)); }
ActionEase* EaseSineOut::reverse() const { return wrap<EaseSineIn>(innerCopy(*this, true)); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createWith<EaseSineInOut>(action); }
EaseSineInOut* EaseSineInOut::clone() const { return wrap<EaseSineInOut>(innerCopy(*this, false)); }
EaseSineInOut* EaseSineInOut::reverse() const { return wrap<EaseSineInOut>(innerCopy(*this, true)); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createWith<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return wrap<EaseBackIn>(innerCopy(*this, false)); }
// backOut(t) is 1 - backIn(1 - t), so with the two swapped the reversed motion passes the same
// points in the opposite order.
ActionEase* EaseBackIn::reverse() const { return wrap<EaseBackOut>(innerCopy(*this, true)); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createWith<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return wrap<EaseBackOut>(innerCopy(*this, false)); }
ActionEase* EaseBackOut::reverse() const { return wrap<EaseBackIn>(innerCopy(*this, true)); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createWith<EaseBackInOut>(action); }
EaseBackInOut* EaseBackInOut::clone() const { return wrap<EaseBackInOut>(innerCopy(*this, false)); }
EaseBackInOut* EaseBackInOut::reverse() const { return wrap<EaseBackInOut>(innerCopy(*this, true)); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return createWith<EaseBounceIn>(action); }
EaseBounceIn* EaseBounceIn::clone() const { return wrap<EaseBounceIn>(innerCopy(*this, false)); }
ActionEase* EaseBounceIn::reverse() const { return wrap<EaseBounceOut>(innerCopy(*this, true)); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createWith<EaseBounceOut>(action); }
EaseBounceOut* EaseBounceOut::clone() const { return wrap<EaseBounceOut>(innerCopy(*this, false)); }
ActionEase* EaseBounceOut::reverse() const { return wrap<EaseBounceIn>(innerCopy(*this, true)); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return createWith<EaseBounceInOut>(action); }
EaseBounceInOut* EaseBounceInOut::clone() const { return wrap<EaseBounceInOut>(innerCopy(*this, false)); }
EaseBounceInOut* EaseBounceInOut::reverse() const { return wrap<EaseBounceInOut>(innerCopy(*this, true)); }

}  // namespace plat
