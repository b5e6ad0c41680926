#pragma once
// FadeTo, FadeIn and FadeOut: change a node's opacity (0..255) over their
// duration, from the opacity it has when the action starts. FadeIn goes to
// 255 and FadeOut to 0 (from wherever the node stands, not from the other
// end). Values in between are rounded to the nearest step (halves away from
// zero) and kept within 0..255 where an easing overshoots. The opacity is set
// absolutely, so of two fades on one node the one started later wins.

#include <cstdint>

#include "plat/scene/Action.h"

namespace plat {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    const char* typeName() const override { return "FadeTo"; }
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }

    const char* typeName() const override { return "FadeIn"; }
    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }

    const char* typeName() const override { return "FadeOut"; }
    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    FadeTo* reverse() const override;
};

}  // namespace plat
