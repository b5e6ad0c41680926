/*
 * Builds an action that replaces whatever a skeleton is playing with one named animation.
 */
#include "SetAnimationAction.h"

#include "plat/skeleton/SkeletonAnimation.h"

SetAnimationAction* SetAnimationAction::create(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                               int trackIndex) {
    auto* action = new SetAnimationAction();
    action->initWithAniamtion(node, name, loopFlag, trackIndex);
    action->autorelease();
    return action;
}

void SetAnimationAction::play() {
    // Clearing comes first; done afterwards it would remove the new animation too.
    skeletonNode->clearTracks();
    skeletonNode->setAnimation(track, animationName, loop);
}
