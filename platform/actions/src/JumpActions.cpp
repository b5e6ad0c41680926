/*
 * Moves a node along a straight line with equal hops added to its y coordinate. The relative
 * action shifts its start by whatever else moved the node, so it adds up with other movement; the
 * absolute one heads for a fixed point and overwrites such changes. Both read the node's position
 * in startWithTarget, which has to run before update.
 */
#include "plat/actions/JumpActions.h"

#include <cmath>

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

namespace {

// Height above the straight line at progress t.
float hopHeight(float t, float height, int jumps) {
    // f is the progress within the current hop, and 4f(1 - f) is a parabola, 0 at both ends and 1
    // in the middle. With 2 jumps, t = 0.25 gives f = 0.5 and the full height, t = 0.5 gives f =
    // 0. With 0 jumps the height stays 0.
    const float f = std::fmod(t * static_cast<float>(jumps), 1.f);
    return height * 4.f * f * (1.f - f);
}

}  // namespace

// --- JumpBy ------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWith<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    if (!PLAT_ASSERT(jumps >= 0, "JumpBy: the number of jumps must not be negative")) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// The hop curve is the same read backwards, so negating the delta is enough; the height keeps its
// sign.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // previous_ is what the last update wrote, so the difference is movement from elsewhere, such
    // as a second action on the same node.
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + Vec2(delta_.x * t, delta_.y * t + hopHeight(t, height_, jumps_));
    target_->setPosition(p);
    previous_ = p;
}

// --- JumpTo ------------------------------------------------------------------------

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createWith<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    if (!PLAT_ASSERT(jumps >= 0, "JumpTo: the number of jumps must not be negative")) return false;
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    // The end is written as given, since start + (end - start) can miss it by a rounding error.
    if (t == 1.f) {
        target_->setPosition(end_);
        return;
    }
    const Vec2 line = start_ + (end_ - start_) * t;
    target_->setPosition(Vec2(line.x, line.y + hopHeight(t, height_, jumps_)));
}

}  // namespace plat
