#pragma once
// TransitionFade: the plain fade, through a colour (black unless another is
// given). First half: the outgoing scene is shown and a full-window overlay
// of the colour goes from transparent to opaque; at the half the scenes swap
// (the overlay is opaque); second half: the incoming scene is shown and the
// overlay goes back to transparent. The incoming scene is hidden from the
// start until the swap.
//
// What the renderer draws for it: getShownScene() (the transition's
// children, if any, as the base describes), then a rectangle over the whole
// window of getOverlayColor() (the colour with alpha = getOverlayOpacity()).
// The opacity is 255 * elapsed / (duration / 2) before the swap and
// 255 * (1 - (elapsed - duration / 2) / (duration / 2)) after it, rounded
// and kept in 0..255; 0 once the transition has finished.
//
// TransitionFadeColor is the same effect under its own type name, for a fade
// that always names its colour.

#include <cstdint>

#include "plat/core/Color.h"
#include "plat/scene/TransitionScene.h"

namespace plat {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene) override;
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    const char* typeName() const override { return "TransitionFade"; }

    const Color3B& getFadeColor() const { return color_; }
    uint8_t getOverlayOpacity() const;
    Color4B getOverlayColor() const { return Color4B(color_, getOverlayOpacity()); }
    // The outgoing scene before the swap, the incoming one after it.
    Scene* getShownScene() const;

    void onEnter() override;

private:
    Color3B color_ = Color3B::BLACK;
};

class TransitionFadeColor : public TransitionFade {
public:
    static TransitionFadeColor* create(float duration, Scene* scene, const Color3B& color);
    const char* typeName() const override { return "TransitionFadeColor"; }
};

}  // namespace plat
