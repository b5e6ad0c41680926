/*
 * Puts up a placeholder activity that shows its name and offers a way back to the level map.
 * initActivity builds the layers and title, then schedules EnabledKeyBack, which installs the key
 * listener; onKeyReleased shuts the layer down and replaces the scene.
 */
#include "ActivityStandIn.h"

#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/audio/AudioEngine.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/ui/Label.h"

using namespace plat;

bool ActivityStandIn::initActivity(const std::string& className) {
    if (!Layer::init()) return false;
    setClassName(className);
    GoogleAnalytics::sendScreen(GoogleAnalytics::screenName(className));
    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    demoClass::VUOPromotion_HideMoreButton();

    menuLayer = SettingPanel::create();
    addChild(menuLayer, 100);
    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 100);

    // Until the activity itself is written, its name tells a tester where
    // the house led.
    Size win = Director::getInstance()->getWinSize();
    // A label that cannot be created costs only the title; the build goes on and still succeeds.
    if (Label* title = Label::createWithSystemFont(className, "Arial Rounded MT Bold", 48)) {
        title->setPosition(Vec2(win.width / 2, win.height / 2));
        addChild(title, 1);
    }

    if (isIphone5) setScaleX(0.8f);
    scheduleOnce(schedule_selector(ActivityStandIn::EnabledKeyBack), 1.0f);
    return true;
}

void ActivityStandIn::EnabledKeyBack(float) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ActivityStandIn::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // The subclass hook runs first, while effects, callbacks and input are still on.
    beforeLeaving();
    AudioEngine::getInstance()->stopAllEffects();
    unscheduleAllCallbacks();
    // Input goes off before the fade begins, so a second back key during it cannot start another
    // scene change.
    getEventDispatcher()->setEnabled(false);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}
