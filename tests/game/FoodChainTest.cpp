// The food frame: the chain of 27 steps built from Var_FoodView, the spot
// checks of the step table, one analytics report per step, busy times and
// input locks, the back key, the marker pulse and the wide-screen squeeze.
#include <algorithm>
#include <functional>
#include <set>

#include "FoodBurger.h"
#include "FoodTestSupport.h"
#include "LevelScreen.h"
#include "plat/scene/TransitionFade.h"

namespace foodtest {
namespace {

using hubtest::logged;

// Step n is entry n - 1, so step 2 is "burger". The array has one place for each step: an extra
// name does not compile, and a missing one leaves a null at the end that the string comparison
// reports.
const char* const kChainKinds[kFoodStepCount] = {
    "cutting", "burger", "milk", "pieces", "lid",   "mixer",   "glass", "milk",  "cutting",
    "pieces",  "lid",    "mixer", "glass", "milk",  "honey",   "cutting", "pieces", "lid",
    "mixer",   "glass",  "milk",  "cutting", "pieces", "lid", "mixer", "glass", "completion",
};

// Adds nothing to FoodTest; it gives the frame's tests a suite name of their own, apart from those
// of the single steps.
class FoodChainTest : public FoodTest {};

TEST_F(FoodChainTest, CounterZeroBuildsStepOneAndEachHandOverTheNext) {
    launchToMainScreen();
    // Drops what the launch recorded, so the analytics count in the loop can equal the step
    // number.
    plat::Recorder::instance().clear();
    Var_FoodView = 0;
    plat::Director::getInstance()->replaceScene(FoodView::createScene());
    EXPECT_EQ(Var_FoodView, 1) << "the build advances the counter";
    TestClock::tick();
    for (int n = 1; n <= kFoodStepCount; ++n) {
        SCOPED_TRACE(n);
        FoodView* f = food();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Var_FoodView, n);
        EXPECT_EQ(f->getStep().number, n);
        EXPECT_STREQ(foodKindName(f->getStep().kind), kChainKinds[n - 1]);
        // The recorder is not cleared inside the loop, so the count runs on: after step 5 is built
        // it must be 5. A step built twice would show here.
        EXPECT_EQ(screenReports(), n) << "one analytics report per step";
        // The last step is not handed over, which is why the count of fades after the loop is one
        // less than the number of steps.
        if (n == kFoodStepCount) break;
        // Outlasts the longest opening busy time, the 1.5 s of the cutting steps.
        TestClock::tickSeconds(1.6);
        f->View_Complete(0);
        // The counter already names the next step while f is still the one on screen; the scene
        // change itself starts with the following tick.
        EXPECT_EQ(Var_FoodView, n + 1) << "the next step is built at once";
        EXPECT_FALSE(inputOn());
        TestClock::tick();
        ASSERT_TRUE(inTransition());
        // While a transition runs it is itself the running scene, so its length and colour can be
        // read from it.
        auto* fade = dynamic_cast<plat::TransitionFade*>(running());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.9f);
        EXPECT_EQ(fade->getFadeColor(), plat::Color3B::BLACK);
        ASSERT_TRUE(runUntilScreen("FoodView"));
        TestClock::tickUntil([] { return !inTransition(); });
        EXPECT_TRUE(inputOn()) << "the fade switches input on at its end";
    }
    EXPECT_EQ(changesTo("TransitionFade->FoodView"), kFoodStepCount - 1);
    EXPECT_EQ(food()->menuLayer, nullptr) << "step 27 has no menu";
}

// Covers both pictures the working steps here use, a step without a voice, and the last step,
// which has no menu.
TEST_F(FoodChainTest, StepTableSpotChecks) {
    const struct {
        int step;
        const char* background;
        const char* voice;  // "" none
        bool menu;
    } cases[] = {
        {1, "FV_FC_BG.png", "Let's cut some Vegetables for a Burger.mp3", true},
        {2, "FV_BV_BG.png", "Let's make a burger now.mp3", true},
        {3, "FV_BV_BG.png", "Let's make some yummy milk shake.mp3", true},
        {9, "FV_FC_BG.png", "Let's cut some fruit for the milk shake.mp3", true},
        {15, "FV_BV_BG.png", "", true},
        {27, "Completion_Food_Bg.png", "Level Completed.mp3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FoodView* f = openStep(c.step);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Var_FoodView, c.step);
        ASSERT_NE(f->background, nullptr);
        EXPECT_EQ(f->background->getPictureName(), c.background);
        EXPECT_EQ(f->background->getLocalZOrder(), 0);
        EXPECT_EQ(f->background->getPosition(), Vec2(512, 384));
        EXPECT_FLOAT_EQ(f->background->getScaleX(), 1.3f) << "widened in the wide-screen profile";
        EXPECT_FLOAT_EQ(f->getScaleX(), 0.8f);
        EXPECT_EQ(f->menuLayer != nullptr, c.menu);
        if (f->menuLayer) {
            EXPECT_EQ(f->menuLayer->getLocalZOrder(), 100);
        }
        ASSERT_NE(f->particleLayer, nullptr);
        EXPECT_EQ(f->particleLayer->getLocalZOrder(), 100);

        TestClock::tickSeconds(0.95);
        EXPECT_TRUE(hubtest::audioFiles("effect").empty()) << "the voice waits 1.0 s";
        TestClock::tickSeconds(0.1);
        // Step 27's burst comes at the same time with its own sound.
        auto played = hubtest::audioFiles("effect");
        // std::remove only moves the kept names forward; erase then cuts off the rest. Without
        // this, step 27 would show two sounds where one voice is expected.
        played.erase(std::remove(played.begin(), played.end(), "PARTICLE.mp3"), played.end());
        if (c.voice[0]) {
            ASSERT_EQ(played.size(), 1u);
            EXPECT_EQ(played[0], c.voice);
        } else {
            EXPECT_TRUE(played.empty());
        }
    }

    // What varies inside the steps: step 1 throws random vegetables at scale
    // 1.0, step 9 only fruit 6 at 0.6..1.0, step 27 its four pictures.
    for (int stepNumber : {1, 9}) {
        SCOPED_TRACE(stepNumber);
        FoodView* f = openStep(stepNumber);
        std::set<int> numbers;
        std::set<float> scales;
        // Stops 0.05 s short of the first throw, so any piece already there came too early.
        TestClock::tickSeconds(1.45);
        EXPECT_TRUE(spritesShowing("p3_MainFruit1.png").empty() && spritesShowing("p3_MainFruit6.png").empty())
            << "the first throw comes at 1.5 s";
        // Looks at the scene every 0.5 s for 20 s. Thrown pieces are told from other children by z
        // order 50 and a tag of 1 to 7, the tag being the vegetable or fruit number. A piece seen
        // in two looks counts once, since both collections are sets.
        for (int i = 0; i < 40; ++i) {
            TestClock::tickSeconds(0.5);
            for (plat::Node* c : f->getChildren())
                if (c->getLocalZOrder() == 50 && c->getTag() >= 1 && c->getTag() <= 7) {
                    numbers.insert(c->getTag());
                    scales.insert(c->getScaleX());
                }
        }
        if (stepNumber == 1) {
            // The throws are random, so only a lower bound is asked for: four different numbers in
            // 20 s here, and five different scales for step 9.
            EXPECT_GE(numbers.size(), 4u) << "a random vegetable for every throw";
            EXPECT_EQ(scales, std::set<float>{1.0f});
        } else {
            EXPECT_EQ(numbers, std::set<int>{6});
            EXPECT_GE(scales.size(), 5u);
            for (float s : scales) {
                EXPECT_GE(s, 0.6f);
                EXPECT_LE(s, 1.0f);
            }
        }
    }
    FoodView* last = openStep(27);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(last->completionPictures[i], nullptr);
        EXPECT_EQ(last->completionPictures[i]->getPictureName(), plat::formatString("FV_Completion_%d.png", i));
        // The anchor is the middle of the bottom edge, so the positions below are where the
        // pictures stand, not their centres.
        EXPECT_EQ(last->completionPictures[i]->getAnchorPoint(), Vec2(0.5f, 0.0f));
    }
    EXPECT_EQ(last->completionPictures[1]->getPosition(), Vec2(160, 171));
    EXPECT_EQ(last->completionPictures[4]->getPosition(), Vec2(868, 171));
}

// Cutting steps are busy for 1.5 s, the other kinds listed for 1.0 s. Each row is checked 0.05 s
// before that time and again shortly after it.
TEST_F(FoodChainTest, BusyTimesByKind) {
    const struct {
        int step;
        float busy;
    } cases[] = {{1, 1.5f}, {2, 1.0f}, {3, 1.0f}, {22, 1.5f}, {27, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FoodView* f = openStep(c.step);
        EXPECT_TRUE(f->isBusy());
        TestClock::tickSeconds(c.busy - 0.05);
        EXPECT_TRUE(f->isBusy());
        // A touch now is taken (its point kept) and nothing more: the step
        // does not log its end (the menu layer, where there is one, does).
        const int menuLogs = f->menuLayer ? 1 : 0;
        down(Vec2(300, 300));
        TestClock::tick();
        up(Vec2(300, 300));
        // The point is stored even while the step is busy, so a stored point does not mean that
        // the touch was acted on.
        EXPECT_EQ(f->touchDown, Vec2(300, 300));
        EXPECT_EQ(hubtest::count(hubtest::logTexts(), "Vec2(POSX*300,POSY*300)"), menuLogs);
        TestClock::tickSeconds(0.1);
        EXPECT_FALSE(f->isBusy());
        tapLayer(Vec2(300, 300));
        EXPECT_EQ(hubtest::count(hubtest::logTexts(), "Vec2(POSX*300,POSY*300)"), 2 * menuLogs + 1);
    }
}

// The counter must go to 0 on leaving because each build adds one: from 0 the next visit opens
// step 1, while a counter left at 5 would open step 6.
TEST_F(FoodChainTest, TheBackKeyListensFromOneSecondAndLeavesWithTheCounterAtZero) {
    FoodView* f = openStep(5);
    ASSERT_NE(f, nullptr);
    TestClock::tickSeconds(0.95);
    back();
    TestClock::tick();
    EXPECT_EQ(runningScreen(), "FoodView") << "no back key in the first second";
    EXPECT_EQ(Var_FoodView, 5);
    TestClock::tickSeconds(0.1);
    input_.key(40);
    TestClock::tick();
    EXPECT_FALSE(inTransition()) << "other keys are ignored";
    back();
    // Checked with no tick after the key: the reset, the input lock and the sound stop happen in
    // the key's own call, before the scene changes.
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(stopAlls(), 1);
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_EQ(changesTo("TransitionRoundFade->LevelScreen"), 1);
}

TEST_F(FoodChainTest, TheBackKeyDuringAPendingHandOverCancelsIt) {
    // The 4 s after the last burger ingredient.
    FoodView* f = openStepReady(2);
    for (int i = 1; i <= FoodBurger::kIngredientCount; ++i) {
        dragLayer(middle(f->ingredients[i]), Vec2(512, 180));
        TestClock::tickSeconds(0.35);
    }
    ASSERT_EQ(f->placedCount, 6);
    // The sixth placement leaves View_Complete scheduled on the scene; this makes sure there is
    // something for the back key to cancel.
    ASSERT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
    TestClock::tickSeconds(2.0);
    back();
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_FALSE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    // About 2.35 s had passed when the key came, so these 3 s run well beyond the 4 s at which the
    // hand-over was due.
    TestClock::tickSeconds(3.0);
    EXPECT_EQ(runningScreen(), "LevelScreen");
    EXPECT_EQ(Var_FoodView, 0);
    // A surviving call would have built a step, raising the counter from 0 to 1 and sending a
    // report.
    EXPECT_EQ(screenReports(), 0) << "no next step was built";
}

TEST_F(FoodChainTest, InputLocks) {
    // Touch_Method: off now, on after the time; a second lock re-times it.
    FoodView* f = openStepReady(3);
    f->Touch_Method(0.5f);
    EXPECT_FALSE(inputOn());
    TestClock::tickSeconds(0.3);
    // The first lock would end at 0.5 s; this one, set at 0.3 s, ends at 0.6 s. The checks fall at
    // about 0.55 s, when only the second can still hold input off, and at 0.65 s.
    f->Touch_Method(0.3f);
    TestClock::tickSeconds(0.25);
    EXPECT_FALSE(inputOn()) << "the first lock's end was cancelled";
    TestClock::tickSeconds(0.1);
    EXPECT_TRUE(inputOn());

    // The hand-over: off until the fade has ended.
    f->View_Complete(0);
    EXPECT_FALSE(inputOn());
    // Still inside the 0.9 s fade, so input must be off here.
    TestClock::tickSeconds(0.85);
    EXPECT_FALSE(inputOn());
    TestClock::tickUntil([] { return !inTransition(); });
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(Var_FoodView, 4);
}

// Each row does one thing to a ready step and checks that input goes off at once, then when it
// returns: after a fixed time, or with the end of a scene change.
TEST_F(FoodChainTest, InputLocksByEvent) {
    // seconds < 0: off until the scene transition that follows has ended.
    const struct {
        const char* event;
        int step;
        std::function<void(FoodView*)> act;
        float seconds;
    } cases[] = {
        {"burger ingredient placed", 2,
         [this](FoodView* f) { dragLayer(middle(f->ingredients[2]), Vec2(512, 180)); }, 0.3f},
        {"held item released off its target", 2,
         [this](FoodView* f) { dragLayer(middle(f->ingredients[2]), Vec2(800, 600)); }, 0.5f},
        {"held item's touch cancelled", 2,
         [this](FoodView* f) { cancelDragOf(f->ingredients[4]); }, 0.5f},
        {"hand-over", 9, [](FoodView* f) { f->View_Complete(0); }, -1.f},
        {"back key", 9, [this](FoodView*) { back(); }, -1.f},
        {"step 27 button", 27, [this](FoodView*) { tapLayer(Vec2(512, 92)); }, -1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        FoodView* f = openStepReady(c.step);
        c.act(f);
        EXPECT_FALSE(inputOn());
        if (c.seconds > 0) {
            TestClock::tickSeconds(c.seconds - 0.05);
            EXPECT_FALSE(inputOn());
            TestClock::tickSeconds(0.1);
            EXPECT_TRUE(inputOn());
        } else {
            TestClock::tick();
            ASSERT_TRUE(inTransition());
            // Input is checked on every frame of the change, so switching it on too early fails
            // even if it goes off again before the end.
            while (inTransition()) {
                EXPECT_FALSE(inputOn());
                TestClock::tick();
            }
            EXPECT_TRUE(inputOn());
        }
    }
}

// The build adds one to 40 and finds no step 41, so it falls back to step 1 and sets the counter
// to match. The logged number is the one after the addition.
TEST_F(FoodChainTest, ACounterPastTheChainStartsAgainAtStepOne) {
    launchToMainScreen();
    Var_FoodView = 40;
    plat::Director::getInstance()->replaceScene(FoodView::createScene());
    TestClock::tick();
    EXPECT_EQ(Var_FoodView, 1);
    EXPECT_EQ(food()->getStep().kind, FoodKind::Cutting);
    EXPECT_TRUE(logged("there is no food step 41; step 1 is shown", "FoodView"));
}

TEST_F(FoodChainTest, MarkerPulse) {
    FoodView* f = openStep(3);
    plat::Sprite* m = f->markers[1];
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getLocalZOrder(), FoodView::kMarkerZOrder);
    EXPECT_FLOAT_EQ(m->getScaleX(), 0.2f);
    EXPECT_EQ(m->getOpacity(), 0);
    // Taken at scale 0.2, before the pulse begins, as the size to compare the grown drop zone
    // with.
    const plat::Rect rest = m->getBoundingBox();
    // One pulse runs in stages: 2.6 s of waiting, 0.5 s to grow from 0.2 to 0.4 and fade in, 0.5 s
    // to reach 0.48, then 1.5 s and a last 0.5 s that ends at 0.62 and clear. The sums keep each
    // wait apart from the stage after it.
    TestClock::tickSeconds(2.6 + 0.5);
    EXPECT_NEAR(m->getScaleX(), 0.4f, 0.01f);
    EXPECT_EQ(m->getOpacity(), 255);
    EXPECT_GT(m->getBoundingBox().size.width, rest.size.width) << "the drop zone grows with the pulse";
    TestClock::tickSeconds(0.5);
    EXPECT_NEAR(m->getScaleX(), 0.48f, 0.01f);
    TestClock::tickSeconds(1.5 + 0.5);
    EXPECT_NEAR(m->getScaleX(), 0.62f, 0.01f);
    EXPECT_EQ(m->getOpacity(), 0);
    m->setVisible(false);
    // Covers the next 2.6 s wait and half of the 0.5 s growth, so the scale is read in mid-change
    // while the marker is hidden.
    TestClock::tickSeconds(2.6 + 0.25);
    EXPECT_GT(m->getScaleX(), 0.2f) << "hidden, it still pulses";
}

}  // namespace
}  // namespace foodtest
