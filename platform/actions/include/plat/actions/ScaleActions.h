#pragma once
// ScaleTo and ScaleBy: change a node's x and y scale over their duration,
// uniformly or per axis. ScaleTo goes from the scale the node has when it
// starts to the given one (and ends exactly there); ScaleBy to the start
// scale times the factors. Both set the scale absolutely (what else changes
// the scale meanwhile is overwritten), so of two scale actions running on one
// node the one started later wins each frame.

#include "plat/scene/Action.h"

namespace plat {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    const char* typeName() const override { return "ScaleTo"; }
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1.f, endY_ = 1.f;
    float startX_ = 1.f, startY_ = 1.f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    const char* typeName() const override { return "ScaleBy"; }
    ScaleBy* clone() const override;
    // Scales by the inverse factors (a factor of 0 has no inverse: null).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    float byX_ = 1.f, byY_ = 1.f;
};

}  // namespace plat
