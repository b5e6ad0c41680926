#include "AddAnimationAction.h"

#include "plat/core/Log.h"
#include "plat/skeleton/SkeletonAnimation.h"

AddAnimationAction* AddAnimationAction::create(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                               int trackIndex) {
    auto* action = new AddAnimationAction();
    action->initWithAniamtion(node, name, loopFlag, trackIndex);
    action->autorelease();
    return action;
}

bool AddAnimationAction::initWithAniamtion(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                           int trackIndex) {
    initWithDuration(0.f);
    skeletonNode = node;
    animationName = name;
    loop = loopFlag;
    track = trackIndex;
    return true;
}

void AddAnimationAction::startWithTarget(plat::Node* target) { plat::ActionInterval::startWithTarget(target); }

void AddAnimationAction::update(float) {
    if (!PLAT_ASSERT(skeletonNode != nullptr, "Argument must be non-NULL, skeleton node")) return;
    if (!PLAT_ASSERT(animationName != nullptr, "Argument must be non-NULL, animation name")) return;
    skeletonNode->addAnimation(track, animationName, loop, 0.f);
}
