#pragma once
// FoodCutting: the cutting steps (1, 9, 16, 22). Pieces are thrown up from
// below the window in high arcs; a swipe cuts every piece that comes under
// the finger once the finger is more than 100 units from where it touched
// down, one piece per move. Each cut fills the bar by 5; the 20th takes it to
// 100 and hands over to the next step 0.5 s later.
//
// Content, in order: the bar "Progress-back.png" at (512, 743) POS, z 100,
// with a progress timer over "Progress-front.png" at its centre (bar type,
// filling from the left, 0); the background "FV_FC_BG.png" with a 1.5 s delay
// (the step is busy that long); the thrower interval I = 1.0 + 0.5u drawn
// once for the step, the first throw 1.5 s after the build.
//
// Throw (FoodView::fruitsDroppingEffect): the picture number is the step's
// thrown fruit, or in step 1 a random vegetable 1..7 for every throw;
// "p3_MainFruit%d.png" at scale 1.0 (step 1) or 0.6 + 0.4u, tagged with its
// number, from ((r % 801) + 100, -200) POS at z 50; at once a jump to
// (tx, start y - 5 POSY), tx = ((r % 369) + 200) POSX, of height
// ((r % 51) + 700) POSY lasting T = 2 + 2u s, and a turn of 600v - 300
// degrees over T; and for ever, every frame, its own hit test
// (FoodView::collectionChecking). u = r / 4294967295, v = r / 2^32.
//
// Swipe: a touch that begins outside the busy time makes a new trail
// (motion streak: fade 0.25 s, stroke 10, white, "streak_image.png", z 0)
// that follows the finger; older trails fade out by themselves. swipeArmed
// is set by the frame (FoodView.h) and cleared by a cut and by the touch end.
//
// Hit test, every frame for every piece: the 220 x 220 POS box centred on
// the piece holds touchPoint, swipeArmed is set and the newest trail is in
// the running scene (never during the fade out of the step). The cut, in
// order: praise on a coin (FoodView::Appreciation_SOund); the bar + 5 while
// it reads 95 or less, and at exactly 100 the hand-over once after 0.5 s;
// "fruit cut.mp3"; the piece stops; the burst "Fruit_CuttingNew.plist" at the
// piece (z 200) with the texture "Particle_Obj_%d.png" of its number; the
// sparkle "ShiningPartilceFinal.plist" at the finger (z 49) with
// "tool complete sparkle.mp3"; the halves "p3_Fruit%d_L.png" / "_R.png" at
// the piece's scale and whole-degree rotation, tags + 15 / + 30, 10 POSX to
// either side, z 50, opacity 254 and fully opaque 0.2 s later, logged as
// "part1 tag = %d" / "part2 tag = %d"; each hops 50 POSX outwards (height
// 50 POSY, 0.33 s), turns 200 degrees outwards over 2 s and after 0.32 s
// falls to 150 POSX outwards at -200 POSY in 1.5 s; the piece is removed from
// inside its own check (the scheduler keeps it alive to the end of the call)
// and swipeArmed cleared. Halves and bursts stay children until the step
// ends.
//
// Praise: when the lowest bit of the second generator is 0, one of "Well
// Done.mp3", "Awesome.mp3", "That is Great.mp3", "Perfect.mp3", "Wow.mp3",
// "Good.mp3", "Too Good.mp3" by r % 7; no hold-off, nothing stopped.

#include "FoodSteps.h"

class FoodCutting : public FoodStepKind {
public:
    static constexpr int kPieceZOrder = 50;
    static constexpr int kSparkleZOrder = 49;
    static constexpr int kBurstZOrder = 200;
    static constexpr int kBarZOrder = 100;
    static constexpr float kBusySeconds = 1.5f;
    static constexpr float kHandOverDelay = 0.5f;
    static constexpr float kHitHalfSize = 110.0f;

    void createPlayArea(FoodView& view) const override;
    void touchBegan(FoodView& view) const override;
    void touchMoved(FoodView& view) const override;
};
