/*
 * Builds a one-layer scene that shows a picture and arms a one-shot timer, whose callback swaps in
 * the main scene. The timer is set outside the picture check, so the change depends on init()
 * getting that far and not on the sprite.
 */
#include "SplashActivity.h"

#include "CommonFunctions.h"
#include "MainScreen.h"
#include "demoClass.h"
#include "plat/scene/Director.h"

plat::Scene* SplashActivity::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (SplashActivity* layer = SplashActivity::create()) scene->addChild(layer);
    return scene;
}

SplashActivity* SplashActivity::create() { return plat::createWith<SplashActivity>(); }

SplashActivity::~SplashActivity() = default;

bool SplashActivity::init() {
    if (!plat::Layer::init()) return false;
    setClassName("SplashActivity");
    winSize = plat::Director::getInstance()->getWinSize();

    demoClass::VUOPromotion_HideMoreButton();

    splashSprite = plat::Sprite::create("Splash.png");
    if (splashSprite) {
        // Uses the size read above: a 960 x 640 window gives (480, 320).
        splashSprite->setPosition(winSize.width / 2, winSize.height / 2);
        splashSprite->setScaleX(POSX);
        splashSprite->setScaleY(POSY);
        addChild(splashSprite);
    }

    scheduleOnce(schedule_selector(SplashActivity::Navigate), kShowSeconds);
    return true;
}

// The main scene is built here, at the moment of the change, and the elapsed time is ignored.
void SplashActivity::Navigate(float) { plat::Director::getInstance()->replaceScene(MainScreen::createScene()); }
