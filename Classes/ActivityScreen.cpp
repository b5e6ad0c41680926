/*
 * Gathers the steps that activity screens share, as free functions that work on the nodes passed
 * to them. A screen announces itself and adds its layers while it is built, maps touches and
 * queues animations while it runs, and calls stopScreen before it gives way to another scene.
 */
#include "ActivityScreen.h"

#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/Node.h"
#include "plat/scene/Touch.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/TrackEntry.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

void announceScreen(const char* name) {
    GoogleAnalytics::sendScreen(GoogleAnalytics::screenName(name));
    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    demoClass::VUOPromotion_HideMoreButton();
}

ActivityLayers addActivityLayers(Node* screen) {
    ActivityLayers layers;
    layers.menu = SettingPanel::create();
    screen->addChild(layers.menu, 100);
    layers.particles = ParticleSetup::create();
    screen->addChild(layers.particles, 100);
    return layers;
}

ParticleSystem* addSnow(Node* screen) {
    ParticleSystem* snow = ParticleSystem::create("New_Snow_Falling.plist");
    snow->resetSystem();
    screen->addChild(snow, 99);
    return snow;
}

Vec2 touchPointIn(const Node* node, Touch* touch) {
    return node->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void logTouchPoint(const Vec2& point) {
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", static_cast<double>(point.x), static_cast<double>(point.y));
}

unsigned playEffect(const char* file) { return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

Sprite* addPicture(Node* parent, const std::string& file, const Vec2& at) {
    Sprite* sprite = Sprite::create(file);
    if (!PLAT_ASSERT(sprite != nullptr, "Invalid filename for sprite")) sprite = Sprite::create();
    sprite->setPosition(at);
    parent->addChild(sprite, 0);
    return sprite;
}

// The scale drops to 0 before the delay starts, otherwise the node would stand at its old size
// during the wait. With wait 0.5 and grow 0.3 the pop ends 0.8 s after the call.
void popIn(Node* node, float wait, float grow) {
    node->setScale(0);
    node->runAction(Sequence::create(DelayTime::create(wait), EaseBackOut::create(ScaleTo::create(grow, 1.0f))));
}

// A looping animation with nothing behind it also counts as dry. After queueIdleCycle the answer
// is false during the reaction and "Idle_EB", and true again once "Idle" loops.
bool trackDry(SkeletonAnimation* skeleton, int track) {
    TrackEntry* current = skeleton->getCurrent(track);
    return !current || !current->getNext();
}

void queueIdleCycle(SkeletonAnimation* skeleton, int track, const std::string& reaction) {
    skeleton->addAnimation(track, reaction, false, 0.0f);
    skeleton->addAnimation(track, "Idle_EB", false, 0.0f);
    skeleton->addAnimation(track, "Idle", true, 0.0f);
}

// For a background inside the screen the two scales multiply to 0.8 * 1.3 = 1.04, just over its
// own size. False does not mean that nothing changed: a portrait window is squeezed in height and
// still returns false.
bool squeezeWideScreen(Node* screen, Node* background) {
    if (!isIphone5) return false;
    const Size win = Director::getInstance()->getWinSize();
    if (win.width > win.height) {
        screen->setScaleX(0.8f);
        background->setScaleX(1.3f);
        return true;
    }
    screen->setScaleY(0.8f);
    background->setScaleY(1.3f);
    return false;
}

void stopScreen(Node* screen) {
    AudioEngine::getInstance()->stopAllEffects();
    screen->unscheduleUpdate();
    screen->unscheduleAllCallbacks();
    screen->getEventDispatcher()->setEnabled(false);
}
