// Step 27: its pictures and title, the buttons before and after they grow,
// overlapping buttons, and where each button leads.
#include "FoodCompletion.h"
#include "FoodTestSupport.h"
#include "LevelScreen.h"
#include "plat/storage/Array.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/String.h"
#include "plat/ui/Label.h"

namespace foodtest {
namespace {

// Checks step 27 by building it directly and reading the state it leaves. Each test gets its step
// from openStep(27), which sets Var_FoodView to 26 so that the build counts it up to 27, then
// ticks the test clock to a chosen moment and reads scales, sounds, scene changes or the counter.
// Title tests depend on two globals, towerPositions and LanguageID, which must be set before the
// step is built. Taps go through the layer's coordinates, so the spots match the positions checked
// on the buttons.
class FoodCompletionTest : public FoodTest {
protected:
    // "Level Completed" in every language as `text`, English as the key.
    void loadTitleTable(const std::string& text) {
        // The global owns one reference: the old table gives its up here, and the retain below
        // keeps the new one alive after this function returns.
        if (towerPositions) towerPositions->release();
        towerPositions = plat::Dictionary::create();
        towerPositions->retain();
        plat::Array* row = plat::Array::create();
        // Entry 13 holds the English text and the other 54 hold `text`, so a LanguageID of 19
        // finds `text`.
        for (int i = 0; i < 55; ++i) row->addObject(plat::String::create(i == 13 ? "Level Completed" : text));
        towerPositions->setObject(row, "Level Completed");
    }
};

TEST_F(FoodCompletionTest, PicturesTitleAndButtonsGrowInTurn) {
    FoodView* f = openStep(27);
    EXPECT_EQ(f->menuLayer, nullptr);
    ASSERT_NE(f->titleSprite, nullptr) << "English: the title picture";
    EXPECT_EQ(f->titleLabel, nullptr);
    EXPECT_EQ(f->titleSprite->getPictureName(), "Level-Completed.png");
    EXPECT_EQ(f->titleSprite->getPosition(), Vec2(512, 621));
    const struct {
        plat::Sprite* button;
        const char* picture;
        Vec2 at;
    } buttons[] = {{f->homeButton, "Setting_2.png", {512, 92}},
                   {f->replayButton, "replay.png", {360, 92}},
                   {f->nextButton, "Setting_6.png", {655, 92}}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->getPictureName(), b.picture);
        EXPECT_EQ(b.button->getPosition(), b.at);
        EXPECT_EQ(b.button->getScaleX(), 0.f);
        EXPECT_EQ(b.button->getLocalZOrder(), 0);
    }
    // Picture i waits 0.7 + 0.2 i s.
    TestClock::tickSeconds(0.95);
    // At 0.95 s picture 1 has started (0.7 + 0.2 = 0.9 s) and picture 2 has not (1.1 s), so this
    // moment separates the two.
    EXPECT_GT(f->completionPictures[1]->getScaleX(), 0.f);
    EXPECT_EQ(f->completionPictures[2]->getScaleX(), 0.f);
    EXPECT_EQ(f->titleSprite->getScaleX(), 0.f);
    EXPECT_EQ(f->homeButton->getScaleX(), 0.f);
    TestClock::tickSeconds(0.7);
    // Now at 1.65 s: picture 2 has had 0.55 s to grow. Picture 4 starts at 1.5 s, so it is checked
    // after a further 0.4 s.
    for (int i = 1; i <= 2; ++i) EXPECT_FLOAT_EQ(f->completionPictures[i]->getScaleX(), 1.f) << i;
    EXPECT_FLOAT_EQ(f->titleSprite->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(f->nextButton->getScaleX(), 1.f);
    TestClock::tickSeconds(0.4);
    for (int i = 3; i <= 4; ++i) EXPECT_FLOAT_EQ(f->completionPictures[i]->getScaleX(), 1.f) << i;
    // The phase-complete burst at 1.0 s.
    EXPECT_EQ(effects("PARTICLE.mp3"), 1);
}

TEST_F(FoodCompletionTest, OtherLanguagesGetTheTextFittedToSixHundred) {
    // openStep launches the game when nothing is running. Launching first keeps that from
    // happening after the language and table are set.
    launchToMainScreen();
    plat::Device::setLanguageCode("fr");
    const struct {
        std::string text;
        bool shrinks;
    } cases[] = {{"Fini", false},
                 {"Niveau termine avec beaucoup de bravoure et de patience, bravo a toi", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        loadTitleTable(c.text);
        LanguageID = 19;
        FoodView* f = openStep(27);
        ASSERT_EQ(f->titleSprite, nullptr);
        ASSERT_NE(f->titleLabel, nullptr);
        EXPECT_EQ(f->titleLabel->getString(), c.text);
        EXPECT_EQ(f->titleLabel->getPosition(), Vec2(512, 621));
        if (c.shrinks) {
            // The short text keeps size 40 exactly; the long one must give up font size until its
            // width is within 600.
            EXPECT_LT(f->titleLabel->getSystemFontSize(), 40.f);
            EXPECT_LE(f->titleLabel->getContentSize().width, 600.f);
        } else {
            EXPECT_EQ(f->titleLabel->getSystemFontSize(), 40.f);
        }
    }
}

TEST_F(FoodCompletionTest, ButtonsAnswerOnlyOnceTheyHaveGrown) {
    FoodView* f = openStep(27);
    TestClock::tickSeconds(0.6);
    tapLayer(Vec2(360, 92));  // replay's centre, while busy
    EXPECT_FALSE(inTransition());
    // Past the busy time, still at scale 0: its box is the single point at
    // its centre, and a button that has no size is not hit.
    f->background->stopAllActions();
    for (plat::Sprite* b : {f->replayButton, f->homeButton, f->nextButton}) {
        // A grow action left running would give the button a size again in the next frames, and
        // the tap would then find it.
        b->stopAllActions();
        b->setScale(0.f);
    }
    tapLayer(Vec2(360, 92));
    TestClock::tick();
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(effects("tap button.mp3"), 0);
    // Leaving through a button resets the counter, so 27 shows that no button acted.
    EXPECT_EQ(Var_FoodView, 27);
}

TEST_F(FoodCompletionTest, EachButtonLeadsOnWithTheCounterAtZero) {
    const struct {
        Vec2 at;
        const char* screen;
        int counter;
    } cases[] = {
        {{360, 92}, "FoodView", 1},    // replay: step 1 again
        {{512, 92}, "LevelScreen", 0},  // home
        {{655, 92}, "NightView", 0},    // next
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        FoodView* f = openStep(27);
        TestClock::tickSeconds(1.6);
        // Drops the sounds of the first 1.6 s, so the counts of 1 below belong to the tap.
        plat::Recorder::instance().clear();
        tapLayer(c.at);
        EXPECT_FALSE(inputOn());
        EXPECT_EQ(effects("tap button.mp3"), 1);
        EXPECT_EQ(stopAlls(), 1);
        // Read before any tick: replay has already built its new step inside the tap, taking the
        // counter from 0 to 1.
        EXPECT_EQ(Var_FoodView, c.counter) << "0 before leaving; a replay builds step 1";
        EXPECT_FALSE(f->isScheduled(schedule_selector(FoodView::Start_Vocal)));
        TestClock::tick();
        EXPECT_EQ(hubtest::sceneChanges().back(), std::string("TransitionRoundFade->") + c.screen);
        ASSERT_TRUE(runUntilScreen(c.screen));
        // The tap turned input off, and it is expected back once the transition has ended, so the
        // wait comes before the last check.
        TestClock::tickUntil([] { return !inTransition(); });
        EXPECT_EQ(Var_FoodView, c.counter);
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(FoodCompletionTest, OverlappingButtonsTakeReplayThenHome) {
    const struct {
        bool replayThere, homeThere, nextThere;
        const char* screen;
    } cases[] = {
        {true, true, true, "FoodView"},
        {false, true, true, "LevelScreen"},
        {true, false, true, "FoodView"},
        {false, false, true, "NightView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        FoodView* f = openStep(27);
        TestClock::tickSeconds(1.6);
        const Vec2 spot(200, 400);
        // Buttons not moved stay at y 92, far from the spot at y 400, so the tap can meet just the
        // ones the row names. In the second row home and next share the spot and home wins.
        if (c.replayThere) f->replayButton->setPosition(spot);
        if (c.homeThere) f->homeButton->setPosition(spot);
        if (c.nextThere) f->nextButton->setPosition(spot);
        tapLayer(spot);
        ASSERT_TRUE(runUntilScreen(c.screen));
    }
}

}  // namespace
}  // namespace foodtest
