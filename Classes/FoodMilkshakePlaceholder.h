#pragma once
// PLACEHOLDER until the milkshake steps are written: it plays the milk,
// pieces, lid, mixer, glass and honey steps (3-8, 10-15, 17-21, 23-26) just
// enough for the chain to be played to step 27. Each shows the blender
// background "FV_BV_BG.png" and one drop marker at (511, 442) POS; a touch
// that begins within 100 units of the marker completes the step: the marker
// hides, input goes off, the tool-complete burst shows there and the
// hand-over follows 1.0 s later. The milkshake kinds replace this file pair
// (and FoodView::Mixture_And_Bg_For_Peace, defined here for now) and take
// their rows in foodKind() (FoodSteps.cpp).

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodMilkshakePlaceholder : public FoodStepKind {
public:
    static constexpr float kReach = 100.0f;
    static constexpr float kHandOverDelay = 1.0f;
    static plat::Vec2 targetSpot();

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
};
