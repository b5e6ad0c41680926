/*
 * Provides the row of setting buttons a screen lays over itself. Presses arrive through the menu
 * items' callbacks at ButtonAction, which picks a handler by tag; the panel's own touch listener
 * only records and logs the point. The music and sound choices live in globals, so init applies
 * them again to each new panel. Home and share act in two parts, a press that locks the menu and a
 * scheduled callback that finishes the job.
 */
#include "SettingPanel.h"

#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "LevelScreen.h"
#include "ShareSnapshot.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace plat;

namespace {

// These values index menuItems and also fix the picture number (index + 1) and the tag (8989 -
// index), so their order cannot change alone.
enum Item { kGear = 0, kHome = 1, kMusic = 2, kSound = 3, kShare = 4 };

void showPicture(MenuItemImage* item, const char* file) {
    item->setNormalImage(file);
    item->setSelectedImage(file);
}

}  // namespace

SettingPanel* SettingPanel::create() { return createWith<SettingPanel>(); }

Scene* SettingPanel::createScene() {
    Scene* scene = Scene::create();
    if (SettingPanel* layer = SettingPanel::create()) scene->addChild(layer);
    return scene;
}

SettingPanel::~SettingPanel() = default;

bool SettingPanel::init() {
    if (!Layer::init()) return false;
    setClassName("SettingPanel");

    menu = Menu::create();
    addChild(menu);
    menu->setPosition(Vec2(0, 0));

    const Vec2 spot(60.720078f * POSX - I5_Width, 700.334412f * POSY);
    // Counts down so that the gear, index 0, is added last and lies on top of the others, which
    // start at the same spot.
    for (int index = 4; index >= 0; --index) {
        const std::string file = formatString("Setting_%d.png", index + 1);
        MenuItemImage* item = MenuItemImage::create(file, file, [this](Ref* sender) { ButtonAction(sender); });
        if (!item) {
            // A picture that fails to load still yields an empty item, so menuItems has no null
            // entries; the code below uses them without a test.
            item = MenuItemImage::create();
            item->setCallback([this](Ref* sender) { ButtonAction(sender); });
        }
        item->setScaleX(POSX);
        item->setScaleY(POSY);
        item->setPosition(spot);
        // Gives the gear 8989, home 8988 and share 8985; ButtonAction tells the buttons apart by
        // these numbers alone.
        item->setTag(8989 - index);
        menu->addChild(item);
        menuItems[static_cast<size_t>(index)] = item;
    }

    if (!isMainScreen) {
        // Shrinks all five to nothing first, then the next lines bring back home alone; in the
        // other order home would vanish as well.
        for (MenuItemImage* item : menuItems) item->setScale(0.0f, 0.0f);
        menuItems[kHome]->setScale(POSX, POSY);
        menuItems[kHome]->setEnabled(true);
        if (isIphone5) menuItems[kHome]->setScale(1.2f * POSX, 1.2f * POSY);
    } else {
        for (MenuItemImage* item : menuItems) item->setScale(POSX, POSY);
        menuItems[kHome]->setScale(0.0f);
    }

    // Only the muted state needs work here, because the items were created with their "on"
    // pictures.
    if (!isPlayBackground) {
        AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
        showPicture(menuItems[kMusic], "Setting_33.png");
    }
    if (!isPlayVocal) {
        AudioEngine::getInstance()->setEffectsVolume(0.0f);
        showPicture(menuItems[kSound], "Setting_44.png");
    }

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// ---- touches --------------------------------------------------------------------------

bool SettingPanel::onTouchBegan(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    return true;
}

void SettingPanel::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void SettingPanel::onTouchEnded(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

// ---- presses ----------------------------------------------------------------------------

void SettingPanel::ButtonAction(Ref* sender) {
    auto* item = dynamic_cast<MenuItemImage*>(sender);
    if (!item) return;
    plat::log("Tag %d", item->getTag());
    // While the album view is open a press is logged but otherwise ignored.
    if (isAlbumViewOpen) return;
    switch (item->getTag()) {
        case kGearTag: pressGear(item); break;
        case kHomeTag: pressHome(item); break;
        case kMusicTag: pressMusic(item); break;
        case kSoundTag: pressSound(item); break;
        case kShareTag: pressShare(item); break;
        default: break;
    }
}

// Toggles the drop-down: music, sound and share slide out below the gear or back to its position,
// with dropDownOpen telling which way comes next.
void SettingPanel::pressGear(MenuItemImage* gear) {
    gear->runAction(
        Sequence::create(ScaleTo::create(0.2f, 0.8f * POSX, 0.8f * POSY), ScaleTo::create(0.2f, POSX, POSY)));
    TapSound();
    if (dropDownOpen) {
        dropDownOpen = false;
        for (int i : {kMusic, kSound, kShare}) {
            MenuItemImage* item = menuItems[static_cast<size_t>(i)];
            // Also drops the EnabledPanel call waiting at the end of an unfinished opening slide,
            // which would otherwise enable the buttons again after closing.
            item->stopAllActions();
            item->setEnabled(false);
            item->runAction(EaseBackIn::create(MoveTo::create(0.5f, gear->getPosition())));
        }
        return;
    }
    dropDownOpen = true;
    float y = gear->getPositionY();
    for (int i : {kMusic, kSound, kShare}) {
        MenuItemImage* item = menuItems[static_cast<size_t>(i)];
        item->setEnabled(false);
        item->stopAllActions();
        // y carries over from one button to the next: with the gear at 700 and a scaled height of
        // 80 they land at 620, 540 and 460.
        y -= gear->getContentSize().height * POSY;
        // The buttons stay disabled until a slide ends. The three slides take equal time and each
        // calls EnabledPanel; the repeats change nothing.
        item->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5f, Vec2(item->getPositionX(), y))),
                                         CallFunc::create([this] { EnabledPanel(); })));
    }
}

void SettingPanel::pressHome(MenuItemImage* home) {
    const float s = screenScale;
    if (!isIphone5)
        home->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f * s), ScaleTo::create(0.1f, s)));
    else
        home->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f * s), ScaleTo::create(0.1f, 1.2f * s)));
    // Blocks a second press on any button while the delayed Navigation is pending.
    menu->setEnabled(false);
    navigationKind = 1;
    TapSound();
    scheduleOnce(schedule_selector(SettingPanel::Navigation), kNavigationDelay);
}

// Flips the global flag, the volume and the picture together. Only the volume changes, so the
// music itself is neither stopped nor restarted.
void SettingPanel::pressMusic(MenuItemImage* item) {
    item->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f * screenScale), ScaleTo::create(0.1f, screenScale)));
    TapSound();
    if (!isPlayBackground) {
        isPlayBackground = true;
        AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        showPicture(item, "Setting_3.png");
    } else {
        isPlayBackground = false;
        AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
        showPicture(item, "Setting_33.png");
    }
}

void SettingPanel::pressSound(MenuItemImage* item) {
    item->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f * screenScale), ScaleTo::create(0.1f, screenScale)));
    TapSound();
    if (!isPlayVocal) {
        isPlayVocal = true;
        AudioEngine::getInstance()->setEffectsVolume(1.0f);
        showPicture(item, "Setting_4.png");
    } else {
        isPlayVocal = false;
        AudioEngine::getInstance()->setEffectsVolume(0.0f);
        showPicture(item, "Setting_44.png");
    }
}

void SettingPanel::pressShare(MenuItemImage* item) {
    item->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f * screenScale), ScaleTo::create(0.1f, screenScale)));
    // Hidden around the snapshot so that the buttons are not part of the picture of the parent
    // screen.
    menu->setVisible(false);
    TapSound();

    saveShareSnapshot(getParent());

    menu->setVisible(true);
    // Visible again but locked until EnableShareButton runs, so share cannot be pressed twice in a
    // row.
    menu->setEnabled(false);
    scheduleOnce(schedule_selector(SettingPanel::EnableShareButton), kShareLockSeconds);
    demoClass::Open_Share_Sheet();
}

// ---- timed members ------------------------------------------------------------------------

bool SettingPanel::sceneIsLeaving() const {
    Director* director = Director::getInstance();
    Scene* mine = getScene();
    return !mine || director->getRunningScene() != mine || director->getNextScene() != nullptr;
}

void SettingPanel::Navigation(float) {
    // Another way out (the activity's back key, a food hand-over) was taken
    // in the 0.3 s since home: one scene change is enough.
    if (sceneIsLeaving()) {
        plat::log("SettingPanel: the scene is already leaving, home does nothing more");
        return;
    }
    Var_FoodView = 0;
    if (navigationKind != 1) return;
    if (Node* activity = getParent()) {
        // The activity would otherwise keep running its timers and actions while the fade is on.
        activity->unscheduleAllCallbacks();
        activity->stopAllActions();
    }
    stopAllActions();
    AudioEngine::getInstance()->stopAllEffects();
    TextureCache::getInstance()->removeUnusedTextures();
    // The cache is emptied before createScene below builds the level map, so that map loads its
    // pictures afresh.
    TextureCache::getInstance()->removeAllTextures();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}

// Leaves the gear out, since opening and closing the drop-down does not disable it.
void SettingPanel::EnabledPanel() {
    for (int i : {kHome, kMusic, kSound, kShare}) menuItems[static_cast<size_t>(i)]->setEnabled(true);
}

void SettingPanel::EnableShareButton(float) {
    demoClass::VUOPromotion_ShowMoreButton();
    menu->setEnabled(true);
}

void SettingPanel::TapSound() {
    AudioEngine::getInstance()->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f);
}

void SettingPanel::DisabledPanel() {
    for (MenuItemImage* item : menuItems) item->setEnabled(false);
}

// Undoes DisabledPanel. With the drop-down closed only the gear comes back, so the buttons folded
// beneath it stay disabled.
void SettingPanel::EnabledPanelAll() {
    menuItems[kGear]->setEnabled(true);
    if (!dropDownOpen) return;
    for (int i : {kHome, kMusic, kSound, kShare}) menuItems[static_cast<size_t>(i)]->setEnabled(true);
}

void SettingPanel::afterCaptured(bool, const std::string&) {}
