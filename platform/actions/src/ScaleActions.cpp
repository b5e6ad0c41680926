/*
 * Changes a node's x and y scale evenly over time, either to given values or by factors of what
 * the node has at the start. The relative action is built on the absolute one: at its start it
 * turns the factors into end values and then relies on the same interpolation. Its factors are
 * kept apart from those end values, so that copies and reversals do not depend on a run already
 * made.
 */
#include "plat/actions/ScaleActions.h"

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

// --- ScaleTo -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return createWith<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Written directly so that the final scale is exactly the one asked for, free of interpolation
    // rounding.
    if (t == 1.f) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

// --- ScaleBy -----------------------------------------------------------------------

ScaleBy* ScaleBy::create(float duration, float factor) { return createWith<ScaleBy>(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createWith<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    byX_ = factorX;
    byY_ = factorY;
    // The factors passed as end values only hold the place; startWithTarget replaces them before
    // they are used.
    return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

ScaleBy* ScaleBy::reverse() const {
    // The reverse uses 1 / factor, which does not exist for 0: a node scaled to nothing holds no
    // trace of its former size. Callers get null.
    if (byX_ == 0.f || byY_ == 0.f) {
        logModule("actions", "ScaleBy: a factor of 0 cannot be reversed");
        return nullptr;
    }
    return create(duration_, 1.f / byX_, 1.f / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // The base call must come first, as it reads the start scale that the products need. A node at
    // scale 2 with factor 1.5 gets the end value 3 and stands at 2.5 halfway.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

}  // namespace plat
