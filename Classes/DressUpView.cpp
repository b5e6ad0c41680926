/*
 * Runs the dress-up screen: it builds the character and the item panel, turns taps into stored
 * choices and shows them on the skeleton. A thumbnail tap writes the category's global, move_sprit
 * sends a picture flying and queues a (category, value) pair, and texcher_chnge later switches the
 * slots and starts the reaction. Because the choices live in globals, set_to_next_time_come can
 * put the outfit back on at the next entry. Delay actions on the background sprite serve as the
 * input lock that isBusy reads. Once each category has been applied, update celebrates and the
 * done button pulses; pressDone then swaps the editing controls for home and share.
 */
#include "DressUpView.h"

#include <algorithm>

#include "ActivityScreen.h"
#include "AlbumCamera.h"
#include "AlbumSlots.h"
#include "AlbumView.h"
#include "CommonFunctions.h"
#include "DressUpOutfit.h"
#include "FoodView.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "ImageChangeAction.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "ShareSnapshot.h"
#include "SoundAction.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

namespace {

// Far outside the screen. Nodes are moved here to take them out of sight and out of reach of the
// hit tests at once.
const Vec2 kParking(100000.f, 100000.f);
const Color3B kWhite(255, 255, 255);
const Color3B kGrey(150, 150, 150);
constexpr uint8_t kDimmed = 150;
// Looks almost opaque but differs from kLit, so a button set to it fails the `getOpacity() ==
// kLit` tests and counts as already pressed.
constexpr uint8_t kUsed = 245;
constexpr uint8_t kLit = 255;

// A design point: (x POSX + dx, y POSY), dx unscaled (the wide-screen shift).
Vec2 design(float x, float y, float dx = 0.f) { return Vec2(x * POSX + dx, y * POSY); }

// A null node is never hit. The box is in the space of the node's parent, so panel children need
// panelTouchPoint and children of this layer touchPoint.
bool hits(const Node* node, const Vec2& point) { return node && node->getBoundingBox().containsPoint(point); }

}  // namespace

// ---- creation -----------------------------------------------------------------------------

Scene* DressUpView::createScene() {
    // If the layer can't be created the scene is still returned, only empty.
    Scene* scene = Scene::create();
    if (DressUpView* layer = DressUpView::create()) scene->addChild(layer);
    return scene;
}

DressUpView* DressUpView::create() { return createWith<DressUpView>(); }

// The order of the build steps matters: later ones use the nodes and fields that earlier ones set.
bool DressUpView::init() {
    if (!Layer::init()) return false;
    setClassName("DressUpView");

    announceScreen("DressUpView");

    // The previous screen's pictures go before this one's are loaded.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();

    const ActivityLayers layers = addActivityLayers(this);
    menuLayer = layers.menu;
    particleLayer = layers.particles;
    menuLayer->setPosition(design(350, 2));

    // Comes before the other build steps because it creates the background sprite, which carries
    // the input lock and is also passed to squeezeWideScreen.
    buildBackdrop();
    scheduleOnce(schedule_selector(DressUpView::Start_Vocal), 1.0f);
    buildCharacter();
    buildPanel();
    // Must be set before Get_File_Name, which reserves a photo slot for this level number.
    whichLevel = 2;
    buildCamera();
    Get_File_Name();
    buildButtons();
    Create_PlayArea();
    buildNextButton();
    // Needs idleAnimations filled by buildCharacter: the callback takes a random number modulo the
    // list's size.
    schedule(schedule_selector(DressUpView::Random_ANimation_girl));
    // Needs both the skeleton, whose item slots buildCharacter has hidden, and the thumbnails,
    // since it tints the stored ones.
    set_to_next_time_come();
    squeezeWideScreen(this, background);
    scheduleOnce(schedule_selector(DressUpView::EnabledKeyBack), 1.0f);
    // Input is off for 6 seconds while the screen opens. The 6.5 second delay on the background
    // keeps isBusy true slightly beyond that.
    Touch_Method(6.0f);

    listenToTouches(this);
    scheduleUpdate();
    return true;
}

void DressUpView::buildBackdrop() {
    addSnow(this);
    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, "Dress_up_BG.png", Vec2(win.width / 2, win.height / 2));
    // Has no visible effect. A running action on the background is what makes isBusy true.
    background->runAction(DelayTime::create(6.5f));

    light = createSprite(this, "Dress_up_Series-light-1.png", design(516, 391));
    // Each delay is 1 or 2 seconds, drawn once here, so the light keeps the same rhythm for the
    // whole visit instead of drawing anew each round.
    const float d1 = static_cast<float>((GameRandom::next() & 1) + 1);
    const float d2 = static_cast<float>((GameRandom::next() & 1) + 1);
    light->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(d1), ImageChangeAction::create("Dress_up_Series-light-2.png", 0.1f), DelayTime::create(d2),
        ImageChangeAction::create("Dress_up_Series-light-1.png", 0.1f))));
}

void DressUpView::buildCharacter() {
    skeleton = createSkeletonAnimation(this, DressUpOutfit::kSkeletonJson, DressUpOutfit::kSkeletonAtlas, 1.0f,
                                       design(686, 148), 1);
    // Names that are missing are only logged. setSlotAlpha later skips any slot the skeleton
    // doesn't have.
    missingParts = DressUpOutfit::missingFromSkeleton(skeleton);
    for (const std::string& name : missingParts)
        plat::androidLog(LogPriority::WARN, "DressUpView", "%s has no slot or animation \"%s\"",
                         DressUpOutfit::kSkeletonJson, name.c_str());

    skeleton->setAnimation(kSkeletonTrack, "Idle", true);
    // With the one set above, four Idle entries are lined up. Random_ANimation_girl adds clips
    // only when the current entry has no next one, so the first random clip waits for the fourth.
    for (int i = 0; i < 3; ++i) skeleton->addAnimation(kSkeletonTrack, "Idle", true, 0.0f);
    for (const char* name : DressUpOutfit::idleAnimations()) idleAnimations.push_back(name);

    // Every item off; the restore puts the stored outfit on.
    int top = 0;
    // The default slots are not in this list; set_to_next_time_come hides them and lights what is
    // worn.
    for (const std::string& slot : DressUpOutfit::itemSlots()) {
        setSlotAlpha(slot, 0.0f);
        // Counts the tops for the log: eight Shirt slots and the dress, so it prints 1 to 9.
        if (slot.find("_Shirt") != std::string::npos || slot == "9_Dress") plat::log("%d", ++top);
    }

    shadow = createSprite(this, "character_shadow.png", design(676, 170));
    shadow->setScale(0.5f);
}

void DressUpView::buildPanel() {
    // Tabs, arrows and thumbnails are all children of this one layer, so pressDone can park the
    // whole panel with a single move.
    panelLayer = Layer::create();
    addChild(panelLayer);
    category = 1;

    subPanel = createSprite(panelLayer, "Dress_up_view_Sub-Panel.png", design(260, 374, -I5_Width));

    const float tabX[5] = {89, 91, 86, 86, 89};
    const float tabY[5] = {631, 503, 370, 247, 114};
    // The member arrays are used from index 1, to match category ids; the local coordinate arrays
    // start at 0.
    for (int i = 1; i <= 5; ++i) {
        tabPlaces[static_cast<size_t>(i)] = design(tabX[i - 1], tabY[i - 1], -I5_Width);
        tabs[static_cast<size_t>(i)] =
            createSprite(panelLayer, plat::formatString("main_panel_%d.png", i), tabPlaces[static_cast<size_t>(i)]);
    }
    // Matches category = 1 above: the caps tab opens selected.
    tabs[1]->setTexture("select_effect_1.png");

    downArrow = createSprite(panelLayer, "Dress_up_Down.png", design(252, 109, -I5_Width));
    upArrow = createSprite(panelLayer, "Dress_up_Up.png", design(251, 642, -I5_Width));
    upArrow->setOpacity(kDimmed);

    ThumbnailPagerDefinition paging;
    const float thumbY[5] = {546, 448, 362, 272, 181};
    for (int k = 1; k <= 5; ++k) {
        thumbPlaces[static_cast<size_t>(k)] = design(255, thumbY[k - 1], -I5_Width);
        paging.places.push_back(thumbPlaces[static_cast<size_t>(k)]);
    }
    paging.parking = kParking;
    // The pager reaches thumbnails through a callback because the sprites are created only further
    // down. The callback captures this, so the pager must not be used after the layer is gone.
    pager = ThumbnailPager(paging, [this](int c, int j) { return getThumbnail(c, j); });
    pager.setArrows(upArrow, downArrow);

    for (int j = 1; j <= DressUpOutfit::kThumbnails; ++j)
        for (int c = 1; c <= DressUpOutfit::kCategories; ++c) {
            // Of the 50 thumbnails only caps 1 to 5 start in view; the other 45 are parked until
            // the pager places them.
            const Vec2 at = c == 1 && j <= 5 ? thumbPlaces[static_cast<size_t>(j)] : kParking;
            thumbnails[static_cast<size_t>(c)][static_cast<size_t>(j)] =
                createSprite(panelLayer, DressUpOutfit::category(c).thumbnailPictureFor(j), at);
        }
    // Thumbnail 1 dimmed: the default item is the chosen one.
    for (int c = 1; c <= DressUpOutfit::kCategories; ++c) {
        thumbnails[static_cast<size_t>(c)][1]->setOpacity(kDimmed);
        // Goes together with the dimming: thumbnailTap uses the opacity of thumbnail 1 and this
        // number to tell a new choice from a repeated one.
        chosenThumbnail[static_cast<size_t>(c)] = 1;
    }
}

void DressUpView::buildCamera() {
    cameraItem = MenuItemImage::create("camera.png", "camera.png", [this](Ref* sender) { LeftPanelAction(sender); });
    // If the first create returns null, an empty item without a callback takes its place, so the
    // calls below still have an object to work on.
    if (!cameraItem) cameraItem = MenuItemImage::create();
    cameraItem->setScale(POSX, POSY);
    if (isIphone5) cameraItem->setScale(1.2f * POSX, 1.2f * POSY);
    cameraItem->setTag(kCameraTag);
    cameraMenu = Menu::create(cameraItem);
    cameraMenu->setPosition(Vec2(420.f - static_cast<float>(I5_Width), 130.f));
    // The high z-order draws the camera above the layer's other children.
    addChild(cameraMenu, 5000);
}

void DressUpView::buildButtons() {
    doneButton = createSprite(this, "Setting_done.png", design(880, 704, static_cast<float>(I5_Width)));
    if (isIphone5) doneButton->setScale(1.2f);
    shareButton = createSprite(this, "Setting_5.png", design(131, 719, -I5_Width));
    homeButton = createSprite(this, "Setting_2.png", design(45, 719, -I5_Width));
    // At scale 0 the two buttons are invisible and their boxes have no area to tap. pressDone
    // gives them their size.
    shareButton->setScale(0.0f);
    homeButton->setScale(0.0f);
}

void DressUpView::Create_PlayArea() {}

void DressUpView::buildNextButton() {
    nextButton = createSprite(this, "Setting_6.png", design(973, 704, static_cast<float>(I5_Width)));
    if (isIphone5) nextButton->setScale(1.2f);
}

// ---- switches and timers -----------------------------------------------------------------

void DressUpView::Tap_Sound() { playEffect("main panel tap.mp3"); }

void DressUpView::EnabledKeyBack(float) { listenToBackKey(this); }

// Stops event delivery as a whole, not just for one button, so something must schedule
// Touch_Enable afterwards, as Touch_Method does.
void DressUpView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void DressUpView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

void DressUpView::Touch_Method(float seconds) {
    Touch_Disable();
    // Drops an earlier countdown so that the latest call decides: a call for 6 seconds made with 2
    // left waits the full 6 again.
    unschedule(schedule_selector(DressUpView::Touch_Enable));
    scheduleOnce(schedule_selector(DressUpView::Touch_Enable), seconds);
}

// Several delays may overlap; the screen is busy until the last one ends. For this reason an
// endless action must never run on the background, as input would stay locked for good.
bool DressUpView::isBusy() const { return background && background->getNumberOfRunningActions() > 0; }

// Completion: once every category was applied in this visit.
void DressUpView::update(float) {
    // Returns at the first category not yet applied. move_sprit sets these flags, so taking the
    // glasses off doesn't count as applying them.
    for (int c = 1; c <= DressUpOutfit::kCategories; ++c)
        if (!applied[static_cast<size_t>(c)]) return;
    // Polling ends here, so the burst and the pulse start once per visit.
    unscheduleUpdate();
    particleLayer->ResetParticle(true, Vec2(0, 0), 0.5f);
    const float low = isIphone5 ? 1.1f : 0.85f;
    const float high = isIphone5 ? 1.2f : 1.0f;
    // Pulses without end until pressDone calls stopAllActions on the button.
    doneButton->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, low), ScaleTo::create(0.2f, high))));
}

// ---- input -------------------------------------------------------------------------------

void DressUpView::locate(Touch* touch) {
    // Keeps the same touch in two spaces. The panel can be moved away, so its children must be
    // tested against a point converted into the panel.
    touchPoint = touchPointIn(this, touch);
    panelTouchPoint = touchPointIn(panelLayer, touch);
}

bool DressUpView::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    if (isAlbumViewOpen || isBusy()) return false;

    // The tests run one after another on the same touch. pressNext puts a delay on the background
    // at once, so the later checks that ask isBusy fail and one touch can't also turn a page or
    // change the tab.
    if (hits(nextButton, touchPoint) && !isBusy()) pressNext();
    if (hits(homeButton, touchPoint) && !isBusy())
        pressHome();
    else if (hits(shareButton, touchPoint) && shareButton->getOpacity() == kLit)
        pressShare();
    // pressDone lowers the opacity to kUsed, which makes this test fail for good and keeps the
    // step from running twice.
    if (hits(doneButton, touchPoint) && doneButton->getOpacity() == kLit) pressDone();

    // The panel answers in its own coordinates: parked, it answers nothing.
    if (hits(upArrow, panelTouchPoint) && ThumbnailPager::isLit(upArrow) && !isBusy()) {
        playEffect("other button.mp3");
        background->runAction(DelayTime::create(1.2f));
        prv_work();
    } else if (hits(downArrow, panelTouchPoint) && ThumbnailPager::isLit(downArrow) && !isBusy()) {
        background->runAction(DelayTime::create(1.2f));
        playEffect("other button.mp3");
        next_work();
    }
    // Needs no break: pressTab locks the background, so the isBusy test refuses the remaining
    // tabs.
    for (int i = 1; i <= 5; ++i)
        if (hits(tabs[static_cast<size_t>(i)], panelTouchPoint) && !isBusy()) pressTab(i);
    // Runs after the tabs and reads `category` afresh, so it tests the thumbnails of the tab now
    // selected. The break allows one thumbnail per touch.
    for (int j = 1; j <= DressUpOutfit::kThumbnails; ++j)
        if (hits(getThumbnail(category, j), panelTouchPoint)) {
            thumbnailTap(j);
            break;
        }
    return true;
}

void DressUpView::onTouchMoved(Touch* touch, Event*) { locate(touch); }

void DressUpView::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint(touchPoint);
}

void DressUpView::pressButton(Sprite* button) {
    const float low = isIphone5 ? 1.1f : 0.85f;
    const float high = isIphone5 ? 1.2f : 1.0f;
    button->runAction(Sequence::create(ScaleTo::create(0.15f, low * POSX, low * POSY),
                                       ScaleTo::create(0.15f, high * POSX, high * POSY)));
}

void DressUpView::pressNext() {
    // Stops older sounds before starting the tap sound; the other way round the tap would be cut
    // off too.
    AudioEngine::getInstance()->stopAllEffects();
    playEffect("tap button.mp3");
    // The 2 second lock outlasts the 1 second fade, so another touch can't replace the scene again
    // during the transition.
    background->runAction(DelayTime::create(2.0f));
    pressButton(nextButton);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, FoodView::createScene()));
}

void DressUpView::pressHome() {
    AudioEngine::getInstance()->stopAllEffects();
    Tap_Sound();
    pressButton(homeButton);
    background->runAction(DelayTime::create(2.0f));
    Director::getInstance()->replaceScene(TransitionRoundFade::create(0.5f, LevelScreen::createScene()));
}

void DressUpView::pressShare() {
    Tap_Sound();
    background->runAction(DelayTime::create(3.0f));
    // Marks the button as used for half a second; the zero-length fade then sets it back to kLit.
    // The 3 second delay on the background blocks new touches for longer than that.
    shareButton->setOpacity(kUsed);
    shareButton->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.0f, kLit)));
    playEffect("Tap Button.mp3");
    TextureCache::getInstance()->removeAllTextures();

    // The picture shows the dressed character, not the controls.
    menuLayer->setVisible(false);
    shareButton->setVisible(false);
    homeButton->setVisible(false);
    // The snapshot is taken of the parent, so it covers the scene and not just this layer. The
    // controls return right after the call, so the picture has to be drawn within it.
    saveShareSnapshot(getParent(), ScalePixels / 100.0f);
    shareButton->setVisible(true);
    homeButton->setVisible(true);
    // After pressDone this layer is parked, so making it visible again doesn't bring it back on
    // screen.
    menuLayer->setVisible(true);
    demoClass::Open_Share_Sheet();
}

void DressUpView::pressDone() {
    // With the panel parked, touches converted into its space miss all its children, so no item
    // can be changed any more.
    panelLayer->setPosition(kParking);
    particleLayer->ResetParticle(true, design(384, 512), 0.2f);
    Tap_Sound();
    // Ends the endless pulse that update may have started.
    doneButton->stopAllActions();
    doneButton->setOpacity(kUsed);

    // Gives home and share a size, which is what makes them visible and tappable after their start
    // at scale 0.
    homeButton->setScale(screenScale);
    cameraItem->setPosition(kParking);
    doneButton->setPosition(kParking);
    shareButton->setScale(screenScale);
    nextButton->setPosition(kParking);
    menuLayer->setVisible(false);
    menuLayer->setPosition(kParking);
    if (isIphone5) {
        homeButton->setScale(1.2f * screenScale);
        shareButton->setScale(1.2f * screenScale);
        shareButton->setPosition(shareButton->getPosition() + Vec2(15, -20));
        homeButton->setPosition(homeButton->getPosition() + Vec2(0, -20));
    }
}

void DressUpView::pressTab(int i) {
    // Set first because tap_vocal and choise_panle_itme below both read it.
    category = i;
    // Resets all five tabs before marking the new one, so the previously selected tab needn't be
    // remembered.
    for (int k = 1; k <= 5; ++k) tabs[static_cast<size_t>(k)]->setTexture(plat::formatString("main_panel_%d.png", k));
    tabs[static_cast<size_t>(i)]->setTexture(plat::formatString("select_effect_%d.png", i));
    tap_vocal();
    tabs[static_cast<size_t>(i)]->runAction(
        Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f)));
    Tap_Sound();
    background->runAction(DelayTime::create(1.5f));
    pager.resetForTab();
    choise_panle_itme();
}

void DressUpView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    // While the screen is busy the back key does nothing, not even close the album.
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK || isBusy()) return;
    // With the album open, the first press only closes it; it takes another press to leave the
    // screen.
    if (isAlbumViewOpen) {
        closeAlbum(this, cameraItem);
        return;
    }
    leaveToLevelMap(1.0f);
}

void DressUpView::leaveToLevelMap(float fadeSeconds) {
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(fadeSeconds, LevelScreen::createScene()));
}

// ---- paging --------------------------------------------------------------------------------

void DressUpView::all_hide_img() { pager.hideAll(); }

void DressUpView::choise_panle_itme() { pager.showFirstPage(category); }

void DressUpView::next_work() { pager.nextPage(category); }

void DressUpView::prv_work() { pager.previousPage(category); }

// ---- items ---------------------------------------------------------------------------------

void DressUpView::tintThumbnails(int c, const Color3B& colour, bool opaque) {
    // `opaque` also sets thumbnail 1 back to kLit, which is what lets thumbnailTap accept it as a
    // new choice again.
    for (int j = 1; j <= DressUpOutfit::kThumbnails; ++j) {
        Sprite* thumb = getThumbnail(c, j);
        thumb->runAction(TintTo::create(0.1f, colour));
        if (opaque) thumb->setOpacity(kLit);
    }
}

// Stores the tapped value, then takes one of three ways: back to the default, the same item again,
// or another item. On a fresh caps tab, tapping thumbnail 4 stores 3, relights all ten, greys the
// fourth, sets chosen to 4 and calls move_sprit. Thumbnail 1 is now lit, so a tap on it takes the
// first branch, which stores 0 and dims it again.
void DressUpView::thumbnailTap(int j) {
    const int c = category;
    const DressUpCategory& item = DressUpOutfit::category(c);
    *item.global = item.valueFor(j);
    Sprite* first = getThumbnail(c, 1);
    Sprite* tapped = getThumbnail(c, j);
    int& chosen = chosenThumbnail[static_cast<size_t>(c)];

    // The opacity serves as state here: a dimmed thumbnail 1 is already the choice and falls
    // through to the `j == chosen` test.
    if (j == 1 && first->getOpacity() == kLit) {
        Tap_Sound();
        // Only outfits need their opacity restored here, since they alone dim the tapped thumbnail
        // further down. It must come before thumbnail 1 is dimmed, or it would light it again.
        tintThumbnails(c, kWhite, c == 3);
        chosen = 1;
        if (c == 1) first->runAction(TintTo::create(0.1f, kGrey));
        first->setOpacity(kDimmed);
        // Glasses have no default pair to fly in, so they come off at once, without flight,
        // reaction or praise.
        if (c == 2) {
            takeOffGlasses();
            return;
        }
        move_sprit();
        if (item.logDefault) plat::log("%s", item.logDefault);
        return;
    }
    if (j == chosen) {
        if (item.logAgain) plat::log("%s", item.logAgain);
        return;
    }
    tintThumbnails(c, kWhite, true);
    tapped->runAction(TintTo::create(0.1f, kGrey));
    if (c == 3) tapped->setOpacity(kDimmed);
    chosen = j;
    move_sprit();
    if (item.logOther) plat::log("%s", item.logOther);
}

// Hides the glasses immediately and drops their waiting switch. The timer may still fire, but
// texcher_chnge then finds nothing of category 2 to put on.
void DressUpView::takeOffGlasses() {
    for (const std::string& slot : DressUpOutfit::category(2).hiddenFirst) setSlotAlpha(slot, 0.0f);
    // A pair still on its way must not land after the glasses came off.
    pendingSwitches.erase(std::remove_if(pendingSwitches.begin(), pendingSwitches.end(),
                                         [](const std::pair<int, int>& p) { return p.first == 2; }),
                          pendingSwitches.end());
}

void DressUpView::move_sprit() {
    const int c = category;
    const DressUpCategory& item = DressUpOutfit::category(c);
    // Reads the value from the global, so thumbnailTap has to store it before calling here.
    const int v = *item.global;
    // One sprite per target, so gloves send two. Each starts small at the touch point and removes
    // itself on arrival.
    for (const Vec2& target : item.targets) {
        Sprite* flying = createSprite(this, item.flyingPictureFor(v), touchPoint, 1);
        flying->setScale(0.1f);
        flying->runAction(Sequence::create(Spawn::create(ScaleTo::create(item.flightTime, 1.0f),
                                                         MoveTo::create(item.flightTime, design(target.x, target.y))),
                                           RemoveSelf::create()));
    }
    // For caps, outfits, shoes and gloves the skipped value is 0, so going back to the default
    // look flies a picture but gives no burst.
    if (v != item.burstSkippedFor)
        particleLayer->ResetParticle(false, design(item.burstPoint.x, item.burstPoint.y, static_cast<float>(I5_Width)),
                                     item.flightTime);
    // Counts as soon as the item is tapped, before the slots have switched.
    applied[static_cast<size_t>(c)] = true;

    // The switch acts on what was tapped, whatever tab is selected when it runs.
    auto same = std::find_if(pendingSwitches.begin(), pendingSwitches.end(),
                             [c](const std::pair<int, int>& p) { return p.first == c; });
    // Keeps at most one waiting entry per category, the newest value. Adding it again at the end
    // also makes it the one that decides the reaction.
    if (same != pendingSwitches.end()) pendingSwitches.erase(same);
    pendingSwitches.emplace_back(c, v);
    // All categories share this one callback, which is why the pairs are kept in a list instead of
    // relying on one timer each.
    scheduleOnce(schedule_selector(DressUpView::texcher_chnge), item.switchDelay);
}

void DressUpView::texcher_chnge(float) {
    // The list can be empty when takeOffGlasses removed the only entry after the timer was set.
    if (pendingSwitches.empty()) return;
    const std::vector<std::pair<int, int>> due = std::move(pendingSwitches);
    // A moved-from vector is valid but its content is unspecified; clear makes sure it is empty
    // for the next tap.
    pendingSwitches.clear();
    // The skeleton can react to one item at a time, so the last tapped wins, while the loop below
    // still switches the slots of each entry. With cap 3 and then shoes 2 waiting, it plays the
    // shoes' reaction and changes both.
    react(due.back().first);
    vocal();
    for (const auto& [c, v] : due) switchSlots(c, v);
}

void DressUpView::switchSlots(int c, int v) {
    const DressUpCategory& item = DressUpOutfit::category(c);
    // Hiding has to come first, because the slots to show are in hiddenFirst too and would
    // otherwise be switched off again.
    for (const std::string& slot : item.hiddenFirst) setSlotAlpha(slot, 0.0f);
    showValue(c, v);
}

// Only turns slots on. Callers must have hidden the category's other slots first, as switchSlots
// and the build do.
void DressUpView::showValue(int c, int v) {
    for (const std::string& slot : DressUpOutfit::category(c).shownFor(v)) setSlotAlpha(slot, 1.0f);
}

void DressUpView::setSlotAlpha(const std::string& name, float alpha) {
    if (!skeleton) return;
    if (Slot* slot = skeleton->findSlot(name)) slot->getColor().a = alpha;
}

void DressUpView::Tap_animaiton() { react(category); }

void DressUpView::react(int c) {
    // The delay started at the end of this method serves as a lock on the skeleton: a tap during a
    // reaction still changes the item but doesn't restart the animation.
    if (!skeleton || skeleton->getNumberOfRunningActions() > 0) return;
    const DressUpCategory& item = DressUpOutfit::category(c);
    // Cancels a laugh still waiting from an earlier reaction, so it can't sound over the new one.
    subPanel->stopAllActions();
    const std::string name = item.reaction;
    skeleton->setAnimation(kSkeletonTrack, name, false);
    AudioEngine::getInstance()->stopEffect(reactionVoiceId);
    // The clip's length is used twice: to delay the voice until the follow-up clip begins and to
    // hold the lock.
    const float length = GetAnimationDuration(skeleton, name.c_str());
    // The glasses' reaction schedules no voice of its own.
    const bool voiced = item.id != 2;
    if (GameRandom::next() & 1) {
        if (voiced)
            subPanel->runAction(Sequence::create(DelayTime::create(length), SoundAction::create("Happy.mp3", 0.3f, 0)));
        skeleton->addAnimation(kSkeletonTrack, "Happy", false, 0.0f);
    } else {
        skeleton->addAnimation(kSkeletonTrack, "Laugh", false, 0.0f);
        if (voiced)
            subPanel->runAction(Sequence::create(DelayTime::create(length), SoundAction::create("laugh.mp3", 0.3f, 0)));
    }
    skeleton->runAction(DelayTime::create(length));
}

void DressUpView::set_to_next_time_come() {
    // The defaults go off first, then each category lights what its global holds. With cap value
    // 3, "3_Cap" is lit and the default cap stays hidden; with value 0 the default cap comes back
    // on.
    for (const std::string& slot : DressUpOutfit::defaultSlots()) setSlotAlpha(slot, 0.0f);
    for (int c = 1; c <= DressUpOutfit::kCategories; ++c) {
        const DressUpCategory& item = DressUpOutfit::category(c);
        const int v = *item.global;
        showValue(c, v);
        // The stored item's thumbnail shows grey; glasses 0 is no choice, the
        // others' 0 is the default look (thumbnail 1 is dimmed already).
        const int j = item.thumbnailFor(v);
        // Cap value 3 gives thumbnail 4, since the offset is -1. The range test keeps a value
        // outside the table from indexing past the thumbnails.
        if (v != 0 && j >= 1 && j <= DressUpOutfit::kThumbnails)
            getThumbnail(c, j)->runAction(TintTo::create(0.1f, kGrey));
    }
}

void DressUpView::Random_ANimation_girl(float) {
    if (!skeleton) return;
    TrackEntry* current = skeleton->getCurrent(kSkeletonTrack);
    // No next entry means the queue has run down to its last clip, or is empty, so another round
    // is added.
    if (!current || !current->getNext()) {
        const std::string& clip = idleAnimations[GameRandom::next() % idleAnimations.size()];
        skeleton->addAnimation(kSkeletonTrack, clip, false, 0.0f);
        skeleton->addAnimation(kSkeletonTrack, "Idle", false, 0.0f);
        skeleton->addAnimation(kSkeletonTrack, "Idle_EB", false, 0.0f);
        // The last entry loops, so the character keeps moving until the next round is queued
        // behind it.
        skeleton->addAnimation(kSkeletonTrack, "Idle", true, 0.0f);
        // Read again because on an empty track the clip just added may now be the current one.
        current = skeleton->getCurrent(kSkeletonTrack);
    }
    // Goes on only when the clip's name has changed, so a voice starts once per clip and not on
    // each call.
    if (!current || current->getAnimationName() == lastAnimationName) return;
    lastAnimationName = current->getAnimationName();
    const char* voice = nullptr;
    if (lastAnimationName.find("Happy") != std::string::npos)
        voice = "happy.mp3";
    else if (lastAnimationName.find("Laugh") != std::string::npos)
        voice = "laugh.mp3";
    if (!voice) return;
    AudioEngine::getInstance()->stopEffect(reactionVoiceId);
    reactionVoiceId = playEffect(voice);
}

// ---- voices --------------------------------------------------------------------------------

void DressUpView::Start_Vocal(float) { praiseVoiceId = playEffect("It's time for Christmas,Dress me up to your best.mp3"); }

void DressUpView::tap_vocal() {
    // Each tab's prompt plays once; later visits to the tab stay silent and leave any running
    // praise alone.
    bool& played = promptPlayed[static_cast<size_t>(category)];
    if (played) return;
    played = true;
    // Start_Vocal stores its sound in this id as well, so this also cuts off the opening line.
    AudioEngine::getInstance()->stopEffect(praiseVoiceId);
    promptVoiceId = playEffect(DressUpOutfit::category(category).prompt);
}

void DressUpView::vocal() {
    // Allows one praise in 1.8 seconds, so quick changes don't pile voices on top of each other.
    // menage_vocal lifts the guard.
    if (praiseGuard) return;
    praiseGuard = true;
    AudioEngine::getInstance()->stopEffect(promptVoiceId);
    scheduleOnce(schedule_selector(DressUpView::menage_vocal), 1.8f);
    praiseVoiceId = playEffect(DressUpOutfit::praiseVoice(static_cast<int>(GameRandom::next() & 7)));
}

void DressUpView::menage_vocal(float) { praiseGuard = false; }

// ---- photo and album -------------------------------------------------------------------------

void DressUpView::LeftPanelAction(Ref*) {
    AlbumSlots::Reservation reserved;
    // The controls stay out of the picture.
    const bool taken = pressAlbumCamera(this, cameraItem, 0.0f, reserved, [this](bool shown) {
        menuLayer->setVisible(shown);
        nextButton->setVisible(shown);
        panelLayer->setVisible(shown);
        doneButton->setVisible(shown);
    });
    // Without a photo, the number and file name reserved earlier stay as they are.
    if (!taken) return;
    photoNumber = reserved.number;
    photoFileName = reserved.fileName;
    SaveYES_Action();
}

void DressUpView::Get_File_Name() {
    // Reserves a slot for the level set in whichLevel; a photo taken later replaces both fields
    // with its own reservation.
    const AlbumSlots::Reservation reserved = AlbumSlots(whichLevel).reserve();
    photoNumber = reserved.number;
    photoFileName = reserved.fileName;
}

void DressUpView::SaveYES_Action() {
    playEffect("right button tap.mp3");
    Save_Navigate();
}

void DressUpView::Save_Navigate() { openAlbum(this); }

int DressUpView::albumOwnerId() const { return AlbumSlots::kDressUpOwner; }

MenuItem* DressUpView::albumCameraItem() const { return cameraItem; }
