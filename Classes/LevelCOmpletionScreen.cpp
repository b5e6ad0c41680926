/*
 * Shows the result of a finished activity and leads on from it. layOver quiets the activity
 * underneath and adds the overlay, which init has built from back to front. A touch is turned into
 * touchPoint by locate, tested by hits and passed to press, which picks the next scene and hands
 * over to leaveByCompletionButton. RunningPhase decides the backdrop, the buttons and the replay
 * scene, and is read anew at each of these points.
 */
#include "LevelCOmpletionScreen.h"

#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "CompletionParts.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "LevelScreen.h"
#include "NightView.h"
#include "OverlayTrace.h"
#include "SleepingView.h"
#include "SettingPanel.h"
#include "SoundAction.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

namespace {

// Read at build time and again at press time, so RunningPhase has to keep its value while the
// overlay is up; otherwise the buttons shown and the scenes they open would disagree.
bool afterNightGarden() { return RunningPhase == 5; }

}  // namespace

// ---- creation -------------------------------------------------------------------------

LevelCOmpletionScreen* LevelCOmpletionScreen::create() { return createWith<LevelCOmpletionScreen>(); }

Scene* LevelCOmpletionScreen::createScene() {
    Scene* scene = Scene::create();
    if (LevelCOmpletionScreen* layer = create()) scene->addChild(layer);
    return scene;
}

bool LevelCOmpletionScreen::init() {
    if (!Layer::init()) return false;
    setClassName("LevelCOmpletionScreen");

    announceScreen("LevelCOmpletionScreen");

    buildBackdrop();
    panel = addPicture(this, "PopupPanel-Back.png", Vec2(497, 394));
    popIn(panel, 0.1f, 0.4f);
    buildTitle();
    buildStars();
    buildButtons();

    scheduleOnce(schedule_selector(LevelCOmpletionScreen::Start_Vocal), 0.5f);
    scheduleOnce(schedule_selector(LevelCOmpletionScreen::EnabledKeyBack), 1.0f);

    listenToTouches(this, true);
    return true;
}

void LevelCOmpletionScreen::layOver(Layer* activity, SettingPanel* menu, ParticleSystem* snow) {
    // menu, snow and activity are used without a null test, so the caller must pass live objects.
    menu->setVisible(false);
    snow->stopSystem();
    if (LevelCOmpletionScreen* overlay = create()) activity->addChild(overlay, kZOrder);
}

void LevelCOmpletionScreen::onEnter() {
    Layer::onEnter();
    recordOverlay(this, "add");
}

void LevelCOmpletionScreen::buildBackdrop() {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    // Widened by 1.3 so they still cover the window inside the squeezed layer.
    auto cover = [&](const char* file) {
        Sprite* s = addPicture(this, file, centre);
        s->setScaleX(1.3f * POSX);
        s->setScaleY(POSY);
        return s;
    };
    // The backdrop goes in first: these children share z 0, so later ones are drawn over it.
    background = cover(afterNightGarden() ? "NV_BG.png" : "SV_BG-ipad.png");
    cover("Complete_PopupBg.png");
    cover("Complete_PopupBg.png");
}

void LevelCOmpletionScreen::buildTitle() {
    const CompletionTitle title =
        addCompletionTitle(this, "Level-Complete-copy.png", 40, kTitleFitWidth, Vec2(501, 595));
    titlePicture = title.picture;
    titleLabel = title.label;
    // Either the picture or the label exists, depending on the language; node() gives the one to
    // animate.
    popIn(title.node(), 0.1f, 0.4f);
}

void LevelCOmpletionScreen::buildStars() {
    const Vec2 spots[3] = {Vec2(347, 447), Vec2(490, 494), Vec2(640, 447)};
    // Drawn once per overlay: two stars are the minimum, and the third is a coin toss.
    starCount = GameRandom::coinFromPrimary() ? 3 : 2;
    for (int i = 1; i <= starCount; ++i) {
        Sprite* star = addPicture(this, formatString("Star-%d.png", i), spots[i - 1]);
        // Waits of 0.7, 1.1 and 1.5 s for stars 1 to 3. The sound sequence uses the same wait, so
        // it starts with its star.
        const float wait = 0.3f + 0.4f * static_cast<float>(i);
        popIn(star, wait, 0.5f);
        runAction(Sequence::create(DelayTime::create(wait), SoundAction::create("coin collect.mp3", 1.4f, 0)));
    }
}

void LevelCOmpletionScreen::buildButtons() {
    const bool night = afterNightGarden();
    homeButton = addPicture(this, "Setting_2.png", night ? Vec2(498, 288) : Vec2(440, 288));
    replayButton = addPicture(this, "replay.png", night ? Vec2(390, 288) : Vec2(558, 288));
    if (night) nextButton = addPicture(this, "Setting_6.png", Vec2(608, 288));
    // nextButton is null outside phase 5, hence the test in the loop.
    for (Sprite* button : {homeButton, replayButton, nextButton})
        if (button) popIn(button, 0.5f, 0.5f);
}

// ---- timed members ------------------------------------------------------------------------

void LevelCOmpletionScreen::Start_Vocal(float) { playEffect("Level Completed.mp3"); }

void LevelCOmpletionScreen::Tap_Sound() { playEffect("tap button.mp3"); }

void LevelCOmpletionScreen::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void LevelCOmpletionScreen::EnabledKeyBack(float) { listenToBackKey(this); }

// The activity underneath answers the back key.
void LevelCOmpletionScreen::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

// ---- input ---------------------------------------------------------------------------------

void LevelCOmpletionScreen::locate(Touch* touch) { touchPoint = touchPointIn(this, touch); }

bool LevelCOmpletionScreen::hits(const Sprite* button) const {
    if (!button) return false;
    // The box is in the parent's units, and the parent is this layer, so it can be compared with
    // touchPoint, which locate must have set first.
    const Rect box = button->getBoundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(touchPoint);
}

bool LevelCOmpletionScreen::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    // One chain, so a touch starts at most one exit, home winning if boxes overlap.
    if (hits(homeButton)) press(homeButton, Exit::Home);
    else if (hits(replayButton)) press(replayButton, Exit::Replay);
    else if (afterNightGarden() && hits(nextButton)) press(nextButton, Exit::Next);
    return true;
}

void LevelCOmpletionScreen::onTouchMoved(Touch* touch, Event*) { locate(touch); }

void LevelCOmpletionScreen::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint(touchPoint);
}

void LevelCOmpletionScreen::press(Sprite* button, Exit exit) {
    // Holds the function that makes the scene, not a scene: nothing is built while the choice is
    // made.
    Scene* (*next)() = nullptr;
    switch (exit) {
        case Exit::Home: next = &LevelScreen::createScene; break;
        case Exit::Replay: next = afterNightGarden() ? &NightView::createScene : &SleepingView::createScene; break;
        case Exit::Next: next = &SleepingView::createScene; break;
    }
    leaveByCompletionButton(this, button, next);
}
