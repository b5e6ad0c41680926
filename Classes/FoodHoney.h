#pragma once
// FoodHoney: the honey step (15) of the third milkshake. The blender scene
// with the lid out of sight (as in the pieces steps), the honey barrel
// "FV_BV_Honey-Barrel.png" at (148, 317) POS and the honey drop
// "FV_BV_Honey-Drop.png" at (148 POSX, 317 POSY + 10), both design-scaled at
// z 0, the drop breathing as a piece does; no "OBJECT IN.mp3". The drop is
// picked up, dropped into the cup and released exactly as a piece
// (FoodPieces.h), with the same time line; the step has no pick-up voice.

#include "FoodPieces.h"

class FoodHoney : public FoodPieces {
public:
    void createPlayArea(FoodView& view) const override;

protected:
    plat::Sprite* item(const FoodView& view) const override;
    void sayFirstPickUp(FoodView&) const override {}
    FoodKind kind() const override { return FoodKind::Honey; }
};
