// The burger step: the board, the ingredients and their markers, pick-up
// and drop on and off marker 1, the stack order, the voices by count, the
// menu during a drag, a cancelled drag, and the hand-over after the sixth.
#include "FoodBurger.h"
#include "FoodTestSupport.h"

namespace foodtest {
namespace {

// Where a finger puts an ingredient (70 units above it) over the markers.
const Vec2 kOnTarget(512, 180);
// With the 70-unit lift, kOnTarget hangs an ingredient at (512, 250), among the markers, while
// this point hangs it at (800, 670), clear of them all.
const Vec2 kOffTarget(800, 600);

// Ingredients, targets and markers are numbered from 1, so dragIngredient takes 1 to 6. It looks
// the scene up through food() at each call, and starts the drag from where the ingredient is at
// that moment, not from its start place.
class FoodBurgerTest : public FoodTest {
protected:
    // Ingredient i dragged from where it is to `to`.
    void dragIngredient(int i, const Vec2& to) { dragLayer(middle(food()->ingredients[i]), to); }
};

TEST_F(FoodBurgerTest, Content) {
    FoodView* f = openStep(2);
    EXPECT_EQ(f->burgerBoard->getPictureName(), "FV_Burger-Board.png");
    EXPECT_EQ(f->burgerBoard->getPosition(), Vec2(512, 198));
    EXPECT_EQ(f->breadBottom->getPosition(), Vec2(512, 243));
    EXPECT_EQ(f->burgerBoard->getLocalZOrder(), FoodBurger::kBoardZOrder);
    EXPECT_EQ(f->breadBottom->getLocalZOrder(), FoodBurger::kBoardZOrder);
    ASSERT_EQ(f->breadShadow->getParent(), f->breadBottom);
    EXPECT_EQ(f->breadShadow->getLocalZOrder(), -1);
    const plat::Size bun = f->breadBottom->getContentSize();
    // The shadow is a child of the bun, so its place is in the bun's own coordinates: half the
    // content size is the centre, and the shadow lies 45 below that.
    EXPECT_EQ(f->breadShadow->getPosition(), Vec2(bun.width / 2, bun.height / 2 - 45));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->ingredients[i]->getPictureName(), plat::formatString("FV_BurgerUse_%d.png", i));
        EXPECT_EQ(f->ingredients[i]->getLocalZOrder(), i);
        EXPECT_EQ(f->ingredients[i]->getPosition(), FoodBurger::startOf(i));
        EXPECT_EQ(f->ingredients[i]->getOpacity(), 255);
        EXPECT_EQ(f->targets[i], FoodBurger::targetOf(i));
        // Marker places are held to a range, not to one point: 502 to 515 across and 247 to 260
        // up.
        const Vec2 m = f->markers[i]->getPosition();
        EXPECT_GE(m.x, 502.f);
        EXPECT_LE(m.x, 515.f);
        EXPECT_GE(m.y, 247.f);
        EXPECT_LE(m.y, 260.f);
        EXPECT_EQ(f->markers[i]->getColor(), plat::Color3B::RED);
    }
    // They breathe: 1.1 at about 1.5 s.
    TestClock::tickSeconds(1.55);
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(f->ingredients[i]->getScaleX(), 1.1f, 0.02f);
}

// Each row opens a fresh step, so a placed ingredient or a played sound from one row cannot count
// in the next. Rows on the target check the snap into the stack, rows off it the glide home.
TEST_F(FoodBurgerTest, PickUpAndDrop) {
    const struct {
        int i;
        bool onTarget;
    } cases[] = {{1, true}, {4, true}, {6, true}, {2, false}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("ingredient %d %s", c.i, c.onTarget ? "on" : "off"));
        FoodView* f = openStepReady(2);
        plat::Sprite* item = f->ingredients[c.i];
        // Read before the touch, since the drag moves the ingredient; a miss has to bring it back
        // to exactly this point.
        const Vec2 home = item->getPosition();

        down(middle(item));
        EXPECT_EQ(f->dragState, 1);
        EXPECT_EQ(f->grabbedIndex, c.i);
        EXPECT_EQ(item->getLocalZOrder(), FoodView::kHeldZOrder);
        EXPECT_FALSE(f->menuLayer->isVisible()) << "the menu hides during a drag";
        EXPECT_EQ(effects("Add all the ingridiants.mp3"), 1);
        EXPECT_EQ(effects("tap button.mp3"), 1);
        EXPECT_EQ(stopAlls(), 1) << "the first pick-up cuts the opening voice";
        const Vec2 to = c.onTarget ? kOnTarget : kOffTarget;
        // The finger stays on one point for four frames, so the check after the loop sees the
        // ingredient settled under the drag and not on its way.
        for (int k = 1; k <= 4; ++k) {
            TestClock::tick();
            move(to);
        }
        EXPECT_EQ(item->getPosition(), to + Vec2(0, 70)) << "it hangs 70 above the finger";
        TestClock::tick();
        up(to);
        EXPECT_EQ(f->dragState, 0);
        EXPECT_TRUE(f->menuLayer->isVisible());
        EXPECT_FALSE(inputOn());

        if (c.onTarget) {
            // A hit snaps the ingredient to its own table place less 30 units, wherever over the
            // marker the finger let go.
            const Vec2 spot = FoodBurger::targetOf(c.i) - Vec2(0, 30);
            EXPECT_EQ(f->placedCount, 1);
            // 254 is one unit below the 255 that every ingredient starts with and that a missed
            // one keeps, so the opacity tells placed from unplaced.
            EXPECT_EQ(item->getOpacity(), 254);
            EXPECT_EQ(item->getPosition(), spot);
            // Placing adds 7 to the ingredient's number: ingredient 1 goes to z order 8,
            // ingredient 6 to 13. The z order held during the drag must not stay.
            EXPECT_EQ(item->getLocalZOrder(), c.i + 7);
            EXPECT_FALSE(f->markers[c.i]->isVisible());
            EXPECT_EQ(effects("ingredient put.mp3"), 1);
            EXPECT_EQ(effects("Tool back.mp3"), 0);
            EXPECT_EQ(f->particleLayer->getBurstPosition(), spot);
            TestClock::tickSeconds(0.25);
            EXPECT_FALSE(inputOn()) << "0.3 s lock";
            TestClock::tickSeconds(0.1);
            EXPECT_TRUE(inputOn());
            EXPECT_EQ(effects("PARTICLE 1.mp3"), 1) << "the burst at once";
        } else {
            EXPECT_EQ(f->placedCount, 0);
            EXPECT_EQ(item->getOpacity(), 255);
            EXPECT_EQ(effects("Tool back.mp3"), 1);
            EXPECT_EQ(effects("ingredient put.mp3"), 0);
            EXPECT_TRUE(f->markers[c.i]->isVisible());
            // The glide home: no pick-up meanwhile (input is off).
            TestClock::tickSeconds(0.2);
            // About 0.2 s into the glide, the touch goes to where the ingredient is now, so only
            // the input lock can keep it from being picked up.
            down(middle(item));
            EXPECT_EQ(f->dragState, 0);
            up(middle(item));
            // Together with the 0.2 s above this passes the 0.5 s lock, so the glide, the z order
            // and the input can all be checked as finished.
            TestClock::tickSeconds(0.35);
            EXPECT_EQ(item->getPosition(), home);
            EXPECT_EQ(item->getLocalZOrder(), c.i) << "its own z order again";
            EXPECT_TRUE(inputOn()) << "0.5 s lock";
        }
    }
}

// Uses openStep and not openStepReady, because the step has to be still busy: 0.9 s falls inside
// the burger step's first second.
TEST_F(FoodBurgerTest, NoPickUpWhileBusy) {
    FoodView* f = openStep(2);
    TestClock::tickSeconds(0.9);
    down(middle(f->ingredients[1]));
    EXPECT_EQ(f->dragState, 0);
    EXPECT_TRUE(f->menuLayer->isVisible());
    EXPECT_EQ(effects("tap button.mp3"), 0);
}

TEST_F(FoodBurgerTest, OverlappingIngredientsGiveTheLowerNumberAndPlacedOnesStay) {
    FoodView* f = openStepReady(2);
    // Puts ingredient 3 exactly on ingredient 2, so one touch hits both and the choice between
    // them shows.
    f->ingredients[3]->setPosition(f->ingredients[2]->getPosition());
    down(middle(f->ingredients[2]));
    EXPECT_EQ(f->grabbedIndex, 2);
    TestClock::tick();
    move(kOnTarget);
    TestClock::tick();
    up(kOnTarget);
    ASSERT_EQ(f->placedCount, 1);
    // Waits out the 0.3 s lock. Without this the next touch would be ignored because input is off,
    // and would say nothing about placed ingredients.
    TestClock::tickSeconds(0.4);

    // Ingredient 2 now lies placed; a touch on it picks nothing.
    down(middle(f->ingredients[2]));
    EXPECT_EQ(f->dragState, 0);
    up(middle(f->ingredients[2]));
    // The first pick-up's voice does not come again.
    dragIngredient(3, kOnTarget);
    // Ingredient 3 still lies at ingredient 2's old start, and the drag begins there. Two taps in
    // all show that the touch on the placed ingredient made no sound.
    EXPECT_EQ(f->placedCount, 2);
    EXPECT_EQ(effects("Add all the ingridiants.mp3"), 1);
    EXPECT_EQ(effects("tap button.mp3"), 2);
}

// Drops 6, then 1, then 4. With number plus 7 they get 13, 8 and 11, so ingredient 1 lies under 6
// although it was dropped later.
TEST_F(FoodBurgerTest, TheStackOrderIsFixedByNumber) {
    FoodView* f = openStepReady(2);
    for (int i : {6, 1, 4}) {
        dragIngredient(i, kOnTarget);
        // Longer than the 0.3 s lock after a placement, or the next drag would find input off.
        TestClock::tickSeconds(0.35);
    }
    EXPECT_EQ(f->placedCount, 3);
    EXPECT_EQ(f->ingredients[6]->getLocalZOrder(), 13);
    EXPECT_EQ(f->ingredients[4]->getLocalZOrder(), 11);
    EXPECT_EQ(f->ingredients[1]->getLocalZOrder(), 8);
    EXPECT_GT(f->ingredients[1]->getLocalZOrder(), f->breadBottom->getLocalZOrder());
}

// In the rows for the first four ingredients, a coin of 0 stops the running sounds, and r of 0, 1
// or 2 then picks a clip; r of 3 or 9 stops them and says nothing. A coin other than 0 leaves the
// sounds alone. The fifth and sixth speak whatever the coin.
TEST_F(FoodBurgerTest, VoicesByCount) {
    const struct {
        int placedBefore;
        uint32_t coin, r;
        const char* clip;  // "" none
        int stops;
    } cases[] = {
        {0, 0, 0, "That's Right.mp3", 1},
        {1, 0, 1, "Good Job.mp3", 1},
        {2, 0, 2, "You are Clever.mp3", 1},
        {3, 0, 3, "", 1},
        {0, 0, 9, "", 1},
        {0, 1, 0, "", 0},
        {3, 5, 1, "", 0},
        {4, 0, 0, "You are almost done.mp3", 1},
        {4, 1, 2, "You are almost done.mp3", 1},
        {5, 1, 0, "You are done,Your burger is ready.mp3", 1},
    };
    const char* voices[] = {"That's Right.mp3", "Good Job.mp3", "You are Clever.mp3", "You are almost done.mp3",
                            "You are done,Your burger is ready.mp3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("before %d coin %u r %u", c.placedBefore, c.coin, c.r));
        FoodView* f = openStepReady(2);
        down(middle(f->ingredients[1]));
        TestClock::tick();
        move(kOnTarget);
        // Cleared while the ingredient is held, so the pick-up's own voice and stop are left out
        // and the counts below belong to the drop alone.
        plat::Recorder::instance().clear();
        // Sets the count by hand instead of placing that many: with 4 here, dropping ingredient 1
        // counts as the fifth.
        f->placedCount = c.placedBefore;
        GameRandom::setSecondSource([&c] { return c.coin; });
        GameRandom::setPrimarySource([&c] { return c.r; });
        TestClock::tick();
        up(kOnTarget);
        ASSERT_EQ(f->placedCount, c.placedBefore + 1);
        int spoken = 0;
        for (const char* v : voices) spoken += effects(v);
        // The sum over all five voices also catches a wrong clip played beside the right one.
        EXPECT_EQ(spoken, c.clip[0] ? 1 : 0);
        if (c.clip[0]) {
            EXPECT_EQ(effects(c.clip), 1);
        }
        EXPECT_EQ(stopAlls(), c.stops);
        EXPECT_EQ(effects("ingredient put.mp3"), 1);
        // Both sources hold a reference to this row, so they are cleared before the loop moves on
        // to the next one.
        GameRandom::setSecondSource(nullptr);
        GameRandom::setPrimarySource(nullptr);
    }
}

TEST_F(FoodBurgerTest, ACancelledDragEndsLikeARelease) {
    FoodView* f = openStepReady(2);
    plat::Sprite* item = f->ingredients[5];
    const Vec2 home = item->getPosition();
    down(middle(item));
    TestClock::tick();
    // The finger is over the marker, where a release would place the ingredient; only so does a
    // count of 0 show that a cancel is treated differently.
    move(kOnTarget);
    ASSERT_EQ(f->dragState, 1);
    EXPECT_FALSE(f->menuLayer->isVisible());
    input_.touchCancel();
    EXPECT_EQ(f->dragState, 0);
    EXPECT_TRUE(f->menuLayer->isVisible());
    EXPECT_EQ(f->placedCount, 0) << "a cancel is no drop";
    EXPECT_EQ(effects("Tool back.mp3"), 1);
    EXPECT_FALSE(inputOn());
    TestClock::tickSeconds(0.55);
    EXPECT_EQ(item->getPosition(), home);
    EXPECT_EQ(item->getLocalZOrder(), 5);
    EXPECT_TRUE(inputOn());
    // The 0.55 s wait above has passed the 0.5 s lock, so this drag reaches the ingredient at its
    // start place.
    dragIngredient(5, kOnTarget);
    EXPECT_EQ(f->placedCount, 1) << "it can be picked up again";
}

TEST_F(FoodBurgerTest, TheSixthIngredientHandsOverFourSecondsLater) {
    FoodView* f = openStepReady(2);
    for (int i = 1; i <= 6; ++i) {
        dragIngredient(i, kOnTarget);
        TestClock::tickSeconds(0.35);
    }
    ASSERT_EQ(f->placedCount, 6);
    for (int i = 1; i <= 6; ++i) {
        // Placing must end the breathing as well: no action is left running, and the scale is back
        // at 1.0 instead of stopped part way to 1.1.
        EXPECT_EQ(f->ingredients[i]->getNumberOfRunningActions(), 0u) << i;
        EXPECT_FLOAT_EQ(f->ingredients[i]->getScaleX(), 1.0f);
    }
    EXPECT_TRUE(inputOn());
    down(middle(f->ingredients[3]));
    EXPECT_EQ(f->dragState, 0) << "nothing left to pick up";
    up(middle(f->ingredients[3]));
    // The last pass of the loop already used 0.35 s, so this checks just before the 4 s are over
    // and the next wait just after. The counter moves on as soon as the next step is built, before
    // its scene is on screen.
    TestClock::tickSeconds(3.5);  // 3.85 s after the sixth
    EXPECT_EQ(Var_FoodView, 2);
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(Var_FoodView, 3);
    ASSERT_TRUE(runUntilScreen("FoodView"));
    EXPECT_EQ(food()->getStep().kind, FoodKind::Milk);
}

}  // namespace
}  // namespace foodtest
