#include "SetAnimationAction.h"

#include "plat/core/Log.h"
#include "plat/skeleton/SkeletonAnimation.h"

SetAnimationAction* SetAnimationAction::create(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                               int trackIndex) {
    auto* action = new SetAnimationAction();
    action->initWithAniamtion(node, name, loopFlag, trackIndex);
    action->autorelease();
    return action;
}

bool SetAnimationAction::initWithAniamtion(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                           int trackIndex) {
    initWithDuration(0.f);
    skeletonNode = node;
    animationName = name;
    loop = loopFlag;
    track = trackIndex;
    return true;
}

void SetAnimationAction::startWithTarget(plat::Node* target) { plat::ActionInterval::startWithTarget(target); }

void SetAnimationAction::update(float) {
    if (!PLAT_ASSERT(skeletonNode != nullptr, "Argument must be non-NULL, skeleton node")) return;
    if (!PLAT_ASSERT(animationName != nullptr, "Argument must be non-NULL, animation name")) return;
    skeletonNode->clearTracks();
    skeletonNode->setAnimation(track, animationName, loop);
}
