/*
 * Runs one step of the food chain per FoodView and replaces the scene to reach the next. init()
 * picks the step from the global Var_FoodView, lets the step's kind build the content, and then
 * opens touch input behind a short busy period. Touches are converted to layer coordinates, stored
 * in touchPoint and passed to the kind, which answers through the shared drag helpers and finally
 * schedules View_Complete. View_Complete must silence this step before it builds the next one,
 * because sounds, input and the step counter are shared between scenes.
 */
#include "FoodView.h"

#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LevelScreen.h"
#include "LocalZOrderAction.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "plat/scene/TransitionFade.h"

using namespace plat;

namespace {

void playEffect(const char* file) { AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

// ---- creation -----------------------------------------------------------------

Scene* FoodView::createScene() {
    Scene* scene = Scene::create();
    // If create() returns null, the scene is still returned, without a layer.
    if (FoodView* layer = FoodView::create()) scene->addChild(layer);
    return scene;
}

FoodView* FoodView::create() { return createWith<FoodView>(); }

bool FoodView::init() {
    if (!Layer::init()) return false;
    setClassName("FoodView");

    ++Var_FoodView;
    step = &foodStep(Var_FoodView);
    // Writing the number back keeps the counter inside the chain: 27 becomes 28 above, foodStep()
    // answers with step 1, and the counter is set to 1.
    Var_FoodView = step->number;

    GoogleAnalytics::sendScreen(GoogleAnalytics::screenName("FoodView"));
    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    demoClass::VUOPromotion_HideMoreButton();

    if (kind().hasMenuLayer()) {
        menuLayer = SettingPanel::create();
        addChild(menuLayer, 100);
    }
    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 100);

    scheduleOnce(schedule_selector(FoodView::Start_Vocal), 1.0f);
    Create_PlayArea();
    // A kind that made no background still gets one, so "busy" has a node.
    if (!background) makeBackground("");

    // Has to follow Create_PlayArea, which makes the background. The background is a child of the
    // layer, so its net horizontal scale is 0.8 x 1.3 = 1.04, while other children are squeezed to
    // 0.8 of their width.
    if (isIphone5) {
        setScaleX(0.8f);
        background->setScaleX(1.3f);
    }
    scheduleOnce(schedule_selector(FoodView::EnabledKeyBack), 1.0f);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    scheduleUpdate();
    background->runAction(DelayTime::create(kOpeningBusySeconds));
    return true;
}

void FoodView::Create_PlayArea() { kind().createPlayArea(*this); }

Sprite* FoodView::makeBackground(const char* file) {
    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, file, Vec2(win.width / 2, win.height / 2), 0);
    return background;
}

Sprite* FoodView::makeMarker(const Vec2& position) {
    const float s = screenScale;
    Sprite* marker = createSprite(this, "round-dindication.png", position, kMarkerZOrder);
    marker->setScale(s * 0.2f);
    marker->setOpacity(0);
    // A Spawn lasts as long as its longest child, so a cycle is 2.6 + 0.5 + 4 x 0.5 + 0.5 = 5.6 s.
    // The zero-length ScaleTo takes the size from 0.62 back to 0.2 while the opacity is 0, so the
    // jump is not seen.
    auto* cycle = Sequence::create(
        DelayTime::create(2.6f), ScaleTo::create(0.0f, s * 0.2f),
        Spawn::create(ScaleTo::create(0.5f, s * 0.4f), FadeTo::create(0.1f, 255), RotateBy::create(0.5f, -1420.0f)),
        ScaleTo::create(0.5f, s * 0.48f), ScaleTo::create(0.5f, s * 0.4f), ScaleTo::create(0.5f, s * 0.48f),
        ScaleTo::create(0.5f, s * 0.4f),
        Spawn::create(ScaleTo::create(0.4f, s * 0.62f), RotateBy::create(0.4f, -720.0f), FadeTo::create(0.5f, 0)));
    marker->runAction(RepeatForever::create(cycle));
    return marker;
}

// ---- timed members --------------------------------------------------------------

void FoodView::Start_Vocal(float) {
    if (step->openingVoice[0] != '\0') playEffect(step->openingVoice);
}

void FoodView::EnabledKeyBack(float) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void FoodView::update(float) {}

void FoodView::View_Complete(float) {
    // 1. Everything of this step stops.
    Touch_Disable();
    stopAllActions();
    // This stops effects everywhere, so it comes before the next step is built and cannot cut a
    // sound that step starts.
    AudioEngine::getInstance()->stopAllEffects();
    // Also drops a pending Touch_Enable, which would otherwise switch input on during the fade.
    unscheduleAllCallbacks();
    // 2. The next step is built now: Var_FoodView advances here.
    Scene* next = FoodView::createScene();
    // 3. Through black.
    Director::getInstance()->replaceScene(TransitionFade::create(kHandOverFadeSeconds, next, Color3B::BLACK));
}

// ---- input locks and sounds -------------------------------------------------------

void FoodView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

void FoodView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void FoodView::Touch_Method(float seconds) {
    Touch_Disable();
    // The latest call alone decides when input returns: 0.5 s asked at 0 s and 0.3 s asked at 0.1
    // s give input back at 0.4 s.
    unschedule(schedule_selector(FoodView::Touch_Enable));
    scheduleOnce(schedule_selector(FoodView::Touch_Enable), seconds);
}

void FoodView::Tap_Sound() { playEffect("tap button.mp3"); }

void FoodView::Tool_Back() { playEffect("Tool back.mp3"); }

void FoodView::Entry_Sound() { playEffect(""); }

// ---- drag protocol -------------------------------------------------------------------

void FoodView::showMenu() {
    // The pointer stays null for a kind without a menu layer.
    if (menuLayer) menuLayer->setVisible(true);
}

void FoodView::hideMenu() {
    if (menuLayer) menuLayer->setVisible(false);
}

void FoodView::pickUp(Sprite* item) {
    hideMenu();
    // Position and z order are read before the item is lifted or follows the finger; the release
    // needs both to put it back.
    homePosition = item->getPosition();
    savedZOrder = item->getLocalZOrder();
    item->setLocalZOrder(kHeldZOrder);
    dragState = 1;
    Tap_Sound();
}

void FoodView::Touch_End_MovingSprite(Sprite* item, Vec2 home) {
    Tool_Back();
    // The 0.5 s lock outlasts the 0.45 s move, so the item cannot be picked up in flight, which
    // would record a point on the way as its home.
    Touch_Method(0.5f);
    item->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.45f, home)),
                                     LocalZOrderAction::create(static_cast<unsigned>(savedZOrder))));
}

// ---- touches ------------------------------------------------------------------------

bool FoodView::isBusy() const { return background && background->getNumberOfRunningActions() > 0; }

Vec2 FoodView::layerPoint(Touch* touch) const {
    // convertToNodeSpace undoes the layer's own scale, so the point can be compared with child
    // positions on squeezed screens too.
    return convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

bool FoodView::onTouchBegan(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    touchDown = touchPoint;
    // Returning true while busy still claims the touch, so its moves and end arrive later and may
    // reach the kind once the busy time is over. A drag kind must therefore check dragState there.
    if (isBusy()) return true;
    kind().touchBegan(*this);
    return true;
}

void FoodView::onTouchMoved(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    if (isBusy()) return;
    // Measures the straight distance from where the touch began, not the path travelled. Once set,
    // swipeArmed stays set if the finger comes back.
    if (touchDown.distance(touchPoint) > kSwipeDistance) {
        swipeArmed = true;
        plat::log("hiii");
    }
    kind().touchMoved(*this);
}

void FoodView::onTouchEnded(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    if (isBusy()) return;
    swipeArmed = false;
    kind().touchEnded(*this);
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void FoodView::onTouchCancelled(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    if (isBusy()) return;
    swipeArmed = false;
    kind().touchCancelled(*this);
}

void FoodView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    Var_FoodView = 0;
    AudioEngine::getInstance()->stopAllEffects();
    unscheduleUpdate();
    // A View_Complete left pending would build another step, raise Var_FoodView from 0 to 1 and
    // replace the scene a second time.
    unscheduleAllCallbacks();
    Touch_Disable();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}
