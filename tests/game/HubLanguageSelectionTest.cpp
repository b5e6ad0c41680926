// The language popup: its build, a pick from either screen (stored, told to
// the host, a new main screen 0.1 s later), the close button, and a pick
// that the popup's removal follows within those 0.1 s.
#include "HubTestSupport.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "MultiLanguage.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventListener.h"
#include "plat/scene/Touch.h"
#include "plat/storage/Device.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

namespace hubtest {
namespace {

using plat::TestClock;
using plat::Vec2;

// Both openers clear the recorder as their last step, so host calls, sounds, logs and scene
// changes read by a test come from what it does with the open popup, not from the launch or the
// opening tap.
class LanguageSelectionTest : public HubTest {
protected:
    // A main screen past its input lock with the popup opened by its button.
    LanguageSelection* openOnMainScreen() {
        launchToMainScreen();
        // The button would not answer while the screen's input lock holds, so the clock passes it
        // before the tap.
        TestClock::tickSeconds(4.3);
        MainScreen* m = screen<MainScreen>();
        tap(centreOf(m->getLanguageButton()));
        TestClock::tickSeconds(0.45);
        plat::Recorder::instance().clear();
        // The cast gives null when no child has the tag or the child is of another class, so a
        // failed opening shows up as a null popup.
        return dynamic_cast<LanguageSelection*>(m->getChildByTag(MainScreen::kPopupTag));
    }
    // The level map (shown where it was left) with the popup opened by its button.
    LanguageSelection* openOnMap() {
        launchToMainScreen();
        // Despite its name, true means that the map has been shown before: it then appears at
        // s_tCurPos and does not slide in, which would keep it busy for seconds.
        isFirstTime = true;
        plat::Director::getInstance()->replaceScene(LevelScreen::createScene());
        TestClock::tick();
        // The map registers its back key 1.0 s after it appears, and the back key cases need it.
        TestClock::tickSeconds(1.1);
        LevelScreen* map = screen<LevelScreen>();
        tap(centreOf(map->getLanguageButton()));
        plat::Recorder::instance().clear();
        return dynamic_cast<LanguageSelection*>(map->getChildByTag(LevelScreen::kPopupTag));
    }
    void pressItem(plat::MenuItemImage* item) { tap(centreOf(item)); }

    // The main screen that a pick brings, 0.1 s later and without a transition.
    MainScreen* rebuiltMainScreen() {
        // The two steps bracket the 0.1 s delay: nothing may have changed after 0.05 s, and the
        // new screen must be there after 0.12 s.
        TestClock::tickSeconds(0.05);
        EXPECT_TRUE(sceneChanges().empty()) << "not before 0.1 s";
        TestClock::tickSeconds(0.07);
        EXPECT_EQ(runningScreen(), "MainScreen");
        EXPECT_FALSE(inTransition());
        const auto changes = sceneChanges();
        EXPECT_EQ(changes.size(), 1u);
        // A failed EXPECT does not end the function, and back() on an empty vector is undefined,
        // hence the guard.
        if (!changes.empty()) {
            // A scene brought by a transition is recorded with its name in front, as in
            // "TransitionRoundFade->MainScreen"; the bare name means a direct replacement.
            EXPECT_EQ(changes.back(), "MainScreen") << "replaced at once";
        }
        return screen<MainScreen>();
    }
};

// Opens the popup by hand instead of through openOnMainScreen(), which clears the recorder after
// the tap and would lose the host calls made while the popup is built.
TEST_F(LanguageSelectionTest, BuildOnTheMainScreen) {
    launchToMainScreen();
    TestClock::tickSeconds(4.3);
    MainScreen* m = screen<MainScreen>();
    plat::Recorder::instance().clear();
    // Switched off first, so that finding it on afterwards shows that opening the popup enabled
    // it.
    plat::Device::setAccelerometerEnabled(false);
    tap(centreOf(m->getLanguageButton()));
    auto* popup = dynamic_cast<LanguageSelection*>(m->getChildByTag(MainScreen::kPopupTag));
    ASSERT_NE(popup, nullptr);

    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{"AppActivity.hideMore()", "AppActivity.mainScreenFalse()",
                                        "AppActivity.hideMore()"}))
        << "the button's own hide, then the popup's";
    EXPECT_TRUE(logged("winSize.height====768.000000"));
    EXPECT_TRUE(plat::Device::isAccelerometerEnabled());
    int touch = 0, keys = 0, accel = 0;
    for (auto* l : plat::Director::getInstance()->getEventDispatcher()->getListenersForTarget(popup)) {
        // Each comparison adds 0 or 1, so the three sums count the popup's listeners by type;
        // exactly one of each is expected.
        touch += l->getType() == plat::EventListener::Type::TOUCH_ONE_BY_ONE;
        keys += l->getType() == plat::EventListener::Type::KEYBOARD;
        accel += l->getType() == plat::EventListener::Type::ACCELERATION;
    }
    EXPECT_EQ(touch, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(accel, 1);

    // The panel and its box.
    plat::MenuItemImage* panel = popup->getPanelItem();
    EXPECT_EQ(panel->getTag(), LanguageSelection::kPanelTag);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1.0f);
    // The position is read from the item's parent, because that is the node placed in the window;
    // the same holds for the close and language buttons below.
    EXPECT_EQ(panel->getParent()->getPosition(), Vec2(512, 384));
    plat::Sprite* box = nullptr;
    // The box is found by its picture name among the panel's children, so the test does not depend
    // on the order in which they were added.
    for (plat::Node* c : panel->getChildren())
        if (auto* s = dynamic_cast<plat::Sprite*>(c))
            if (s->getPictureName() == "PopUp_Box.png") box = s;
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(box->getScaleY(), 0.85f);
    EXPECT_EQ(box->getPosition(), Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));

    // Close and the eleven languages.
    plat::MenuItemImage* close = popup->getCloseItem();
    EXPECT_EQ(close->getTag(), LanguageSelection::kCloseTag);
    EXPECT_FLOAT_EQ(close->getScaleX(), 1.0f);
    EXPECT_EQ(close->getParent()->getPosition(), Vec2(880, 691));
    EXPECT_EQ(close->getParent()->getLocalZOrder(), 10);
    // The buttons' grid (this window's factors are 1).
    const std::vector<Vec2> kGrid = {Vec2(269, 594), Vec2(440, 594), Vec2(605, 594), Vec2(765, 594),
                                     Vec2(269, 393), Vec2(440, 393), Vec2(605, 393), Vec2(765, 393),
                                     Vec2(269, 201), Vec2(440, 201), Vec2(605, 201)};
    ASSERT_EQ(LanguageSelection::kLanguageButtons, 11);
    // The index ties everything together: it is the button's tag, the number in its picture's name
    // and its place in the grid, which fills rows of four from the top and leaves three in the
    // last.
    for (int i = 0; i < LanguageSelection::kLanguageButtons; ++i) {
        plat::MenuItemImage* item = popup->getLanguageItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), i);
        EXPECT_FLOAT_EQ(item->getScaleX(), 0.6f);
        auto* picture = dynamic_cast<plat::Sprite*>(item->getNormalImage());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPictureName(), plat::formatString("Language_%d.png", i));
        EXPECT_EQ(item->getParent()->getPosition(), kGrid[static_cast<size_t>(i)]);
    }

    // The panel takes the touches it covers; pressing it does nothing.
    plat::Recorder::instance().clear();
    // This point lies away from the buttons in the grid, so the touch can only meet the panel.
    tap(Vec2(60, 60));
    EXPECT_TRUE(m->getChildByTag(MainScreen::kPopupTag) != nullptr);
    EXPECT_TRUE(logTexts().empty()) << "the screen below heard nothing";
    EXPECT_TRUE(audioFiles("effect").empty());

    // Its own listener only records and logs the point; keys and readings do nothing.
    plat::Touch* t = plat::Touch::create(0, plat::Touch::convertToUI(Vec2(512, 384)));
    // The handlers are called directly because the panel takes touches made through the window.
    // The event is null, so they must not read it. The touch is created in UI coordinates and
    // getTouchPoint() must give the world point back.
    EXPECT_TRUE(popup->onTouchBegan(t, nullptr));
    popup->onTouchEnded(t, nullptr);
    EXPECT_EQ(popup->getTouchPoint(), Vec2(512, 384));
    EXPECT_TRUE(logged("POSX*512.00,POSY*384.00"));
    EXPECT_TRUE(input_.acceleration(0.1, 0.2, 0.9));
}

TEST_F(LanguageSelectionTest, PickingFrenchOnTheMapShowsTheMainScreenInFrench) {
    LanguageSelection* popup = openOnMap();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.8f);
    pressItem(popup->getLanguageItem(1));
    // The global changes at the pick itself, while the old screen is still shown; the rebuild 0.1
    // s later reads it.
    EXPECT_EQ(LanguageID, 19);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_TRUE(store()->getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 19);
    // Not dirty means that the pick has flushed both keys and left nothing waiting to be written.
    EXPECT_FALSE(store()->isDirty());
    EXPECT_EQ(count(hostCalls(), "AppActivity.call_multilang(19)"), 1) << "the host gets the text \"19\"";
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    MainScreen* m = rebuiltMainScreen();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getNumberedTitle()->getPictureName(), "MS_MultiTitle_19.png");
    // The title layer belongs to the English title; in other languages the single numbered picture
    // stands in its place.
    EXPECT_EQ(m->getTitleLayer(), nullptr);
    EXPECT_TRUE(m->getNumberedTitle()->isVisible());
}

TEST_F(LanguageSelectionTest, EveryButtonStoresItsLanguage) {
    for (int b = 0; b < LanguageSelection::kLanguageButtons; ++b) {
        SCOPED_TRACE(b);
        // Each round needs a new world, since the pick changes the store and the running screen.
        // The framework has already called SetUp and will call TearDown at the end, so tearing
        // down first keeps the pairs balanced.
        TearDown();
        SetUp();
        // Odd buttons start with language 26 stored and even ones with no earlier pick, so both a
        // first write and an overwrite are covered.
        if (b % 2) {  // an earlier pick is overwritten
            store()->setBoolForKey("IsLocalAppLanguage", true);
            store()->setIntegerForKey("MyMultiLanguageID", 26);
            store()->flush();
        }
        LanguageSelection* popup = openOnMainScreen();
        ASSERT_NE(popup, nullptr);
        pressItem(popup->getLanguageItem(b));
        // The table turns a button's index into a language id, and the two differ: button 1 is 19,
        // button 4 is 41 and button 10 is 13.
        const int id = kSelectableLanguageIds[static_cast<size_t>(b)];
        EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), id);
        EXPECT_EQ(count(hostCalls(), plat::formatString("AppActivity.call_multilang(%d)", id)), 1);
        MainScreen* m = rebuiltMainScreen();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(LanguageID, id);
        EXPECT_EQ(m->getNumberedTitle()->getPictureName(), plat::formatString("MS_MultiTitle_%d.png", id));
        EXPECT_EQ(m->getTitleLayer() != nullptr, id == 13) << "English shows its three pictures";
    }
}

TEST_F(LanguageSelectionTest, CloseOnEitherScreen) {
    struct Case {
        const char* screen;
        std::vector<std::string> hostCalls;
    };
    // Opening on the main screen told the host that it is no longer in front, so closing there
    // must take that back; on the map there is nothing to take back and showMore() is the one
    // call.
    for (const Case& c : {Case{"MainScreen", {"AppActivity.showMore()", "AppActivity.mainScreenTrue()"}},
                          Case{"LevelScreen", {"AppActivity.showMore()"}}}) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        const bool main = std::string(c.screen) == "MainScreen";
        LanguageSelection* popup = main ? openOnMainScreen() : openOnMap();
        ASSERT_NE(popup, nullptr);
        // Taken before the press, because closing removes the popup and it must not be asked for
        // its parent afterwards.
        plat::Node* opener = popup->getParent();
        pressItem(popup->getCloseItem());
        EXPECT_EQ(opener->getChildByTag(2000), nullptr);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(hostCalls(), c.hostCalls);
        EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
        auto overlays = plat::Recorder::instance().eventsOf("overlay");
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_EQ(overlays[0].get("op").asString(), "remove");
        EXPECT_EQ(overlays[0].get("parent").asString(), c.screen);
        // Well beyond the 0.1 s of a pick's rebuild, so a rebuild started by mistake would show
        // here.
        TestClock::tickSeconds(0.5);
        EXPECT_EQ(runningScreen(), c.screen) << "closing changes no screen";
        EXPECT_FALSE(store()->getBoolForKey("IsLocalAppLanguage"));
    }
}

// The rebuild must not depend on the popup still being there: it is removed during the 0.1 s wait,
// by its close button or by the back key, and the new screen must come all the same.
TEST_F(LanguageSelectionTest, APickFollowedByTheRemovalOfThePopupStillRebuilds) {
    struct Case {
        const char* what;
        bool onMap;
        bool byBackKey;
    };
    for (const Case& c : {Case{"close on the main screen", false, false}, Case{"back key on the main screen", false, true},
                          Case{"close on the map", true, false}, Case{"back key on the map", true, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // With a French device the first screen has no English title, so a title layer at the end
        // can only come from the pick.
        plat::Device::setLanguageCode("fr");
        LanguageSelection* popup = c.onMap ? openOnMap() : openOnMainScreen();
        ASSERT_NE(popup, nullptr);
        plat::MenuItemImage* close = popup->getCloseItem();
        pressItem(popup->getLanguageItem(10));  // English
        if (c.byBackKey)
            back();
        else
            pressItem(close);
        EXPECT_EQ(LanguageID, 13);
        MainScreen* m = rebuiltMainScreen();
        ASSERT_NE(m, nullptr) << "the pick is not lost";
        EXPECT_NE(m->getTitleLayer(), nullptr) << "the new screen is in English";
    }
}

TEST_F(LanguageSelectionTest, ATitleTapBetweenThePickAndTheRebuildRocksTheBuiltTitle) {
    plat::Device::setLanguageCode("fr");
    LanguageSelection* popup = openOnMainScreen();
    MainScreen* old = screen<MainScreen>();
    ASSERT_EQ(old->getTitleLayer(), nullptr);
    pressItem(popup->getLanguageItem(10));
    // The popup has to go first, as its panel would take the touch meant for the title.
    back();
    // The title may already have actions running, so the check compares with this count instead of
    // expecting one.
    const size_t before = old->getNumberedTitle()->getNumberOfRunningActions();
    // The touch is held down with no frame in between, so the added action is counted before the
    // clock can end another.
    input_.touchDownAt(worldOf(old, old->getNumberedTitle()->getPosition()));
    EXPECT_EQ(old->getNumberedTitle()->getNumberOfRunningActions(), before + 1)
        << "the French screen rocks its own title, though LanguageID is already 13";
    input_.touchUpAt(worldOf(old, old->getNumberedTitle()->getPosition()));
    MainScreen* m = rebuiltMainScreen();
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->getTitleLayer(), nullptr);
}

// The popup stays open and answers after the first pick. The second pick must replace the stored
// language and the two together must lead to a single scene change.
TEST_F(LanguageSelectionTest, TwoQuickPicksRebuildOnceInTheLatterLanguage) {
    LanguageSelection* popup = openOnMainScreen();
    pressItem(popup->getLanguageItem(3));
    pressItem(popup->getLanguageItem(4));
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 41);
    // Long enough for a rebuild from either pick, so a second one would appear in the list.
    TestClock::tickSeconds(0.5);
    EXPECT_EQ(sceneChanges(), (std::vector<std::string>{"MainScreen"}));
    EXPECT_EQ(screen<MainScreen>()->getNumberedTitle()->getPictureName(), "MS_MultiTitle_41.png");
}

}  // namespace
}  // namespace hubtest
