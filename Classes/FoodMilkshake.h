#pragma once
// What the milkshake steps share: the blender scene (FoodView::
// Mixture_And_Bg_For_Peace, defined in FoodMilkshake.cpp), the levels that
// fill from the bottom up, frame animations made from numbered pictures,
// sounds the step layer plays after a delay, and the time line after a drop
// on target (or the switch), which is one table:
//
//   kind            burst (delay, point)      hand-over
//   milk            1.55 s at (522, 399) POS  2.45 s
//   pieces, honey   0.55 s at (519, 342)      1.0 s
//   lid             0.4 s  at (520, 439)      1.0 s
//   mixer           3.5 s  at (518, 340)      4.8 s
//   glass           3.1 s  at (512, 384)      4.0 s
//
// Blender scene (pieces, honey, lid and mixer steps), in order: the
// background "FV_BV_BG.png"; cupBack "FV_MV_blender_cup-Back.png" at
// (503, 313), design-scaled, z 0; milkLevel over "FV_MV_milkInBlender.png",
// cupBack's child at (w/2 + 13.5, h/2 + 23) of its content size, full;
// cupFront "FV_MV_blender_cupFront.png" at (503, 313), design-scaled, z 3
// (over whatever lies in the cup at z 1 or 2); blenderShadow
// "FV_MV_Blender-Shadow.png", cupBack's child at its centre, z -1; the lid
// "FV_MV_blender_lid Use.png" at (845, 204) POS, z 1, unscaled; drop marker 1
// at (511, 442) POS.
//
// The drag kinds (milk, pieces, honey, lid, glass) test their drop at every
// move of a held item; the touch's end only releases (an item still held
// then goes home), and so does a cancelled touch.

#include <functional>
#include <string>

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

namespace plat {
class Animation;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace plat

namespace milkshake {

// The cup's place and the marker's.
constexpr float kCupX = 503, kCupY = 313;
plat::Vec2 markerSpot();  // (511, 442) POS
plat::Vec2 lidRest();     // (845, 204) POS

// The time line of a step after its drop or its switch.
struct StepEnd {
    float burstDelay;
    plat::Vec2 burstPoint;  // design units, POS applied by finish()
    bool burstPointScaled;
    float handOverDelay;
};
const StepEnd& stepEnd(FoodKind kind);

// The tool-complete burst and the hand-over of the table for `kind`.
void finish(FoodView& view, FoodKind kind);

// The layer plays `file` for `seconds` (no loop) after `delay`; stopping the
// layer's actions (the hand-over, the back key) cuts it.
void playAfter(FoodView& view, const std::string& file, float delay, float seconds);

// A level over `picture`: a bar-type progress timer filling from the bottom
// up (midpoint (1, 0), change rate (0, 1)) at `percentage`. The caller adds it.
plat::ProgressTimer* makeLevel(const std::string& picture, float percentage);

// One pass through the pictures name(first) .. name(last), each shown
// `perFrame` s; a picture that cannot be read is left out.
plat::Animation* frames(const std::function<std::string(int)>& name, int first, int last, float perFrame);

// A sprite on the layer at its own picture scale (not design-scaled).
plat::Sprite* unscaledSprite(FoodView& view, const std::string& file, const plat::Vec2& position, int zOrder);

// The item follows the finger hanging 70 units above it.
plat::Vec2 hangingPoint(const FoodView& view);
constexpr float kHangAbove = 70.0f;

}  // namespace milkshake
