// The launch on a new store and on stores left by earlier runs, the first
// scene, and the trip to the background and back.
#include <climits>
#include <cmath>

#include "ShellTestSupport.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/render/Sprite.h"
#include "plat/storage/Dictionary.h"

namespace shelltest {
namespace {

using plat::Director;
using plat::TestClock;
using plat::Value;

// Launches the game on new, preset or damaged starting states and checks what the launch leaves
// behind in the director, the store, the globals and the recorder. Presets, device language and
// view must be in place before launch(), since the launch reads them; scenes appear only once the
// test clock ticks. The recorder gathers events from all parts in one list, so tests clear it just
// before the step they want to observe. Tests that loop over cases rebuild the whole world between
// passes.
class LaunchTest : public GameTest {};

TEST_F(LaunchTest, FirstLaunchOnANewStore) {
    plat::Device::setLanguageCode("fr");
    ASSERT_TRUE(launch());
    Director* d = Director::getInstance();

    // View, frame interval, design space, profile.
    ASSERT_NE(d->getOpenGLView(), nullptr);
    EXPECT_EQ(d->getOpenGLView()->getViewName(), "AndroidSampleProject");
    EXPECT_EQ(d->getOpenGLView()->getResolutionPolicy(), plat::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(d->getWinSize().width, 1024.f);
    EXPECT_EQ(d->getWinSize().height, 768.f);
    // Compared exactly: the interval is computed as a float and then widened, and 1.0 / 60.0 in
    // double would be a slightly different number.
    EXPECT_EQ(d->getAnimationInterval(), static_cast<double>(1.0f / 60.0f));
    EXPECT_EQ(static_cast<float>(d->getAnimationInterval()), 0.016666668f);
    EXPECT_FALSE(d->isDisplayStats());
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 110);

    // Language from the device, reported to the host.
    EXPECT_EQ(LanguageID, 19);

    // The store as the launch leaves it.
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
    EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
    EXPECT_TRUE(store()->hasKey("IsAppOpenFirsTime_Spine"));
    // The default of true is deliberate: an absent key would read as true and fail, so false must
    // really have been stored.
    EXPECT_FALSE(store()->getBoolForKey("IsAppOpenFirsTime_Spine", true));
    EXPECT_EQ(store()->getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));
    // Nothing is stored under "1000" here, so the one tidy-up pass writes the bare prefix as its
    // key.
    ASSERT_TRUE(store()->hasKey("SpineDataFlag_"));
    EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_", true));
    EXPECT_FALSE(store()->isDirty()) << "every launch write is flushed";
    // Only the second block makes a pass on a new store.
    EXPECT_EQ(storeSets("SpineDataFlag_").size(), 1u);
    EXPECT_EQ(storeSets("SpineResetData").size(), 2u);

    // Every write is followed by its flush.
    auto st = events("store");
    // Looks at neighbouring events, so two writes sharing one flush would fail, as would a last
    // write with no flush after it.
    for (size_t i = 0; i < st.size(); ++i) {
        if (st[i].get("op").asString() != "set") continue;
        ASSERT_LT(i + 1, st.size());
        EXPECT_EQ(st[i + 1].get("op").asString(), "flush") << st[i].get("key").asString();
    }

    // The text table, retained for the run.
    ASSERT_NE(towerPositions, nullptr);
    EXPECT_EQ(towerPositions->count(), 7);
    EXPECT_GE(towerPositions->getReferenceCount(), 1u);

    // Host calls, in order (no Java host here: looked up and not found).
    std::vector<std::string> expected = {"AppActivity.call_multilang(19)",
                                         std::string("Analytics.setTrackerWithTrackingId(") +
                                             GameApplication::trackerId() + ")",
                                         "AppActivity.hideMore()"};
    // Compares the whole list, so an extra, missing or reordered host call fails. Id 19 is the
    // "fr" set at the top.
    EXPECT_EQ(hostCalls(), expected);

    // Nothing is on screen before the first frame; then the splash, unscaled.
    EXPECT_EQ(running(), nullptr);
    TestClock::tick();
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].get("name").asString(), "SplashActivity");
    EXPECT_EQ(scenes[0].get("scaleY").asFloat(), 1.0f);
}

TEST_F(LaunchTest, TextTableStaysLoadedForTheRun) {
    launchToTestScreen();
    plat::Dictionary* table = towerPositions;
    TestClock::tickSeconds(2.0);
    // The same pointer means that the table was not replaced while frames ran; the read after it
    // needs the object to be still alive.
    ASSERT_EQ(towerPositions, table);
    EXPECT_NE(table->objectForKey("Level Completed"), nullptr);
}

TEST_F(LaunchTest, AMissingTextTableGivesAnEmptyOneAndTheLaunchGoesOn) {
    // Makes the test's own directory the only place to look for assets, so the table and the
    // splash picture are not found.
    plat::FileUtils::getInstance()->setAssetRoots({world_.dir()});
    EXPECT_TRUE(launch());
    ASSERT_NE(towerPositions, nullptr);
    // Empty rather than null, so lookups still have a table to ask and fall back to the key.
    EXPECT_EQ(towerPositions->count(), 0);
    TestClock::tickSeconds(0.25);
    EXPECT_EQ(runningScreen(), "MainScreen") << "a missing splash picture does not stop the game";
}

TEST_F(LaunchTest, StoresLeftByEarlierRuns) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Value>> preset;
        const char* device;
        int languageId;
        std::vector<std::string> flagsCleared;  // SpineDataFlag_ suffixes set to false
        // The first block walks from 1000 up to and including the stored bound, then the bound is
        // reset to 1000 and the second block makes one more pass. A bound of 1003 gives 4 + 1 = 5
        // writes, 1000 gives 1 + 1 = 2, and -5 gives 0 + 1 = 1.
        size_t flagWrites;                      // passes of both blocks together
    };
    const Case cases[] = {
        {"stored pick wins over the device",
         {{"IsLocalAppLanguage", Value(true)}, {"MyMultiLanguageID", Value(19)}, {"SpineResetData", Value(1000)}},
         "hr", 19, {""}, 2},
        {"a pick stored as not-in-use is ignored",
         {{"IsLocalAppLanguage", Value(false)}, {"MyMultiLanguageID", Value(19)}, {"SpineResetData", Value(1000)}},
         "lv", 31, {""}, 2},
        {"a stored id past the table falls back to the device",
         {{"IsLocalAppLanguage", Value(true)}, {"MyMultiLanguageID", Value(77)}, {"SpineResetData", Value(1000)}},
         "th", 49, {""}, 2},
        {"a negative stored id falls back to the device",
         {{"IsLocalAppLanguage", Value(true)}, {"MyMultiLanguageID", Value(-1)}, {"SpineResetData", Value(1000)}},
         "", 13, {""}, 2},
        {"SpineResetData above 1000 clears every named flag",
         {{"SpineResetData", Value(1003)},
          {"1000", Value("walk")},
          {"1001", Value("jump")},
          {"1002", Value("idle")},
          {"1003", Value("wave")}},
         "en", 13, {"walk", "jump", "idle", "wave"}, 5},
        {"a negative bound runs no pass before the reset",
         {{"SpineResetData", Value(-5)}}, "en", 13, {""}, 1},
        {"an earlier run's SpineResetData of 1000",
         {{"SpineResetData", Value(1000)}, {"1000", Value("walk")}},
         "en", 13, {"walk"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once for this test, so each case tears that world
        // down before building its own. The pairs stay balanced, with the framework's final
        // TearDown closing the last case.
        TearDown();
        SetUp();
        for (const auto& kv : c.preset) ASSERT_TRUE(store()->presetValue(kv.first, kv.second));
        // Starts each flag at true, so finding false after the launch proves that the launch wrote
        // it.
        for (const auto& suffix : c.flagsCleared)
            ASSERT_TRUE(store()->presetValue("SpineDataFlag_" + suffix, Value(true)));
        plat::Device::setLanguageCode(c.device);
        // Drops whatever the presets recorded, leaving only the launch's own events to be counted.
        plat::Recorder::instance().clear();

        ASSERT_TRUE(launch());

        EXPECT_EQ(LanguageID, c.languageId);
        // The language must be the first thing reported to the host, with the id already settled
        // by the rule for stored picks.
        EXPECT_EQ(hostCalls().front(), "AppActivity.call_multilang(" + std::to_string(c.languageId) + ")");
        for (const auto& suffix : c.flagsCleared) {
            ASSERT_TRUE(store()->hasKey("SpineDataFlag_" + suffix)) << suffix;
            EXPECT_FALSE(store()->getBoolForKey(("SpineDataFlag_" + suffix).c_str(), true)) << suffix;
        }
        size_t writes = 0;
        // Counts by key prefix, as rfind with position 0 matches only at the start. With a bound
        // of 1003 the flag "walk" is written by both blocks, which is why four flags need five
        // writes.
        for (const auto& e : plat::Recorder::instance().eventsOf("store", "op", Value("set")))
            if (e.get("key").asString().rfind("SpineDataFlag_", 0) == 0 && !e.has("by")) ++writes;
        EXPECT_EQ(writes, c.flagWrites);
        EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
        EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
    }
}

TEST_F(LaunchTest, AHugeTidyUpBoundIsCutShortAndNeverOverflows) {
    // A loop running up to and including INT_MAX could not end through its own counter without
    // signed overflow, so a limit on the passes has to stop it.
    ASSERT_TRUE(store()->presetValue("SpineResetData", Value(INT_MAX)));
    ASSERT_TRUE(store()->presetValue("1000", Value("first")));
    ASSERT_TRUE(launch());

    size_t passes = 0;
    // The presets above use other keys, so they cannot add to this count even though the recorder
    // was not cleared.
    for (const auto& e : plat::Recorder::instance().eventsOf("store", "op", Value("set")))
        if (e.get("key").asString().rfind("SpineDataFlag_", 0) == 0) ++passes;
    // The first block stops at its limit, the second sees the reset bound.
    EXPECT_EQ(passes, static_cast<size_t>(GameApplication::kTidyUpMaxPasses) + 1);
    // Entry 1000 is the first visited, so its flag is cleared even though the walk is cut short.
    EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_first", true));
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
    bool toldWhy = false;
    for (const auto& t : logTexts())
        if (t.find("SpineResetData") != std::string::npos) toldWhy = true;
    EXPECT_TRUE(toldWhy);
}

TEST_F(LaunchTest, EveryFrameSizeGivesTheSameDesignSpaceAndProfile) {
    // Wide, 4:3 and portrait frames: the design space stays 1024 by 768 for each, and so does the
    // profile held in isIphone5 and I5_Width.
    const plat::Size frames[] = {{2340.f, 1080.f}, {1024.f, 768.f}, {800.f, 1280.f}, {2048.f, 1536.f}};
    for (const plat::Size& f : frames) {
        SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
        TearDown();
        SetUp();
        // A host that made its own view keeps it; the launch sets its design space.
        plat::GLView* view = plat::GLView::createWithFrameSize(GameApplication::kViewName, f);
        // The view has to be set before the launch, which then uses it instead of making one; the
        // pointer comparison below checks that.
        Director::getInstance()->setOpenGLView(view);
        ASSERT_TRUE(launch());
        EXPECT_EQ(Director::getInstance()->getOpenGLView(), view);
        EXPECT_EQ(Director::getInstance()->getWinSize().width, 1024.f);
        EXPECT_EQ(Director::getInstance()->getWinSize().height, 768.f);
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(I5_Width, 110);
    }
}

TEST_F(LaunchTest, GLContextAttributes) {
    // Starts from values that differ from the expected ones, so the 8, 24 and 8 bits below can
    // only come from initGLContextAttrs().
    plat::GLView::setGLContextAttrs(plat::GLContextAttrs{1, 1, 1, 1, 1, 1, 0});
    app_->initGLContextAttrs();
    plat::GLContextAttrs a = plat::GLView::getGLContextAttrs();
    EXPECT_EQ(a.redBits, 8);
    EXPECT_EQ(a.greenBits, 8);
    EXPECT_EQ(a.blueBits, 8);
    EXPECT_EQ(a.alphaBits, 8);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
}

TEST_F(LaunchTest, SplashShowsItsPictureThenTheMainScreenWithoutATransition) {
    ASSERT_TRUE(launch());
    TestClock::tick();
    ASSERT_EQ(runningScreen(), "SplashActivity");
    // The scene's first child is the activity's layer, and the picture is that layer's only child.
    plat::Node* layer = running()->getChildren().front();
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<plat::Sprite*>(layer->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureName(), "Splash.png");
    // The middle of the 1024 by 768 design space.
    EXPECT_EQ(picture->getPosition(), plat::Vec2(512.f, 384.f));
    EXPECT_EQ(picture->getScaleX(), 1.f);
    EXPECT_EQ(picture->getScaleY(), 1.f);
    EXPECT_TRUE(events("input").empty()) << "the splash listens to nothing";
    EXPECT_TRUE(plat::Recorder::instance().eventsOf("host", "method", Value("sendScreen")).empty())
        << "the splash sends no screen view";

    // The limit of 60 frames keeps a splash that never ends from hanging the test; the scene
    // checks below would then fail.
    TestClock::tickUntil([] { return runningScreen() == "MainScreen"; }, 60);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].get("name").asString(), "MainScreen");
    EXPECT_FALSE(scenes[1].has("transition"));
    // The time has a tolerance because it is a floating-point sum of frame steps; the frame count
    // is exact, 0.2 s at 60 frames a second being 12.
    EXPECT_NEAR(scenes[1].time - scenes[0].time, 0.2, 1e-6);
    EXPECT_EQ(scenes[1].frame - scenes[0].frame, 12);
    auto screens = plat::Recorder::instance().eventsOf("host", "method", Value("sendScreen"));
    // Exactly one screen view over the whole launch: the main screen's, with none from the splash.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(texts(screens[0].get("args")), std::vector<std::string>{"Velmorin : MainScreen"});
}

TEST_F(LaunchTest, BackgroundAndForegroundWhileMuted) {
    launchToTestScreen();
    auto* audio = plat::AudioEngine::getInstance();
    // A muted player: the music plays at volume 0.
    isPlayBackground = false;
    audio->setBackgroundMusicVolume(0.f);
    audio->playBackgroundMusic("music.mp3", true);
    audio->playEffect("voice.mp3", true);
    // Removes the events of the setup above, so the lists below hold only what going to the
    // background causes.
    plat::Recorder::instance().clear();

    app_->applicationDidEnterBackground();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    std::vector<std::string> ops;
    for (const auto& e : events("audio")) ops.push_back(e.get("op").asString());
    // The order is part of the check: effects are paused first, then the music.
    EXPECT_EQ(ops, (std::vector<std::string>{"pauseAll", "pauseMusic"}));
    EXPECT_TRUE(events("store").empty()) << "nothing is saved";

    // Time in the background moves nothing on.
    plat::Node* layer = running()->getChildren().front();
    // A timer of 0.1 s would fire well within the 1 s ticked next, so its still being scheduled
    // shows that the paused director holds timers back.
    layer->scheduleOnce([](float) {}, 0.1f, "probe");
    TestClock::tickSeconds(1.0);
    EXPECT_TRUE(layer->isScheduled("probe"));

    plat::Recorder::instance().clear();
    app_->applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    ops.clear();
    for (const auto& e : events("audio")) ops.push_back(e.get("op").asString());
    EXPECT_EQ(ops, (std::vector<std::string>{"resumeAll", "resumeMusic"}));
    // Resuming must not restore an audible volume: the music runs again, but the player's mute,
    // kept as volume 0 and isPlayBackground false, survives the trip.
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.f) << "the music stays silent";
    EXPECT_FALSE(isPlayBackground);
    // 0.2 s is longer than the probe's 0.1 s delay, so it fires once and removes itself.
    TestClock::tickSeconds(0.2);
    EXPECT_FALSE(layer->isScheduled("probe")) << "timers run again";
}

}  // namespace
}  // namespace shelltest
