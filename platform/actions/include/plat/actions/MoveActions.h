#pragma once
// MoveBy and MoveTo: move a node's position over their duration.
//
// The position rule when other code moves the node too (another move
// action, a jump, or code calling setPosition while the move runs):
//  - MoveBy (and JumpBy) add their own change on top of the outside changes:
//    each update moves the node by the part of its delta due since the last
//    update, so two MoveBy on one node add up, and a setPosition made while a
//    MoveBy runs is kept (the node ends at the new place plus the rest of the
//    delta).
//  - MoveTo (and JumpTo) set the position absolutely, from the position the
//    node had when the action started to the destination: whatever else moved
//    the node meanwhile is overwritten, and the node ends at the destination.
//    An outside change made after a MoveTo's update in the same frame (a
//    MoveBy started later) survives that frame only.
// Under an easing that overshoots, both extrapolate along their line.

#include "plat/core/Geometry.h"
#include "plat/scene/Action.h"

namespace plat {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    const char* typeName() const override { return "MoveBy"; }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Vec2& getDelta() const { return delta_; }

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    const char* typeName() const override { return "MoveTo"; }
    MoveTo* clone() const override;
    // A destination has no reverse: null.
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Vec2& getDestination() const { return end_; }

protected:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace plat
