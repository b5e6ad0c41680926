// The menu layer of the activities: its two layouts, the home button (one
// way back to the map), the drop-down, the sound switches and the share.
#include "FoodView.h"
#include "HubTestSupport.h"
#include "LevelScreen.h"
#include "SettingPanel.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/scene/TransitionFade.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

namespace hubtest {
namespace {

using plat::TestClock;
using plat::Vec2;

// An item whose image is not a sprite gives an empty name, so the comparison in the test fails
// with a readable message instead of following a null pointer.
std::string pictureOf(plat::MenuItemImage* item) {
    auto* s = dynamic_cast<plat::Sprite*>(item->getNormalImage());
    return s ? s->getPictureName() : std::string();
}
// The picture shown while the item is held down. A sound switch has to change this one together
// with the normal picture, or the old state would flash up at the next press.
std::string selectedPictureOf(plat::MenuItemImage* item) {
    auto* s = dynamic_cast<plat::Sprite*>(item->getSelectedImage());
    return s ? s->getPictureName() : std::string();
}

// The panel has two layouts and the fixture has one way to reach each: openActivity() goes through
// the real map, and panelInMainScreenLayout() builds a host by hand. Both end by clearing the
// Recorder, which is what lets the tests read logTexts().front() as the result of their first tap.
class SettingPanelTest : public HubTest {
protected:
    // The map, then house `k`'s activity through a real house tap, settled.
    plat::Layer* openActivity(int k, float mapY = 0.f) {
        if (!running()) launchToMainScreen();
        // While this flag is false the map slides in. Setting it, together with the stored
        // position, puts the map at mapY from the start, so the house can be tapped right away.
        isFirstTime = true;
        s_tCurPos = Vec2(0, mapY);
        plat::Director::getInstance()->replaceScene(LevelScreen::createScene());
        TestClock::tick();
        // The map is set directly, without the transition that would switch input on at its end,
        // so the helper does it itself. Otherwise the house tap could be lost.
        plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        auto* map = screen<LevelScreen>();
        // Houses are numbered from 1 and the table from 0, so house 4 uses row 3. The row is in
        // map coordinates, and worldOf() takes account of how far the map has been moved.
        tap(worldOf(map->getMapLayer(), kHouseRows[static_cast<size_t>(k - 1)].at));
        // Gives the tap time to start the transition. Without this wait the loop below would see
        // no transition yet and end at once, with the map still showing.
        TestClock::tickSeconds(0.6);
        TestClock::tickUntil([] { return !inTransition(); });
        TestClock::tickSeconds(1.1);  // the back key is registered
        plat::Recorder::instance().clear();
        return screen<plat::Layer>();
    }

    // A plain activity layer of its own with the menu layer built in the
    // main-screen layout (isMainScreen set), as no activity builds it.
    SettingPanel* panelInMainScreenLayout() {
        launchToMainScreen();
        // Must be set before SettingPanel::create(), because the panel chooses its layout while it
        // is being built.
        isMainScreen = true;
        plat::Scene* scene = plat::Scene::create();
        plat::Layer* activity = plat::Layer::create();
        activity->setClassName("PanelHost");
        scene->addChild(activity);
        SettingPanel* panel = SettingPanel::create();
        activity->addChild(panel, 100);
        plat::Director::getInstance()->replaceScene(scene);
        TestClock::tick();
        plat::Recorder::instance().clear();
        return panel;
    }

    // Item positions are relative to their parent, so the conversion goes through that parent.
    // This picks up the panel's own place and the squeeze of the activity.
    static Vec2 spotOf(SettingPanel* panel, int index) {
        plat::MenuItemImage* item = panel->getItem(index);
        return worldOf(item->getParent(), item->getPosition());
    }
};

TEST_F(SettingPanelTest, ActivityLayoutShowsOnlyHome) {
    plat::Layer* activity = openActivity(1);
    ASSERT_NE(activity, nullptr);
    SettingPanel* panel = childOfType<SettingPanel>(activity);
    const char* pictures[] = {"Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_5.png"};
    for (int i = 0; i < 5; ++i) {
        plat::MenuItemImage* item = panel->getItem(i);
        // Tags count down from the gear: item 0 has 8989, home as item 1 has 8988 and share as
        // item 4 has 8985. The "Tag" lines in the log use these numbers.
        EXPECT_EQ(item->getTag(), 8989 - i);
        EXPECT_EQ(pictureOf(item), pictures[i]);
        EXPECT_EQ(selectedPictureOf(item), pictures[i]);
        EXPECT_FLOAT_EQ(item->getPositionX(), 60.720078f - 110);
        EXPECT_FLOAT_EQ(item->getPositionY(), 700.334412f);
        // All five items sit on the same spot and differ in scale alone. At scale 0 an item has no
        // area to hit, so home gets the tap even though the gear lies above it.
        const float scale = i == 1 ? 1.2f : 0.0f;
        EXPECT_FLOAT_EQ(item->getScaleX(), scale) << i;
        EXPECT_FLOAT_EQ(item->getScaleY(), scale) << i;
    }
    // The gear, added last, lies on top; the activity's squeeze brings the spot inside.
    EXPECT_EQ(panel->getMenu()->getChildren().back(), panel->getItem(0));
    const Vec2 spot = spotOf(panel, 1);
    EXPECT_GT(spot.x, 0.f);
    // The item's own x is 60.72 - 110 = -49.28, left of the screen. Squeezed towards the middle it
    // becomes 512 - 561.28 * 0.8 = 62.98, which a finger can reach.
    EXPECT_NEAR(spot.x, 512 + (60.720078f - 110 - 512) * 0.8f, 0.01f);

    // Where all five sit, only home answers; the drop-down never opens.
    tap(spot);
    EXPECT_EQ(logTexts().front(), "Tag 8988");
    EXPECT_FALSE(panel->isDropDownOpen());
    EXPECT_FALSE(panel->getMenu()->isEnabled());
    TestClock::tickSeconds(0.32);
    EXPECT_FLOAT_EQ(panel->getItem(1)->getScaleX(), 1.2f) << "the press pulse ends at 1.2 wide-screen";
}

TEST_F(SettingPanelTest, HomeTakesTheRoundTripBackToWhereTheMapWas) {
    plat::Layer* food = openActivity(4, -300.f);
    ASSERT_EQ(runningScreen(), "FoodView");
    EXPECT_EQ(Var_FoodView, 1);
    SettingPanel* panel = childOfType<SettingPanel>(food);
    tap(spotOf(panel, 1));
    TestClock::tickSeconds(0.1);
    tap(spotOf(panel, 1));  // a second tap inside the 0.3 s: the menu is disabled
    EXPECT_EQ(count(logTexts(), "Tag 8988"), 1);
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    // 0.1 + 0.15 = 0.25 s is still before the change, and the next 0.05 s completes the 0.3 s. The
    // delay runs from the first tap, and the second one does not restart it.
    TestClock::tickSeconds(0.15);
    EXPECT_FALSE(inTransition());
    TestClock::tickSeconds(0.05);
    EXPECT_TRUE(inTransition()) << "Navigation 0.3 s after the press";
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(count(audioFiles("stopAll"), ""), 1);
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    // Keeps running after the arrival, so that a second navigation started late would still be
    // recorded and counted.
    TestClock::tickSeconds(1.5);
    int maps = 0;
    for (const std::string& s : sceneChanges()) maps += s == "TransitionRoundFade->LevelScreen";
    EXPECT_EQ(maps, 1) << "one navigation for a double tap";
    EXPECT_EQ(screen<LevelScreen>()->getMapLayer()->getPositionY(), -300.f) << "the map comes back where it was";
}

TEST_F(SettingPanelTest, HomeThenAnotherWayOutChangesTheSceneOnce) {
    // Home, then the activity's back key before Navigation runs.
    plat::Layer* food = openActivity(4);
    tap(spotOf(childOfType<SettingPanel>(food), 1));
    // Leaves 0.2 s until the home press takes effect, so the back key starts its own way out
    // first. When the delayed navigation comes due, it has to notice that the activity is already
    // leaving.
    TestClock::tickSeconds(0.1);
    back();
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    TestClock::tickSeconds(2.0);
    int maps = 0;
    for (const std::string& s : sceneChanges()) maps += s == "TransitionRoundFade->LevelScreen";
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_EQ(runningScreen(), "LevelScreen");

    // Home just before a food step hands over to the next step.
    food = openActivity(4);
    ASSERT_EQ(Var_FoodView, 1);
    tap(spotOf(childOfType<SettingPanel>(food), 1));
    TestClock::tickSeconds(0.1);
    // createScene() runs before the fade even starts, so the counter is at 2 while the old step is
    // still on screen with its home press pending. That press comes due 0.2 s into the 0.9 s fade
    // and must change nothing.
    plat::Director::getInstance()->replaceScene(plat::TransitionFade::create(0.9f, FoodView::createScene()));
    EXPECT_EQ(Var_FoodView, 2) << "the next step is built at once";
    TestClock::tickSeconds(2.0);
    EXPECT_EQ(runningScreen(), "FoodView");
    EXPECT_EQ(Var_FoodView, 2) << "the late home press neither resets the step nor leaves it";
    for (const std::string& s : sceneChanges()) EXPECT_NE(s, "TransitionRoundFade->LevelScreen");
}

TEST_F(SettingPanelTest, WhileTheAlbumIsOpenItemsOnlyLogTheirTag) {
    plat::Layer* activity = openActivity(3);
    // The flag is set directly, with no album on screen, so the test shows that the panel goes by
    // the flag alone.
    isAlbumViewOpen = true;
    SettingPanel* panel = childOfType<SettingPanel>(activity);
    tap(spotOf(panel, 1));
    EXPECT_EQ(logTexts().front(), "Tag 8988");
    EXPECT_EQ(panel->getItem(1)->getNumberOfRunningActions(), 0u) << "no pulse";
    EXPECT_TRUE(audioFiles("effect").empty()) << "no sound";
    EXPECT_TRUE(panel->getMenu()->isEnabled());
    // Much longer than the 0.3 s after which a home press would navigate, so a delayed change
    // would be seen.
    TestClock::tickSeconds(1.0);
    EXPECT_EQ(runningScreen(), "DressUpView") << "no navigation";
    EXPECT_FALSE(inTransition());
}

TEST_F(SettingPanelTest, TouchesAreRecordedAndPassedOn) {
    plat::Layer* activity = openActivity(2);
    tap(Vec2(512, 200));
    // In the panel's own space (activities place their menu layer where they like).
    SettingPanel* panel = childOfType<SettingPanel>(activity);
    const Vec2 local = panel->convertToNodeSpace(Vec2(512, 200));
    EXPECT_EQ(panel->getTouchPoint(), local);
    // The log rounds to whole units: a point at (123.4, 56.7) would appear as
    // "Vec2(POSX*123,POSY*57)".
    EXPECT_TRUE(logged(plat::formatString("Vec2(POSX*%.0f,POSY*%.0f)", local.x, local.y)));
}

TEST_F(SettingPanelTest, DropDownInTheMainScreenLayout) {
    SettingPanel* panel = panelInMainScreenLayout();
    // The reverse of the activity layout: the gear and the three drop-down items have full size
    // and home has none.
    for (int i : {0, 2, 3, 4}) EXPECT_FLOAT_EQ(panel->getItem(i)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(panel->getItem(1)->getScaleX(), 0.0f) << "no home on the main screen";
    plat::MenuItemImage* gear = panel->getItem(0);
    const float h = gear->getContentSize().height;
    const Vec2 gearAt = gear->getPosition();

    tap(spotOf(panel, 0));
    EXPECT_TRUE(panel->isDropDownOpen());
    EXPECT_EQ(logTexts().front(), "Tag 8989");
    for (int i : {2, 3, 4}) EXPECT_FALSE(panel->getItem(i)->isEnabled()) << "disabled while sliding";
    TestClock::tickSeconds(0.55);
    for (int i : {2, 3, 4}) {
        EXPECT_FLOAT_EQ(panel->getItem(i)->getPositionX(), gearAt.x);
        // Home takes no row, hence i - 1: music hangs one gear height below the gear, sound two
        // and share three.
        EXPECT_FLOAT_EQ(panel->getItem(i)->getPositionY(), gearAt.y - (i - 1) * h) << "one gear height apart";
        EXPECT_TRUE(panel->getItem(i)->isEnabled());
    }
    EXPECT_TRUE(panel->getItem(1)->isEnabled());

    // Music and sound from the drop-down; nothing is stored.
    plat::AudioEngine* audio = plat::AudioEngine::getInstance();
    tap(spotOf(panel, 2));
    EXPECT_FALSE(isPlayBackground);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(pictureOf(panel->getItem(2)), "Setting_33.png");
    EXPECT_EQ(selectedPictureOf(panel->getItem(2)), "Setting_33.png");
    // A press leaves the menu disabled during its 0.3 s pulse, so a tap that followed sooner would
    // be lost.
    TestClock::tickSeconds(0.35);
    tap(spotOf(panel, 3));
    EXPECT_FALSE(isPlayVocal);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(pictureOf(panel->getItem(3)), "Setting_44.png");
    TestClock::tickSeconds(0.35);
    tap(spotOf(panel, 2));
    EXPECT_TRUE(isPlayBackground);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(pictureOf(panel->getItem(2)), "Setting_3.png");
    EXPECT_FALSE(isPlayVocal) << "the two switches are independent";
    // The switches live in the global flags and the audio volumes. No key is written to the store
    // by either of them.
    EXPECT_TRUE(plat::Recorder::instance().eventsOf("store", "op", plat::Value("set")).empty());
    TestClock::tickSeconds(0.35);

    // Closing slides them back; they stay disabled.
    tap(worldOf(gear->getParent(), gearAt));
    EXPECT_FALSE(panel->isDropDownOpen());
    TestClock::tickSeconds(0.6);
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(panel->getItem(i)->getPosition(), gearAt);
        EXPECT_FALSE(panel->getItem(i)->isEnabled());
    }
}

TEST_F(SettingPanelTest, ShareDrawsTheActivityWithoutTheMenu) {
    SettingPanel* panel = panelInMainScreenLayout();
    plat::Node* activity = panel->getParent();
    // The bare host layer has nothing to draw, so without a background the comparison would be
    // between two empty pictures.
    createSprite(activity, "MS_bg.png", Vec2(512, 384), 0);
    store()->setFloatForKey("Scale_Ratio", 0.9f);
    store()->flush();
    running()->setScaleY(0.9f);
    // Share is reachable only with the drop-down open. Its slide must be over before the reference
    // picture is taken and the spot of the item is read.
    tap(spotOf(panel, 0));
    TestClock::tickSeconds(0.6);
    plat::Recorder::instance().clear();

    panel->getMenu()->setVisible(false);
    running()->setScaleY(1.0f);
    // The reference comes from the activity node with the menu hidden and the scene at full
    // height. No clock tick lies between it and the share, so both show the same frame.
    plat::Image* expected =
        plat::Renderer::getInstance()->renderFrameToImage(activity, 1024, 768, plat::Size(1024, 768));
    running()->setScaleY(0.9f);
    panel->getMenu()->setVisible(true);

    // Read once the squeeze is back at 0.9, because the scale of the scene changes where the item
    // lies in the world.
    const Vec2 share = spotOf(panel, 4);
    input_.touchDownAt(share);
    input_.touchUpAt(share);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
    EXPECT_TRUE(panel->getMenu()->isVisible());
    EXPECT_FALSE(panel->getMenu()->isEnabled());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"}));

    plat::Image* saved =
        plat::Image::createWithImageFile(plat::FileUtils::getInstance()->getWritablePath() + "Image_Save.png");
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(saved->getWidth(), 1024);
    EXPECT_EQ(saved->getHeight(), 768);
    size_t different = 0;
    // Steps over whole pixels of four bytes and compares the first three, leaving out the fourth.
    for (size_t i = 0; i < saved->getDataLen(); i += 4)
        for (size_t k = 0; k < 3; ++k) different += saved->getData()[i + k] != expected->getData()[i + k];
    EXPECT_EQ(different, 0u) << "the activity at full height, the menu hidden";
    expected->release();

    // 1.9 s is still inside the pause and 1.9 + 0.15 = 2.05 s is past it.
    TestClock::tickSeconds(1.9);
    EXPECT_FALSE(panel->getMenu()->isEnabled());
    TestClock::tickSeconds(0.15);
    EXPECT_TRUE(panel->getMenu()->isEnabled()) << "the menu reacts again 2.0 s after the share";
    EXPECT_EQ(hostCalls().back(), "AppActivity.showMore()");
}

TEST_F(SettingPanelTest, SwitchedOffSoundsShowAtTheBuild) {
    launchToMainScreen();
    isPlayBackground = false;
    // The panel is never added to a scene, so the pictures and volumes checked here come from
    // create() alone, without a frame or a tap.
    SettingPanel* panel = SettingPanel::create();
    EXPECT_EQ(pictureOf(panel->getItem(2)), "Setting_33.png");
    EXPECT_EQ(pictureOf(panel->getItem(3)), "Setting_4.png");
    EXPECT_EQ(plat::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(plat::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    // The music flag stays off from before. Only a newly created panel picks up the change, so the
    // test builds a second one.
    isPlayVocal = false;
    panel = SettingPanel::create();
    EXPECT_EQ(pictureOf(panel->getItem(3)), "Setting_44.png");
    EXPECT_EQ(plat::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
}

TEST_F(SettingPanelTest, ActivityBackKeyReturnsToTheMap) {
    const char* scenes[] = {"BathView", "MakeupView", "DressUpView", "FoodView", "NightView", "SleepingView"};
    // Dress-up answers the back key only after its 6.5 s entry lock.
    const float settle[] = {0.f, 0.f, 5.0f, 0.f, 0.f, 0.f};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(scenes[k - 1]);
        // A new setup per activity, so the step counter, the map position and the input state of
        // one round cannot leak into the next.
        TearDown();
        SetUp();
        openActivity(k, -100.f);
        ASSERT_EQ(runningScreen(), scenes[k - 1]);
        TestClock::tickSeconds(settle[k - 1]);
        back();
        EXPECT_FALSE(inputOn());
        ASSERT_TRUE(runUntilScreen("LevelScreen"));
        // Holds for all six activities, not just the food one, which is the one that raises the
        // counter.
        EXPECT_EQ(Var_FoodView, 0);
        EXPECT_EQ(screen<LevelScreen>()->getMapLayer()->getPositionY(), -100.f);
    }
}

}  // namespace
}  // namespace hubtest
