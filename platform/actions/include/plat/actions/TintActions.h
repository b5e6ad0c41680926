#pragma once
// TintTo and TintBy: change a node's colour over their duration, from the
// colour it has when the action starts, to the given colour (TintTo) or by
// the given signed amounts per channel (TintBy). Channels are rounded to the
// nearest step and kept within 0..255. The colour is set absolutely, so of two
// tints running on one node the one started later wins each frame (and at
// the end, when both end together).

#include <cstdint>

#include "plat/core/Color.h"
#include "plat/scene/Action.h"

namespace plat {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, const Color3B& color);

    const char* typeName() const override { return "TintTo"; }
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B to_;
    Color3B from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    const char* typeName() const override { return "TintBy"; }
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

}  // namespace plat
