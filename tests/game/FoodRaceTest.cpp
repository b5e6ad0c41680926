// The menu layer's home button leaves 0.3 s after its press. Racing it: a
// food hand-over, the back key, a step 27 button. Whatever comes first, the
// scene changes once and Var_FoodView says where the player is.
#include "FoodGlass.h"
#include "FoodTestSupport.h"
#include "LevelScreen.h"

namespace foodtest {
namespace {

class FoodRaceTest : public FoodTest {
protected:
    // The burger finished: its hand-over comes 4.0 s after the sixth
    // ingredient, and input is on meanwhile. Returns with the recorder
    // cleared at the sixth drop.
    FoodView* burgerWaitingToHandOver() {
        FoodView* f = openStepReady(2);
        for (int i = 1; i <= 6; ++i) {
            if (i > 1) TestClock::tickSeconds(0.35);
            if (i == 6) plat::Recorder::instance().clear();
            dragLayer(middle(f->ingredients[i]), Vec2(512, 180));
        }
        EXPECT_EQ(f->placedCount, 6);
        EXPECT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
        return f;
    }
    void pressHome() { tap(homeButtonSpot()); }
    static int maps() { return changesTo("TransitionRoundFade->LevelScreen"); }
    static int steps() { return changesTo("TransitionFade->FoodView"); }
};

TEST_F(FoodRaceTest, HomeAgainstAHandOver) {
    const struct {
        float homeAt;  // seconds after the sixth ingredient; the hand-over is at 4.0
        const char* screen;
        int counter, maps, steps;
    } cases[] = {
        {3.5f, "LevelScreen", 0, 1, 0},  // Navigation at 3.8: home wins, the hand-over is cancelled
        {3.8f, "FoodView", 3, 0, 1},     // Navigation at 4.1: the hand-over came first
        {3.95f, "FoodView", 3, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.homeAt);
        burgerWaitingToHandOver();
        TestClock::tickSeconds(c.homeAt - 0.1);
        pressHome();
        EXPECT_EQ(hubtest::count(hubtest::logTexts(), "Tag 8988"), 1);
        TestClock::tickSeconds(3.0);
        EXPECT_EQ(runningScreen(), c.screen);
        EXPECT_EQ(Var_FoodView, c.counter);
        EXPECT_EQ(maps(), c.maps);
        EXPECT_EQ(steps(), c.steps);
        EXPECT_EQ(screenReports(), c.steps) << "no step built behind the level map";
    }
}

TEST_F(FoodRaceTest, HomeAndTheBackKey) {
    // Home, then back before Navigation: the back key leaves, home does nothing more.
    burgerWaitingToHandOver();
    TestClock::tickSeconds(1.0);
    pressHome();
    TestClock::tickSeconds(0.1);
    back();
    TestClock::tickSeconds(5.0);
    EXPECT_EQ(runningScreen(), "LevelScreen");
    EXPECT_EQ(maps(), 1);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(screenReports(), 0);
}

TEST_F(FoodRaceTest, HomeThenTheStepsEndBeforeTheCompletionStep) {
    // In step 26, home and then, within the 0.3 s, the step's end: home
    // leaves and the hand-over to step 27 never comes.
    FoodView* f = openStepReady(26);
    pressHome();
    TestClock::tickSeconds(0.1);
    dragLayer(FoodGlass::jugHome() + Vec2(0, 80), FoodGlass::glassSpot() + Vec2(0, 40));  // the jug poured
    ASSERT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
    TestClock::tickSeconds(3.0);
    EXPECT_EQ(runningScreen(), "LevelScreen");
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(screenReports(), 0) << "step 27 was never built";

    // Step 27's buttons leave once; home is not there to race them.
    openStep(27);
    EXPECT_EQ(food()->menuLayer, nullptr);
    TestClock::tickSeconds(1.6);
    plat::Recorder::instance().clear();
    const Vec2 next = world(Vec2(655, 92)), home = world(Vec2(512, 92));
    tap(next);
    tap(home);  // input is off: a second button does nothing
    TestClock::tickSeconds(2.5);
    EXPECT_EQ(runningScreen(), "NightView");
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(changesTo("TransitionRoundFade->NightView"), 1);
    EXPECT_EQ(maps(), 0);
}

TEST_F(FoodRaceTest, TheBackKeyCancelsThePendingHandOver) {
    burgerWaitingToHandOver();
    TestClock::tickSeconds(3.9);
    back();
    TestClock::tickSeconds(3.0);
    EXPECT_EQ(runningScreen(), "LevelScreen");
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(maps(), 1);
}

}  // namespace
}  // namespace foodtest
