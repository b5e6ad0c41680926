/*
 * Fades a node's opacity in a straight line from the value it has at the start to a given byte.
 * FadeIn and FadeOut reverse into each other, keeping the duration.
 */
#include "plat/actions/FadeActions.h"

#include <algorithm>
#include <cmath>

#include "plat/scene/Node.h"

namespace plat {

namespace {

// The clamp matters when an easing overshoots: a fade from 0 to 255 at t 1.2 gives 306, which a
// bare cast would wrap to 50.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

// --- FadeTo ------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createWith<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, so a fade begun at half opacity goes on from there without a jump.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    const float from = from_;
    target_->setOpacity(toByte(from + (static_cast<float>(to_) - from) * t));
}

// --- FadeIn / FadeOut ----------------------------------------------------------------

FadeIn* FadeIn::create(float duration) { return createWith<FadeIn>(duration); }

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createWith<FadeOut>(duration); }

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace plat
