/*
 * Builds the popup in which the player picks the game's language and carries out the choice.
 * Presses on the panel, the close button and the language buttons go to Button_TouchMethod, which
 * tells them apart by tag and calls close or pickLanguage. Closing removes the popup at once,
 * while a pick does not remove it: a timer then replaces the scene. isMultiLanguagePopupOpen is
 * shared with the level map: init sets it, and both close and pickLanguage clear it.
 */
#include "LanguageSelection.h"

#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "MainScreen.h"
#include "MultiLanguage.h"
#include "OverlayTrace.h"
#include "demoClass.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerAcceleration.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Touch.h"
#include "plat/storage/Device.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace plat;

namespace {

constexpr const char* kNavigateKey = "LanguageSelection::navigate";

// A picture item calling `onPress`; an item without a picture when the file
// is missing, so that the popup keeps its layout (the reader logged why).
MenuItemImage* pictureItem(const std::string& file, const MenuItem::Callback& onPress) {
    MenuItemImage* item = MenuItemImage::create(file, file, onPress);
    // create gives null when the picture is missing. The empty item gets the same callback, so the
    // caller can set tag and scale on it in the same way.
    if (!item) {
        item = MenuItemImage::create();
        item->setCallback(onPress);
    }
    return item;
}

}  // namespace

LanguageSelection* LanguageSelection::create() { return createWith<LanguageSelection>(); }

LanguageSelection::~LanguageSelection() = default;

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    setClassName("LanguageSelection");

    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    isMultiLanguagePopupOpen = true;
    demoClass::VUOPromotion_HideMoreButton();

    winSize = Director::getInstance()->getWinSize();
    plat::log("winSize.height====%f", winSize.height);
    sx = POSX;
    sy = POSY;
    const auto onPress = [this](Ref* sender) { Button_TouchMethod(sender); };

    // The panel: a button that does nothing, so its menu takes the touches.
    bgItem = pictureItem("Complete_PopupBg.png", onPress);
    bgItem->setScale(1.2f * sx, sy);
    bgItem->setTag(kPanelTag);
    // Replaces the horizontal scale set above; the vertical one stays sy.
    if (isIphone5) bgItem->setScaleX(1.3f * sx);
    bgMenu = Menu::createWithItem(bgItem);
    bgMenu->setPosition(Vec2(winSize.width / 2, winSize.height / 2));
    addChild(bgMenu);

    // The size is in the panel's own units, before scaling, and the box is the panel's child, so
    // half of it is the centre whatever sx and sy are.
    const Size panel = bgItem->getContentSize();
    Sprite* box = Sprite::create("PopUp_Box.png");
    if (!box) box = Sprite::create();
    box->setPosition(Vec2(panel.width / 2, panel.height / 2));
    box->setRotation(90.0f);
    bgItem->addChild(box);
    if (isIphone5) box->setScaleY(0.85f);

    closeItem = pictureItem("PopUp_Close.png", onPress);
    closeItem->setScale(screenScale);
    closeItem->setTag(kCloseTag);
    closeMenu = Menu::createWithItem(closeItem);
    closeMenu->setPosition(Vec2(880 * sx, 691 * sy));
    // z 10 puts the close button above the panel and the language menus, which are added at the
    // default z.
    addChild(closeMenu, 10);

    for (int i = 0; i < kLanguageButtons; ++i) {
        const size_t k = static_cast<size_t>(i);
        languageItems[k] = pictureItem(formatString("Language_%d.png", i), onPress);
        languageItems[k]->setScale(0.6f * screenScale);
        // The tag is also the index into kSelectableLanguageIds, so button order, picture number
        // and that table must stay in step.
        languageItems[k]->setTag(i);
        languageMenus[k] = Menu::createWithItem(languageItems[k]);
        languageMenus[k]->setPosition(Vec2(kButtonSpots[k][0] * sx, kButtonSpots[k][1] * sy));
        addChild(languageMenus[k]);
    }

    Device::setAccelerometerEnabled(true);
    EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(EventListenerAcceleration::create([](Acceleration*, Event*) {}),
                                                       this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

// ---- the overlay in the trace -------------------------------------------------------

void LanguageSelection::recordOverlay(const char* op) const { ::recordOverlay(this, op); }

void LanguageSelection::onEnter() {
    Layer::onEnter();
    recordOverlay("add");
}

void LanguageSelection::onExit() {
    // Taken off a screen that stays (close, back key), not gone with it.
    if (getParent() && getParent()->isRunning()) recordOverlay("remove");
    Layer::onExit();
}

// ---- buttons ---------------------------------------------------------------------------

void LanguageSelection::Button_TouchMethod(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 0 && tag < kLanguageButtons) {
        // The range test above is what keeps the index valid: pickLanguage uses it unchecked, and
        // the panel's tag 1000 does not get here.
        pickLanguage(tag);
    }
}

void LanguageSelection::close() {
    demoClass::VUOPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    AudioEngine::getInstance()->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f);
    // The level map clears isMainScreen, so closing the popup there leaves the host's home-screen
    // popup off.
    if (isMainScreen) demoClass::VUOPromotion_ShowHomeScreenPopup(true);
    // Last, because removal may destroy this object; no member may be used after it.
    removeFromParentAndCleanup(true);
}

void LanguageSelection::pickLanguage(int button) {
    isMultiLanguagePopupOpen = false;
    // Set first, since the store and the host call below read it. Button 3, for example, takes
    // entry 3 of the table.
    LanguageID = kSelectableLanguageIds[static_cast<size_t>(button)];

    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("IsLocalAppLanguage", true);
    store->flush();
    store->setIntegerForKey("MyMultiLanguageID", LanguageID);
    store->flush();

    demoClass::My_LanguageCodeIs(LanguageID);
    AudioEngine::getInstance()->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f);

    // On the scene, so that the popup's removal does not cancel the rebuild.
    Node* timerOwner = getScene();
    if (!timerOwner) timerOwner = this;
    // The callback captures nothing, so it can run after the popup is gone. The main screen is
    // built when the timer fires, not now, which is why a later pick within the 0.1 s still
    // counts.
    timerOwner->scheduleOnce([](float) { LanguageSelection::navigate(); }, kNavigateDelay, kNavigateKey);
}

void LanguageSelection::navigate() { Director::getInstance()->replaceScene(MainScreen::createScene()); }

// ---- listeners -------------------------------------------------------------------------

bool LanguageSelection::onTouchBegan(Touch* touch, Event*) {
    // From view coordinates to GL ones, then into this layer's space, so a popup squeezed by its
    // opener still records points in its own units.
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    return true;
}

void LanguageSelection::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void LanguageSelection::onTouchEnded(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    plat::log("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y);
}

void LanguageSelection::onKeyReleased(EventKeyboard::KeyCode, Event*) {}
