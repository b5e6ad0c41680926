#pragma once
// TransitionRoundFade: the scene change of nearly every screen. The mask
// picture "TransitionRoundFade.png", centred on the window above both scenes
// (z 2, tag 0xFADEFADE), shrinks from scale 17 to 1 in the first half of the
// duration; then the outgoing scene is hidden and the incoming one shown;
// the mask grows back to 17 in the second half, and the incoming scene
// becomes the running scene (on the tick after the end: with 1 s at 1/60 s a
// frame the swap is in the 30th frame after the start, the hand-over in the
// 61st).
//
// From the transition base (plat::TransitionScene): input is off for the
// whole transition and on again after it, whatever the screens do with it
// meanwhile; the incoming scene is entered when the transition starts (its
// timers count from then, though it is hidden until the swap); at the end it
// is reset to position (0, 0), scale 1, rotation 0. On exit the mask is
// removed by its tag, without cleanup.
//
// The colour given at creation (black by default) is kept and never read.
// A mask picture that cannot be loaded is logged; the transition then runs
// its timing with an empty mask, so the change still happens.

#include "plat/core/Color.h"
#include "plat/scene/TransitionScene.h"

class TransitionRoundFade : public plat::TransitionScene {
public:
    // The mask's tag: the 32-bit pattern 0xFADEFADE in the signed tag.
    static constexpr int kMaskTag = static_cast<int>(0xFADEFADEu);
    static constexpr float kMaskOuterScale = 17.0f;
    static constexpr float kMaskInnerScale = 1.0f;
    static constexpr int kMaskZOrder = 2;

    static TransitionRoundFade* create(float duration, plat::Scene* scene);
    static TransitionRoundFade* create(float duration, plat::Scene* scene, const plat::Color3B& color);

    bool initWithDuration(float duration, plat::Scene* scene) override;
    virtual bool initWithDuration(float duration, plat::Scene* scene, const plat::Color3B& color);

    const char* typeName() const override { return "TransitionRoundFade"; }
    const plat::Color4B& getColor4B() const { return color; }

    void onEnter() override;
    void onExit() override;

    TransitionRoundFade() = default;

private:
    plat::Color4B color{0, 0, 0, 0};
};
