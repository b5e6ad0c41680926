#pragma once
// The food chain as data: the 27 steps in order, each with its kind, its
// opening voice and what varies by step, and the kind behaviours that the
// FoodView frame hands each step's content and touches to.
//
//   step  kind        opening voice                                   by step
//   1     cutting     "Let's cut some Vegetables for a Burger.mp3"     a random vegetable 1..7 per throw
//   2     burger      "Let's make a burger now.mp3"
//   3     milk        "Let's make some yummy milk shake.mp3"
//   4     pieces      "chocolates are my favourite.mp3"                piece picture 4
//   5     lid         none
//   6     mixer       "Time to put it on.mp3"                          juice pictures 6
//   7     glass       "Your milkshakes done,it looks yummy.mp3"        glass and jug pictures 7
//   8     milk
//   9     cutting     "Let's cut some fruit for the milk shake.mp3"    fruit 6
//   10    pieces      "Let's add the fruits into the mixer.mp3"        piece picture 10
//   11 lid, 12 mixer, 13 glass, 14 milk,
//   15    honey       none
//   16    cutting     (fruit voice)                                    fruit 1
//   17 pieces, 18 lid, 19 mixer, 20 glass, 21 milk,
//   22    cutting     (fruit voice)                                    fruit 2
//   23 pieces, 24 lid, 25 mixer, 26 glass,
//   27    completion  "Level Completed.mp3"
//
// The pictures that carry the step number take FoodStep::number; the
// lid, mixer, glass and milk voices are those of their kind (see the table
// in FoodSteps.cpp, which is the only place the chain is written down).
//
// A kind is one FoodStepKind object, stateless: its state lives in the
// FoodView fields (one FoodView per step), so one object serves every step of
// its kind. foodKind() maps each FoodKind to the object that plays it; that
// switch is where a kind's implementation is chosen.

#include <string>

class FoodView;

enum class FoodKind { Cutting, Burger, Milk, Pieces, Lid, Mixer, Glass, Honey, Completion };

struct FoodStep {
    int number = 0;                   // 1..27
    FoodKind kind = FoodKind::Cutting;
    const char* openingVoice = "";    // "" for none
    int thrownPicture = 0;            // cutting only: 0 a random vegetable per throw, else that fruit
};

constexpr int kFoodStepCount = 27;

// Step `number` (1..27) of the chain; anything else is reported and answered
// with step 1.
const FoodStep& foodStep(int number);

// The kind's name in logs and tests ("cutting", "burger", ...).
const char* foodKindName(FoodKind kind);

// What a kind of step does inside the frame. The frame calls these after its
// own common work (see FoodView.h): createPlayArea from the build, the touch
// members only while the step is not busy, with FoodView::touchPoint already
// updated.
class FoodStepKind {
public:
    virtual ~FoodStepKind() = default;

    // The step's content (Create_PlayArea's branch). It makes the background
    // with FoodView::makeBackground before any other node (the cutting steps
    // make their bar first).
    virtual void createPlayArea(FoodView& view) const = 0;

    // Touch began (the touch is claimed whatever this does), moved, ended.
    virtual void touchBegan(FoodView&) const {}
    virtual void touchMoved(FoodView&) const {}
    virtual void touchEnded(FoodView&) const {}
    // A touch the system took away. A drag kind ends the drag as a release
    // off its target does (the menu shows again, the item goes home): a
    // cancel is never a drop. By default the same as the touch's end.
    virtual void touchCancelled(FoodView& view) const { touchEnded(view); }

    // Step 27 is the only kind without the menu layer.
    virtual bool hasMenuLayer() const { return true; }
};

// The object that plays `kind`.
const FoodStepKind& foodKind(FoodKind kind);
