/*
 * Animates a ProgressTimer from whatever percentage it shows at the start to a fixed goal.
 * Creation stores only the goal; startWithTarget() reads the beginning, so it must run before
 * update(), and a restart sets out from the value shown then.
 */
#include "plat/ui/ProgressTo.h"

#include "plat/core/Log.h"
#include "plat/ui/ProgressTimer.h"

namespace plat {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo();
    if (a->initWithDuration(duration, percent)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    to_ = percent;
    return true;
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    PLAT_ASSERT(timer != nullptr, "ProgressTo: the target must be a ProgressTimer");
    from_ = timer ? timer->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    // A timer at 40 with a goal of 100 stands at 70 when t = 0.5.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace plat
