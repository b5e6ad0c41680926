#pragma once
// FoodLid: the lid steps (5, 11, 18, 24). The blender scene (FoodMilkshake.h)
// with the lid placed at (1400, 204) POS, sliding to (845, 204) in 1.2 s after
// 0.5 s; "OBJECT IN.mp3" for 0.31 s after 1.4 s.
//
// Pick-up: the lid's box holds the point and nothing is held (also during
// its slide-in). The step's first pick-up says "Close the lead.mp3"
// (nothing is stopped); then the frame's pickUp. The lid hangs 70 units above
// the finger. At every move, on target when its box meets marker 1's and the
// lid runs no action (a lid taken during its slide is placed only after the
// slide has ended and the finger moves again): dragState 2, the menu shows,
// input goes off, marker 1 hides, the lid moves onto the cup at (520, 439) in
// 0.3 s and keeps z 25; "Mixer lid close.mp3" for 0.29 s after 0.2 s; the
// burst and the hand-over of the time line.
// Release (and a cancelled touch) while held: dragState 0, the menu shows,
// the lid goes home (FoodView::Touch_End_MovingSprite).

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodLid : public FoodStepKind {
public:
    static plat::Vec2 onTheCup() { return plat::Vec2(520, 439); }

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
    void touchEnded(FoodView& view) const override;
};
