// The cutting steps: the swipe threshold, one cut per move, the cut itself,
// the bar and the one hand-over at 100, praise, the thrower's rhythm. Most
// cases fix the random source, so every piece flies the same known arc:
// from (100 + r % 801, -200) up to about 500 and down towards 200 + r % 369.
#include <algorithm>
#include <set>

#include "FoodCutting.h"
#include "FoodTestSupport.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/ui/MotionStreak.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

namespace foodtest {
namespace {

using hubtest::logged;
using hubtest::logTexts;

class FoodCuttingTest : public FoodTest {
protected:
    // Every draw of the primary source is `r`; the second generator's coin
    // is `coin` (0 praises).
    void fixRandom(uint32_t r, uint32_t coin = 1) {
        GameRandom::setPrimarySource([r] { return r; });
        GameRandom::setSecondSource([coin] { return coin; });
    }
    FoodView* openFixedStep(int n, uint32_t r = 0, uint32_t coin = 1) {
        launchToMainScreen();
        fixRandom(r, coin);
        return openStepReady(n);
    }

    static float bar() { return food()->progressBar->getPercentage(); }
    static std::vector<plat::Node*> pieces() {
        std::vector<plat::Node*> out;
        for (plat::Node* c : food()->getChildren())
            if (auto* s = dynamic_cast<plat::Sprite*>(c); s && s->getPictureName().rfind("p3_MainFruit", 0) == 0)
                out.push_back(c);
        return out;
    }
    static int cuts() { return effects("fruit cut.mp3"); }

    // The finger held low on the arc, where every piece passes just after
    // its throw, 130 units above where it touched down.
    const Vec2 kHold{100, 20};
    void holdFinger() {
        down(kHold + Vec2(0, 130));
        TestClock::tick();
        move(kHold);
        wiggle_ = 0;
    }
    // One move (armed again: still far from the touch-down point).
    void wiggle() { move(kHold + Vec2(0, static_cast<float>(++wiggle_ % 2))); }
    // A throw now, then a move every frame until it (or another) is cut.
    void cutNow() {
        const int before = cuts();
        food()->fruitsDroppingEffect(0);
        for (int i = 0; i < 30 && cuts() == before; ++i) {
            TestClock::tick();
            wiggle();
        }
        TestClock::tick();
        ASSERT_GT(cuts(), before);
    }

    int wiggle_ = 0;
};

TEST_F(FoodCuttingTest, ASwipeArmsOnlyBeyondOneHundredUnits) {
    const struct {
        float distance;
        bool cuts;
    } cases[] = {{99, false}, {100, false}, {101, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        openFixedStep(1);
        TestClock::tickSeconds(0.5);  // the first piece, thrown at 1.5 s, rises
        ASSERT_EQ(pieces().size(), 1u);
        const Vec2 p = pieces()[0]->getPosition();
        const Vec2 finger(std::round(p.x), std::round(p.y) + 60);
        down(finger - Vec2(0, c.distance));
        ASSERT_NE(food()->streak, nullptr) << "a trail for every touch after the busy time";
        move(finger);
        EXPECT_EQ(food()->swipeArmed, c.cuts);
        EXPECT_EQ(logged("hiii"), c.cuts);
        TestClock::tick();
        EXPECT_EQ(bar(), c.cuts ? 5.f : 0.f);
        EXPECT_EQ(pieces().size(), c.cuts ? 0u : 1u);
        up(finger);
        EXPECT_FALSE(food()->swipeArmed) << "the touch end disarms";
        plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        TearDown();
        SetUp();
    }
}

TEST_F(FoodCuttingTest, ATouchThatBeganWhileBusyMakesNoTrailAndCutsNothing) {
    launchToMainScreen();
    fixRandom(0);
    FoodView* f = openStep(1);
    TestClock::tickSeconds(1.3);
    down(kHold + Vec2(0, 130));
    EXPECT_EQ(f->streak, nullptr);
    TestClock::tickSeconds(0.3);  // busy ends, the first piece is thrown
    for (int i = 0; i < 20; ++i) {
        wiggle();
        TestClock::tick();
    }
    EXPECT_TRUE(f->swipeArmed) << "moves after the busy time still arm";
    EXPECT_EQ(f->streak, nullptr);
    EXPECT_EQ(bar(), 0.f);
    EXPECT_EQ(cuts(), 0);
}

TEST_F(FoodCuttingTest, TheCut) {
    FoodView* f = openFixedStep(1);
    holdFinger();  // the first piece, thrown at 1.5 s, is under the finger
    TestClock::tick();
    ASSERT_EQ(cuts(), 1);
    EXPECT_TRUE(pieces().empty()) << "the piece removed itself from inside its own check";

    EXPECT_EQ(bar(), 5.f);
    EXPECT_EQ(effects("tool complete sparkle.mp3"), 1);
    EXPECT_EQ(effects("Well Done.mp3") + effects("Awesome.mp3"), 0) << "no coin, no praise";
    EXPECT_TRUE(logged("part1 tag = 16"));
    EXPECT_TRUE(logged("part2 tag = 31"));
    EXPECT_FALSE(f->swipeArmed);

    plat::Sprite* left = dynamic_cast<plat::Sprite*>(f->getChildByTag(16));
    plat::Sprite* right = dynamic_cast<plat::Sprite*>(f->getChildByTag(31));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getPictureName(), "p3_Fruit1_L.png");
    EXPECT_EQ(right->getPictureName(), "p3_Fruit1_R.png");
    EXPECT_EQ(left->getLocalZOrder(), FoodCutting::kPieceZOrder);
    EXPECT_EQ(left->getOpacity(), 254);
    EXPECT_FLOAT_EQ(left->getScaleX(), 1.0f);
    // 10 units to either side of the piece, at its rotation cut to whole
    // degrees (the arc turns it by -300 over 2 s: a few degrees at the cut).
    EXPECT_FLOAT_EQ(right->getPositionX() - left->getPositionX(), 20.f);
    EXPECT_FLOAT_EQ(left->getPositionY(), right->getPositionY());
    EXPECT_LT(left->getRotation(), -1.f);
    EXPECT_EQ(left->getRotation(), std::trunc(left->getRotation()));
    EXPECT_EQ(right->getRotation(), left->getRotation());
    TestClock::tickSeconds(0.25);
    EXPECT_EQ(left->getOpacity(), 255);
    EXPECT_LT(left->getRotation(), right->getRotation());

    // The burst in the piece's colours at z 200, the sparkle at the finger at z 49.
    int bursts = 0, sparkles = 0;
    for (plat::Node* c : f->getChildren()) {
        auto* ps = dynamic_cast<plat::ParticleSystem*>(c);
        if (!ps) continue;
        if (c->getLocalZOrder() == FoodCutting::kBurstZOrder) {
            ++bursts;
            EXPECT_EQ(ps->getTexture(), plat::TextureCache::getInstance()->addImage("Particle_Obj_1.png"));
        } else if (c->getLocalZOrder() == FoodCutting::kSparkleZOrder) {
            ++sparkles;
            EXPECT_EQ(c->getPosition(), f->touchPoint);
        }
    }
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(sparkles, 1);
    // The halves fall off the bottom and stay children.
    TestClock::tickSeconds(2.0);
    EXPECT_FLOAT_EQ(left->getPositionY(), -200.f);
    EXPECT_EQ(f->getChildByTag(16), left);
}

TEST_F(FoodCuttingTest, OneMoveOverTwoPiecesCutsOne) {
    FoodView* f = openFixedStep(1);
    TestClock::tickSeconds(0.3);  // the first throw has left the finger's reach
    down(kHold + Vec2(0, 130));
    f->fruitsDroppingEffect(0);
    f->fruitsDroppingEffect(0);  // the same arc: the two lie on each other
    TestClock::tickSeconds(0.1);
    ASSERT_EQ(cuts(), 0) << "not armed yet";
    move(kHold);
    TestClock::tick();
    EXPECT_EQ(cuts(), 1);
    EXPECT_EQ(bar(), 5.f);
    TestClock::tickSeconds(0.05);
    EXPECT_EQ(cuts(), 1) << "the other piece waits for the next move";
    wiggle();
    TestClock::tick();
    EXPECT_EQ(cuts(), 2);
    EXPECT_EQ(bar(), 10.f);
}

TEST_F(FoodCuttingTest, TheTwentiethCutSchedulesOneHandOver) {
    FoodView* f = openFixedStep(1);
    holdFinger();
    while (bar() < 100.f) {
        EXPECT_FALSE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
        cutNow();
        if (HasFatalFailure()) return;
        EXPECT_EQ(bar(), std::min(100.f, 5.f * static_cast<float>(cuts()))) << "5 a cut";
    }
    EXPECT_GE(cuts(), 20);
    ASSERT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
    const int64_t twentieth = TestClock::frame();

    // Cuts within the 0.5 s: sounds, bursts and halves, the bar stays at 100.
    const int atHundred = cuts();
    cutNow();
    cutNow();
    EXPECT_GE(cuts(), atHundred + 2);
    EXPECT_EQ(effects("tool complete sparkle.mp3"), cuts());
    EXPECT_EQ(bar(), 100.f);
    EXPECT_EQ(Var_FoodView, 1);
    int halves = 0;
    for (plat::Node* c : f->getChildren()) halves += c->getTag() == 16 || c->getTag() == 31;
    EXPECT_EQ(halves, 2 * cuts());

    TestClock::tick(static_cast<int>(27 - (TestClock::frame() - twentieth)));
    EXPECT_EQ(Var_FoodView, 1);
    TestClock::tick(6);
    EXPECT_EQ(Var_FoodView, 2) << "the next step 0.5 s after the 20th cut";
    TestClock::tickSeconds(2.0);
    EXPECT_EQ(runningScreen(), "FoodView");
    EXPECT_EQ(food()->getStep().kind, FoodKind::Burger);
    EXPECT_EQ(changesTo("TransitionFade->FoodView"), 1) << "exactly one hand-over";
    EXPECT_EQ(Var_FoodView, 2);
}

TEST_F(FoodCuttingTest, PraiseOnTheCoinFromSevenClips) {
    const struct {
        uint32_t r, coin;
        const char* clip;  // "" none
    } cases[] = {
        {0, 0, "Well Done.mp3"}, {1, 0, "Awesome.mp3"}, {2, 0, "That is Great.mp3"}, {3, 0, "Perfect.mp3"},
        {4, 0, "Wow.mp3"},       {5, 0, "Good.mp3"},    {6, 0, "Too Good.mp3"},      {7, 0, "Well Done.mp3"},
        {2, 1, ""},              {5, 3, ""},
    };
    const char* all[] = {"Well Done.mp3", "Awesome.mp3", "That is Great.mp3", "Perfect.mp3",
                         "Wow.mp3",       "Good.mp3",    "Too Good.mp3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("r %u coin %u", c.r, c.coin));
        openFixedStep(1, c.r, c.coin);
        holdFinger();
        cutNow();
        if (HasFatalFailure()) return;
        int praised = 0;
        for (const char* clip : all) praised += effects(clip);
        EXPECT_EQ(praised, c.clip[0] ? 1 : 0);
        if (c.clip[0]) {
            EXPECT_EQ(effects(c.clip), 1);
        }
        EXPECT_EQ(stopAlls(), 0) << "praise stops nothing";
        TearDown();
        SetUp();
    }
}

TEST_F(FoodCuttingTest, TheBarAndTheThrowerRhythm) {
    FoodView* f = openStep(16);
    ASSERT_NE(f->barBack, nullptr);
    EXPECT_EQ(f->barBack->getPictureName(), "Progress-back.png");
    EXPECT_EQ(f->barBack->getLocalZOrder(), FoodCutting::kBarZOrder);
    EXPECT_EQ(f->barBack->getPosition(), Vec2(512, 743));
    EXPECT_EQ(f->progressBar->getParent(), f->barBack);
    EXPECT_EQ(f->progressBar->getType(), plat::ProgressTimer::Type::BAR);
    EXPECT_EQ(f->progressBar->getMidpoint(), Vec2(0, 1));
    EXPECT_EQ(f->progressBar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(f->progressBar->getPercentage(), 0.f);

    // Uncut pieces stay; the frames at which new ones appear keep one beat.
    std::vector<int64_t> throwFrames;
    size_t seen = 0;
    const int64_t start = TestClock::frame();
    while (throwFrames.size() < 8) {
        TestClock::tick();
        const size_t now = pieces().size();
        if (now > seen) throwFrames.push_back(TestClock::frame() - start);
        seen = now;
    }
    EXPECT_NEAR(static_cast<double>(throwFrames[0]), 90.0, 1.5) << "the first throw 1.5 s after the build";
    std::set<int64_t> gaps;
    for (size_t i = 1; i < throwFrames.size(); ++i) gaps.insert(throwFrames[i] - throwFrames[i - 1]);
    EXPECT_LE(*gaps.rbegin() - *gaps.begin(), 1) << "a steady rhythm";
    EXPECT_GE(*gaps.begin(), 59);
    EXPECT_LE(*gaps.rbegin(), 91);
    for (plat::Node* p : pieces()) EXPECT_EQ(p->getTag(), 1) << "step 16 throws fruit 1";
}

}  // namespace
}  // namespace foodtest
