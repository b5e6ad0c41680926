#pragma once
// FoodPieces: the pieces steps (4, 10, 17, 23). Over the full blender a
// chocolate or fruit piece slides in, breathing; the child drops it into the
// cup. FoodHoney (step 15) plays the same with the honey drop.
//
// Content: the blender scene (FoodMilkshake.h); the lid out of sight at
// (845 POSX + 700, 204 POSY); the piece "FV_CV_Chocolate-Piece_%d.png" with
// the step number at (-335, 213), design-scaled, z 0, breathing for ever
// (scale 0.85 in 1.0 s, 1.0 in 1.0 s) and sliding to (205, 213) in 1.2 s
// after 0.5 s; "OBJECT IN.mp3" for 0.31 s after 1.4 s.
//
// Pick-up: the item's box holds the point and nothing is held (its own
// actions do not matter, so it can be taken during its slide-in). The first
// pick-up of a pieces step other than step 4 says "Add the fruits.mp3"
// (nothing is stopped); then the frame's pickUp. The item hangs 70 units
// above the finger. At every move, on target when its box meets marker 1's:
// dragState 2, the menu shows, input goes off, marker 1 hides, the item stops
// every action and moves to (519, 462) in 0.3 s, goes behind the cup front
// (z 1) and drops to (519, 342) in 0.3 s; "ingredient put.mp3" for 0.42 s
// after 0.3 s; the burst and the hand-over of the time line.
// Release (and a cancelled touch) while held: dragState 0, the menu shows,
// the item goes home (FoodView::Touch_End_MovingSprite).

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

namespace plat {
class Sprite;
}

class FoodPieces : public FoodStepKind {
public:
    static plat::Vec2 pieceHome() { return plat::Vec2(205, 213); }
    // Where the lid waits, out of sight on the right.
    static plat::Vec2 lidAway();

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
    void touchEnded(FoodView& view) const override;

protected:
    // The item the child drops in.
    virtual plat::Sprite* item(const FoodView& view) const;
    // The first pick-up's voice, if any.
    virtual void sayFirstPickUp(FoodView& view) const;
    virtual FoodKind kind() const { return FoodKind::Pieces; }
    // Scale 0.85 in 1.0 s and back, for ever.
    static void breathe(plat::Sprite* item);

private:
    void dropIn(FoodView& view) const;
};
