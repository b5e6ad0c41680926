/*
 * Changes a node's colour over time, either to a given colour or by a signed amount per channel.
 * The start colour is read once in startWithTarget, and each update computes all three channels
 * from it, so rounding to whole steps does not add up over the run. Colour changes made by others
 * in the meantime are overwritten.
 */
#include "plat/actions/TintActions.h"

#include <algorithm>
#include <cmath>

#include "plat/scene/Node.h"

namespace plat {

namespace {

uint8_t channel(float from, float change, float t) {
    // Rounds to the nearest step, then clamps before the cast, which would otherwise wrap: 250 +
    // 20 gives 270 and becomes 255, not 14. The limits are long to match lround, as clamp wants
    // one type.
    return static_cast<uint8_t>(std::clamp(std::lround(from + change * t), 0L, 255L));
}

}  // namespace

// --- TintTo ------------------------------------------------------------------------

TintTo* TintTo::create(float duration, const Color3B& color) { return createWith<TintTo>(duration, color); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    auto c = [&](uint8_t from, uint8_t to) {
        // The change is signed, so channels can fall as well as rise: from 200 to 100 at t = 0.25
        // gives 175.
        return channel(from, static_cast<float>(to) - static_cast<float>(from), t);
    };
    target_->setColor(Color3B(c(from_.r, to_.r), c(from_.g, to_.g), c(from_.b, to_.b)));
}

// --- TintBy ------------------------------------------------------------------------

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createWith<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    dr_ = deltaRed;
    dg_ = deltaGreen;
    db_ = deltaBlue;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }

TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts. The full change is taken back even if
    // the forward run was clamped: 250 raised by 20 shows 255, and the reverse from there ends at
    // 235.
    return create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_), static_cast<int16_t>(-db_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The deltas reach beyond 0 to 255 on purpose of their signed type, and only the resulting
    // channel is clamped, so a large delta arrives at the limit early and stays there.
    target_->setColor(Color3B(channel(from_.r, dr_, t), channel(from_.g, dg_, t), channel(from_.b, db_, t)));
}

}  // namespace plat
