/*
 * Queues a skeleton animation when a sequence reaches the action; create stores the values that
 * play later reads.
 */
#include "AddAnimationAction.h"

#include "plat/skeleton/SkeletonAnimation.h"

AddAnimationAction* AddAnimationAction::create(plat::SkeletonAnimation* node, const char* name, bool loopFlag,
                                               int trackIndex) {
    auto* action = new AddAnimationAction();
    action->initWithAniamtion(node, name, loopFlag, trackIndex);
    // The pool takes over the creator's reference, so a caller keeping the action must retain it.
    action->autorelease();
    return action;
}

void AddAnimationAction::play() { skeletonNode->addAnimation(track, animationName, loop, 0.f); }
