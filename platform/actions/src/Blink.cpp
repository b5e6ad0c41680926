/*
 * Flips a node's visibility as its time runs and, on stop, puts back what startWithTarget() saw.
 */
#include "plat/actions/Blink.h"

#include <cmath>

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

Blink* Blink::create(float duration, unsigned int times) { return createWith<Blink>(duration, times); }

bool Blink::init(float duration, unsigned int times) {
    if (!PLAT_ASSERT(times > 0, "Blink: times must be at least 1")) return false;
    times_ = times;
    return initWithDuration(duration);
}

Blink* Blink::clone() const { return create(duration_, times_); }

Blink* Blink::reverse() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // One blink is one slice, hidden in its first half: with 2 blinks a slice is 0.5, so t 0.2 is
    // hidden and 0.3 visible. At t 1 the remainder is then 0, which is hidden, so stop() has to
    // restore the node.
    const double slice = 1.0 / times_;
    const double inSlice = std::fmod(static_cast<double>(t), slice);
    target_->setVisible(inSlice > slice / 2.0);
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace plat
