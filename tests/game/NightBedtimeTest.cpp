// Bedtime: its build, the sleeping character and the pokes, the taps in
// their order and the bar, the firefly's praise with its silent draws and
// hold-off, completion (the creatures go) and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonFunctions.h"
#include "CreatureFlight.h"
#include "LevelCOmpletionScreen.h"
#include "NightTestSupport.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "SleepingView.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

namespace nighttest {
namespace {

using plat::TestClock;
using plat::Vec2;

// Bedtime hides the face bubbles and the dirt (the clothes stay on).
std::vector<std::string> bedtimeHiddenSlots() {
    return gametest::joined({gametest::kFaceBubbleSlots, gametest::kDirtSlots});
}

// The order has no meaning here. Which draw gives which clip is checked in the praise test's own
// table.
const std::vector<std::string> kPraise = {"I like it.mp3", "Well Done.mp3", "That was perfect.mp3", "Wow.mp3",
                                          "Very Good.mp3", "Amazing.mp3"};

// For each file played, this adds how often it stands in kPraise. The clips are distinct, so that
// is 1 or 0: "Wow.mp3" followed by "Germ kill 2.mp3" gives 1.
int praiseCount(const std::vector<std::string>& played) {
    int n = 0;
    for (const auto& f : played) n += count(kPraise, f);
    return n;
}

// Number of "skeleton" set events of `name` on the character.
int setsOf(const std::string& name) {
    int n = 0;
    // The node check leaves out the creatures, which are skeletons too. The "found" value is not
    // looked at, so a request for an animation the skeleton lacks counts as well.
    for (const auto& e : plat::Recorder::instance().eventsOf("skeleton", "op", plat::Value("set")))
        n += e.get("name").asString() == name && e.get("node").asString() == SleepingView::kCharacterJson;
    return n;
}

// The helpers give the tests a still scene: all creatures are parked away, and a test brings one
// back just where it wants a hit. This keeps flight paths from deciding what a tap meets.
class BedtimeTest : public NightTest {
protected:
    // Bedtime with the test's character and every creature parked away.
    SleepingView* bedtime(bool withTouch = true, double touchSeconds = 1.5) {
        if (!running()) launchToMainScreen();
        // The test character has to be chosen before the view is opened, since the view builds its
        // skeleton then.
        useTestCharacter(withTouch, touchSeconds);
        SleepingView* v = open<SleepingView>();
        for (int i = 1; i <= 3; ++i) park(v->getBlueBug(i), kAway);
        for (int i = 1; i <= 5; ++i) park(v->getFirefly(i), kAway);
        return v;
    }
    // A point on the bedsheet clear of the creatures' parking place.
    static Vec2 onCharacter(SleepingView* v) {
        // The box is worked out at the time of the call and follows the current pose, so the tests
        // take the point once, before he is poked.
        const plat::Rect box = v->getCharacter()->getBoundingBox();
        return Vec2(box.getMidX(), box.getMidY());
    }
    // The creature is at the point only for the tap itself and is parked again afterwards, so the
    // next tap meets nothing left over. A value of what other than "bug" means a firefly.
    void tapCreature(SleepingView* v, const std::string& what, const Vec2& at = Vec2(700, 450)) {
        plat::Node* n = what == "bug" ? static_cast<plat::Node*>(v->getBlueBug(2))
                                      : static_cast<plat::Node*>(v->getFirefly(3));
        park(n, at);
        tapIn(v, at);
        park(n, kAway);
    }
};

// This test opens the view itself instead of through bedtime(), because parked creatures could not
// show their starting flights.
TEST_F(BedtimeTest, BuildsTheSleepingCharacterTheBarAndTheCreatures) {
    launchToMainScreen();
    useTestCharacter(true);
    SleepingView* v = open<SleepingView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(RunningPhase, 6);
    auto* audio = plat::AudioEngine::getInstance();
    EXPECT_EQ(audio->getMusicState().file, "LEVEL SCREEN.mp3");
    EXPECT_TRUE(audio->getMusicState().loop);
    EXPECT_FLOAT_EQ(v->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(v->getBackground()->getScaleX(), 1.3f);
    EXPECT_EQ(v->getBackground()->getPictureName(), "SV_BG-ipad.png");
    EXPECT_EQ(v->getSnow()->getLocalZOrder(), 99);

    plat::SkeletonAnimation* c = v->getCharacter();
    EXPECT_EQ(c->getPosition(), Vec2(509, 47 - 150));
    EXPECT_FLOAT_EQ(c->getScaleX(), 0.45f);
    EXPECT_FLOAT_EQ(c->getScaleY(), 0.5f);
    EXPECT_EQ(c->getCurrent(1)->getAnimationName(), "Sleeping");
    // The first sleep does not loop. The view keeps him asleep by queueing one more sleep at a
    // time, while the sleep that follows a poke does loop.
    EXPECT_FALSE(c->getCurrent(1)->getLoop());
    // Slots are hidden by an alpha of 0, not removed. The Body slot below shows that the rest of
    // him stays visible.
    for (const std::string& slot : bedtimeHiddenSlots()) EXPECT_EQ(c->findSlot(slot)->getColor().a, 0.f) << slot;
    EXPECT_EQ(c->findSlot("Body")->getColor().a, 1.f);
    // As his child, the snoring follows the character, and its position is in his own scaled
    // coordinates, which is why y can be 1279.
    EXPECT_EQ(v->getSnoring()->getParent(), c);
    EXPECT_EQ(v->getSnoring()->getPosition(), Vec2(210, 1279));
    const auto& kids = v->getChildren();
    // Children of equal local order are drawn in list order, so a later place in the list means
    // drawn on top.
    EXPECT_GT(std::find(kids.begin(), kids.end(), v->getBedsheet()), std::find(kids.begin(), kids.end(), c))
        << "the bedsheet covers him";
    EXPECT_EQ(v->getBedsheet()->getPosition(), Vec2(510, 430 - 50));
    EXPECT_EQ(v->getBar()->getParent()->getPosition(), Vec2(512, 732));
    EXPECT_EQ(v->getBar()->getSprite()->getPictureName(), "SV_Front.png");

    // Built in the order blue bug 1, firefly 1, ..., blue bug 3, firefly 3..5.
    std::vector<plat::Node*> order = {v->getBlueBug(1), v->getFirefly(1), v->getBlueBug(2), v->getFirefly(2),
                                      v->getBlueBug(3), v->getFirefly(3), v->getFirefly(4), v->getFirefly(5)};
    // Each index must be greater than the one before, starting from -1. Other children may stand
    // between the creatures, since only their relative order counts.
    long last = -1;
    for (plat::Node* n : order) {
        auto* s = dynamic_cast<plat::SkeletonAnimation*>(n);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->getScaleX(), 0.8f);
        EXPECT_EQ(s->getCurrent(1)->getAnimationName(), "Fly");
        EXPECT_NE(s->getActionByTag(CreatureFlight::kFlightTag), nullptr);
        const long at = std::find(kids.begin(), kids.end(), n) - kids.begin();
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_EQ(v->getBlueBug(1)->getFile(), "Blue Bug.json");
    EXPECT_EQ(v->getFirefly(1)->getFile(), "Fire Fly Changed.json");

    // The voice at 1.0 s.
    TestClock::tickSeconds(1.05);
    EXPECT_EQ(count(effects(), "I am so tired after a long day,Help me Sleep.mp3"), 1);
}

// The other tests that need a certain skeleton swap in the test character. This one leaves the
// pack's own in place, so a slot or animation missing from the real data shows up here. A missing
// animation would have a duration of 0.
TEST_F(BedtimeTest, ThePackCharacterHasEverySlotAndTheStir) {
    SleepingView* v = open<SleepingView>();
    plat::SkeletonAnimation* c = v->getCharacter();
    for (const std::string& slot : bedtimeHiddenSlots()) {
        ASSERT_NE(c->findSlot(slot), nullptr) << slot;
        EXPECT_EQ(c->findSlot(slot)->getColor().a, 0.f) << slot;
    }
    EXPECT_GT(GetAnimationDuration(c, "Sleeping"), 0.f);
    EXPECT_GT(GetAnimationDuration(c, "Sleeping_Touch"), 0.f);
    EXPECT_GT(c->getBoundingBox().size.width, 0.f);
}

// Nine samples a second apart cover repeated refills of the queue. The queue must neither run dry,
// which would stop him, nor grow with each refill.
TEST_F(BedtimeTest, TheCharacterSleepsOn) {
    SleepingView* v = bedtime();
    for (int second = 0; second < 9; ++second) {
        TestClock::tickSeconds(1.0);
        plat::TrackEntry* e = v->getCharacter()->getCurrent(1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getAnimationName(), "Sleeping");
        ASSERT_NE(e->getNext(), nullptr) << "always one sleep queued";
        EXPECT_EQ(e->getNext()->getNext(), nullptr) << "and only one";
    }
}

// A blue bug adds 5 and a firefly takes 5, but not below 0. On a full bar a tap does nothing at
// all: no sound, no burst and no change.
TEST_F(BedtimeTest, BarArithmetic) {
    struct Case {
        float before;
        const char* creature;
        float after;
        const char* sound;
    };
    const Case cases[] = {
        {0, "bug", 5, "Germ kill 4.mp3"},       {50, "bug", 55, "Germ kill 4.mp3"},
        {0, "firefly", 0, "Germ kill 2.mp3"},   {5, "firefly", 0, "Germ kill 2.mp3"},
        {50, "firefly", 45, "Germ kill 2.mp3"}, {100, "bug", 100, nullptr},
        {100, "firefly", 100, nullptr},         {90, "bug", 95, "Germ kill 4.mp3"},
    };
    SleepingView* v = bedtime();
    // A draw of 1 plays no praise clip, so the kill sound is the only effect a firefly can leave
    // in the recorder.
    GameRandom::setPrimarySource([] { return 1u; });  // silent praise draws
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::formatString("%s at %g %%", c.creature, c.before));
        v->getBar()->setPercentage(c.before);
        plat::Recorder::instance().clear();
        tapCreature(v, c.creature);
        EXPECT_EQ(v->getBar()->getPercentage(), c.after);
        EXPECT_EQ(effects(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        // A burst is recognised by its file, its order of 10000 and the point of the tap. One or
        // more will do, as only its presence is checked.
        int bursts = 0;
        for (plat::Node* n : v->getChildren())
            if (auto* p = dynamic_cast<plat::ParticleSystem*>(n))
                bursts += p->getFile() == "ToolCompleteParticle.plist" && p->getLocalZOrder() == 10000 &&
                          p->getPosition() == Vec2(700, 450);
        EXPECT_EQ(bursts > 0, c.sound != nullptr);
        // The list is copied first because removeFromParent changes the children while the loop
        // runs. Without the removal, an old burst at the same point would count for the next row.
        for (plat::Node* n : std::vector<plat::Node*>(v->getChildren().begin(), v->getChildren().end()))
            if (auto* p = dynamic_cast<plat::ParticleSystem*>(n))
                if (p->getLocalZOrder() == 10000) p->removeFromParent();
    }
}

// Completion needs 95 %, which is 19 x 5, while 18 bugs reach only 90. In the mixed row, 12 bugs
// give 60, five fireflies bring it down to 35 and 12 more bugs end at 95. Fireflies tapped at 0
// leave no debt, so the last row still needs just 19 bugs.
TEST_F(BedtimeTest, NineteenBlueBugsMoreThanFirefliesComplete) {
    struct Case {
        const char* what;
        std::string taps;  // b blue bug, f firefly
        bool done;
    };
    const Case cases[] = {
        {"19 blue bugs", std::string(19, 'b'), true},
        {"18 blue bugs", std::string(18, 'b'), false},
        {"24 blue bugs and 5 fireflies", std::string(12, 'b') + "fffff" + std::string(12, 'b'), true},
        {"fireflies at 0 take nothing", "fffff" + std::string(19, 'b'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new game, since a finished bedtime with its overlay cannot take the
        // next row's taps.
        TearDown();
        SetUp();
        SleepingView* v = bedtime();
        for (char t : c.taps) {
            tapCreature(v, t == 'b' ? "bug" : "firefly");
            TestClock::tick();
        }
        EXPECT_EQ(v->getBar()->getPercentage() >= 95.f, c.done);
        // The overlay is looked for only after a tick, as the view compares the bar with the limit
        // during its update.
        TestClock::tick();
        EXPECT_EQ(overlayOn<LevelCOmpletionScreen>(v) != nullptr, c.done);
    }
}

TEST_F(BedtimeTest, CompletionTakesEveryCreatureAwayWhileTheCharacterSleepsOn) {
    SleepingView* v = bedtime();
    // Two creatures back in flight, one hidden by a tap.
    v->getBlueBug(1)->runAction(plat::RepeatForever::create(plat::RotateBy::create(1.f, 30.f)));
    // A creature hidden by a tap must be taken away like the others, or it could come back behind
    // the overlay.
    v->getFirefly(4)->setVisible(false);
    // Setting the bar directly is enough: completion depends on its value and not on a tap.
    v->getBar()->setPercentage(95);
    TestClock::tick();
    LevelCOmpletionScreen* overlay = overlayOn<LevelCOmpletionScreen>(v);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 80);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(v->getBlueBug(i)->getScaleX(), 0.f);
        // With no action left, nothing can scale a creature up again or move it after it has
        // shrunk to 0.
        EXPECT_EQ(v->getBlueBug(i)->getNumberOfRunningActions(), 0u);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(v->getFirefly(i)->getScaleX(), 0.f);
        EXPECT_EQ(v->getFirefly(i)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(v->getMenuLayer()->isVisible());
    EXPECT_FALSE(v->getSnow()->isActive());
    EXPECT_EQ(v->getParticleLayer()->getPendingKind(), 1);
    TestClock::tickSeconds(3);
    // Three seconds on, a further sleep is still queued, so completion has not stopped the
    // refilling.
    EXPECT_NE(v->getCharacter()->getCurrent(1)->getNext(), nullptr) << "he sleeps on";
    EXPECT_EQ(v->getSnoring()->getParent(), v->getCharacter());

    // The overlay takes the touches; the back key stays with bedtime.
    plat::Recorder::instance().clear();
    // The same point makes him stir in the poke test, so a count of 0 here means that the touch
    // did not reach bedtime.
    tapIn(v, onCharacter(v));
    EXPECT_EQ(setsOf("Sleeping_Touch"), 0);
    back();
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_EQ(plat::AudioEngine::getInstance()->getMusicState().file, "LEVEL SCREEN.mp3");
}

// The touch goes through firefly 1, blue bug 1, firefly 2, blue bug 2, firefly 3, blue bug 3 and
// then firefly 4. Within a pair this matches what is drawn on top, but across pairs it does not:
// blue bug 1 wins over firefly 2, though firefly 2 is built later. Reordering the checks changes
// which creature a child hits.
TEST_F(BedtimeTest, FireflyIIsTestedBeforeBlueBugIAndTheFirstHitEndsTheTouch) {
    struct Case {
        const char* what;
        int firefly, bug;  // parked at the point (0: none)
        bool fireflyHit;
    };
    const Case cases[] = {
        {"firefly 1 over blue bug 1", 1, 1, true},
        {"firefly 3 over blue bug 3", 3, 3, true},
        {"blue bug 1 comes before firefly 2", 2, 1, false},
        {"blue bug 2 comes before firefly 3", 3, 2, false},
        {"firefly 2 comes before blue bug 3", 2, 3, true},
        {"blue bug 3 comes before firefly 4", 4, 3, false},
    };
    SleepingView* v = bedtime();
    GameRandom::setPrimarySource([] { return 1u; });
    const Vec2 at(650, 420);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 50 tells all outcomes apart: 45 for the firefly, 55 for the bug, and 50 if
        // both or neither were hit.
        v->getBar()->setPercentage(50);
        park(v->getFirefly(c.firefly), at);
        park(v->getBlueBug(c.bug), at);
        tapIn(v, at);
        EXPECT_EQ(v->getFirefly(c.firefly)->isVisible(), !c.fireflyHit);
        EXPECT_EQ(v->getBlueBug(c.bug)->isVisible(), c.fireflyHit);
        EXPECT_EQ(v->getBar()->getPercentage(), c.fireflyHit ? 45.f : 55.f);
        park(v->getFirefly(c.firefly), kAway);
        park(v->getBlueBug(c.bug), kAway);
    }
}

// Two separate times run from a poke: he stays busy for the length of the stir, here 1.5 s, while
// the snoring rests for a fixed 3.0 s.
TEST_F(BedtimeTest, PokesMakeHimStirOnlyWhenNoCreatureIsHitAndNotWhileHeStirs) {
    SleepingView* v = bedtime(true, 1.5);
    const Vec2 him = onCharacter(v);
    // With an empty box the middle would be no point on him, and the checks that expect no stir
    // would pass for the wrong reason.
    ASSERT_GT(v->getCharacter()->getBoundingBox().size.width, 0.f);

    // A creature over him takes the touch.
    park(v->getBlueBug(1), him);
    // The creatures are tried first and a hit ends the touch, so he is not poked through the bug.
    tapIn(v, him);
    EXPECT_FALSE(v->getBlueBug(1)->isVisible());
    EXPECT_EQ(setsOf("Sleeping_Touch"), 0);
    park(v->getBlueBug(1), kAway);

    plat::Recorder::instance().clear();
    tapIn(v, him);
    EXPECT_EQ(setsOf("Sleeping_Touch"), 1);
    plat::TrackEntry* e = v->getCharacter()->getCurrent(1);
    EXPECT_EQ(e->getAnimationName(), "Sleeping_Touch");
    ASSERT_NE(e->getNext(), nullptr);
    EXPECT_EQ(e->getNext()->getAnimationName(), "Sleeping");
    // The sleep after a stir loops, so he goes on sleeping even if nothing more is queued.
    EXPECT_TRUE(e->getNext()->getLoop());
    EXPECT_EQ(v->getSnoring()->getScaleX(), 0.f);
    // The one running action is the timer that keeps him busy. It is gone once the stir's length
    // has passed.
    EXPECT_EQ(v->getCharacter()->getNumberOfRunningActions(), 1u);

    TestClock::tickSeconds(1.0);
    tapIn(v, him);
    EXPECT_EQ(setsOf("Sleeping_Touch"), 1) << "busy for the 1.5 s of the stir";
    // This is 2.95 s after the first poke, and the next tick makes it 3.05. The refused poke at
    // 1.0 s did not start the rest again, or the snoring would still be at scale 0 then.
    TestClock::tickSeconds(1.95);
    EXPECT_EQ(v->getSnoring()->getScaleX(), 0.f) << "snoring rests 3.0 s after a poke";
    TestClock::tickSeconds(0.1);
    EXPECT_EQ(v->getSnoring()->getScaleX(), 1.f);
    tapIn(v, him);
    EXPECT_EQ(setsOf("Sleeping_Touch"), 2) << "after the stir he can be poked again";
}

// A missing animation has a duration of 0, so the busy timer ends on the next tick instead of
// blocking him for good. The snoring still rests as after a normal poke.
TEST_F(BedtimeTest, WithoutTheStirAnimationAPokeKeepsHimBusyForNoTime) {
    SleepingView* v = bedtime(false);
    const Vec2 him = onCharacter(v);
    EXPECT_EQ(GetAnimationDuration(v->getCharacter(), "Sleeping_Touch"), 0.f);
    tapIn(v, him);
    EXPECT_EQ(v->getSnoring()->getScaleX(), 0.f);
    TestClock::tick();
    EXPECT_EQ(v->getCharacter()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(v->getCharacter()->getCurrent(1)->getAnimationName(), "Sleeping") << "the unknown stir changes nothing";
    plat::Recorder::instance().clear();
    tapIn(v, him);
    // The events are read directly instead of through setsOf, because the "found" value is needed
    // too: the poke was taken although the skeleton has no such animation.
    auto sets = plat::Recorder::instance().eventsOf("skeleton", "name", plat::Value("Sleeping_Touch"));
    ASSERT_EQ(sets.size(), 1u) << "the next poke is taken at once";
    EXPECT_FALSE(sets[0].get("found").asBool());
}

// The draw is taken modulo 9, so 13 gives the same clip as 4. Of the nine results, 1, 6 and 7 are
// silent.
TEST_F(BedtimeTest, FireflyPraiseWithSilentDrawsThatHoldOffAllTheSame) {
    struct Case {
        uint32_t r;
        const char* clip;  // null: silent
    };
    const Case cases[] = {{0, "I like it.mp3"},       {1, nullptr},      {2, "Well Done.mp3"},
                          {3, "That was perfect.mp3"}, {4, "Wow.mp3"},    {5, "Very Good.mp3"},
                          {6, nullptr},               {7, nullptr},      {8, "Amazing.mp3"},
                          {9 + 4, "Wow.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // The hold-off from one row would silence the next, so every row gets a new game.
        TearDown();
        SetUp();
        SleepingView* v = bedtime();
        const uint32_t r = c.r;
        GameRandom::setPrimarySource([r] { return r; });
        plat::Recorder::instance().clear();
        tapCreature(v, "firefly");
        // The guard goes up even for a silent draw, so silence uses up the praise for that time
        // just as a clip does.
        EXPECT_TRUE(v->isPraiseGuarded());
        std::vector<std::string> expected;
        if (c.clip) expected.push_back(c.clip);
        // The praise is started before the kill sound, and effects() is compared in order, so
        // swapping the two calls in the view fails here.
        expected.push_back("Germ kill 2.mp3");
        EXPECT_EQ(effects(), expected);
        EXPECT_TRUE(plat::Recorder::instance().eventsOf("audio", "op", plat::Value("stopAll")).empty())
            << "nothing else is stopped";
    }

    // A silent draw blocks every praise for 4.0 s.
    TearDown();
    SetUp();
    SleepingView* v = bedtime();
    GameRandom::setPrimarySource([] { return 1u; });
    tapCreature(v, "firefly");
    GameRandom::setPrimarySource([] { return 0u; });
    plat::Recorder::instance().clear();
    TestClock::tickSeconds(3.9);
    tapCreature(v, "firefly");
    EXPECT_EQ(praiseCount(effects()), 0);
    // This is 4.05 s after the silent draw. The blocked tap at 3.9 s did not extend the hold-off,
    // or the last firefly would stay silent as well.
    TestClock::tickSeconds(0.15);
    tapCreature(v, "bug");
    EXPECT_EQ(praiseCount(effects()), 0) << "a blue bug never praises";
    tapCreature(v, "firefly");
    EXPECT_EQ(count(effects(), "I like it.mp3"), 1);
}

// Input is off as soon as the key is taken, while the change of screen is still to come.
TEST_F(BedtimeTest, BackKeyLeavesForTheMapWithTheMusicPlaying) {
    SleepingView* v = bedtime();
    TestClock::tickSeconds(1.2);
    back();
    EXPECT_FALSE(inputOn());
    // The bar is filled after the back key, when the view may still be running. Reaching the limit
    // now must not keep the game from arriving at the map.
    v->getBar()->setPercentage(95);
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    // The first recorded change has to be the one to the map, so nothing else was started before
    // it.
    EXPECT_EQ(sceneChanges().front(), "TransitionRoundFade->LevelScreen");
    EXPECT_EQ(plat::AudioEngine::getInstance()->getMusicState().file, "LEVEL SCREEN.mp3");
}

}  // namespace
}  // namespace nighttest
