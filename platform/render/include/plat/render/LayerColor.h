#pragma once
// LayerColor: a layer filled with one colour, drawn as a rectangle over its
// content size (the window by default) with the displayed colour and
// opacity, blended (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) by default.

#include "plat/core/Color.h"
#include "plat/scene/Layer.h"

namespace plat {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    const char* typeName() const override { return "LayerColor"; }

    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    LayerColor() = default;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace plat
