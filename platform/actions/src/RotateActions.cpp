/*
 * Turns a node to a given angle by the shorter way round, or by a given amount in the direction of
 * its sign. Each reads the node's rotation once, when it starts, and computes every later angle
 * from the values kept then, so a rotation set by something else in between is overwritten by the
 * next update.
 */
#include "plat/actions/RotateActions.h"

#include <cmath>

#include "plat/scene/Node.h"

namespace plat {

// --- RotateTo ----------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle) { return createWith<RotateTo>(duration, angle); }

bool RotateTo::init(float duration, float angle) {
    end_ = angle;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Brings the turn into the range above -180 up to 180. From 350 to 10 the difference is -340,
    // which becomes 20, so the node goes 20 degrees forward and not 340 back. A half turn comes
    // out as +180 either way.
    float turn = std::fmod(end_ - target->getRotation(), 360.f);
    if (turn > 180.f) turn -= 360.f;
    if (turn <= -180.f) turn += 360.f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // Counts back from the end, so the first angle may differ from the node's own by full turns:
    // in the 350 to 10 case it runs from -10 through 0 to 10. It looks the same, and the node
    // finishes on the angle asked for.
    target_->setRotation(t == 1.f ? end_ : end_ - turn_ * (1.f - t));
}

// --- RotateBy ----------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float angle) { return createWith<RotateBy>(duration, angle); }

bool RotateBy::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    // The amount is not reduced to one turn, so 720 spins the node twice.
    target_->setRotation(start_ + angle_ * t);
}

}  // namespace plat
