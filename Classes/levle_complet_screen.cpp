/*
 * Builds the level-complete screen as one layer and leads from it to the level map, a new bath or
 * the make-up scene. init creates the nodes and starts the timers; from then on rand_animation
 * keeps the character's track 1 supplied and starts a voice when the current animation changes. A
 * button acts as soon as the touch begins, so the later touch callbacks only follow and log the
 * point. The language and the wide-screen flag are read while init runs, so a later change does
 * not alter a screen already built.
 */
#include "levle_complet_screen.h"

#include "ActivityScreen.h"
#include "BathView.h"
#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "LevelScreen.h"
#include "MakeupView.h"
#include "MultiLanguage.h"
#include "TransitionRoundFade.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Touch.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"
#include "plat/ui/Label.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

// rand_animation looks for "Happy" and "Laugh" inside these names, so renaming an entry can
// silence its voice. The other three play without one.
const std::array<const char*, 5> levle_complet_screen::kReactions = {{"Lookaround", "Idle_1", "Idle_1_EB", "Laugh",
                                                                      "Happy"}};

// Clothes and face bubbles first, then the dirt of the body and face.
const std::array<const char*, 14> levle_complet_screen::kHiddenSlots = {{
    "Shirt", "L_Slive", "R_Slive", "Pent", "Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02", "body cuts/_0003_01",
    "body cuts/_0007_05", "body cuts/_0005_03", "body cuts/_0006_04", "body cuts/_0004_02", "body cuts/_0008_06",
    "face cuts/_0001_01", "face cuts/_0002_02",
}};

namespace {

constexpr const char* kCharacterJson = "Tovik_Character For Animation.json";
constexpr const char* kCharacterAtlas = "Tovik_Character For Animation.atlas";

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* levle_complet_screen::createScene() {
    Scene* scene = Scene::create();
    // If the layer cannot be created, the scene is returned empty rather than null, so a
    // transition still has a scene to go to.
    if (levle_complet_screen* layer = levle_complet_screen::create()) scene->addChild(layer);
    return scene;
}

levle_complet_screen* levle_complet_screen::create() { return createWith<levle_complet_screen>(); }

// The order matters: the wide-screen step scales the sky and both dark waters, and rand_animation
// needs the character and the reaction list from its first call.
bool levle_complet_screen::init() {
    // 1-2. The layer, the screen view, the host's buttons.
    if (!Layer::init()) return false;
    setClassName("levle_complet_screen");
    announceScreen("levle_complet_screen");

    // 3. The night sky.
    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, "Dark_BG-Sky.png", Vec2(win.width / 2, win.height / 2), 0);

    // 4. Snow.
    addSnow(this);

    // 5-10. Character, water, rays, title.
    buildCharacter();
    buildWater();
    rays = createSprite(this, "rays.png", Vec2(529, 312), 10);
    buildTitle();

    // 11. Buttons.
    homeButton = createSprite(this, "Setting_2.png", Vec2(528, 123), 10);
    replayButton = createSprite(this, "replay.png", Vec2(333, 123), 10);
    nextButton = createSprite(this, "Setting_6.png", Vec2(721, 123), 10);

    // 12. Reactions and the voice.
    schedule(schedule_selector(levle_complet_screen::rand_animation));
    scheduleOnce(schedule_selector(levle_complet_screen::Start_Vocal), 1.0f);

    // 13. The wide-screen squeeze; the sky and the water still cover the window.
    if (isIphone5) {
        // The layer's scale also applies to its children, so the three widened pictures end at 0.8
        // * 1.3 = 1.04 of their normal width, while everything else narrows to 0.8.
        setScaleX(0.8f);
        background->setScaleX(1.3f);
        firstWater->setScaleX(1.3f);
        secondWater->setScaleX(1.3f);
    }

    // 14. Back key later; touches now.
    scheduleOnce(schedule_selector(levle_complet_screen::EnabledKeyBack), 1.0f);
    // Comes after the buttons are built, because onTouchBegan reads their boxes.
    listenToTouches(this);
    return true;
}

void levle_complet_screen::buildCharacter() {
    character = createSkeletonAnimation(this, kCharacterJson, kCharacterAtlas, 0.4f, Vec2(529, 72), 1);
    // The track number must agree with rand_animation, which watches and fills track 1.
    character->setAnimation(1, "Idle", true);
    for (size_t i = 0; i < kHiddenSlots.size(); ++i) {
        // Hiding works through the slot's alpha, so the slot itself stays in the skeleton. A name
        // the skeleton lacks costs a log line and the loop goes on.
        if (Slot* slot = character->findSlot(kHiddenSlots[i])) slot->getColor().a = 0.0f;
        else plat::log("levle_complet_screen: the character has no slot \"%s\"", kHiddenSlots[i]);
        // The reaction names are copied once, on the sixth pass, whether or not that slot was
        // found. kHiddenSlots must therefore keep at least six entries, or reactionList would stay
        // five empty strings.
        if (i == 5)
            for (size_t k = 0; k < kReactions.size(); ++k) reactionList[k] = kReactions[k];
    }
}

void levle_complet_screen::buildWater() {
    // This picture and the ripple share z 1 with the character and cover it only because they are
    // added later, so buildCharacter has to run before buildWater.
    waterLayer = createSprite(this, "Dark_Water-Layer-on-Character.png", Vec2(578, 401), 1);
    ripple = createSprite(this, "Dark_Water-Ripple-on-Character.png", Vec2(605, 365), 1);
    firstWater = createSprite(this, "Dark_Water.png", Vec2(511, 164), 0);
    secondWater = createSprite(this, "Dark_Water.png", Vec2(509, 384), 0);
    waterParticles = ParticleSystem::create("waterAnim.plist");
    // Without the particle system the screen is still built, just without this effect.
    if (waterParticles) {
        addChild(waterParticles, 1);
        waterParticles->setPositionY(-0.4f);
    }
}

void levle_complet_screen::buildTitle() {
    const Vec2 at(548 * POSX, 277 * POSY);
    Node* title = nullptr;
    // Only one of titlePicture and titleLabel is ever set; the other stays null, so users of the
    // getters must check.
    if (LanguageID == 13) {
        titlePicture = createSprite(this, "Level-Completed.png", at, 10);
        title = titlePicture;
    } else {
        titleLabel = Label::createWithSystemFont(VuoMultiLanguageString("Level Completed"), "Arial Rounded MT Bold", 50);
        if (!titleLabel) return;
        titleLabel->setPosition(at);
        addChild(titleLabel, 10);
        wrapText(titleLabel, Size(600, titleLabel->getContentSize().height));
        title = titleLabel;
    }
    // Made invisible first, so the title cannot show at full strength before the fade takes its
    // first step.
    title->setOpacity(0);
    title->runAction(FadeIn::create(3.0f));
}

// ---- timed work -----------------------------------------------------------------------

void levle_complet_screen::rand_animation(float) {
    // 1. Keep a reaction queued behind the idle cycle.
    if (trackDry(character, 1))
        queueIdleCycle(character, 1, reactionList[GameRandom::next() % reactionList.size()]);
    // 2. A voice as a happy or laughing reaction starts.
    TrackEntry* current = character->getCurrent(1);
    // This runs every frame, so comparing names limits a voice to once per start. In the run
    // "Happy", "Idle_EB", "Idle", "Happy" the name changes in between, and the voice plays twice.
    if (!current || current->getAnimationName() == lastAnimationName) return;
    lastAnimationName = current->getAnimationName();
    if (lastAnimationName.find("Happy") != std::string::npos) playReactionVoice("happy.mp3");
    else if (lastAnimationName.find("Laugh") != std::string::npos) playReactionVoice("laugh.mp3");
}

void levle_complet_screen::playReactionVoice(const char* file) {
    // Stops only the previous reaction voice. The "Level Completed.mp3" started by Start_Vocal
    // keeps no id here and plays on.
    AudioEngine::getInstance()->stopEffect(reactionVoiceId);
    reactionVoiceId = playEffect(file);
}

void levle_complet_screen::Start_Vocal(float) { playEffect("Level Completed.mp3"); }

// The listener is added here and not in init, so a back press during the first second does not
// reach onKeyReleased.
void levle_complet_screen::EnabledKeyBack(float) {
    listenToBackKey(this);
}

// Switches off the dispatcher as a whole, so the back key goes quiet together with the touches.
void levle_complet_screen::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

// ---- input ----------------------------------------------------------------------------

bool levle_complet_screen::onTouchBegan(Touch* touch, Event*) {
    // The button boxes are in this layer's coordinates, so the point must be too; with the 0.8
    // squeeze a plain window x would miss.
    touchPoint = touchPointIn(this, touch);
    if (homeButton->getBoundingBox().containsPoint(touchPoint)) press(homeButton, &LevelScreen::createScene);
    else if (replayButton->getBoundingBox().containsPoint(touchPoint)) press(replayButton, &BathView::createScene);
    else if (nextButton->getBoundingBox().containsPoint(touchPoint)) press(nextButton, &MakeupView::createScene);
    // The touch is claimed even when no button was hit, so its moves and its end still arrive
    // here.
    return true;
}

void levle_complet_screen::press(Sprite* button, Scene* (*next)()) {
    // Must come before TapSound, or it would cut off the tap as well.
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1.0f)));
    // next() builds the new scene at once, inside the touch callback. The pulse lasts 0.1 + 0.1 =
    // 0.2 s and so finishes within the 0.5 s before the round fade hides this scene.
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, next()));
}

void levle_complet_screen::onTouchMoved(Touch* touch, Event*) {
    touchPoint = touchPointIn(this, touch);
}

void levle_complet_screen::onTouchEnded(Touch*, Event*) {
    // Logs the point kept from the last begin or move; the position of the ending touch itself is
    // not read.
    logTouchPoint(touchPoint);
}

void levle_complet_screen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // Done before the fade starts, so rand_animation, no longer scheduled, cannot begin another
    // voice during the transition.
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}
