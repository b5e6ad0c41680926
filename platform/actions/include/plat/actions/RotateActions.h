#pragma once
// RotateTo and RotateBy: change a node's rotation (degrees, clockwise
// positive) over their duration. Both set the rotation absolutely.
//
//  - RotateTo turns the short way round, as the common engine does: the turn
//    is the difference to the destination brought into -180..180 (exactly 180
//    turns clockwise), and the node ends exactly at the given angle. While it
//    runs the rotation reads destination - the part of the turn still to go,
//    so a start angle outside -180..180 of the destination (say 350 to 0)
//    shows as its equivalent (-10 turning to 0) from the first update on.
//  - RotateBy turns by the given angle from where the node stands when it
//    starts (no reduction: 720 turns twice) and ends at start + angle.

#include "plat/scene/Action.h"

namespace plat {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);

    const char* typeName() const override { return "RotateTo"; }
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float end_ = 0.f;
    float turn_ = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool init(float duration, float angle);

    const char* typeName() const override { return "RotateBy"; }
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float angle_ = 0.f;
    float start_ = 0.f;
};

}  // namespace plat
