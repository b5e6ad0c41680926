// The night garden: its build, the taps and the bar, praise and its
// hold-off, the bee warning, completion into the overlay and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureFlight.h"
#include "LevelCOmpletionScreen.h"
#include "NightTestSupport.h"
#include "NightView.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

namespace nighttest {
namespace {

using plat::TestClock;
using plat::Vec2;

// The order matters: PraisePicksByRModFiveAndStopsEveryEffect expects draw r to play entry r, so
// the list can't be sorted. The names are compared with the recorded file names letter by letter
// and must keep their spelling.
const std::vector<std::string> kPraise = {"Geat Work.mp3", "Amazing.mp3", "Well Done.mp3", "Very Good.mp3",
                                          "Wow.mp3"};

// Adds up how often each played file occurs in kPraise. The five names differ, so a praise adds 1
// and any other sound adds 0; praises can be counted without knowing which one was drawn.
int praiseCount(const std::vector<std::string>& played) {
    int n = 0;
    for (const auto& f : played) n += count(kPraise, f);
    return n;
}

// Shared set-up for the cases below. Creatures are moved by hand rather than met in flight, so
// what lies under a tap depends on the case and not on the drawn paths.
class NightGardenTest : public NightTest {
protected:
    // The garden with every creature parked away and the coin losing (no
    // praise) unless a case says otherwise.
    NightView* garden() {
        // The second source decides the praise coin: 1 loses and 0 wins. With a win, a tap would
        // also stop the other effects and add a praise, and the exact sound lists in the cases
        // below would no longer match.
        GameRandom::setSecondSource([] { return 1u; });
        NightView* v = open<NightView>();
        // All six butterflies, both bubbles and both bees leave the tap area. One left flying
        // could be under a tap point and change the bar or the sounds.
        for (int k = 1; k <= 3; ++k)
            for (int c = 1; c <= 2; ++c) park(v->getButterfly(k, c), kAway);
        for (int i = 1; i <= 2; ++i) {
            park(v->getBubble(i), kAway);
            park(v->getBee(i), kAway);
        }
        return v;
    }
    // The creature named by `what` ("butterfly", "bubble", "bee") parked at
    // `at`, then tapped there.
    void tapCreature(NightView* v, const std::string& what, const Vec2& at = Vec2(600, 400)) {
        // The casts give the branches a common type, since the sprite and skeleton pointers don't
        // convert to each other. Any name other than the first two picks a bee.
        plat::Node* n = what == "butterfly" ? static_cast<plat::Node*>(v->getButterfly(2, 1))
                        : what == "bubble"  ? static_cast<plat::Node*>(v->getBubble(1))
                                            : static_cast<plat::Node*>(v->getBee(2));
        park(n, at);
        tapIn(v, at);
        // Cleared from the point again so that the next tap there meets just its own creature. The
        // tap has hidden this one; parking it for the next tap also shows it again, which lets one
        // creature be tapped many times.
        park(n, kAway);
    }
};

TEST_F(NightGardenTest, BuildsTheGardenItsBarHintAndCreatures) {
    launchToMainScreen();
    plat::Recorder::instance().clear();
    NightView* v = open<NightView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(RunningPhase, 5);
    EXPECT_EQ(hostCallCount("Analytics.sendScreen(Velmorin : NightView)"), 0) << "cleared after the build";
    EXPECT_EQ(v->getMenuLayer()->getLocalZOrder(), 100);
    EXPECT_EQ(v->getParticleLayer()->getLocalZOrder(), 100);
    EXPECT_EQ(v->getSnow()->getLocalZOrder(), 99);
    EXPECT_TRUE(v->getSnow()->isActive());
    EXPECT_FLOAT_EQ(v->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(v->getBackground()->getScaleX(), 1.28f);
    EXPECT_EQ(v->getBackground()->getPictureName(), "NV_BG.png");

    plat::ProgressTimer* bar = v->getBar();
    EXPECT_EQ(bar->getPercentage(), 0.f);
    EXPECT_EQ(bar->getType(), plat::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 1));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(bar->getSprite()->getPictureName(), "NV_Front.png");
    // The place and z order belong to the bar's parent node, so they are read there and not from
    // the bar itself.
    EXPECT_EQ(bar->getParent()->getPosition(), Vec2(512, 65));
    EXPECT_EQ(bar->getParent()->getLocalZOrder(), 70);
    EXPECT_EQ(v->getHint()->getPosition(), Vec2(283, 65));
    EXPECT_EQ(v->getHint()->getNumberOfRunningActions(), 1u);

    // No source is fixed here, so the angle can only be checked against its range, the 30 to 60
    // that CreatureFlight::drawSharedAngle gives.
    const int a = v->getSharedAngle();
    EXPECT_GE(a, 30);
    EXPECT_LE(a, 60);
    // Filled in the expected build order: butterflies by kind and then copy, then bubbles, then
    // bees. The loop at the end relies on this order, so a new creature must be added at its place
    // in the build.
    std::vector<plat::Node*> creatures;
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 2; ++c) {
            plat::SkeletonAnimation* b = v->getButterfly(k, c);
            EXPECT_EQ(b->getFile(), plat::formatString("Butterfly %d.json", k));
            EXPECT_FLOAT_EQ(b->getScaleX(), 1.1f);
            EXPECT_EQ(b->getCurrent(1)->getAnimationName(), "animation");
            EXPECT_TRUE(b->getCurrent(1)->getLoop());
            creatures.push_back(b);
        }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(v->getBubble(i)->getPictureName(), "N_V_Bubble.png");
        creatures.push_back(v->getBubble(i));
    }
    for (int i = 1; i <= 2; ++i) {
        plat::SkeletonAnimation* bee = v->getBee(i);
        EXPECT_EQ(bee->getFile(), "Bug 1.json");
        EXPECT_FLOAT_EQ(bee->getScaleX(), 0.8f);
        EXPECT_EQ(bee->getCurrent(1)->getAnimationName(), "Bug fly_1");
        creatures.push_back(bee);
    }
    // All at z 0, drawn in the order built, flying in from the right.
    int last = -1;
    // With equal z orders, the position among the children decides what is drawn on top. Each
    // index must therefore be higher than the one before; starting from -1 lets the first creature
    // be child 0.
    for (plat::Node* n : creatures) {
        EXPECT_EQ(n->getLocalZOrder(), 0);
        EXPECT_NE(n->getActionByTag(CreatureFlight::kFlightTag), nullptr);
        EXPECT_GE(n->getPositionX(), 1290.f);
        const auto& kids = v->getChildren();
        const int at = static_cast<int>(std::find(kids.begin(), kids.end(), n) - kids.begin());
        EXPECT_GT(at, last);
        last = at;
    }
}

TEST_F(NightGardenTest, TheHintCyclesThroughItsThreePicturesForEver) {
    // Every draw r = 1: d1 = d2 = d3 = (1 & 3) + 1 = 2 s; each change is an
    // action of 0.2 s whose picture shows at its end.
    GameRandom::setPrimarySource([] { return 1u; });
    // The source is fixed before the garden is built, so that the hint's delays are drawn from it
    // and come out as 2 s each.
    NightView* v = open<NightView>();
    // The changes end at 2.2, 4.4, 6.6, 8.8 and 11.0 s, and the samples lie 0.1 s to either side.
    // The change at 2.2 s puts up hint_01.png, which already shows, so there is no sample just
    // after it. The samples past 6.6 s cover the second pass.
    struct Step {
        double at;
        const char* picture;
    };
    // A pass: delay 2, change (0.2 s), delay 2, change, delay 2, change: 6.6 s.
    const Step steps[] = {{2.1, "hint_01.png"}, {4.3, "hint_01.png"}, {4.5, "hint_02.png"}, {6.5, "hint_02.png"},
                          {6.7, "hint_03.png"}, {8.7, "hint_03.png"}, {8.9, "hint_01.png"}, {10.9, "hint_01.png"},
                          {11.1, "hint_02.png"}};
    // Holds the time already run, because the steps give times from the start while the clock
    // moves by differences: from 2.1 to 4.3 it runs 2.2 s.
    double t = 0;
    for (const Step& s : steps) {
        TestClock::tickSeconds(s.at - t);
        t = s.at;
        EXPECT_EQ(v->getHint()->getPictureName(), s.picture) << s.at;
    }
}

TEST_F(NightGardenTest, TheIntroductionPlaysItsThreeClipsFromOneSecond) {
    garden();
    // Brackets the start: nothing has played at 0.95 s, one clip at 1.05 s. After 4.88 s more, at
    // 5.93 s, all three have started, in this order.
    TestClock::tickSeconds(0.95);
    EXPECT_TRUE(effects().empty());
    TestClock::tickSeconds(0.1);
    EXPECT_EQ(effects(), std::vector<std::string>{"It's time to play.mp3"});
    TestClock::tickSeconds(1.94 + 2.84 + 0.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"It's time to play.mp3", "Tap on the bubbles and the butterfly.mp3",
                                                   "Don't tap on the bees.mp3"}));
}

TEST_F(NightGardenTest, BarArithmetic) {
    struct Case {
        float before;
        const char* creature;
        float after;
        const char* sound;
    };
    // A butterfly adds 5, a bee takes 5 but stops at 0, and a bubble leaves the bar alone. A null
    // sound marks a tap at 100 %, which must do nothing at all: no sound, no burst and no change.
    const Case cases[] = {
        {0, "butterfly", 5, "Germ kill 2.mp3"}, {50, "butterfly", 55, "Germ kill 2.mp3"},
        {90, "butterfly", 95, "Germ kill 2.mp3"}, {0, "bee", 0, "Germ kill 4.mp3"},
        {5, "bee", 0, "Germ kill 4.mp3"},        {50, "bee", 45, "Germ kill 4.mp3"},
        {0, "bubble", 0, "bubble splat.mp3"},    {50, "bubble", 50, "bubble splat.mp3"},
        {100, "butterfly", 100, nullptr},        {100, "bee", 100, nullptr},
        {100, "bubble", 100, nullptr},
    };
    NightView* v = garden();
    // The clock is not ticked in this loop. The bar reaches 95 and 100 here, and a frame run at
    // such a value would bring up the overlay, after which the remaining taps would no longer
    // reach the creatures.
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::formatString("%s at %g %%", c.creature, c.before));
        v->getBar()->setPercentage(c.before);
        plat::Recorder::instance().clear();
        tapCreature(v, c.creature);
        EXPECT_EQ(v->getBar()->getPercentage(), c.after);
        EXPECT_EQ(effects(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        const bool burst = c.sound != nullptr;
        int bursts = 0;
        // A tap's burst is told from the garden's other particles by its file, z order, scale and
        // place. The place is the default point of tapCreature, so the two must change together.
        for (plat::Node* n : v->getChildren())
            if (auto* p = dynamic_cast<plat::ParticleSystem*>(n))
                bursts += p->getFile() == "ToolCompleteParticle copy.plist" && p->getLocalZOrder() == 10000 &&
                          p->getPosition() == Vec2(600, 400) && p->getScaleX() == 0.7f;
        EXPECT_EQ(bursts > 0, burst);
        // Walks a copy of the child list, because removeFromParent changes the list itself. The
        // bursts are taken out so that the next case doesn't count them as its own.
        for (plat::Node* n : std::vector<plat::Node*>(v->getChildren().begin(), v->getChildren().end()))
            if (auto* p = dynamic_cast<plat::ParticleSystem*>(n))
                if (p->getLocalZOrder() == 10000) p->removeFromParent();
    }
}

TEST_F(NightGardenTest, NineteenButterfliesMoreThanBeesCompleteInTheNextFrame) {
    struct Case {
        const char* what;
        std::string taps;  // b butterfly, e bee
        bool done;
    };
    // With 5 % a tap, 19 butterflies make 95 and 18 make 90. The three bees come after ten
    // butterflies so that they have something to take: 50 falls to 35, then 12 more give 95 and 11
    // give 90. Four bees at 0 leave 0, so 19 are still enough.
    const Case cases[] = {
        {"19 butterflies", std::string(19, 'b'), true},
        {"18 butterflies", std::string(18, 'b'), false},
        {"22 butterflies and 3 bees", std::string(10, 'b') + "eee" + std::string(12, 'b'), true},
        {"21 butterflies and 3 bees", std::string(10, 'b') + "eee" + std::string(11, 'b'), false},
        {"bees at 0 take nothing", "eeee" + std::string(19, 'b'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest calls SetUp once for the whole test, so each case renews the fixture by hand,
        // closing the old one first. Otherwise the bar and the overlay of one case would carry
        // over into the next.
        TearDown();
        SetUp();
        NightView* v = garden();
        for (char t : c.taps) {
            tapCreature(v, t == 'b' ? "butterfly" : "bee");
            TestClock::tick();
            // Once 95 is reached the overlay takes the garden's taps, so any letters left in the
            // string would have no effect.
            if (t == 'b' && v->getBar()->getPercentage() >= 95) break;
        }
        EXPECT_EQ(v->getBar()->getPercentage() >= 95.f, c.done);
        TestClock::tick();
        EXPECT_EQ(overlayOn<LevelCOmpletionScreen>(v) != nullptr, c.done);
    }
}

TEST_F(NightGardenTest, TheTapThatReachesNinetyFiveShowsTheOverlayInTheNextFrame) {
    NightView* v = garden();
    v->getBar()->setPercentage(90);
    plat::Recorder::instance().clear();
    tapCreature(v, "butterfly");
    EXPECT_EQ(v->getBar()->getPercentage(), 95.f);
    // The touch only moves the bar; a check run by the frame compares it with the limit. The
    // overlay is therefore absent here and present one tick later.
    EXPECT_EQ(overlayOn<LevelCOmpletionScreen>(v), nullptr) << "not inside the touch";
    TestClock::tick();
    LevelCOmpletionScreen* overlay = overlayOn<LevelCOmpletionScreen>(v);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), LevelCOmpletionScreen::kZOrder);
    EXPECT_FALSE(v->getMenuLayer()->isVisible());
    EXPECT_FALSE(v->getSnow()->isActive());
    EXPECT_EQ(v->getParticleLayer()->getPendingKind(), 1) << "the phase burst";
    auto overlays = plat::Recorder::instance().eventsOf("overlay");
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].get("name").asString(), "LevelCOmpletionScreen");
    EXPECT_EQ(overlays[0].get("parent").asString(), "NightView");
    // 80 lies above the bar's 70 but below the snow's 99 and the menu layer's 100, the values
    // checked in the build test.
    EXPECT_EQ(overlays[0].get("z").asInt(), 80);
    TestClock::tickSeconds(0.55);
    EXPECT_EQ(count(effects(), "PARTICLE.mp3"), 1);
    // The bar stays at 95 all this time, so a check that went on running would add further
    // overlays. The children are counted as well, since overlayOn hands back a single pointer.
    TestClock::tickSeconds(2);
    EXPECT_EQ(overlayOn<LevelCOmpletionScreen>(v), overlay) << "one overlay: the check stopped";
    int overlaysNow = 0;
    for (plat::Node* n : v->getChildren()) overlaysNow += dynamic_cast<LevelCOmpletionScreen*>(n) != nullptr;
    EXPECT_EQ(overlaysNow, 1);
}

TEST_F(NightGardenTest, ABubbleAndABeeUnderOnePointBothCountAButterflyTakesTheWholeTouch) {
    NightView* v = garden();
    v->getBar()->setPercentage(50);
    const Vec2 at(600, 400);
    park(v->getBubble(1), at);
    park(v->getBee(1), at);
    plat::Recorder::instance().clear();
    tapIn(v, at);
    EXPECT_FALSE(v->getBubble(1)->isVisible());
    EXPECT_FALSE(v->getBee(1)->isVisible());
    // The bee takes 5 and the bubble nothing, so 50 becomes 45. The order of the sounds shows that
    // bubbles are handled before bees.
    EXPECT_EQ(v->getBar()->getPercentage(), 45.f);
    EXPECT_EQ(effects(), (std::vector<std::string>{"bubble splat.mp3", "Germ kill 4.mp3"}));

    // Both bubbles and both bees under one point.
    for (int i = 1; i <= 2; ++i) {
        park(v->getBubble(i), at);
        park(v->getBee(i), at);
    }
    plat::Recorder::instance().clear();
    tapIn(v, at);
    // Both bees count in one touch: 45 less 5 twice is 35, with one sound for each of the four
    // creatures.
    EXPECT_EQ(v->getBar()->getPercentage(), 35.f);
    EXPECT_EQ(effects().size(), 4u);

    // A butterfly over them: only the butterfly.
    for (int i = 1; i <= 2; ++i) {
        park(v->getBubble(i), at);
        park(v->getBee(i), at);
    }
    park(v->getButterfly(3, 2), at);
    plat::Recorder::instance().clear();
    tapIn(v, at);
    EXPECT_FALSE(v->getButterfly(3, 2)->isVisible());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(v->getBubble(i)->isVisible());
        EXPECT_TRUE(v->getBee(i)->isVisible());
    }
    // 35 plus the butterfly's 5. Had the touch gone on to the two bees below, the bar would read
    // 30.
    EXPECT_EQ(v->getBar()->getPercentage(), 40.f);
    EXPECT_EQ(effects(), std::vector<std::string>{"Germ kill 2.mp3"});

    // Two butterflies under the point: the first in kind-copy order only.
    park(v->getButterfly(1, 2), at);
    // This pair tells the two possible orders apart: going by kind first meets kind 1, copy 2,
    // while going by copy first would meet kind 2, copy 1.
    park(v->getButterfly(2, 1), at);
    tapIn(v, at);
    EXPECT_FALSE(v->getButterfly(1, 2)->isVisible());
    EXPECT_TRUE(v->getButterfly(2, 1)->isVisible());

    // A hidden creature is not hit.
    park(v->getBee(2), kAway);
    park(v->getBubble(1), kAway);
    park(v->getBubble(2), kAway);
    park(v->getBee(1), at);
    // Hidden after parking, because parking shows a creature again. The bar stands at 45 here, so
    // a bee that wrongly counted would be seen as a drop.
    v->getBee(1)->setVisible(false);
    park(v->getButterfly(2, 1), kAway);
    const float before = v->getBar()->getPercentage();
    tapIn(v, at);
    EXPECT_EQ(v->getBar()->getPercentage(), before);
}

TEST_F(NightGardenTest, TheNinthBeeTapWarnsAndStartsTheCountAgain) {
    NightView* v = garden();
    v->getBar()->setPercentage(50);
    // Starting from 50 leaves room for all nine bees to take their 5, which ends at 5. The warning
    // comes with the ninth tap itself, and that tap sets the count to 0 instead of 9.
    for (int n = 1; n <= 8; ++n) tapCreature(v, "bee");
    EXPECT_EQ(v->getBeeTaps(), 8);
    EXPECT_EQ(count(effects(), "Be careful.mp3"), 0);
    tapCreature(v, "bee");
    EXPECT_EQ(v->getBeeTaps(), 0);
    EXPECT_EQ(count(effects(), "Be careful.mp3"), 1);
    auto warnings = plat::Recorder::instance().eventsOf("audio", "file", plat::Value("Be careful.mp3"));
    ASSERT_EQ(warnings.size(), 1u);
    // The warning's audio id is kept in the same field as a praise's.
    EXPECT_EQ(v->getPraiseId(), static_cast<unsigned>(warnings[0].get("id").asInt()));
    EXPECT_EQ(v->getBar()->getPercentage(), 5.f);
    // A bee at 0 % still counts.
    v->getBar()->setPercentage(0);
    tapCreature(v, "bee");
    EXPECT_EQ(v->getBeeTaps(), 1);
}

TEST_F(NightGardenTest, PraiseOnlyOnAWinningCoinAtMostEveryFourSeconds) {
    NightView* v = garden();
    // The coin loses: no praise, no hold-off.
    tapCreature(v, "butterfly");
    tapCreature(v, "bubble");
    EXPECT_EQ(praiseCount(effects()), 0);
    // A lost coin must not start the hold-off, or the next winning tap would stay silent.
    EXPECT_FALSE(v->isPraiseGuarded());

    // It wins (0): a praise, then none for 4.0 s.
    GameRandom::setSecondSource([] { return 0u; });
    plat::Recorder::instance().clear();
    tapCreature(v, "butterfly");
    EXPECT_EQ(praiseCount(effects()), 1);
    EXPECT_TRUE(v->isPraiseGuarded());
    // Taps at 2.0 and 3.9 s fall inside the hold-off and don't lengthen it: it still ends 4.0 s
    // after the praise, so the tap at 4.05 s is praised.
    TestClock::tickSeconds(2.0);
    tapCreature(v, "bubble");
    TestClock::tickSeconds(1.9);
    tapCreature(v, "butterfly");
    EXPECT_EQ(praiseCount(effects()), 1);
    TestClock::tickSeconds(0.15);
    EXPECT_FALSE(v->isPraiseGuarded());
    tapCreature(v, "bubble");
    EXPECT_EQ(praiseCount(effects()), 2);
    // Bees never praise.
    TestClock::tickSeconds(4.1);
    // The hold-off is over and the coin still wins, so the silence comes from the creature being a
    // bee.
    tapCreature(v, "bee");
    EXPECT_EQ(praiseCount(effects()), 2);
}

TEST_F(NightGardenTest, PraisePicksByRModFiveAndStopsEveryEffect) {
    for (uint32_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        TearDown();
        SetUp();
        NightView* v = garden();
        // Set after garden(), which makes the coin lose.
        GameRandom::setSecondSource([] { return 0u; });
        TestClock::tickSeconds(1.5);  // the introduction's first clip plays
        ASSERT_EQ(effects(), std::vector<std::string>{"It's time to play.mp3"});
        // Adding 5000 keeps the remainder but puts the draw far outside the list, so the value
        // must really be reduced: 5003 mod 5 is 3, which is "Very Good.mp3".
        GameRandom::setPrimarySource([r] { return r + 5 * 1000; });
        plat::Recorder::instance().clear();
        tapCreature(v, "butterfly");
        auto audio = plat::Recorder::instance().eventsOf("audio");
        std::vector<std::string> ops;
        for (const auto& e : audio) ops.push_back(e.get("op").asString() + ":" + e.get("file").asString());
        ASSERT_GE(ops.size(), 3u);
        EXPECT_EQ(ops[0], "stopAll:");
        // Counted from the end, as the praise and the tap sound must be the last two operations,
        // whatever is recorded between them and the stop at the front.
        EXPECT_EQ(ops[ops.size() - 2], "effect:" + kPraise[r]);
        EXPECT_EQ(ops.back(), "effect:Germ kill 2.mp3") << "the tap sound follows the praise";
        auto playing = plat::AudioEngine::getInstance()->getPlayingEffects();
        for (const auto& e : playing) EXPECT_NE(e.file, "It's time to play.mp3");
    }
}

TEST_F(NightGardenTest, OnceTheOverlayShowsNoTapReachesTheCreaturesButTheBackKeyLeaves) {
    NightView* v = garden();
    v->getBar()->setPercentage(95);
    TestClock::tick();
    ASSERT_NE(overlayOn<LevelCOmpletionScreen>(v), nullptr);
    TestClock::tickSeconds(1.1);
    const Vec2 at(800, 600);
    // Both creatures lie right under the tap, so a touch that got through would hide one and move
    // the bar from 95.
    park(v->getButterfly(1, 1), at);
    park(v->getBee(1), at);
    plat::Recorder::instance().clear();
    tapIn(v, at);
    EXPECT_TRUE(v->getButterfly(1, 1)->isVisible());
    EXPECT_TRUE(v->getBee(1)->isVisible());
    EXPECT_EQ(v->getBar()->getPercentage(), 95.f);
    EXPECT_EQ(count(logTexts(), plat::formatString("Vec2(POSX*%.0f,POSY*%.0f)", at.x, at.y)), 2)
        << "the menu layer above (which passes touches on) and the overlay, not the garden";
    back();
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_EQ(sceneChanges().front(), "TransitionRoundFade->LevelScreen");
}

TEST_F(NightGardenTest, BackKeyStopsEverythingAndGoesToTheMap) {
    NightView* v = garden();
    TestClock::tickSeconds(1.5);
    back();
    // The first clip was playing when the key was pressed. It stays the only recorded start, and a
    // single stopAll silences it.
    EXPECT_EQ(count(audioFiles("effect"), "It's time to play.mp3"), 1);
    EXPECT_EQ(plat::Recorder::instance().eventsOf("audio", "op", plat::Value("stopAll")).size(), 1u);
    EXPECT_FALSE(inputOn());
    TestClock::tick();
    EXPECT_TRUE(inTransition());
    // Nothing of the garden's own is scheduled any more.
    v->getBar()->setPercentage(95);
    TestClock::tick();
    EXPECT_EQ(overlayOn<LevelCOmpletionScreen>(v), nullptr);
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_EQ(sceneChanges().back(), "LevelScreen");
}

}  // namespace
}  // namespace nighttest
