#pragma once
// JumpBy and JumpTo: move a node along `jumps` parabolic hops of `height`
// over their duration, ending at the start + delta (JumpBy) or at the
// destination (JumpTo). Each hop's height above the straight line from start
// to end is height * 4 * f * (1 - f), f the fraction of the hop done, so the
// top of a hop is `height` above that line. With 0 jumps the node moves
// straight. JumpBy adds its change on top of outside changes and JumpTo sets
// the position absolutely, as MoveBy and MoveTo do (MoveActions.h).
// A negative number of jumps is refused (assertion report, null).

#include "plat/core/Geometry.h"
#include "plat/scene/Action.h"

namespace plat {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    const char* typeName() const override { return "JumpBy"; }
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    const char* typeName() const override { return "JumpTo"; }
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 end_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
};

}  // namespace plat
