// The completion overlay of the night garden and bedtime: its build and
// time line, two or three stars, the buttons by RunningPhase and where each
// leads, buttons before they grow, the title by language, and the touches
// it swallows while the back key stays with the activity.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LevelCOmpletionScreen.h"
#include "MultiLanguage.h"
#include "NightTestSupport.h"
#include "NightView.h"
#include "SleepingView.h"
#include "plat/render/Sprite.h"
#include "plat/storage/Device.h"
#include "plat/ui/ProgressTimer.h"
#include "plat/ui/Label.h"

namespace nighttest {
namespace {

using plat::TestClock;
using plat::Vec2;

// Drives the night garden or bedtime to its end and hands the completion overlay that appears to
// the cases below. finished() opens the activity, fills its bar and runs one frame; a case then
// moves TestClock forward and reads the overlay's getters or the Recorder's events. Cases that
// loop over phases or languages call TearDown and SetUp themselves, so each round launches the
// game afresh.
class OverlayTest : public NightTest {
protected:
    // The activity of `phase` finished: its bar at 95, one frame, the overlay.
    LevelCOmpletionScreen* finished(int phase) {
        // Only 5 opens the night garden; other values open bedtime. Both branches are cast to
        // Layer because the conditional operator needs one common type. open() empties the
        // recorder, so later counts start with the activity's finish.
        plat::Layer* activity = phase == 5 ? static_cast<plat::Layer*>(open<NightView>())
                                           : static_cast<plat::Layer*>(open<SleepingView>());
        host_ = activity;
        if (auto* n = dynamic_cast<NightView*>(activity)) n->getBar()->setPercentage(95);
        if (auto* s = dynamic_cast<SleepingView*>(activity)) s->getBar()->setPercentage(95);
        // The overlay is looked up after this frame, and the result is null when the activity has
        // not added one, so callers assert on it before use.
        TestClock::tick();
        return overlayOn<LevelCOmpletionScreen>(activity);
    }
    // A tap on a point of the overlay's coordinates.
    void tapOverlay(LevelCOmpletionScreen* o, const Vec2& at) { tapIn(o, at); }

    // Keeps the order of the overlay's children, which lets a case compare stars by index. rfind
    // with position 0 can match only at the start, so it is a prefix test.
    static std::vector<std::string> starPictures(LevelCOmpletionScreen* o) {
        std::vector<std::string> out;
        for (plat::Node* c : o->getChildren())
            if (auto* s = dynamic_cast<plat::Sprite*>(c))
                if (s->getPictureName().rfind("Star-", 0) == 0) out.push_back(s->getPictureName());
        return out;
    }

    plat::Layer* host_ = nullptr;
};

TEST_F(OverlayTest, BuildAndTimeLine) {
    LevelCOmpletionScreen* o = finished(5);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(hostCallCount("Analytics.sendScreen(Velmorin : LevelCOmpletionScreen)"), 1);
    EXPECT_EQ(o->getBackground()->getPictureName(), "NV_BG.png");
    EXPECT_FLOAT_EQ(o->getBackground()->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(o->getBackground()->getScaleY(), 1.0f);
    int covers = 0;
    for (plat::Node* c : o->getChildren())
        if (auto* s = dynamic_cast<plat::Sprite*>(c)) covers += s->getPictureName() == "Complete_PopupBg.png";
    EXPECT_EQ(covers, 2);
    EXPECT_EQ(o->getPanel()->getPosition(), Vec2(497, 394));
    // Exactly 0 before the pop-in; the same scale is read again below, above 0 at 0.45 s and 1 at
    // the end.
    EXPECT_EQ(o->getPanel()->getScaleX(), 0.f);
    ASSERT_NE(o->getTitlePicture(), nullptr) << "English";
    EXPECT_EQ(o->getTitlePicture()->getPictureName(), "Level-Complete-copy.png");
    EXPECT_EQ(o->getTitlePicture()->getPosition(), Vec2(501, 595));

    // The checks straddle each event instead of hitting its frame: 0.45 s is just before the voice
    // at 0.5 s, and the next 0.1 s leads to 0.55 s.
    TestClock::tickSeconds(0.45);
    EXPECT_EQ(count(effects(), "Level Completed.mp3"), 0);
    EXPECT_GT(o->getPanel()->getScaleX(), 0.f) << "the panel pops in from 0.1 s";
    TestClock::tickSeconds(0.1);
    EXPECT_EQ(count(effects(), "Level Completed.mp3"), 1) << "the voice at 0.5 s";
    // Moves the clock on and returns the running total of coin sounds, not those of the interval.
    // The calls below therefore depend on their order, starting from 0.55 s.
    const auto coinsAt = [&](double seconds) {
        TestClock::tickSeconds(seconds);
        return count(effects(), "coin collect.mp3");
    };
    EXPECT_EQ(coinsAt(0.1), 0);    // 0.65 s
    EXPECT_EQ(coinsAt(0.1), 1);    // 0.75 s: star 1
    EXPECT_EQ(coinsAt(0.4), 2);    // 1.15 s: star 2
    // With two stars the total stays at 2, with three it reaches 3, so comparing it with the star
    // count holds for either draw.
    const int third = coinsAt(0.4);  // 1.55 s: star 3, when drawn
    EXPECT_EQ(third, o->getStarCount());
    TestClock::tickSeconds(1.0);
    EXPECT_FLOAT_EQ(o->getPanel()->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(o->getHomeButton()->getScaleX(), 1.f);
}

TEST_F(OverlayTest, TwoOrThreeStarsByTheRandomBitNeverFewerThanTwo) {
    launchToMainScreen();
    // Set by hand, since no activity is opened here and the overlay is created directly.
    RunningPhase = 5;
    std::map<int, int> tally;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Seeding before each build makes every draw repeatable from the seed named in a failure.
        GameRandom::seed(seed);
        LevelCOmpletionScreen* o = LevelCOmpletionScreen::create();
        ASSERT_NE(o, nullptr);
        const std::vector<std::string> stars = starPictures(o);
        ++tally[static_cast<int>(stars.size())];
        ASSERT_GE(stars.size(), 2u) << "seed " << seed;
        ASSERT_LE(stars.size(), 3u);
        EXPECT_EQ(stars[0], "Star-1.png");
        EXPECT_EQ(stars[1], "Star-2.png");
        if (stars.size() == 3) {
            EXPECT_EQ(stars[2], "Star-3.png");
        }
        EXPECT_EQ(static_cast<int>(stars.size()), o->getStarCount());
        if (seed % 50 == 0) TestClock::tick();  // drains the autorelease pool
    }
    // The size is checked before the lookups below, because operator[] would insert a missing key.
    // A fair bit gives about 200 of each over 400 seeds with a standard deviation of 10, so 140
    // leaves a wide margin.
    EXPECT_EQ(tally.size(), 2u);
    EXPECT_GT(tally[2], 140);
    EXPECT_GT(tally[3], 140);

    // The bit decides: the lowest bit of the primary source.
    for (uint32_t r : {0u, 1u, 2u, 0xFFFFFFFFu}) {
        // Replaces the seeded source until the next pass or TearDown, which resets it. 0 and 2
        // have a clear low bit and give two stars; 1 and 0xFFFFFFFF give three.
        GameRandom::setPrimarySource([r] { return r; });
        EXPECT_EQ(LevelCOmpletionScreen::create()->getStarCount(), (r & 1) ? 3 : 2) << r;
    }
}

TEST_F(OverlayTest, ButtonsAndTheirPlacesByRunningPhase) {
    struct Case {
        int phase;
        Vec2 home, replay;
        bool next;
    };
    // After phase 5 the row reads replay, home, next at x 390, 498, 608; after phase 6 it is home,
    // replay at 440 and 558, so the first two also swap sides.
    const Case cases[] = {{5, Vec2(498, 288), Vec2(390, 288), true}, {6, Vec2(440, 288), Vec2(558, 288), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // The first pass tears down what gtest has just set up, and gtest's own TearDown pairs
        // with the last SetUp.
        TearDown();
        SetUp();
        LevelCOmpletionScreen* o = finished(c.phase);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->getHomeButton()->getPictureName(), "Setting_2.png");
        EXPECT_EQ(o->getHomeButton()->getPosition(), c.home);
        EXPECT_EQ(o->getReplayButton()->getPictureName(), "replay.png");
        EXPECT_EQ(o->getReplayButton()->getPosition(), c.replay);
        EXPECT_EQ(o->getNextButton() != nullptr, c.next);
        if (c.next) {
            EXPECT_EQ(o->getNextButton()->getPictureName(), "Setting_6.png");
            EXPECT_EQ(o->getNextButton()->getPosition(), Vec2(608, 288));
        }
        EXPECT_EQ(o->getBackground()->getPictureName(), c.phase == 5 ? "NV_BG.png" : "SV_BG-ipad.png");
    }
}

TEST_F(OverlayTest, EachButtonLeavesWithTheFoodStepCleared) {
    struct Case {
        int phase;
        const char* button;
        const char* to;
    };
    const Case cases[] = {
        {5, "home", "LevelScreen"},   {5, "replay", "NightView"},    {5, "next", "SleepingView"},
        {6, "home", "LevelScreen"},   {6, "replay", "SleepingView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::formatString("%d %s", c.phase, c.button));
        TearDown();
        SetUp();
        LevelCOmpletionScreen* o = finished(c.phase);
        ASSERT_NE(o, nullptr);
        TestClock::tickSeconds(1.2);
        // A value other than 0, so the check after the tap can tell that the button cleared it.
        Var_FoodView = 12;
        // The next button's place after the night garden.
        const Vec2 at = std::string(c.button) == "home"     ? o->getHomeButton()->getPosition()
                        : std::string(c.button) == "replay" ? o->getReplayButton()->getPosition()
                                                            : Vec2(608, 288);
        // Emptied just before the tap so that index 0 below is the tap's own first event.
        plat::Recorder::instance().clear();
        tapOverlay(o, at);
        // The tap runs no frame, so these checks see what the press does at once; the scene change
        // is looked for only after the next tick.
        EXPECT_EQ(Var_FoodView, 0);
        EXPECT_FALSE(inputOn());
        auto audio = plat::Recorder::instance().eventsOf("audio");
        ASSERT_GE(audio.size(), 2u);
        // The stop has to come before the tap sound, which it would otherwise cut off.
        EXPECT_EQ(audio[0].get("op").asString(), "stopAll");
        EXPECT_EQ(count(effects(), "tap button.mp3"), 1);
        TestClock::tick();
        ASSERT_TRUE(inTransition());
        auto scenes = plat::Recorder::instance().eventsOf("scene");
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes[0].get("transition").asString(), "TransitionRoundFade");
        EXPECT_FLOAT_EQ(static_cast<float>(scenes[0].get("duration").asDouble()), 1.0f);
        EXPECT_EQ(scenes[0].get("to").asString(), c.to);
        // Runs through the fade, since input is given back only with the new screen.
        ASSERT_TRUE(runUntilScreen(c.to));
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(Var_FoodView, 0);
    }
}

TEST_F(OverlayTest, ButtonsAnswerOnceTheyHaveBegunToGrow) {
    LevelCOmpletionScreen* o = finished(5);
    const Vec2 home = o->getHomeButton()->getPosition();
    TestClock::tickSeconds(0.45);
    ASSERT_EQ(o->getHomeButton()->getScaleX(), 0.f);
    // Input still on afterwards means that no button took the tap; 0.1 s later the same point
    // works although the button is still growing.
    tapOverlay(o, home);
    EXPECT_TRUE(inputOn()) << "a button at scale 0 has no area";
    TestClock::tickSeconds(0.1);
    ASSERT_GT(o->getHomeButton()->getScaleX(), 0.f);
    tapOverlay(o, home);
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
}

TEST_F(OverlayTest, TheTitleIsAPictureInEnglishAndFittedTextOtherwise) {
    for (const char* device : {"", "fr", "ru", "de"}) {
        SCOPED_TRACE(device);
        TearDown();
        SetUp();
        // Set after SetUp, which starts without a device language, and before finished() launches
        // the game.
        plat::Device::setLanguageCode(device);
        LevelCOmpletionScreen* o = finished(6);
        ASSERT_NE(o, nullptr);
        if (device[0] == '\0') {
            EXPECT_NE(o->getTitlePicture(), nullptr);
            EXPECT_EQ(o->getTitleLabel(), nullptr);
            continue;
        }
        EXPECT_EQ(o->getTitlePicture(), nullptr);
        plat::Label* label = o->getTitleLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), VuoMultiLanguageString("Level Completed"));
        // One unit of slack on the width; the size check below lets the fitting shrink the text
        // but not enlarge it past 40.
        EXPECT_LE(label->getContentSize().width, LevelCOmpletionScreen::kTitleFitWidth + 1);
        EXPECT_LE(label->getSystemFontSize(), 40.f);
        EXPECT_EQ(label->getPosition(), Vec2(501, 595));
    }
}

TEST_F(OverlayTest, TheOverlaySwallowsEveryTouchAndLeavesTheBackKeyToTheActivity) {
    for (int phase : {5, 6}) {
        SCOPED_TRACE(phase);
        TearDown();
        SetUp();
        LevelCOmpletionScreen* o = finished(phase);
        ASSERT_NE(o, nullptr);
        TestClock::tickSeconds(1.2);  // the overlay's key listener is there too
        plat::Recorder::instance().clear();
        // Well away from the buttons, which sit at y 288. The expected log text repeats these
        // coordinates, so both change together.
        tapOverlay(o, Vec2(900, 650));
        EXPECT_TRUE(logged("Vec2(POSX*900,POSY*650)"));
        EXPECT_TRUE(inputOn());
        // Input was still on after the tap, so its going off here is the work of the back key
        // alone.
        back();
        EXPECT_FALSE(inputOn()) << "the activity's back key";
        ASSERT_TRUE(runUntilScreen("LevelScreen"));
    }
}

}  // namespace
}  // namespace nighttest
