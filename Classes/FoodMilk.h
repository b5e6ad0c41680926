#pragma once
// FoodMilk: the milk steps (3, 8, 14, 21), the first of each milkshake. The
// empty blender and a milk packet slide in; the child tilts the packet over
// the blender's mouth and the milk pours in.
//
// Content, in order: the background "FV_BV_BG.png"; cupBack at (1700, 313),
// sliding to (503, 313) in 1.6 s after 0.3 s, with its empty milkLevel
// (FoodMilkshake.h); "OBJECT IN.mp3" for 0.31 s after 1.4 s; cupFront
// sliding in the same way; the blender's shadow; milkPacket
// "FV_MV_MilkPacket.png" at (-320, 248), design-scaled, anchor (0.5, 0.3),
// z 0, sliding to (266, 248) in 1.6 s after 0.3 s, with its shadow
// "FV_MV_Milk-Packet-Shadow.png" (child, z -1, at (w/2 - 5, h/2 - 115),
// scale 1); milkPour "MilkPour_1.png" at (465, 405), design-scaled, hidden,
// z 2, running "MilkPour_1.png", "MilkPour_2.png" at 0.1 s a frame for
// ever; drop marker 1 at (511, 442) POS.
//
// Pick-up: the packet's box holds the point and the packet runs no action
// (not while it slides in or glides home). The step's first pick-up stops
// every effect and says "Pore some milk.mp3"; then the frame's pickUp, the
// packet tilts to 37 degrees in 0.3 s and its shadow hides. It follows the
// finger. At every move, on target when its box meets the blender's mouth,
// the rectangle (476, 505) POS of size 70 x 70: marker 1 hides, the menu
// shows, input goes off, dragState 0; the packet moves to (311, 416) in
// 0.2 s and goes behind the cup front (z 1); milkPour shows from 0.25 s to
// 1.45 s; milkLevel fills 0 to 100 from 0.25 s in 1.2 s; after 1.45 s the
// packet turns upright in 0.25 s and leaves to (-350, its home y) in 1.0 s;
// "milk pour.mp3" for 1.04 s after 0.4 s, "OBJECT OUT.mp3" for 0.6 s after
// 1.8 s; the burst and the hand-over of the time line.
// Release (and a cancelled touch) while held: dragState 0, the menu shows,
// the shadow comes back after 0.4 s, the packet turns upright in 0.25 s and
// goes home (FoodView::Touch_End_MovingSprite).

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodMilk : public FoodStepKind {
public:
    static constexpr float kTilt = 37.0f;
    static plat::Rect mouth();  // (476, 505) POS, 70 x 70
    static plat::Vec2 packetHome() { return plat::Vec2(266, 248); }

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
    void touchEnded(FoodView& view) const override;

private:
    static void pour(FoodView& view);
};
