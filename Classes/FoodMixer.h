#pragma once
// FoodMixer: the mixer steps (6, 12, 19, 25). The blender scene
// (FoodMilkshake.h) with the lid on the cup at (520, 439), marker 1 hidden,
// and the arrow "fv_arrow.png" at (744, 283) POS, z 0, unscaled, pulsing
// (ScaleInOutEffect after 1.0 s).
//
// Touch began on the switch, the rectangle (483, 151) POS of size 80 x 80,
// in order: the arrow hides; the background runs a 15 s delay, so the step
// stays busy until it is replaced and the switch works once; milkLevel 0;
// the juice "FV_CV_%d_JuiceAni_1.png" with the step number at (518, 340),
// z 0 (in the cup, behind its front), unscaled, runs after 0.18 s one pass
// of "FV_CV_%d_JuiceAni_1.png" .. "_6.png" at 0.38 s a frame (2.28 s) and
// keeps the last; the burst and the hand-over of the time line;
// "mixer on off.mp3"; "Mixer Run sound.mp3" for 5.47 s after 0.15 s, which
// the hand-over at 4.8 s cuts. A touch anywhere else, moves and touch ends
// do nothing; the menu stays.

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodMixer : public FoodStepKind {
public:
    static constexpr float kRunningBusySeconds = 15.0f;
    static plat::Rect switchBox();  // (483, 151) POS, 80 x 80
    static plat::Vec2 juiceSpot() { return plat::Vec2(518, 340); }

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
};
