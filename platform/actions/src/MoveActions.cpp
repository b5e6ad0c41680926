/*
 * Moves a node in a straight line, either by an offset or to a fixed point. Both actions read the
 * node's position in startWithTarget and compute each later position from that start and the
 * progress t, so rounding does not build up from step to step as it would with small increments.
 * The relative one also tracks the position it last wrote, which lets several of them run on one
 * node and add up.
 */
#include "plat/actions/MoveActions.h"

#include "plat/scene/Node.h"

namespace plat {

// --- MoveBy ------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createWith<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first update sees a difference of zero unless the node was moved
    // after the start.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Outside changes since the last update move the start along.
    start_ += target_->getPosition() - previous_;
    // With start 10, delta 100 and t = 0.5 this gives 60; if something else moved the node by 5
    // since the last update, the start is now 15 and the result 65.
    const Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

// --- MoveTo ------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createWith<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // The end is written as given, not as start + delta, so it is exact.
    target_->setPosition(t == 1.f ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace plat
