#pragma once
// SkeletonAnimationAction: what AddAnimationAction and SetAnimationAction
// share. An instant action (duration 0) that holds a skeleton node, an
// animation name, a loop flag and a track; when the sequence reaches it, a
// null node or name is reported with the assertion report and nothing
// happens, otherwise the subclass's play() acts on `skeletonNode`, once.
//
// Neither the node nor the name is owned or copied (see the subclasses).

#include "plat/scene/Action.h"

namespace plat {
class SkeletonAnimation;
}

class SkeletonAnimationAction : public plat::ActionInterval {
public:
    // Always succeeds.
    bool initWithAniamtion(plat::SkeletonAnimation* skeletonNode, const char* animationName, bool loop, int track);

    void startWithTarget(plat::Node* target) override;
    void update(float t) override;

protected:
    SkeletonAnimationAction() = default;

    // The subclass's work on `skeletonNode`; both pointers are non-null here.
    virtual void play() = 0;

    plat::SkeletonAnimation* skeletonNode = nullptr;
    const char* animationName = nullptr;
    bool loop = false;
    int track = 0;
};
