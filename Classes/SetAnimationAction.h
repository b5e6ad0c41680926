#pragma once
// SetAnimationAction: sets a skeleton animation from inside an action
// sequence. An instant action (duration 0): when the sequence reaches it, it
// clears every track of `skeletonNode` (queued animations on all tracks go)
// and then sets `animationName` on track `track` with the loop flag, once.
// The node that runs the action need not be `skeletonNode`; only
// `skeletonNode` is acted on.
//
// Neither the node nor the name is owned or copied: `skeletonNode` takes no
// reference and `animationName` keeps the caller's pointer, so both must
// outlive the action (every caller passes a node of its own screen and text
// that lives for the whole run). A null node or name is reported with the
// assertion report when the action is reached, and nothing happens.

#include "SkeletonAnimationAction.h"

class SetAnimationAction : public SkeletonAnimationAction {
public:
    static SetAnimationAction* create(plat::SkeletonAnimation* skeletonNode, const char* animationName, bool loop,
                                      int track);

    const char* typeName() const override { return "SetAnimationAction"; }

    SetAnimationAction() = default;

private:
    void play() override;
};
