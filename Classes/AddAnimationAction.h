#pragma once
// AddAnimationAction: queues a skeleton animation from inside an action
// sequence. An instant action (duration 0): when the sequence reaches it, it
// queues `animationName` on track `track` of `skeletonNode` behind what that
// track plays (loop flag as given, delay 0), once. The node that runs the
// action need not be `skeletonNode`; only `skeletonNode` is acted on.
//
// Neither the node nor the name is owned or copied: `skeletonNode` takes no
// reference and `animationName` keeps the caller's pointer, so both must
// outlive the action (every caller passes a node of its own screen and text
// that lives for the whole run). A null node or name is reported with the
// assertion report when the action is reached, and nothing happens.

#include "SkeletonAnimationAction.h"

class AddAnimationAction : public SkeletonAnimationAction {
public:
    static AddAnimationAction* create(plat::SkeletonAnimation* skeletonNode, const char* animationName, bool loop,
                                      int track);

    const char* typeName() const override { return "AddAnimationAction"; }

    AddAnimationAction() = default;

private:
    void play() override;
};
