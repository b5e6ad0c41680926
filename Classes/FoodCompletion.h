#pragma once
// FoodCompletion: step 27, the end of the food chain (no menu layer, no
// hand-over: it ends only through its buttons or the back key).
//
// Content, all on the layer at z 0, none but the background design-scaled:
// the background "Completion_Food_Bg.png"; "FV_Completion_1..4.png" at
// (160, 171), (401, 171), (637, 171), (868, 171), anchor (0.5, 0), each
// growing from scale 0 after 0.7 + 0.2i s to 1.0 in 0.5 s (back-out); the
// title at (512, 621), growing after 1.0 s: "Level-Completed.png" in English
// (LanguageID 13), else a label of the "Level Completed" text in "Arial
// Rounded MT Bold" 40, shrunk to fit 600 units (wrapText); the buttons home
// "Setting_2.png" (512, 92), replay "replay.png" (360, 92) and next
// "Setting_6.png" (655, 92), added in that order, growing after 1.0 s; the
// phase-complete burst 1.0 s after the build.
//
// Touch began (after the busy first second): the buttons are tested by
// bounding box in the order replay, home, next; a button still at scale 0 is
// not there to be hit. The first hit: Var_FoodView 0, every effect stopped,
// the update and every callback unscheduled, input off, "tap button.mp3",
// the tap pulse, and a round fade of 1.0 s into step 1 again (replay, whose
// build sets Var_FoodView to 1), the level map (home) or the night garden
// (next).

#include "FoodSteps.h"

class FoodCompletion : public FoodStepKind {
public:
    static constexpr float kGrowDelay = 1.0f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kTitleWidth = 600.0f;
    static constexpr int kTitleFontSize = 40;

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    bool hasMenuLayer() const override { return false; }
};
