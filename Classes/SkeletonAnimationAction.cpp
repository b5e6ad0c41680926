/*
 * Stores node, name, loop flag and track unchecked at init; the pointers are tested only when
 * update() runs, just before it hands over to the subclass's play().
 */
#include "SkeletonAnimationAction.h"

#include "plat/core/Log.h"

bool SkeletonAnimationAction::initWithAniamtion(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                                int trackIndex) {
    initWithDuration(0.f);
    skeletonNode = node;
    animationName = name;
    loop = loopFlag;
    track = trackIndex;
    return true;
}

void SkeletonAnimationAction::startWithTarget(plat::Node* target) { plat::ActionInterval::startWithTarget(target); }

void SkeletonAnimationAction::update(float) {
    // Init returns true even for null, so this is the only guard.
    if (!PLAT_ASSERT(skeletonNode != nullptr, "Argument must be non-NULL, skeleton node")) return;
    if (!PLAT_ASSERT(animationName != nullptr, "Argument must be non-NULL, animation name")) return;
    play();
}
