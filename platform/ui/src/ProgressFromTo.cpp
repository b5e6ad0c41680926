/*
 * Animates a ProgressTimer's percentage along a straight line between two ends fixed at creation.
 * Once startWithTarget() has set the target, update() computes the value afresh from the fraction
 * t, so no error builds up between steps.
 */
#include "plat/ui/ProgressFromTo.h"

#include "plat/core/Log.h"
#include "plat/ui/ProgressTimer.h"

namespace plat {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* a = new ProgressFromTo();
    if (a->initWithDuration(duration, fromPercentage, toPercentage)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = fromPercentage;
    to_ = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    PLAT_ASSERT(dynamic_cast<ProgressTimer*>(target) != nullptr, "ProgressFromTo: the target must be a ProgressTimer");
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 sets 35. A target of another type is left untouched, and
    // setPercentage() clamps results outside 0..100.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace plat
