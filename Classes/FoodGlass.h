#pragma once
// FoodGlass: the glass steps (7, 13, 20, 26), the last of each milkshake. A
// jug of the shake slides in beside an empty glass; the child pours it.
// Every picture that varies takes the step number as its first %d.
//
// Content, in order: the background "FV_BV_BG.png"; glassShadow
// "FV_common_Glass_Shadow.png" and glassBack "FV_common_GlassBack.png" at
// (518, 367), design-scaled, z 0; juiceLevel over "JuiceGlass_%d.png" at
// (518, 367), z 0, unscaled, empty; glassFront "FV_common_GlassFront.png" at
// (518, 367), design-scaled, z 4; the jug "JugAnimation_%d_1.png" at
// (1333, 220), design-scaled, anchor (0.5, 0.05), z 4, sliding to (833, 220)
// in 1.0 s after 0.5 s, with its shadow "FV_common_Glass_Shadow.png" (child,
// z -1, at (w/2 - 5, h/2 - 75), design-scaled); jugStream
// "JugAnimation_Fall_%d_1.png" at (538, 413), hidden, z 3, running
// "JugAnimation_Fall_%d_1.png", "_2.png" at 0.1 s a frame for ever;
// "OBJECT IN.mp3" for 0.31 s after 1.4 s; drop marker 1 at (511, 442) POS.
//
// Pick-up: the fixed rectangle (743, 193) POS of size 220 x 240 holds the
// point and the jug runs no action (not while it slides in or glides home).
// The jug's shadow hides; the step's first pick-up stops every effect and
// says, when the lowest bit of the second generator is 0, "Pore it into a
// Glass.mp3", else "Serve it in a Glass.mp3"; then the frame's pickUp. The
// jug follows the finger. At every move, on target when the rectangle
// (finger x - 100, finger y - 20) of size 220 x 240 meets the one over the
// glass, (493, 457) POS of size 50 x 50: marker 1 hides, dragState 2, the
// menu shows, input goes off; the jug moves to (681, 365) in 0.3 s and goes
// behind the glass front (z 2); after 0.4 s it pours (one pass of
// "JugAnimation_%d_1.png" .. "_5.png" at 0.4 s a frame), turns to 90 degrees
// in 0.5 s and leaves by (700, 0) in 1.0 s; "OBJECT OUT.mp3" for 0.6 s after
// 2.7 s; jugStream shows from 1.2 s to 2.0 s; juiceLevel fills 0 to 100
// from 1.2 s in 0.8 s; the burst and the hand-over of the time line; "juice
// pour in glass.mp3" for 0.9 s after 1.1 s.
// Release (and a cancelled touch) while held: dragState 0, the menu shows,
// the jug goes home (FoodView::Touch_End_MovingSprite) and its shadow comes
// back after 0.4 s.

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodGlass : public FoodStepKind {
public:
    static plat::Vec2 glassSpot() { return plat::Vec2(518, 367); }
    static plat::Vec2 jugHome() { return plat::Vec2(833, 220); }
    static plat::Rect jugGrip();     // (743, 193) POS, 220 x 240
    static plat::Rect overTheGlass();  // (493, 457) POS, 50 x 50
    // The jug's reach around the finger.
    static plat::Rect around(const plat::Vec2& finger);

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
    void touchEnded(FoodView& view) const override;

private:
    static void pour(FoodView& view);
};
