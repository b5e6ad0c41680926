// The dress-up scene as a whole: the build, the entry lock, paging through
// the arrows and tabs, the second visit's restore, the done press before any
// item, the completion, next, home and share with their double-press guards,
// the voices and the back key.

#include "DressUpTestSupport.h"
#include "GameGlobals.h"
#include "SettingPanel.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace plat;
using dressuptest::DressUpTest;
using gametest::running;
using hubtest::centreOf;

namespace {

// The fixture adds two readers of thumbnail and node positions to the shared one. Most tests enter
// the scene, get past the entry lock, clear the recorder, press nodes by their centres and then
// read the result from the scene graph, the globals and the recorded events. The clear has to come
// after the entry, because the opening voice and the scene change into the dress-up are recorded
// as well.
class DressUpSceneTest : public DressUpTest {
protected:
    // The items of category c on places 1..5 (0: none there).
    std::vector<int> itemsOnPlaces(int c) const {
        // The result has one entry for each place, in the pager's order. All ten thumbnails are
        // compared by exact position, so one that is parked or on the other page matches nothing
        // and leaves the 0.
        std::vector<int> out;
        for (const Vec2& place : view_->getPager().definition().places) {
            int found = 0;
            for (int j = 1; j <= 10; ++j)
                if (view_->getThumbnail(c, j)->getPosition() == place) found = j;
            out.push_back(found);
        }
        return out;
    }
    // Parking moves a node far outside the screen and leaves its visible flag alone, so the
    // position is what has to be checked.
    bool parked(const Node* node) const { return node->getPosition() == Vec2(100000, 100000); }
};

TEST_F(DressUpSceneTest, BuildShowsTheCapsPageAndPlaysTheOpeningVoiceAtOneSecond) {
    enterDressUp();
    EXPECT_EQ(whichLevel, 2);
    EXPECT_EQ(view_->getCategory(), 1);
    EXPECT_EQ(itemsOnPlaces(1), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int c = 2; c <= 5; ++c) EXPECT_TRUE(parked(view_->getThumbnail(c, 1)));
    for (int c = 1; c <= 5; ++c) {
        // Thumbnail 1 stands for the default, so on entry it is the dimmed and chosen one in each
        // category.
        EXPECT_EQ(view_->getThumbnail(c, 1)->getOpacity(), 150);
        EXPECT_EQ(view_->getChosenThumbnail(c), 1);
    }
    EXPECT_EQ(view_->getTab(1)->getPictureName(), "select_effect_1.png");
    EXPECT_EQ(view_->getTab(2)->getPictureName(), "main_panel_2.png");
    EXPECT_EQ(view_->getUpArrow()->getOpacity(), 150);
    // Share and home exist from the build but are scaled to nothing; the done press brings them up
    // to 1.2.
    EXPECT_EQ(view_->getShareButton()->getScaleX(), 0.0f);
    EXPECT_EQ(view_->getHomeButton()->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(view_->getScaleX(), 0.8f);
    EXPECT_EQ(view_->getCameraItem()->getTag(), DressUpView::kCameraTag);
    EXPECT_EQ(view_->getCameraMenu()->getLocalZOrder(), 5000);
    // Every item slot off, the defaults on; the idle queue running.
    EXPECT_EQ(shown(), (std::set<std::string>{"Default_Cap_Red_Part", "Default_Cap_White_Part_1",
                                              "Default_Cap_White_Part_2", "Default_L_Slive", "Default_R_Slive",
                                              "Defaul_Pent", "Default_Shirt", "Default_Shoes", "Default_R_Glove",
                                              "Default_L_Glove"}));
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Idle");
    for (int top = 1; top <= 9; ++top) EXPECT_TRUE(hubtest::logged(std::to_string(top)));
    // The fade has used up 1.0 s since the build, so 0.2 s more goes past the moment the voice
    // starts.
    TestClock::tickSeconds(0.2);
    EXPECT_EQ(effects("It's time for Christmas,Dress me up to your best.mp3"), 1);
}

// Input off for 6.0 s from the build (the transition turns it on at its end,
// so only the 6.5 s entry delay keeps the scene closed), and nothing answers
// before 6.5 s.
TEST_F(DressUpSceneTest, EntryLockIgnoresTouchesUntilSixAndAHalfSeconds) {
    enterDressUp();
    TestClock::tickSeconds(5.3);  // the fade's 1.0 s and 5.3 s: 0.2 s before the lock ends
    // The opening voice has played by now; without the clear it would be counted in allEffects
    // below.
    Recorder::instance().clear();
    tapNode(view_->getTab(3));
    EXPECT_EQ(view_->getCategory(), 1);
    // The tab press was ignored, so this aims at cap thumbnail 3. Had it been answered,
    // Dress_Up_cap would be 2.
    tapThumbnail(3);
    EXPECT_EQ(Dress_Up_cap, 0);
    EXPECT_EQ(allEffects(), 0);
    tickUntilIdle();
    tapNode(view_->getTab(3));
    EXPECT_EQ(view_->getCategory(), 3);
}

TEST_F(DressUpSceneTest, ArrowsPageAndATabPressGoesBackToTheFirstPage) {
    enterAndWait();
    selectTab(3);
    tapNode(view_->getDownArrow());
    // The page has changed before the busy time is over; the wait further down is only for the
    // next press.
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(view_->getDownArrow()->getOpacity(), 150);
    EXPECT_EQ(view_->getUpArrow()->getOpacity(), 255);
    EXPECT_TRUE(view_->isBusy());
    tickUntilIdle();
    // The dimmed arrow does nothing.
    Recorder::instance().clear();
    // The scene is idle here, so it is the dimmed arrow that refuses the press and not the busy
    // time.
    tapNode(view_->getDownArrow());
    EXPECT_FALSE(view_->isBusy());
    EXPECT_EQ(effects("other button.mp3"), 0);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{6, 7, 8, 9, 10}));
    // A thumbnail of page two is tapped where item 1 was.
    tapNode(view_->getThumbnail(3, 10));
    // Outfits store the thumbnail number less one: thumbnail 10 gives 9, which shows as slot
    // 9_Dress once the 0.2 s switch delay is over.
    EXPECT_EQ(Dress_Up_Dress, 9);
    TestClock::tickSeconds(0.3);
    EXPECT_TRUE(isShown("9_Dress"));
    EXPECT_FALSE(isShown("Defaul_Pent"));
    // Up, then the same tab again: first page.
    tapNode(view_->getUpArrow());
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{1, 2, 3, 4, 5}));
    tickUntilIdle();
    tapNode(view_->getDownArrow());
    tickUntilIdle();
    // Tab 3 is already selected, yet pressing it still takes the pager from items 6 to 10 back to
    // 1 to 5.
    selectTab(3);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(view_->getUpArrow()->getOpacity(), 150);
    EXPECT_EQ(view_->getDownArrow()->getOpacity(), 255);
}

// A second visit in the run: the stored items show, their thumbnails grey,
// and thumbnail 1 counts as chosen.
TEST_F(DressUpSceneTest, SecondVisitRestoresAndKeepsThumbnailOneChosen) {
    // Launching here lets the globals be set between the launch and the scene's build, which
    // restores from them. enterDressUp then finds a running screen and does not launch again.
    launchToMainScreen();
    Recorder::instance().clear();
    Dress_Up_Shose = 3;
    Dress_Up_Dress = 2;
    Dress_up_glass = 1;
    enterAndWait();
    EXPECT_TRUE(isShown("3_Shoes"));
    EXPECT_FALSE(isShown("Default_Shoes"));
    EXPECT_TRUE(isShown("2_Back_Cloth"));
    EXPECT_TRUE(isShown("2_Shirt"));
    EXPECT_TRUE(isShown("Goggles_1"));
    // Shoes and outfits are stored as thumbnail less one, so shoes 3 is thumbnail 4 and outfit 2
    // is thumbnail 3. Glasses are stored as the thumbnail number itself, so 1 is thumbnail 1.
    EXPECT_TRUE(isGrey(4, 4));
    EXPECT_TRUE(isGrey(3, 3));
    EXPECT_TRUE(isGrey(2, 1));
    EXPECT_EQ(view_->getThumbnail(4, 1)->getOpacity(), 150);
    // Restored items do not count as applied; only a pick made during this visit does.
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(view_->isApplied(c));
    // The restore plays nothing of its own.
    for (const char* sound : {"Happy.mp3", "happy.mp3", "laugh.mp3", "PARTICLE 1.mp3", "main panel tap.mp3"})
        EXPECT_EQ(effects(sound), 0) << sound;
    for (int r = 0; r < 8; ++r) EXPECT_EQ(effects(DressUpOutfit::praiseVoice(r)), 0);

    selectTab(4);
    Recorder::instance().clear();
    // Thumbnail 1 is the chosen one although shoes 3 are worn, so this tap takes the "same again"
    // path: it logs its line and stores 0, but flies nothing and leaves the slots as they are.
    tapThumbnail(1);
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(Dress_Up_Shose, 0);
    EXPECT_TRUE(isShown("3_Shoes"));
    EXPECT_TRUE(hubtest::logged("change_no_shose"));
    EXPECT_EQ(allEffects(), 0);
    EXPECT_FALSE(view_->isApplied(4));

    // Thumbnail 4 is grey but not the chosen one, so it is handled as another item, with flight,
    // reaction and the applied mark, even though its slot already shows.
    tapThumbnail(4);
    EXPECT_EQ(flyingPictures(), std::vector<std::string>{"used_shoes-3.png"});
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(Dress_Up_Shose, 3);
    EXPECT_TRUE(isShown("3_Shoes"));
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Dress_Up_Shoes");
    EXPECT_TRUE(view_->isApplied(4));
}

TEST_F(DressUpSceneTest, DoneBeforeAnyItemEndsTheDressingWithoutCompletion) {
    enterAndWait();
    // The spots are taken before the done press, because afterwards the nodes are parked and
    // centreOf would no longer give the places where they stood.
    std::vector<Vec2> panelSpots = {centreOf(view_->getThumbnail(1, 3)), centreOf(view_->getDownArrow())};
    for (int i = 1; i <= 5; ++i) panelSpots.push_back(centreOf(view_->getTab(i)));
    Recorder::instance().clear();
    tapNode(view_->getDoneButton());
    EXPECT_TRUE(parked(view_->getPanelLayer()));
    EXPECT_TRUE(parked(view_->getCameraItem()));
    EXPECT_TRUE(parked(view_->getNextButton()));
    EXPECT_TRUE(parked(view_->getDoneButton()));
    EXPECT_FALSE(view_->getMenuLayer()->isVisible());
    EXPECT_EQ(view_->getDoneButton()->getOpacity(), 245);
    EXPECT_FLOAT_EQ(view_->getHomeButton()->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(view_->getShareButton()->getScaleX(), 1.2f);
    // The sums give (36, 699) for share and (-65, 699) for home.
    EXPECT_EQ(view_->getShareButton()->getPosition(), Vec2(131 - 110 + 15, 719 - 20));
    EXPECT_EQ(view_->getHomeButton()->getPosition(), Vec2(45 - 110, 719 - 20));
    EXPECT_EQ(effects("main panel tap.mp3"), 1);
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(effects("PARTICLE.mp3"), 1);

    // Where the panel was, nothing answers any more; no completion follows.
    Recorder::instance().clear();
    for (const Vec2& spot : panelSpots) tap(spot);
    TestClock::tickSeconds(2.0);
    EXPECT_FALSE(view_->isBusy());
    EXPECT_EQ(view_->getPager().pageStart(), 0);
    EXPECT_EQ(Dress_Up_cap, 0);
    EXPECT_EQ(view_->getCategory(), 1);
    // A running action here would be the completion pulse, which needs all five categories
    // applied.
    EXPECT_EQ(view_->getDoneButton()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(effects("PARTICLE.mp3"), 0);
}

TEST_F(DressUpSceneTest, AllFiveAppliedPulsesDoneOnceAVisit) {
    enterAndWait();
    for (int c = 1; c <= 5; ++c) {
        // Caps are selected on entry, so the first round needs no tab press.
        if (c != 1) selectTab(c);
        tapThumbnail(3);
        if (c < 5) {
            EXPECT_EQ(view_->getDoneButton()->getNumberOfRunningActions(), 0) << c;
        }
    }
    // Two frames are enough because a category counts as applied from the tap itself, before the
    // gloves' 0.2 s switch delay has passed.
    TestClock::tick(2);
    EXPECT_EQ(view_->getDoneButton()->getNumberOfRunningActions(), 1);
    TestClock::tickSeconds(1.0);
    // An ordinary item leaves the pending kind at 0; the completion sets it to 1.
    EXPECT_EQ(view_->getParticleLayer()->getPendingKind(), 1);
    // More items change nothing of it.
    tapThumbnail(4);
    TestClock::tickSeconds(1.0);
    // A pulse started a second time would add another action and make this 2.
    EXPECT_EQ(view_->getDoneButton()->getNumberOfRunningActions(), 1);
    // The done press stops the pulse.
    tapNode(view_->getDoneButton());
    EXPECT_EQ(view_->getDoneButton()->getNumberOfRunningActions(), 0);
}

TEST_F(DressUpSceneTest, NextTwiceWithinTwoSecondsChangesTheSceneOnce) {
    enterAndWait();
    Recorder::instance().clear();
    // The centre is read once so that both taps hit the same point, whatever the first press does
    // to the button.
    const Vec2 next = centreOf(view_->getNextButton());
    tap(next);
    tap(next);
    EXPECT_EQ(effects("tap button.mp3"), 1);
    ASSERT_TRUE(runUntilScreen("FoodView"));
    // One change is recorded as two entries, first the transition with its target and then the
    // target itself. A second accepted press would add to the list.
    EXPECT_EQ(hubtest::sceneChanges(), (std::vector<std::string>{"TransitionRoundFade->FoodView", "FoodView"}));
}

TEST_F(DressUpSceneTest, HomeGoesToTheLevelMapThroughAHalfSecondFade) {
    enterAndWait();
    // Home has scale 0 until the done press, so it could not be tapped without this.
    tapNode(view_->getDoneButton());
    // The done press plays "main panel tap.mp3" too; after the clear the count below belongs to
    // home alone.
    Recorder::instance().clear();
    const Vec2 home = centreOf(view_->getHomeButton());
    tap(home);
    tap(home);
    EXPECT_EQ(effects("main panel tap.mp3"), 1);
    const auto scenes = gametest::events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front().get("transition").asString(), "TransitionRoundFade");
    EXPECT_FLOAT_EQ(scenes.front().get("duration").asFloat(), 0.5f);
    ASSERT_TRUE(runUntilScreen("LevelScreen", 1.0));
}

// The share picture: the scene at full height without the menu layer and the
// share and home buttons; afterwards the scene's vertical scale is
// ScalePixels / 100. A second share within 3.0 s does nothing.
TEST_F(DressUpSceneTest, ShareDrawsAtFullHeightAndRestoresTheBannerScale) {
    enterAndWait();
    tapNode(view_->getDoneButton());
    TestClock::tickSeconds(0.6);
    // 90 / 100 gives 0.9. With a value other than 100, a scene left at full height after the share
    // would fail the check.
    ScalePixels = 90.0f;
    running()->setScaleY(0.9f);
    Recorder::instance().clear();

    Sprite* share = view_->getShareButton();
    Sprite* home = view_->getHomeButton();
    view_->getMenuLayer()->setVisible(false);
    share->setVisible(false);
    home->setVisible(false);
    running()->setScaleY(1.0f);
    // This picture and the shared one must show the same frame. Running the clock between them
    // would move the character's idle clip, and the pixels would differ.
    Image* expected = Renderer::getInstance()->renderFrameToImage(running(), 1024, 768, Size(1024, 768));
    running()->setScaleY(0.9f);
    share->setVisible(true);
    home->setVisible(true);
    // The done press had hidden the menu layer. It is shown again here, so the share press has to
    // hide it itself for the pictures to match.
    view_->getMenuLayer()->setVisible(true);

    const Vec2 at = centreOf(share);
    input_.touchDownAt(at);
    input_.touchUpAt(at);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
    EXPECT_TRUE(share->isVisible());
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(share->getOpacity(), 245);
    EXPECT_EQ(hubtest::hostCalls(), (std::vector<std::string>{"AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"}));
    EXPECT_EQ(effects("Tap Button.mp3"), 1);

    Image* saved = Image::createWithImageFile(FileUtils::getInstance()->getWritablePath() + "Image_Save.png");
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(saved->getWidth(), 1024);
    EXPECT_EQ(saved->getHeight(), 768);
    size_t different = 0;
    // Pixels are stepped through four bytes at a time and only the first three are compared, so a
    // difference in the fourth does not count.
    for (size_t i = 0; i + 3 < saved->getDataLen() && i + 3 < expected->getDataLen(); i += 4)
        for (size_t k = 0; k < 3; ++k) different += saved->getData()[i + k] != expected->getData()[i + k];
    EXPECT_EQ(different, 0u);
    expected->release();

    TestClock::tickSeconds(0.6);
    EXPECT_EQ(share->getOpacity(), 255);
    tap(at);
    EXPECT_EQ(hubtest::hostCalls().size(), 1u) << "busy for 3.0 s";
    // 0.6 s and 2.5 s make 3.1 s since the first share, just past its 3.0 s. The refused tap in
    // between must not start the time again, or the next tap would fail.
    TestClock::tickSeconds(2.5);
    tap(at);
    EXPECT_EQ(hubtest::hostCalls().size(), 2u);
}

TEST_F(DressUpSceneTest, PromptsPlayOncePerVisitAndCutTheOpeningVoice) {
    enterDressUp();
    TestClock::tickSeconds(1.2);
    // The voice's id has to be read before the clear below removes its event; the stop event is
    // matched by this id.
    int openingId = -1;
    for (const auto& e : gametest::events("audio", "op", "effect"))
        if (e.get("file").asString() == "It's time for Christmas,Dress me up to your best.mp3")
            openingId = e.get("id").asInt();
    ASSERT_NE(openingId, -1);
    tickUntilIdle();
    Recorder::instance().clear();
    // Caps are already selected, but entering the scene does not play their prompt; the first
    // press of the tab does.
    selectTab(1);
    EXPECT_EQ(effects("Choose a Fancy Cap.mp3"), 1);
    bool cut = false;
    for (const auto& e : gametest::events("audio", "op", "stop")) cut |= e.get("id").asInt() == openingId;
    EXPECT_TRUE(cut);
    selectTab(1);
    selectTab(2);
    selectTab(1);
    // Tab 1 has been pressed three times by now, twice in a row and once after a change of tab,
    // and the prompt still counts once.
    EXPECT_EQ(effects("Choose a Fancy Cap.mp3"), 1);
    EXPECT_EQ(effects("Select a right Glaases.mp3"), 1);
}

TEST_F(DressUpSceneTest, BackKeyWaitsForTheBusyTimeAndClosesOnlyTheAlbum) {
    enterAndWait();
    selectTab(2);
    // tapNode is used instead of selectTab because selectTab would wait until the busy time is
    // over.
    tapNode(view_->getTab(3));
    back();  // within 1.5 s of a tab press
    TestClock::tick();
    EXPECT_FALSE(inTransition());
    tickUntilIdle();

    // An album open: the back key takes it away and shows the camera again.
    Node* album = Node::create();
    // A bare node under the album's tag, the flag and the hidden, disabled camera item together
    // make up the state that the back key has to undo.
    view_->addChild(album, DressUpView::kAlbumZOrder, DressUpView::kAlbumTag);
    isAlbumViewOpen = true;
    view_->getCameraItem()->setVisible(false);
    view_->getCameraItem()->setEnabled(false);
    back();
    TestClock::tick();
    EXPECT_EQ(view_->getChildByTag(DressUpView::kAlbumTag), nullptr);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_TRUE(view_->getCameraItem()->isVisible());
    EXPECT_TRUE(view_->getCameraItem()->isEnabled());
    // Closing the album uses up the press; leaving for the level map takes another one.
    EXPECT_FALSE(inTransition());

    back();
    // Input goes off with the accepted press and is on again once the level map is the running
    // screen.
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_TRUE(inputOn());
}

}  // namespace
