// Banner scaling, the banner rule on scene changes, and the host's other
// callbacks, as they run on the main loop.
#include <cmath>
#include <limits>

#include "HostCallbacks.h"
#include "ShareSnapshot.h"
#include "ShellTestSupport.h"
#include "demoClass.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TransitionFade.h"

namespace shelltest {
namespace {

using plat::Director;
using plat::TestClock;
using plat::Value;

// Each test drives the game through the host's entry points and moves a test clock by hand, so a
// frame passes when the test asks for one. A banner text goes from hostSends to
// HostCallbacks::ScaleMyView, which sets ScalePixels, stores Scale_Ratio and shrinks the running
// scene; changeTo then shows what a later scene takes from the store. Results are read from the
// scene, the store and the recorder, so many tests clear the recorder just before the step they
// judge.
class BannerTest : public GameTest {
protected:
    // As the natives do: the work reaches the main loop at the next frame.
    static void hostSends(const std::string& text) {
        // The lambda holds its own copy of the text because it runs later, inside the tick below,
        // and not during this call.
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [text] { HostCallbacks::ScaleMyView(text); });
        TestClock::tick();
    }
    static void changeTo(plat::Scene* next) {
        // The change takes effect in the tick that follows, so running() is the new scene on
        // return. When a transition is passed in, running() is the transition scene until it
        // finishes.
        Director::getInstance()->replaceScene(next);
        TestClock::tick();
    }
    // World y of the running scene's bottom and top edges.
    static std::pair<float, float> sceneEdges() {
        // Both points pass through the scene's own transform, so its scale and anchor show in the
        // result. At scale 0.91 anchored at the top, the 768 high scene covers 698.88, and its
        // bottom edge lies at 69.12.
        plat::Scene* s = running();
        return {s->convertToWorldSpace(plat::Vec2(0.f, 0.f)).y,
                s->convertToWorldSpace(plat::Vec2(0.f, s->getContentSize().height)).y};
    }
};

TEST_F(BannerTest, NinetyWithTheBannerAtTheBottom) {
    launchToTestScreen();
    plat::Recorder::instance().clear();

    hostSends("90");
    EXPECT_EQ(ScalePixels, 91.f);
    EXPECT_EQ(running()->getAnchorPoint(), plat::Vec2(0.5f, 1.0f));
    EXPECT_TRUE(logged("Scale : 0.910000"));
    EXPECT_TRUE(logged("90 View Scale"));
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.91f);
    // A store that is not dirty has no unsaved change, so the callback itself must have saved the
    // new factor.
    EXPECT_FALSE(store()->isDirty());
    EXPECT_EQ(demoClass::GetAdScaleRatio(), store()->getFloatForKey("Scale_Ratio"));

    // Shrinks over 0.5 s from the top centre, counted from the frame that
    // ran the callback.
    EXPECT_EQ(running()->getScaleY(), 1.f) << "the callback's frame is the start";
    // Halfway through, the test asks only for a value between the two ends, so it does not depend
    // on the exact curve of the shrink.
    TestClock::tickSeconds(0.25);
    EXPECT_LT(running()->getScaleY(), 1.f);
    EXPECT_GT(running()->getScaleY(), 0.91f);
    TestClock::tickSeconds(0.25);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_EQ(running()->getScaleX(), 1.f);
    EXPECT_EQ(running()->getNumberOfRunningActions(), 0u);
    auto edges = sceneEdges();
    EXPECT_NEAR(edges.second, 768.f, 1e-3) << "anchored at the top";
    EXPECT_NEAR(edges.first, 768.f * 0.09f, 1e-2) << "the bottom strip is free for the banner";

    // The same number again changes nothing.
    plat::Recorder::instance().clear();
    hostSends("90");
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_EQ(running()->getNumberOfRunningActions(), 0u);
    // The store already holds 0.91, so no second write is made. The log line below still appears,
    // which proves that the callback ran and worked out the factor.
    EXPECT_TRUE(storeSets("Scale_Ratio").empty());
    EXPECT_TRUE(logged("Scale : 0.910000"));
}

TEST_F(BannerTest, TheNextSceneTakesTheStoredFactorAtOnce) {
    launchToTestScreen();
    hostSends("90");
    TestClock::tickSeconds(0.5);
    plat::Scene* before = running();
    // The extra reference keeps the old scene alive after it is replaced, so that its scale and
    // actions can still be read below.
    plat::RefPtr<plat::Scene> keep(before);

    plat::Recorder::instance().clear();
    changeTo(testScreen());
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_FLOAT_EQ(scenes[0].get("scaleY").asFloat(), 0.91f) << "at once, in the change's own frame";
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_EQ(running()->getAnchorPoint(), plat::Vec2(0.5f, 0.5f)) << "the banner anchor is not carried over";
    // The scene that leaves goes back to full height. The factor is carried by the store, not
    // handed from one scene to the next.
    EXPECT_EQ(before->getScaleY(), 1.f);
    EXPECT_EQ(before->getNumberOfRunningActions(), 0u);
}

// "50" gives the factor 0.51. Only the callback's own frame has passed when the scene changes, so
// the shrink is still at its start.
TEST_F(BannerTest, ABannerScaleStillRunningStopsWithItsScene) {
    launchToTestScreen();
    hostSends("50");
    plat::Scene* before = running();
    plat::RefPtr<plat::Scene> keep(before);
    ASSERT_EQ(before->getNumberOfRunningActions(), 1u);
    changeTo(testScreen());
    EXPECT_EQ(before->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(before->getScaleY(), 1.f);
    // The new scene takes the stored target, not the height the old scene had reached when it was
    // cut off.
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.51f);
    // One second is longer than the 0.5 s shrink, so an action left over from the old scene would
    // have shown its effect by now.
    TestClock::tickSeconds(1.0);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.51f);
}

// A transition makes two scene changes: first to the transition scene, then to the target once the
// fade ends. Both must carry the factor, or the picture would jump in height at the end of the
// fade.
TEST_F(BannerTest, ThroughATransitionTheFactorSurvivesItsFinish) {
    launchToTestScreen();
    hostSends("90");
    TestClock::tickSeconds(0.5);
    plat::Recorder::instance().clear();

    changeTo(plat::TransitionFade::create(0.5f, testScreen()));
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].get("transition").asString(), "TransitionFade");
    EXPECT_FLOAT_EQ(scenes[0].get("scaleY").asFloat(), 0.91f) << "the transition scene itself";

    TestClock::tickSeconds(1.0);
    // The recorder was not cleared in between, so this list still holds the transition's event at
    // index 0, and the target's event follows at index 1.
    scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].get("name").asString(), "TestScreen");
    EXPECT_FALSE(scenes[1].has("transition"));
    EXPECT_FLOAT_EQ(scenes[1].get("scaleY").asFloat(), 0.91f);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
}

TEST_F(BannerTest, TheSplashIsNeverScaledAndTheLaunchResetsTheFactor) {
    // An earlier run left a factor behind.
    ASSERT_TRUE(store()->presetValue("Scale_Ratio", Value(0.91f)));
    ASSERT_TRUE(launch());
    // Checked before the first tick: the launch itself writes 1.0 over the old 0.91, ahead of any
    // scene that could read it.
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    TestClock::tick();
    EXPECT_EQ(running()->getScaleY(), 1.f);
    TestClock::tickUntil([] { return runningScreen() == "MainScreen"; }, 60);
    EXPECT_EQ(running()->getScaleY(), 1.f);
    // The recorder was not cleared after the launch, so this covers the splash as well as the main
    // screen.
    for (const auto& e : events("scene")) EXPECT_EQ(e.get("scaleY").asFloat(), 1.f);
}

TEST_F(BannerTest, ABannerDuringTheSplashWaitsForTheNextChange) {
    ASSERT_TRUE(launch());
    TestClock::tick();
    ASSERT_EQ(runningScreen(), "SplashActivity");
    plat::Scene* splash = running();
    // A copy of the anchor is taken before the callback, since a banner at the bottom would
    // otherwise move it to (0.5, 1).
    const plat::Vec2 anchor = splash->getAnchorPoint();
    plat::Recorder::instance().clear();

    hostSends("90");
    EXPECT_EQ(ScalePixels, 91.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_FALSE(store()->isDirty());
    EXPECT_TRUE(logged("90 View Scale"));
    // The splash is left alone: no scale, no action, its own anchor.
    EXPECT_EQ(splash->getScaleY(), 1.f);
    EXPECT_EQ(splash->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(splash->getAnchorPoint(), anchor);
    TestClock::tickUntil([] { return runningScreen() != "SplashActivity"; }, 60);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f) << "the next scene change applies it";
    // The recorder was cleared while the splash was already running, so its own event, with scale
    // 1, is not in this list.
    for (const auto& e : events("scene")) EXPECT_FLOAT_EQ(e.get("scaleY").asFloat(), 0.91f);
}

// "100" gives 101 / 100 = 1.01, which is cut to 1. "2147483647" is the largest int, so the added 1
// must not be computed in int, where it would overflow.
TEST_F(BannerTest, AFactorAboveOneIsTakenAsOneOnEitherSide) {
    const char* texts[] = {"100", "150", "2147483647"};
    for (bool bottom : {true, false}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + (bottom ? " at the bottom" : " at the top"));
            // Each case gets a fresh game inside one test. The framework calls SetUp before the
            // body and TearDown after it, so tearing down first keeps the calls in pairs.
            TearDown();
            SetUp();
            launchToTestScreen();
            ASSERT_TRUE(store()->presetValue("Ad_Gravity_Bottom", Value(bottom)));
            plat::Recorder::instance().clear();

            hostSends(text);
            EXPECT_TRUE(logged("Scale : 1.000000"));
            EXPECT_EQ(logTexts().size(), 3u) << "the factor, the 1 used, and the view scale";
            TestClock::tickSeconds(0.5);
            EXPECT_EQ(running()->getScaleY(), 1.f) << "never taller than the screen";
            EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.f);
            changeTo(testScreen());
            EXPECT_EQ(running()->getScaleY(), 1.f);
        }
    }
}

// With the banner at the top the scene keeps its bottom edge and gives up height above: the anchor
// is (0.5, 0), and at 0.91 the top edge comes down to 698.88. "99" is the border case, as (99 + 1)
// / 100 is exactly 1 and needs no cut.
TEST_F(BannerTest, BannerAtTheTop) {
    // The host moved the banner to the top.
    const struct {
        const char* text;
        float factor;
    } cases[] = {
        {"90", 0.91f},
        {"0", 0.01f},
        {"99", 1.0f},
        {"150", 1.0f},  // never grows over the banner
        {"2147483647", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        launchToTestScreen();
        ASSERT_TRUE(store()->presetValue("Ad_Gravity_Bottom", Value(false)));

        hostSends(c.text);
        TestClock::tickSeconds(0.5);
        float s = running()->getScaleY();
        EXPECT_FLOAT_EQ(s, c.factor);
        // These two bounds hold whatever the table says, so a wrong row cannot make a vanished or
        // oversized scene pass.
        EXPECT_GT(s, 0.f);
        EXPECT_LE(s, 1.f);
        EXPECT_EQ(running()->getAnchorPoint(), plat::Vec2(0.5f, 0.0f));
        EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), c.factor);
        auto edges = sceneEdges();
        EXPECT_NEAR(edges.first, 0.f, 1e-3) << "anchored at the bottom";
        EXPECT_NEAR(edges.second, 768.f * c.factor, 1e-2) << "the top strip is free for the banner";
    }
}

TEST_F(BannerTest, BadBannerTexts) {
    // Marks the rows whose text is refused. No accepted factor is negative, so the mark cannot be
    // mistaken for a real one.
    const float unchanged = -1.f;
    const struct {
        const char* text;
        float factor;      // the scene's vertical scale afterwards
        float pixels;      // ScalePixels afterwards (100 = untouched)
    } cases[] = {
        {"abc", 0.01f, 1.f},        // no digits: 0
        {"", 0.01f, 1.f},
        {"  +42xyz", 0.43f, 43.f},  // blanks, a sign, digits up to the first other character
        {"\t7.9", 0.08f, 8.f},
        {"-0", 0.01f, 1.f},
        {"-1", unchanged, 100.f},   // a zero height
        {"-90", unchanged, 100.f},  // a negative one
        {"99999999999", unchanged, 100.f},  // past the int range
        {"-99999999999", unchanged, 100.f},
        {"2147483648", unchanged, 100.f},
    };
    for (const auto& c : cases) {
        // The quotes make the empty text and the leading blanks visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        TearDown();
        SetUp();
        launchToTestScreen();
        plat::Recorder::instance().clear();

        hostSends(c.text);
        TestClock::tickSeconds(0.5);
        // ScalePixels is shared by the cases: "-0" leaves it at 1, and the next row expects 100.
        // That works only because the restart puts it back.
        EXPECT_EQ(ScalePixels, c.pixels);
        if (c.factor == unchanged) {
            EXPECT_EQ(running()->getScaleY(), 1.f);
            EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.f);
            // A refused text must not touch the store at all, because the next scene change would
            // apply whatever was written there.
            EXPECT_TRUE(storeSets("Scale_Ratio").empty());
            EXPECT_EQ(logTexts().size(), 1u) << "one line says why";
            changeTo(testScreen());
            EXPECT_EQ(running()->getScaleY(), 1.f) << "later scenes are not hurt";
        } else {
            EXPECT_FLOAT_EQ(running()->getScaleY(), c.factor);
            EXPECT_GT(running()->getScaleY(), 0.f);
        }
    }
}

TEST_F(BannerTest, ParsingTheHostsNumber) {
    const struct {
        const char* text;
        // An empty optional means the number does not fit in an int. It is kept apart from 0,
        // which is the answer for text without digits and still leads to a valid factor of 0.01.
        std::optional<int> n;
    } cases[] = {
        {"90", 90},          {" 90", 90},         {"+90", 90},     {"-12", -12},
        {"12abc", 12},       {"abc", 0},          {"", 0},         {"-", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"000000000000000000042", 42}, {"123456789012345678901234567890", std::nullopt},
    };
    // The row of leading zeros shows that overflow is judged by the value and not by the count of
    // digits.
    for (const auto& c : cases) EXPECT_EQ(HostCallbacks::parseBannerNumber(c.text), c.n) << c.text;
}

TEST_F(BannerTest, ABannerBeforeAnyRunningSceneWaitsForTheNextChange) {
    // The host's callback reaches the main loop before the first scene is on.
    ASSERT_TRUE(launch());
    hostSends("90");  // the queued work runs before this frame's scene change
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_EQ(ScalePixels, 91.f);
    ASSERT_EQ(runningScreen(), "SplashActivity");
    EXPECT_EQ(running()->getScaleY(), 1.f) << "the splash is not scaled";
    TestClock::tickUntil([] { return runningScreen() == "MainScreen"; }, 60);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);

    // Without any scene at all (no launch): nothing breaks.
    TearDown();
    SetUp();
    // Called directly, without a frame or a scene. There is nothing to scale, but the factor (50 +
    // 1) / 100 must still be stored for later.
    HostCallbacks::ScaleMyView("50");
    EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.51f);
}

// A usable factor is above 0 and at most 1. NaN needs its own row because it compares false with
// every bound, so a check that only rejects values too low or too high would let it through.
TEST_F(BannerTest, AStoredFactorThatIsNoScaleIsNotApplied) {
    for (const Value& bad : {Value(0.f), Value(-0.5f), Value(std::numeric_limits<float>::quiet_NaN()),
                             Value(std::numeric_limits<float>::infinity()), Value(1.5f),
                             Value(std::numeric_limits<float>::max()), Value("tall")}) {
        SCOPED_TRACE(bad.toJson());
        TearDown();
        SetUp();
        launchToTestScreen();
        // Set after the launch, because the launch writes 1.0 over whatever the store held.
        ASSERT_TRUE(store()->presetValue("Scale_Ratio", bad));
        plat::Recorder::instance().clear();
        changeTo(testScreen());
        EXPECT_EQ(running()->getScaleY(), 1.f);
        EXPECT_EQ(logTexts().size(), 1u) << "one line says the stored factor is no scale";
    }
    // A share puts the scene back to the stored factor: the same bad ones
    // leave it whole.
    for (const Value& bad : {Value(5.f), Value(std::numeric_limits<float>::infinity()), Value(-1.f)}) {
        SCOPED_TRACE(bad.toJson());
        ASSERT_TRUE(store()->presetValue("Scale_Ratio", bad));
        saveShareSnapshot(running());
        EXPECT_EQ(running()->getScaleY(), 1.f);
        EXPECT_EQ(storedSceneScaleY(), 1.f);
    }
    // Removed by the host: GetAdScaleRatio reads 0, the scene stays whole.
    store()->presetRemove("Scale_Ratio");
    // The getter reports the missing key as 0, and a scene scaled by 0 would vanish, so the scene
    // change must not use that value as it stands.
    EXPECT_EQ(demoClass::GetAdScaleRatio(), 0.f);
    changeTo(testScreen());
    EXPECT_EQ(running()->getScaleY(), 1.f);
}

TEST_F(BannerTest, VideoAdvertisementCallbacks) {
    launchToTestScreen();
    plat::Scene* scene = running();
    std::vector<std::pair<std::string, std::string>> shown;
    plat::MessageBox::setHandler(
        [&shown](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
    // The first callback comes back as the third row to show that the flag can return to true
    // after the second has cleared it.
    const struct {
        void (*callback)();
        const char* box;
        bool available;
    } cases[] = {
        {&HostCallbacks::isAdColonyAdAvailable, "AdColony ad Available", true},
        {&HostCallbacks::AdColonyVideoShown, "AdColony Video Compelte", false},
        {&HostCallbacks::isAdColonyAdAvailable, "AdColony ad Available", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        plat::Recorder::instance().clear();
        shown.clear();
        Director::getInstance()->getScheduler()->performFunctionInMainThread(c.callback);
        TestClock::tick();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, c.box);
        EXPECT_EQ(shown[0].second, c.box);
        auto boxes = events("messagebox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].get("title").asString(), c.box);
        EXPECT_EQ(boxes[0].get("text").asString(), c.box);
        ASSERT_EQ(storeSets("isAdColonyAdAvailable").size(), 1u);
        // The default passed in is the opposite of the expected value, so a missing key fails the
        // check instead of passing by luck.
        EXPECT_EQ(store()->getBoolForKey("isAdColonyAdAvailable", !c.available), c.available);
        EXPECT_FALSE(store()->isDirty());
        // Nothing else in the game changes.
        EXPECT_EQ(running(), scene);
        EXPECT_EQ(running()->getScaleY(), 1.f);
        EXPECT_EQ(ScalePixels, 100.f);
        EXPECT_TRUE(events("host").empty());
        EXPECT_TRUE(events("audio").empty());
    }
    // The handler refers to the local vector, so it is taken out before that vector goes out of
    // scope.
    plat::MessageBox::setHandler(nullptr);
}

TEST_F(BannerTest, ShareDoneOnlyLogs) {
    launchToTestScreen();
    plat::Recorder::instance().clear();
    HostCallbacks::saveShareCallback();
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Sharing Done"});
    // Counting all events, not just log lines, proves that the callback makes no sound, store
    // write or host call on the side.
    EXPECT_EQ(plat::Recorder::instance().events().size(), 1u);
}

TEST_F(BannerTest, PhotoSaveNamesNoHostMethodAndDoesNothing) {
    launchToTestScreen();
    plat::Recorder::instance().clear();
    demoClass::Photo_Save();
    EXPECT_TRUE(plat::Recorder::instance().events().empty());
}

}  // namespace
}  // namespace shelltest
