// The level map: the slide-in and the remembered position, scrolling and its
// clamps, the tap test, the targets, the houses and the ways out.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "MultiLanguage.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/render/Texture2D.h"
#include "plat/ui/Label.h"
#include "plat/ui/SystemFont.h"

namespace hubtest {
namespace {

using plat::TestClock;
using plat::Vec2;

// Tests set the globals that the map reads (isFirstTime, s_tCurPos, RunningPhase) and then check
// how it moves, logs and leaves. Map points belong to the scrolling layer, and onMap() turns them
// into the window points that a finger touches.
class LevelScreenTest : public HubTest {
protected:
    // Launched, then a map built now (its clock starts at the next frame).
    // With `returning` it is shown at s_tCurPos, as after an activity.
    LevelScreen* freshMap(bool returning = true, float mapY = 0.f) {
        // Launches just once per world, so a test can ask for several maps in a row, even from an
        // activity's screen.
        if (!running()) launchToMainScreen();
        // Both globals must be set before createScene(), since they decide whether the map slides
        // in and where it stands.
        isFirstTime = returning;
        s_tCurPos = Vec2(0, mapY);
        plat::Director::getInstance()->replaceScene(LevelScreen::createScene());
        TestClock::tick();
        // As the transition that normally brings the map would.
        plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        // Drops what the build itself recorded, so a test sees what happens from the map's first
        // frame on. A test of the build has to create the scene itself.
        plat::Recorder::instance().clear();
        return screen<LevelScreen>();
    }
    // The world point of a map point of `map`.
    static Vec2 onMap(LevelScreen* map, const Vec2& mapPoint) { return worldOf(map->getMapLayer(), mapPoint); }
    // The map's y that shows `mapPoint` near the middle of the window.
    static float mapYShowing(const Vec2& mapPoint) { return std::fmin(0.f, std::fmax(-600.f, 384.f - mapPoint.y)); }

    // A tap on a map point, with the map scrolled to show it; the activity
    // number the tap chose (0: none).
    int activityTappedAt(const Vec2& mapPoint) {
        // Reset so that a number left by an earlier tap is not taken for this one's.
        RunningPhase = 0;
        // The clamp keeps the map within its scrolling range of -600 to 0. A point at y 735 gives
        // 384 - 735 = -351 and appears at mid-window; one at y 231 gives 153, which becomes 0, and
        // appears at 231.
        LevelScreen* map = freshMap(true, mapYShowing(mapPoint));
        tap(onMap(map, mapPoint));
        // The number counts only if the map also logged it; a tap that hits nothing leaves 0.
        const int chosen = logged(plat::formatString("whichItem=%d", RunningPhase)) ? RunningPhase : 0;
        return chosen;
    }

    static std::string className(plat::Node* n) { return n ? n->getClassName() : std::string(); }
};

// Follows the arrival on one time line: still until 1.0 s, panning until 3.0 s, busy until 4.0 s.
// Each step below adds to the time already spent, the frames of the drag included.
TEST_F(LevelScreenTest, FirstArrivalSlidesIn) {
    LevelScreen* map = freshMap(false);
    ASSERT_NE(map, nullptr);
    // Although the map was built with false, the flag is now true, so the next map counts as a
    // return.
    EXPECT_TRUE(isFirstTime);
    EXPECT_FALSE(isMainScreen);
    // At -600 the window shows the top of the village, and at 0 the bottom, where the pan ends.
    EXPECT_EQ(map->getMapLayer()->getPosition(), Vec2(0, -600));
    TestClock::tickSeconds(0.95);
    EXPECT_EQ(map->getMapLayer()->getPositionY(), -600.f) << "the pan starts at 1.0 s";
    TestClock::tickSeconds(1.0);
    EXPECT_GT(map->getMapLayer()->getPositionY(), -600.f);
    EXPECT_LT(map->getMapLayer()->getPositionY(), 0.f);

    // Busy: a drag moves nothing and logs nothing.
    const float y = map->getMapLayer()->getPositionY();
    // A drag of 200 upwards in the middle of the pan; neither its moves nor its end may be
    // noticed.
    drag(Vec2(500, 300), Vec2(500, 500));
    EXPECT_FALSE(logged("Step1..."));
    EXPECT_FALSE(logged("Vec2(POSX*500,POSY*500)"));
    // The steps so far took 0.95 + 1.0 = 1.95 s and the drag 11 frames of 1/60 s. The rest up to
    // 3.0 s, plus 0.05 s, puts the clock just after the pan's end.
    TestClock::tickSeconds(3.0 - 1.95 - 11.0 / 60 + 0.05);
    EXPECT_EQ(map->getMapLayer()->getPositionY(), 0.f) << "ends at the bottom, at 3.0 s";
    EXPECT_NE(y, 0.f);

    // Still busy until 4.0 s: the bath house does not answer.
    TestClock::tickSeconds(0.8);
    // About 3.85 s after the arrival: the pan is over, yet the map is still busy.
    tap(onMap(map, Vec2(222, 231)));
    EXPECT_EQ(runningScreen(), "LevelScreen");
    // Input as a whole is on, so it is the map itself that ignores the tap.
    EXPECT_TRUE(inputOn());
    // Passes 4.0 s, after which the same tap must be answered.
    TestClock::tickSeconds(0.2);
    tap(onMap(map, Vec2(222, 231)));
    EXPECT_TRUE(logged("whichItem=1"));
}

TEST_F(LevelScreenTest, ReturnShowsTheRememberedPosition) {
    LevelScreen* map = freshMap(true, -345.f);
    EXPECT_EQ(map->getMapLayer()->getPositionY(), -345.f);
    // With no action on the layer or the background there is no pan and no busy time, so the drag
    // below works at once: 100 up takes -345 to -245.
    EXPECT_EQ(map->getMapLayer()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(map->getBackground()->getNumberOfRunningActions(), 0u) << "not busy";
    drag(Vec2(500, 300), Vec2(500, 400));
    EXPECT_FLOAT_EQ(map->getMapLayer()->getPositionY(), -245.f);
}

TEST_F(LevelScreenTest, ScrollingFollowsTheFingerAndStopsAtBothEnds) {
    LevelScreen* map = freshMap(true, 0.f);
    plat::Layer* layer = map->getMapLayer();

    // Six moves of 50 down and 10 sideways: the vertical parts add up to -300, the sideways parts
    // are dropped, and each move logs Step1 once.
    drag(Vec2(500, 600), Vec2(560, 300), 6);  // finger down: the top comes into view
    EXPECT_FLOAT_EQ(layer->getPositionY(), -300.f);
    EXPECT_EQ(layer->getPositionX(), 0.f) << "horizontal motion never moves it";
    EXPECT_FLOAT_EQ(s_tCurPos.y, -300.f);
    EXPECT_EQ(count(logTexts(), "Step1..."), 6);

    plat::Recorder::instance().clear();
    drag(Vec2(500, 700), Vec2(500, 100), 6);  // 100 a move: -400, -500, -600, -700 clamped, ...
    EXPECT_EQ(layer->getPositionY(), -600.f);
    // Each move starts from the clamped layer and not from the last stored value: -600 - 100 =
    // -700. Adding up the stored values would give -300 - 600 = -900.
    EXPECT_FLOAT_EQ(s_tCurPos.y, -700.f) << "the position before the clamp";
    EXPECT_GE(count(logTexts(), "Step2..."), 1);
    EXPECT_EQ(count(logTexts(), "Step3..."), 0);

    plat::Recorder::instance().clear();
    // Seven moves of 100 from -600: six reach 0 and the seventh would go to 100, so the layer
    // stays at 0 while s_tCurPos keeps the value above it.
    drag(Vec2(500, 50), Vec2(500, 750), 7);  // finger up: back to the bottom
    EXPECT_EQ(layer->getPositionY(), 0.f);
    EXPECT_GE(count(logTexts(), "Step3..."), 1);
    EXPECT_GT(s_tCurPos.y, 0.f);

    plat::Recorder::instance().clear();
    // Neither move changes y, yet both log Step3, so the lower end's clamp also covers a position
    // of exactly 0.
    drag(Vec2(500, 300), Vec2(520, 300), 2);  // at 0 already: still clamped and logged
    EXPECT_EQ(layer->getPositionY(), 0.f);
    EXPECT_EQ(count(logTexts(), "Step3..."), 2);
}

// The limit is 10 units on each axis separately, and 10 itself still counts. So (10, 10) is a tap
// although its length is about 14.1, while (3, 11) fails on one axis alone.
TEST_F(LevelScreenTest, TapThreshold) {
    const struct {
        float dx, dy;
        bool tap;
    } cases[] = {
        {0, 0, true},       {10, 10, true},      {-10, -10, true}, {10, -10, true}, {10.01f, 0, false},
        {0, -10.01f, false}, {-10.5f, 3, false}, {3, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("(%g, %g)", c.dx, c.dy));
        RunningPhase = 0;
        LevelScreen* map = freshMap(true, 0.f);
        const Vec2 start = onMap(map, Vec2(222, 231));
        // The finger goes down and lifts elsewhere with no move between, so the map does not
        // scroll and the offset reaches the tap test unchanged.
        input_.touchDownAt(start);
        TestClock::tick();
        input_.touchUpAt(start + Vec2(c.dx, c.dy));
        EXPECT_EQ(logged("whichItem=1"), c.tap);
        EXPECT_EQ(RunningPhase, c.tap ? 1 : 0);
        const Vec2 end = start + Vec2(c.dx, c.dy);
        // The point is logged without decimals, so the expected text is rounded in the same way.
        EXPECT_TRUE(logged(plat::formatString("Vec2(POSX*%.0f,POSY*%.0f)", end.x, end.y)))
            << "a tap and a touch that is none both log the point";
    }
}

TEST_F(LevelScreenTest, AScrollingDragEndsAsATapWhereTheFingerLifts) {
    // Vertical motion that the map followed does not count.
    RunningPhase = 0;
    // At -100 the finger goes down on map point (222, 231), since 131 + 100 = 231. The map follows
    // it up to 0, so it lifts over the same map point and the distance in the map is nil.
    LevelScreen* map = freshMap(true, -100.f);
    drag(Vec2(222, 131), Vec2(222, 231), 10);
    EXPECT_FLOAT_EQ(map->getMapLayer()->getPositionY(), 0.f);
    EXPECT_EQ(RunningPhase, 1) << "lifted over the bath house";

    RunningPhase = 0;
    map = freshMap(true, 0.f);
    // The map never follows sideways motion, so these 40 units remain as distance and exceed the
    // limit of 10.
    drag(Vec2(200, 231), Vec2(240, 231), 4);
    EXPECT_EQ(RunningPhase, 0) << "40 units sideways is no tap";
    EXPECT_TRUE(logged("Vec2(POSX*240,POSY*231)"));
}

TEST_F(LevelScreenTest, HousesAndPlatesOpenTheirActivity) {
    struct Case {
        const char* what;
        Vec2 at;  // map point
        int activity;
    };
    // Activities are numbered from 1 and the rows from 0, hence k - 1.
    std::vector<Case> cases;
    for (int k = 1; k <= 6; ++k) {
        const HouseRow& h = kHouseRows[static_cast<size_t>(k - 1)];
        cases.push_back({h.picture, h.at, k});
        // A plate is placed by the middle of its lower edge, so 55 units up moves the point from
        // the edge into the picture.
        cases.push_back({h.englishPlate, h.plateAt + Vec2(0, 55), k});
    }
    // These points lie on plates away from their houses, to show that a plate opens the activity
    // of its own house even where another might be expected; the last one must hit nothing.
    cases.push_back({"the DRESSUP plate beside the dress-up house", Vec2(420, 450), 3});
    cases.push_back({"the Makeup plate below the make-up house", Vec2(990, 300), 2});
    cases.push_back({"the bath plate right of the bath house", Vec2(450, 150), 1});
    cases.push_back({"snow between the houses", Vec2(700, 300), 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(activityTappedAt(c.at), c.activity);
    }
}

// The pack's plate words, house by house, in some of the offered languages.
const std::map<std::string, std::array<const char*, 6>> kPlateWords = {
    {"fr", {"Bain", "Maquillage", "Habillage", "Repas", "Vue de nuit", "Dodo"}},
    {"ru", {"Купание", "Макияж", "Переодевание", "Еда", "Ночной вид", "Сон"}},
    {"ar", {"الاستحمام", "المكياج", "ارتداء الملابس", "الطعام", "منظر ليلي", "النوم"}},
    {"zh", {"洗澡", "化妆", "换装", "美食", "夜景", "睡觉"}},
};

TEST_F(LevelScreenTest, PlatesByLanguage) {
    // The empty code stands for a device without a set language, which gets English.
    for (const char* device : {"", "fr", "ru", "ar", "zh"}) {
        SCOPED_TRACE(device);
        TearDown();
        SetUp();
        // Set before freshMap(), because that launches the game and the plates are built for the
        // language then in force.
        plat::Device::setLanguageCode(device);
        LevelScreen* map = freshMap(true, 0.f);
        const bool english = device[0] == '\0';
        for (int k = 1; k <= 6; ++k) {
            const HouseRow& h = kHouseRows[static_cast<size_t>(k - 1)];
            plat::Sprite* plate = map->getPlate(k);
            EXPECT_EQ(plate->getPosition(), h.plateAt);
            EXPECT_EQ(plate->getAnchorPoint(), Vec2(0.5f, 0.f));
            // English plates are pictures with the word painted in: they sway, lie one level
            // higher and have no label. The other languages share one blank plate that keeps still
            // and carries a label.
            if (english) {
                EXPECT_EQ(plate->getPictureName(), h.englishPlate);
                EXPECT_EQ(plate->getLocalZOrder(), 1);
                EXPECT_EQ(plate->getNumberOfRunningActions(), 1u) << "it sways";
                EXPECT_EQ(map->getPlateLabel(k), nullptr);
                continue;
            }
            EXPECT_EQ(plate->getPictureName(), "mult_patiyu.png");
            EXPECT_EQ(plate->getLocalZOrder(), 0);
            EXPECT_EQ(plate->getNumberOfRunningActions(), 0u) << "no sway";
            plat::Label* label = map->getPlateLabel(k);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getParent(), plate);
            EXPECT_EQ(label->getString(), kPlateWords.at(device)[static_cast<size_t>(k - 1)]) << h.textKey;
            EXPECT_EQ(label->getSystemFontName(), "Arial Rounded MT Bold");
            EXPECT_EQ(label->getDisplayedColor(), plat::Color3B::BLACK);
            const plat::Size w = plate->getContentSize();
            EXPECT_EQ(label->getPosition(), Vec2(w.width / 2 - 15, w.height / 2 + 32));
            EXPECT_LE(label->getSystemFontSize(), 45.f);
            // The word may take half the plate less 10, with 3 units of tolerance for the measured
            // width; a plate 300 wide would allow 140.
            EXPECT_LE(label->getContentSize().width, w.width / 2 - 10 + 3.0f) << "fitted to half the plate";
            // Shrunk only when the word is too wide at 45.
            const float at45 =
                plat::Label::createWithSystemFont(label->getString(), "Arial Rounded MT Bold", 45)->getContentSize().width;
            // The word is measured again at 45, which tells whether shrinking was needed: a word
            // that fits must keep 45, and one that does not must be smaller.
            if (at45 <= w.width / 2 - 10) EXPECT_EQ(label->getSystemFontSize(), 45.f);
            else EXPECT_LT(label->getSystemFontSize(), 45.f);
        }
    }
}

// In every language the popup offers but English the plates' words have all
// their glyphs (no missing-glyph box), fit half the plate as shaped, and ink
// their label.
TEST_F(LevelScreenTest, EveryOfferedLanguageDrawsItsPlateWords) {
    for (int id : kSelectableLanguageIds) {
        // English has painted plates and no labels, so there is nothing to shape.
        if (id == 13) continue;
        // The code table is indexed by language id, not by the button's place in the popup.
        const char* code = kLanguageCodes[static_cast<size_t>(id)];
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        plat::Device::setLanguageCode(code);
        LevelScreen* map = freshMap(true, 0.f);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            plat::Label* label = map->getPlateLabel(k);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString().find(" ["), std::string::npos) << "a real word, not the placeholder";
            // Shaped with the label's own font and final size, so the glyphs checked are those of
            // the text as it is shown.
            plat::ShapedText shaped =
                plat::SystemFont::shape(label->getString(), label->getSystemFontName(), label->getSystemFontSize());
            ASSERT_FALSE(shaped.glyphs.empty());
            // Glyph 0 is what a font gives for a character it lacks; the cluster in the message
            // tells which byte of the word it came from.
            for (const plat::ShapedGlyph& g : shaped.glyphs) EXPECT_NE(g.glyphId, 0u) << "byte " << g.cluster;
            EXPECT_LE(label->getContentSize().width, map->getPlate(k)->getContentSize().width / 2 - 10 + 3.0f);
            plat::Texture2D* text = label->getTexture();
            ASSERT_NE(text, nullptr);
            std::vector<uint8_t> px = text->copyStraightRGBA();
            long inked = 0;
            // Pixels are four bytes with alpha last, so the loop starts at 3 and steps by 4,
            // counting those more than half opaque. This catches a label that has a size but draws
            // nothing.
            for (size_t i = 3; i < px.size(); i += 4) inked += px[i] > 128;
            EXPECT_GT(inked, 40) << "inked";
        }
    }
}

TEST_F(LevelScreenTest, EveryArrivalStartsTheMusicAndAsksForAnAdvertisement) {
    // Both ways of arriving are run, as the slide-in must not delay or drop the music or the
    // advertisement.
    for (bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "return" : "first arrival");
        freshMap(returning, 0.f);
        plat::AudioEngine* audio = plat::AudioEngine::getInstance();
        EXPECT_EQ(audio->getMusicState().file, "LEVEL SCREEN.mp3");
        EXPECT_TRUE(audio->getMusicState().loop);
        TestClock::tickSeconds(1.05);
        EXPECT_EQ(count(audioFiles("effect"), ""), 1) << "the empty opening voice at 1.0 s";
        // At 1.05 s the advertisement must not have been asked for; 0.2 s later it must have been,
        // after showMore().
        EXPECT_EQ(hostCallCount("EngineActivity.showInterstitialAd()"), 0);
        TestClock::tickSeconds(0.2);
        EXPECT_EQ(hostCalls(),
                  (std::vector<std::string>{"AppActivity.showMore()", "EngineActivity.showInterstitialAd()"}));
    }
}

TEST_F(LevelScreenTest, BuildReportsAndLaysOut) {
    launchToMainScreen();
    // Cleared before the build, since this test is about what the build reports; freshMap() would
    // clear it afterwards.
    plat::Recorder::instance().clear();
    isFirstTime = true;
    plat::Director::getInstance()->replaceScene(LevelScreen::createScene());
    // Read before the next frame, so these calls must come from createScene() itself and in this
    // order.
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{"Analytics.sendScreen(Velmorin : LevelScreen)", "AppActivity.mainScreenFalse()",
                                        "AppActivity.hideMore()"}));
    TestClock::tick();
    LevelScreen* map = screen<LevelScreen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(levle_screen_particl->getParent(), map);
    // Among siblings at the same z order the later arrival is drawn on top.
    EXPECT_GT(levle_screen_particl->getOrderOfArrival(), map->getMapLayer()->getOrderOfArrival())
        << "bursts are drawn over the village";
    // As the first child, the background is drawn below the houses, plates and figures.
    EXPECT_EQ(map->getMapLayer()->getChildren().front(), map->getBackground());
    EXPECT_EQ(map->getBackground()->getAnchorPoint(), Vec2(0, 0));
    // 768 of window plus 600 of scrolling: a lower picture would leave a gap when the map stands
    // at -600.
    EXPECT_GE(map->getBackground()->getContentSize().height, 1368.f);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(map->getHouse(k)->getPosition(), kHouseRows[static_cast<size_t>(k - 1)].at);
        EXPECT_FLOAT_EQ(map->getHouse(k)->getScaleX(), 0.85f);
    }
    EXPECT_FLOAT_EQ(map->getCharacter()->getScaleX(), 0.3f);
    EXPECT_FLOAT_EQ(map->getCharacter()->getScaleY(), 0.4f);
    EXPECT_EQ(map->getCharacter()->getCurrent(1)->getAnimationName(), "Idle");
    EXPECT_FLOAT_EQ(map->getPenguin()->getScaleX(), 0.15f);
    EXPECT_EQ(map->getLanguageButton()->getParent(), map) << "the buttons do not scroll";
    EXPECT_EQ(map->getHomeButton()->getPosition(), Vec2(60, 713));
    EXPECT_EQ(map->getHomeButton()->getNumberOfRunningActions(), 1u) << "the idle pulse";
    EXPECT_TRUE(map->getTouchListener()->isSwallowTouches());
}

TEST_F(LevelScreenTest, PenguinLaughsOnceThenPassesTapsOn) {
    LevelScreen* map = freshMap(true, -400.f);
    const Vec2 onPenguin = onMap(map, Vec2(389, 735));
    // Makes sure that the point really lies on both the penguin and the food plate, without which
    // the second tap would prove nothing.
    ASSERT_TRUE(map->getPlate(4)->getBoundingBox().containsPoint(Vec2(389, 735))) << "it stands on the food plate";
    tap(onPenguin);
    EXPECT_EQ(map->getPenguin()->getCurrent(1)->getAnimationName(), "laugh_EB");
    // Idle is queued behind the laugh, so the penguin returns to it without further calls.
    EXPECT_EQ(map->getPenguin()->getCurrent(1)->getNext()->getAnimationName(), "Idle");
    EXPECT_EQ(map->getPenguin()->getNumberOfRunningActions(), 1u);
    // The map logs the point of each touch it handles, so the missing line shows that the penguin
    // kept this tap for itself.
    EXPECT_FALSE(logged(plat::formatString("Vec2(POSX*%.0f,POSY*%.0f)", onPenguin.x, onPenguin.y)));
    EXPECT_TRUE(audioFiles("effect").empty()) << "no sound";
    // Short enough for the laugh to be still running at the second tap.
    TestClock::tickSeconds(0.5);
    tap(onPenguin);
    EXPECT_EQ(RunningPhase, 4) << "while it laughs the tap reaches the food plate";
}

TEST_F(LevelScreenTest, HouseTapOpensItsActivityHalfASecondLater) {
    const char* scenes[] = {"BathView", "MakeupView", "DressUpView", "FoodView", "NightView", "SleepingView"};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(scenes[k - 1]);
        const Vec2 house = kHouseRows[static_cast<size_t>(k - 1)].at;
        const float mapY = mapYShowing(house);
        LevelScreen* map = freshMap(true, mapY);
        // Both flags are set to the opposite of what leaving must make them, and after the build,
        // which changes them too.
        isFirstTime = false;
        isMainScreen = true;
        const Vec2 finger = onMap(map, house);
        tap(finger);
        EXPECT_EQ(RunningPhase, k);
        // The position is stored at the tap, so that the map can come back where it was left.
        EXPECT_EQ(s_tCurPos, Vec2(0, mapY));
        // The listener and the input are both off during the half second, so a second tap cannot
        // choose another activity.
        EXPECT_FALSE(map->getTouchListener()->isEnabled());
        EXPECT_FALSE(inputOn());
        EXPECT_EQ(hostCallCount("AppActivity.hideMore()"), 1);
        TestClock::tickSeconds(0.15);
        // The burst is placed at the finger in the window, not at the map point, as its layer does
        // not scroll with the village.
        EXPECT_EQ(levle_screen_particl->getBurstPosition(), finger);
        EXPECT_EQ(count(audioFiles("effect"), "PARTICLE 1.mp3"), 1);
        TestClock::tickSeconds(0.3);
        EXPECT_FLOAT_EQ(map->getHouse(k)->getScaleX(), 1.0f) << "the pulse ends the squeeze";
        EXPECT_EQ(runningScreen(), "LevelScreen");
        // The tap's frame and 29 more reach t + 0.483 s: not yet.
        TestClock::tick(3);
        EXPECT_FALSE(inTransition()) << "0.483 s after the tap";
        // One more frame crosses 0.5 s, which pins the delay to the frame.
        TestClock::tick();
        ASSERT_TRUE(inTransition()) << "0.5 s after the tap";
        EXPECT_EQ(sceneChanges().back(), std::string("TransitionRoundFade->") + scenes[k - 1]);
        EXPECT_TRUE(isFirstTime);
        EXPECT_FALSE(isMainScreen);
        EXPECT_EQ(count(logTexts(), plat::formatString("whichItem=%d", k)), 1);
        // Runs the fade to its end; input must be back by then, or the activity could not be
        // played.
        ASSERT_TRUE(runUntilScreen(scenes[k - 1]));
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(hostCallCount(std::string("Analytics.sendScreen(Velmorin : ") + scenes[k - 1] + ")"), 1);
        // The activity's layer holds the menu and particle layers at z 100.
        plat::Node* activity = nullptr;
        // The running scene wraps the activity's layer, which is found by its class name.
        for (plat::Node* c : running()->getChildren())
            if (c->getClassName() == scenes[k - 1]) activity = c;
        ASSERT_NE(activity, nullptr);
        int menus = 0, particles = 0;
        for (plat::Node* c : activity->getChildren()) {
            // Each cast picks out one kind of child and the comparison adds 1 when it lies at 100,
            // so a total of 1 excludes both a missing layer and a doubled one.
            if (dynamic_cast<SettingPanel*>(c)) menus += c->getLocalZOrder() == 100;
            if (dynamic_cast<ParticleSetup*>(c)) particles += c->getLocalZOrder() == 100;
        }
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(particles, 1);
    }
}

TEST_F(LevelScreenTest, LanguageButtonOpensThePopupAndTheBackKeyClosesIt) {
    LevelScreen* map = freshMap(true, 0.f);
    // Set by hand so that the check below shows that opening the popup clears it.
    isMainScreen = true;
    // The back key used further down is registered 1.0 s after the arrival.
    TestClock::tickSeconds(1.05);
    plat::Recorder::instance().clear();
    tap(centreOf(map->getLanguageButton()));
    auto* popup = dynamic_cast<LanguageSelection*>(map->getChildByTag(LevelScreen::kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), LevelScreen::kPopupZOrder);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.8f);
    EXPECT_FALSE(isMainScreen);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    auto overlays = plat::Recorder::instance().eventsOf("overlay");
    // An ASSERT, because the lines below read the first entry.
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].get("op").asString(), "add");
    EXPECT_EQ(overlays[0].get("name").asString(), "LanguageSelection");
    EXPECT_EQ(overlays[0].get("parent").asString(), "LevelScreen");
    EXPECT_EQ(overlays[0].get("z").asInt(), LevelScreen::kPopupZOrder);
    EXPECT_EQ(overlays[0].get("tag").asInt(), LevelScreen::kPopupTag);

    // The panel takes the touches: the houses below do not answer.
    tap(onMap(map, Vec2(222, 231)));
    EXPECT_FALSE(logged("whichItem=1"));

    // Leaves just the calls and logs of the closing to be compared.
    plat::Recorder::instance().clear();
    back();
    EXPECT_EQ(map->getChildByTag(LevelScreen::kPopupTag), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_TRUE(logged("multi open"));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"AppActivity.showMore()"}));
    TestClock::tickSeconds(0.5);
    EXPECT_EQ(runningScreen(), "LevelScreen") << "the map stays";
    // The same tap that the panel held back must now reach the bath house, so nothing of the popup
    // is left in the way.
    tap(onMap(map, Vec2(222, 231)));
    EXPECT_TRUE(logged("whichItem=1"));
}

TEST_F(LevelScreenTest, TouchEndsAreIgnoredWhileThePopupFlagIsSet) {
    LevelScreen* map = freshMap(true, 0.f);
    // The flag is set without any popup on the screen, so it alone must keep the map from acting
    // on the lifted finger.
    isMultiLanguagePopupOpen = true;
    tap(onMap(map, Vec2(222, 231)));
    EXPECT_FALSE(logged("whichItem=1"));
    EXPECT_TRUE(logTexts().empty()) << "no log either";
}

TEST_F(LevelScreenTest, HomeButtonAndBackKeyGoToTheMainScreen) {
    LevelScreen* map = freshMap(true, -200.f);
    tap(centreOf(map->getHomeButton()));
    // Input goes off at the tap, so nothing else can be pressed during the 0.4 s before the fade.
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    EXPECT_EQ(hostCallCount("AppActivity.hideMore()"), 1);
    TestClock::tickSeconds(0.35);
    EXPECT_FALSE(inTransition());
    TestClock::tickSeconds(0.1);
    EXPECT_TRUE(inTransition()) << "the main screen fades in 0.4 s after the tap";
    EXPECT_EQ(sceneChanges().back(), "TransitionRoundFade->MainScreen");
    ASSERT_TRUE(runUntilScreen("MainScreen"));
    // Building the main screen clears the flag, so a map opened from there slides in again.
    EXPECT_FALSE(isFirstTime);

    // The back key, once it is registered (1.0 s), does the same at once.
    map = freshMap(true, 0.f);
    // Still in the map's first second, when the key must have no effect.
    back();
    EXPECT_FALSE(inTransition()) << "no back key in the first second";
    TestClock::tickSeconds(1.05);
    back();
    EXPECT_FALSE(inputOn());
    // A single frame is enough here: the back key starts the fade without the home button's 0.4 s
    // wait.
    TestClock::tick();
    EXPECT_TRUE(inTransition());
    ASSERT_TRUE(runUntilScreen("MainScreen"));

    // The main screen's build cleared isFirstTime: the next map slides in.
    EXPECT_FALSE(isFirstTime);
    // Built directly, since freshMap() would overwrite the flag whose effect is being checked;
    // -600 is where the slide-in starts.
    plat::Director::getInstance()->replaceScene(LevelScreen::createScene());
    TestClock::tick();
    EXPECT_EQ(screen<LevelScreen>()->getMapLayer()->getPositionY(), -600.f);
}

}  // namespace
}  // namespace hubtest
