#pragma once
// FoodBurger: step 2. Six ingredients lie around a board with the bottom bun
// in the middle, each breathing; the child drags them one by one onto the
// bun. The drop zone is marker 1's pulsing box for every ingredient; an
// ingredient dropped there snaps into its own place in the stack.
//
//   i  picture               start       z at rest  target      placed at   z placed
//   1  "FV_BurgerUse_1.png"  (173, 170)  1          (512, 271)  (512, 241)  8
//   2  "FV_BurgerUse_2.png"  (876, 154)  2          (515, 290)  (515, 260)  9
//   3  "FV_BurgerUse_3.png"  (880, 278)  3          (516, 270)  (516, 240)  10
//   4  "FV_BurgerUse_4.png"  (317, 315)  4          (528, 297)  (528, 267)  11
//   5  "FV_BurgerUse_5.png"  (710, 335)  5          (518, 303)  (518, 273)  12
//   6  "FV_BurgerUse_6.png"  (502, 369)  6          (510, 349)  (510, 319)  13
//
// Content, in order: the background "FV_BV_BG.png"; the board
// "FV_Burger-Board.png" at (512, 198) and the bun "FV_bread_bottom.png" at
// (512, 243), both design-scaled at z 7, the bun's shadow
// "FV_bread_bottom_Shadow.png" behind it (its child at z -1, 45 below its
// centre); the six ingredients, design-scaled at z i, each breathing for ever
// (a delay of 0.08u, scale 1.1 in 1.5 s, scale 1.0 in 1.5 s, a delay of
// 0.08u; u = r / 4294967295, both drawn once per ingredient), placed at their
// start positions once all six exist; six red drop markers (FoodView.h) at
// ((r % 14) + 502, (r % 14) + 247) POS, each drawn anew.
//
// Free ingredients have opacity 255, placed ones 254 (never picked again).
// Touch began: the first of 1..6 whose box holds the point and that is free
// is picked up: the first pick-up of the step stops every effect and says
// "Add all the ingridiants.mp3"; then the frame's pickUp (menu hidden until
// the touch ends). Moved: the held ingredient hangs 70 units above the
// finger. Ended: dragState 0, the menu shown; on target when
// marker 1's box meets the ingredient's box:
//  - voice by the count placed before this one: below 4, when the lowest bit
//    of the second generator is 0, every effect stopped and r % 5 picks
//    "That's Right.mp3", "Good Job.mp3", "You are Clever.mp3" or (3, 4)
//    nothing; at 4 "You are almost done.mp3", at 5 "You are done,Your burger
//    is ready.mp3", each after stopping every effect;
//  - input off for 0.3 s; the count + 1; marker i hidden; the tool-complete
//    burst at once at the place; opacity 254, z savedZOrder + 7, the place;
//  - at six: every ingredient stops breathing at scale 1.0 and the hand-over
//    follows 4.0 s later;
//  - "ingredient put.mp3".
// Off target, and a cancelled touch wherever it is: the frame's
// Touch_End_MovingSprite (home, "Tool back.mp3", 0.5 s lock).

#include "FoodSteps.h"
#include "plat/core/Geometry.h"

class FoodBurger : public FoodStepKind {
public:
    static constexpr int kIngredientCount = 6;
    static constexpr int kBoardZOrder = 7;
    static constexpr int kPlacedZOrderRise = 7;
    static constexpr float kHangAbove = 70.0f;
    static constexpr float kPlaceBelowTarget = 30.0f;
    static constexpr float kPlacedLockSeconds = 0.3f;
    static constexpr float kHandOverDelay = 4.0f;

    // Start position and target of ingredient i (1..6).
    static plat::Vec2 startOf(int i);
    static plat::Vec2 targetOf(int i);

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
    void touchEnded(FoodView& view) const override;
    void touchCancelled(FoodView& view) const override;

private:
    static void place(FoodView& view);
    static void sayPlaced(int placedBefore);
};
