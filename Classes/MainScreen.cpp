/*
 * Builds the opening scene, animates it and answers its touches and back key. init resets shared
 * state, schedules the delayed work and lets Create_PlayArea fill the layer; Random_Animation then
 * keeps the two skeletons moving. onTouchBegan passes a press to the first target that is hit and
 * free. Input is held back by actions running on the background sprite and by shareBusy, while the
 * round buttons use a tag and the skeletons a running delay. The way to the map is pressPlay,
 * which shuts off input and schedules navigate.
 */
#include "MainScreen.h"

#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "GoogleAnalytics.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "ShareSnapshot.h"
#include "SoundAction.h"
#include "TagChangeAction.h"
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
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

namespace {

// The largest 32-bit unsigned number: even at one second a round, a Repeat with it would take
// about 136 years. Being finite in form, such a Repeat can stand as the last step of a Sequence,
// after a starting delay.
constexpr unsigned kManyTimes = 4294967295u;
constexpr const char* kCharacterJson = "Tovik_Character For Animation_MainScreen.json";
constexpr const char* kCharacterAtlas = "Tovik_Character For Animation_MainScreen.atlas";

void playEffect(const char* file) { AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

Size winSize() { return Director::getInstance()->getWinSize(); }

}  // namespace

// ---- creation -----------------------------------------------------------------

Scene* MainScreen::createScene() {
    // If the layer cannot be built, the caller still gets a scene, only an empty one.
    Scene* scene = Scene::create();
    if (MainScreen* layer = MainScreen::create()) scene->addChild(layer);
    return scene;
}

MainScreen* MainScreen::create() { return createWith<MainScreen>(); }

MainScreen::~MainScreen() = default;

bool MainScreen::init() {
    if (!Layer::init()) return false;
    setClassName("MainScreen");
    GoogleAnalytics::sendScreen(GoogleAnalytics::screenName("MainScreen"));

    // Both host elements stay off while the screen builds; showCustomPopup brings back the first
    // after 1.5 s and show_more_app the second after 2.0 s.
    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    demoClass::VUOPromotion_HideMoreButton();

    // Every visit starts from the default looks; the next map slides in.
    resetDressUpAndMakeupChoices();
    isFirstTime = false;
    // shareSnapshot reads this to decide whether the buttons are left out of the picture;
    // pressPlay clears it.
    isMainScreen = true;

    scheduleOnce(schedule_selector(MainScreen::showCustomPopup), 1.5f);
    scheduleOnce(schedule_selector(MainScreen::show_more_app), 2.0f);

    particleLayer = ParticleSetup::create();
    // The scenery, buttons and title lie at z 0 to 5, so the snow at 99 falls over them and this
    // layer's bursts show above the snow.
    addChild(particleLayer, 100);

    if (ParticleSystem* snow = ParticleSystem::create("New_Snow_Falling.plist")) {
        snow->resetSystem();
        addChild(snow, 99);
    }

    prepareAlbumSlots();

    const Size win = winSize();
    background = createSprite(this, "MS_bg.png", Vec2(win.width / 2, win.height / 2), 0);
    // This delay moves nothing; it is the input lock. onTouchBegan ignores presses while the
    // background has a running action, so any endless animation put on this sprite would block the
    // screen for good.
    background->runAction(DelayTime::create(kInputLockSeconds));

    scheduleOnce(schedule_selector(MainScreen::Start_Vocal), 0.8f);
    Create_PlayArea();
    // No interval is given, so Random_Animation runs every frame; queueIdle has to return early in
    // most of them.
    schedule(schedule_selector(MainScreen::Random_Animation));
    scheduleOnce(schedule_selector(MainScreen::EnabledKeyBack), 1.0f);

    if (isIphone5) {
        // The layer is narrowed to 0.8 of its width, and its child the background widened to make
        // up for it: 0.8 * 1.3 = 1.04, slightly more than its normal width. Touches still match,
        // because convertToNodeSpace takes the layer's scale into account.
        setScaleX(0.8f);
        background->setScaleX(1.3f);
    }

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Fills the album with -1 on the first run only: 20 slots for 9 owners, 180 keys from
// Saved_Album_Photo_0_1 to Saved_Album_Photo_19_9. The two flags are checked separately, so a
// store that already holds isGameLaunchFirstTime but not IsAlbumSet keeps its album numbers. The
// key format must stay the same, or existing entries are no longer found.
void MainScreen::prepareAlbumSlots() {
    UserDefault* store = UserDefault::getInstance();
    if (!store->getBoolForKey("IsAlbumSet")) {
        store->setBoolForKey("IsAlbumSet", true);
        store->flush();
        if (!store->getBoolForKey("isGameLaunchFirstTime")) {
            store->setBoolForKey("isGameLaunchFirstTime", true);
            for (int slot = 0; slot < 20; ++slot)
                for (int owner = 1; owner <= 9; ++owner)
                    store->setIntegerForKey(formatString("Saved_Album_Photo_%d_%d", slot, owner).c_str(), -1);
        }
    }
    store->flush();
}

// ---- content --------------------------------------------------------------------

void MainScreen::Create_PlayArea() {
    characterShadow = createSprite(this, "tovik-shadow.png", Vec2(340 - I5_Width, 304), 0);
    // Starts invisible and fades in between 1.0 and 2.0 s, once the character is sliding in.
    characterShadow->setOpacity(0);

    // Trees sway out of step: each waits its own 0 to 2 s first.
    const Vec2 treeSpots[2] = {Vec2(528, 525), Vec2(-14, 410)};
    // Pointers to the members, so that the loop can fill treeA and treeB themselves.
    Sprite** trees[2] = {&treeA, &treeB};
    for (int i = 0; i < 2; ++i) {
        Sprite* tree = createSprite(this, "MS_tree.png", treeSpots[i], 0);
        // With the anchor at the bottom centre the tree turns about its foot, and its spot is
        // where that foot stands.
        tree->setAnchorPoint(Vec2(0.5f, 0.0f));
        const float wait = GameRandom::spanBy2Pow32(GameRandom::next(), 2.0, 0.0);
        // Each round turns by 5 degrees and back by 5, 3 s in all, so the angle does not drift
        // however many rounds are played.
        tree->runAction(Sequence::create(
            DelayTime::create(wait),
            Repeat::create(Sequence::create(RotateBy::create(1.5f, 5.0f), RotateBy::create(1.5f, -5.0f)), kManyTimes)));
        *trees[i] = tree;
    }

    // Starts below the screen edge and rises after 0.4 s, passing its resting height a little
    // before settling, as EaseBackOut does. The move counts as a running action, so the penguin
    // cannot be pressed before it ends at 1.2 s.
    penguin = createSkeletonAnimation(this, "penguin.json", "penguin.atlas", 0.4f, Vec2(204 * POSX, -300 * POSY), 1);
    penguin->setAnimation(1, "Idle_EB", true);
    penguin->runAction(Sequence::create(DelayTime::create(0.4f),
                                        EaseBackOut::create(MoveTo::create(0.8f, Vec2(204 * POSX, 18 * POSY)))));
    // The index is the one Random_Animation passes to queueIdle: 2 for the penguin, 1 for the
    // character. The names must exist in the matching skeleton.
    idleAnimationLists[2] = {"Idle_Right", "Idle_Left", "Idle_EB", "Happy", "Happy_EB"};

    character = createSkeletonAnimation(this, kCharacterJson, kCharacterAtlas, 1.0f,
                                        Vec2(389 * POSX - I5_Width, 198 * POSY), 1);
    // Everything here plays on track 1, the track queueIdle inspects. While the slide plays, the
    // idle loop is its queued successor, so no random pick is added before that loop has begun.
    character->setAnimation(1, "Slide", false);
    character->addAnimation(1, "Idle_Eb", true, 0.0f);
    // The sound runs on the layer and not on the character, whose running actions make
    // onTouchBegan refuse a press.
    runAction(Sequence::create(DelayTime::create(0.4f), SoundAction::create("slide.mp3", 6.39f, 0)));
    idleAnimationLists[1] = {"Idle_Eb", "Idle"};
    characterShadow->runAction(Sequence::create(DelayTime::create(1.0f), FadeTo::create(1.0f, 255)));

    // Decor, in drawing order; the snowman stands among the snow pieces.
    playSnow = createSprite(this, "MS_play-snow.png", Vec2(722, 183), 0);
    playShadow = createSprite(this, "MS_play-shaodw.png", Vec2(693, 207), 0);
    createSprite(this, "MS_snow1.png", Vec2(685, 6), 0);
    createSprite(this, "MS_snow1.png", Vec2(517, 110), 0);
    createSprite(this, "MS_snow1.png", Vec2(-1, 3), 0);
    createSprite(this, "MS_snow-2.png", Vec2(435, 435), 0);
    Sprite* bigSnow = createSprite(this, "MS_snow-2.png", Vec2(46, 364), 0);
    bigSnow->setScale(1.2f * POSX, 1.2f * POSY);
    createSprite(this, "MS_snow-2.png", Vec2(905, 75), 0);
    createSprite(this, "MS_snow-2.png", Vec2(940, 386), 0);

    snowman = createSprite(this, "MS_snowman.png", Vec2(1300, 254), 0);
    snowman->setAnchorPoint(Vec2(0.5f, 0.0f));
    // The slide in from x 1300 and the endless wobble below run side by side; one changes only the
    // position and the other only the rotation, so they do not disturb each other.
    snowman->runAction(
        Sequence::create(DelayTime::create(0.4f), EaseBackOut::create(MoveTo::create(0.8f, Vec2(945, 254)))));
    // Both rests are drawn once, outside the repeated sequence, so all rounds of the wobble have
    // the same length: 0.8 s of turning plus d1 and d2.
    const float d1 = GameRandom::spanByMax(GameRandom::next(), 0.5, 1.0);
    const float d2 = GameRandom::spanByMax(GameRandom::next(), 0.5, 1.0);
    snowman->runAction(RepeatForever::create(Sequence::create(DelayTime::create(d1), RotateTo::create(0.2f, -5.0f),
                                                              RotateTo::create(0.4f, 5.0f),
                                                              RotateTo::create(0.2f, 0.0f), DelayTime::create(d2))));

    createSprite(this, "MS_snow-2.png", Vec2(930, 252), 0);
    createSprite(this, "MS_snow1.png", Vec2(1040, 261), 0);

    // The buttons must exist before applySoundSwitches, which changes the pictures of two of them.
    createButtons();
    createTitle();
    applySoundSwitches();
}

// Grows the button from nothing after the given delay, then lets it pulse to 1.1 and back after
// each rest. The callers pass delays from 0.6 to 0.8 s, so the buttons appear one after another.
// The pulse practically never ends, so a count of running actions cannot tell whether a button was
// just pressed; busyTagPulse uses a tag for that.
void MainScreen::popIn(Sprite* button, float delay) {
    button->setScale(0.0f);
    const float rest = GameRandom::spanByMax(GameRandom::next(), 2.0, 2.0);
    auto* pulse = Sequence::create(DelayTime::create(rest), ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f));
    button->runAction(Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)),
                                       Repeat::create(pulse, kManyTimes)));
}

void MainScreen::createButtons() {
    languageButton = createSprite(this, "Setting_multi.png", Vec2(131 * POSX - I5_Width, 719 * POSY), 2);
    popIn(languageButton, 0.7f);
    voiceButton = createSprite(this, "Setting_4.png", Vec2(45 * POSX - I5_Width, 719 * POSY), 2);
    popIn(voiceButton, 0.6f);
    musicButton = createSprite(this, "Setting_3.png", Vec2(45 * POSX - I5_Width, 633 * POSY), 2);
    popIn(musicButton, 0.7f);
    shareButton = createSprite(this, "Setting_5.png", Vec2(45 * POSX - I5_Width, 549 * POSY), 2);
    popIn(shareButton, 0.8f);

    playButton = createSprite(this, "MS_play.png", Vec2(691 * POSX, 199 * POSY), 2);
    playButton->setAnchorPoint(Vec2(0.5f, 0.0f));
    playButton->setScale(0.0f);
    // The rests are 1 or 2 s and 2 or 3 s, drawn once.
    const float restBefore = static_cast<float>((GameRandom::next() & 1u) + 1u);
    const float restAfter = static_cast<float>((GameRandom::next() & 1u) + 2u);
    // Ends upright, so the next round starts from the same angle. A round takes 3 s of rocking
    // plus the rests: 6 s at the shortest, 8 s at the longest.
    auto* rock = Sequence::create(DelayTime::create(restBefore), RotateTo::create(1.0f, -10.0f),
                                  RotateTo::create(1.0f, 10.0f), RotateTo::create(1.0f, 0.0f),
                                  DelayTime::create(restAfter));
    playButton->runAction(Sequence::create(DelayTime::create(0.3f), EaseBounceOut::create(ScaleTo::create(1.0f, 1.0f)),
                                           Repeat::create(rock, kManyTimes)));
}

void MainScreen::createTitle() {
    // Created in every language, because onTouchBegan tests this sprite for a press on the title,
    // whichever title is seen.
    numberedTitle = createSprite(this, formatString("MS_MultiTitle_%d.png", LanguageID),
                                 Vec2(745 * POSX - 50, 583 * POSY - 50), 3);
    numberedTitle->setScale(0.0f);

    if (LanguageID == 13) {
        // The English words share one layer so that pressTitle can stretch them together. Its
        // offset of -50 on both axes is the one numberedTitle has in its own position.
        titleLayer = Layer::create();
        titleLayer->setPosition(Vec2(-50, -50));
        addChild(titleLayer, 5);
        numberedTitle->setVisible(false);
        // Hidden, but still the touch area: touches looks at the bounding box and not at
        // visibility, and at scale 0 that box would be empty.
        numberedTitle->setScale(1.0f);

        struct EnglishTitle {
            const char* file;
            Vec2 at;
            float delay;
        };
        const EnglishTitle pictures[3] = {{"tovik.png", Vec2(744 * POSX, 652 * POSY), 0.5f},
                                          {"quellmar.png", Vec2(750 * POSX, 542 * POSY), 0.7f},
                                          {"zorvane.png", Vec2(742 * POSX, 489 * POSY), 0.8f}};
        for (int i = 0; i < 3; ++i) {
            Sprite* word = createSprite(titleLayer, pictures[i].file, pictures[i].at, 5);
            word->setScale(0.0f);
            word->setOpacity(0);
            // Each word takes six steps of 0.2 s after its delay, 1.2 s in all, and ends at scale
            // 1 and angle 0. The first is finished at 0.5 + 1.2 = 1.7 s and the last at 2.0 s.
            word->runAction(Sequence::create(
                DelayTime::create(pictures[i].delay), Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.2f, 1.3f)),
                Spawn::create(ScaleTo::create(0.2f, 1.0f), RotateTo::create(0.2f, -5.0f)),
                Spawn::create(ScaleTo::create(0.2f, 1.2f), RotateTo::create(0.2f, 5.0f)),
                Spawn::create(ScaleTo::create(0.2f, 1.0f), RotateTo::create(0.2f, -5.0f)),
                RotateTo::create(0.2f, 5.0f), RotateTo::create(0.2f, 0.0f)));
            englishTitles[i] = word;
        }
        return;
    }

    numberedTitle->runAction(
        Sequence::create(DelayTime::create(0.6f), EaseBackOut::create(ScaleTo::create(0.8f, 1.0f))));
    // The sway starts at 2.5 s, well after the growth above has ended at 0.6 + 0.8 = 1.4 s.
    numberedTitle->runAction(Sequence::create(
        DelayTime::create(2.5f),
        Repeat::create(Sequence::create(RotateTo::create(1.0f, -3.0f), RotateTo::create(1.0f, 3.0f),
                                        RotateTo::create(1.0f, 0.0f)),
                       kManyTimes)));
}

// Only the off state needs work, since createButtons has just given both buttons their "on"
// pictures. This carries a switch turned off earlier over to the newly built screen.
void MainScreen::applySoundSwitches() {
    if (!isPlayBackground) {
        AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
        musicButton->setTexture("Setting_33.png");
    }
    if (!isPlayVocal) {
        AudioEngine::getInstance()->setEffectsVolume(0.0f);
        voiceButton->setTexture("Setting_44.png");
    }
}

// ---- timed members ----------------------------------------------------------------

void MainScreen::Start_Vocal(float) {
    // The space before the dot belongs to the file name, here and in pressTitle.
    playEffect("Velmorin .mp3");
    AudioEngine::getInstance()->stopBackgroundMusic();
    AudioEngine::getInstance()->playBackgroundMusic("MAIN SCREEN.mp3", true);
}

void MainScreen::EnabledKeyBack(float) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void MainScreen::showCustomPopup(float) {
    isMultiLanguagePopupOpen = false;
    demoClass::VUOPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::show_more_app(float) { demoClass::VUOPromotion_ShowMoreButton(); }

// Adds one random idle animation to track 1 when nothing is waiting there. A null node or an empty
// list is skipped, which also keeps the modulo below from dividing by zero. With an empty track,
// current is null and the pick is added at once.
void MainScreen::queueIdle(SkeletonAnimation* node, int listIndex, bool withIdleTail) {
    if (!node) return;
    const std::vector<std::string>& names = idleAnimationLists[listIndex];
    if (names.empty()) return;
    TrackEntry* current = node->getCurrent(1);
    // Only the last queued pick may be current: the queue never grows.
    if (current && current->getNext()) return;
    // The remainder is always a valid index: a draw of 12 with the penguin's five names gives 12 %
    // 5 = 2, "Idle_EB".
    const std::string& pick = names[GameRandom::next() % names.size()];
    node->addAnimation(1, pick, false, 0.0f);
    // The tail makes the penguin calm down after each pick. Three entries are queued together, so
    // the next pick waits until the closing "Idle_EB" is the current one.
    if (withIdleTail) {
        node->addAnimation(1, "Idle", false, 0.0f);
        node->addAnimation(1, "Idle_EB", false, 0.0f);
    }
}

void MainScreen::Random_Animation(float) {
    queueIdle(character, 1, false);
    queueIdle(penguin, 2, true);
}

void MainScreen::navigate(float) {
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}

// Ends the lock set by shareSnapshot and brings back the promotion button hidden there.
void MainScreen::EnableShareButton(float) {
    shareBusy = 0;
    demoClass::VUOPromotion_ShowMoreButton();
}

void MainScreen::Tap_Sound() { playEffect("other button.mp3"); }

void MainScreen::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

// Switches off the whole dispatcher, so the back key is dead as well as the touches. Scheduled
// methods still run, which Touch_Method and pressPlay depend on.
void MainScreen::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void MainScreen::Touch_Method(float seconds) {
    Touch_Disable();
    // Drops an earlier pending switch-on, so the latest call decides: 2 s asked for and, one
    // second later, 3 s more means input returns 4 s after the first call.
    unschedule(schedule_selector(MainScreen::Touch_Enable));
    scheduleOnce(schedule_selector(MainScreen::Touch_Enable), seconds);
}

// ---- input ----------------------------------------------------------------------------

bool MainScreen::isIdle(const Sprite* button) { return button->getTag() != kBusyTag; }

// The bounding box is in the parent's coordinates and touchPoint in this layer's, so the test is
// right only for direct children of this layer. A null node is never hit.
bool MainScreen::touches(const Node* node) const {
    return node && node->getBoundingBox().containsPoint(touchPoint);
}

// The tag is set at once and given back by the last step, so further presses of the button are
// ignored for 0.2 + 0.2 = 0.4 s. The scales are absolute, based on screenScale, not on the size
// the idle pulse has reached.
void MainScreen::busyTagPulse(Sprite* button) {
    button->setTag(kBusyTag);
    const unsigned int idle = kIdleTag;
    button->runAction(Sequence::create(ScaleTo::create(0.2f, screenScale * 1.1f), ScaleTo::create(0.2f, screenScale),
                                       TagChangeAction::create(idle)));
}

bool MainScreen::onTouchBegan(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    // Even a locked press returns true, so that onTouchMoved and onTouchEnded still follow it.
    if (background->getNumberOfRunningActions() > 0 || shareBusy != 0) return true;

    // The order decides when targets overlap: the first match acts and the rest are not tried. The
    // title and the play button need no tag check, because pressTitle locks the screen through the
    // background and pressPlay turns input off.
    if (touches(numberedTitle)) {
        pressTitle();
    } else if (touches(shareButton) && isIdle(shareButton)) {
        shareSnapshot();
    } else if (touches(musicButton) && isIdle(musicButton)) {
        pressMusic();
    } else if (touches(voiceButton) && isIdle(voiceButton)) {
        pressVoice();
    } else if (touches(languageButton) && isIdle(languageButton)) {
        pressLanguage();
    } else if (touches(playButton)) {
        // The character must be hit inside both its own box and this fixed 350 by 350 square. The
        // touches call comes before the action count, so a null character is never dereferenced.
        pressPlay();
    } else if (Rect(141 * POSX, 294 * POSY, 350, 350).containsPoint(touchPoint) && touches(character) &&
               character->getNumberOfRunningActions() == 0) {
        pressCharacter();
    } else if (touches(penguin) && penguin->getNumberOfRunningActions() == 0) {
        pressPenguin();
    }
    return true;
}

void MainScreen::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void MainScreen::onTouchEnded(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void MainScreen::pressTitle() {
    // titleLayer is made only for language 13; in the others the numbered picture itself is
    // animated.
    Node* title = titleLayer ? static_cast<Node*>(titleLayer) : numberedTitle;
    title->runAction(Sequence::create(ScaleTo::create(0.4f, 1.05f * POSX, 0.9f * POSY),
                                      ScaleTo::create(0.5f, 0.8f * POSX, 1.1f * POSY), ScaleTo::create(0.2f, POSY),
                                      RotateTo::create(1.2f, 0.0f), DelayTime::create(1.0f)));
    // Uses the same lock as the start of the screen: until this delay ends, no press of any target
    // is taken, so the title cannot be started twice.
    background->runAction(DelayTime::create(kTitleLockSeconds));
    playEffect("Velmorin .mp3");
}

void MainScreen::pressMusic() {
    busyTagPulse(musicButton);
    Tap_Sound();
    if (!isPlayBackground) {
        isPlayBackground = true;
        AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        musicButton->setTexture("Setting_3.png");
    } else {
        // The music is silenced, not stopped, so it runs on unheard and turning it on needs no
        // restart.
        isPlayBackground = false;
        AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
        musicButton->setTexture("Setting_33.png");
    }
}

void MainScreen::pressVoice() {
    busyTagPulse(voiceButton);
    Tap_Sound();
    if (!isPlayVocal) {
        isPlayVocal = true;
        AudioEngine::getInstance()->setEffectsVolume(1.0f);
        voiceButton->setTexture("Setting_4.png");
    } else {
        // The volume set here covers all effects, the tap sound and the slide included, not just
        // the voice.
        isPlayVocal = false;
        AudioEngine::getInstance()->setEffectsVolume(0.0f);
        voiceButton->setTexture("Setting_44.png");
    }
}

void MainScreen::pressLanguage() {
    busyTagPulse(languageButton);
    Tap_Sound();
    demoClass::VUOPromotion_HideMoreButton();
    // The tag is what lets onKeyReleased find the popup and close it.
    if (LanguageSelection* popup = LanguageSelection::create()) addChild(popup, kPopupZOrder, kPopupTag);
}

void MainScreen::pressPlay() {
    isMainScreen = false;
    // The current scale is read first so that the pulse returns to exactly that size. It lasts 0.5
    // + 0.5 = 1.0 s, the same time navigate waits, so the scene changes as the pulse ends.
    const float sx = playButton->getScaleX();
    const float sy = playButton->getScaleY();
    playButton->runAction(
        Sequence::create(ScaleTo::create(0.5f, sx + 0.1f * POSX, sy + 0.1f * POSY), ScaleTo::create(0.5f, sx, sy)));
    demoClass::VUOPromotion_HideMoreButton();
    Touch_Disable();
    // The play button's anchor is at its foot, so 30 is added to place the burst higher up on the
    // picture.
    particleLayer->ResetParticle(false, Vec2(playButton->getPositionX(), playButton->getPositionY() + 30), 0.1f);
    scheduleOnce(schedule_selector(MainScreen::navigate), 1.0f);
}

void MainScreen::pressCharacter() {
    character->setAnimation(1, "Slide", false);
    character->addAnimation(1, "Idle", false, 0.0f);
    // A timer only: while it runs, the character has a running action and onTouchBegan takes no
    // new press, so the slide is never cut short by a second one.
    character->runAction(DelayTime::create(GetAnimationDuration(character, "Slide")));
    // The shadow vanishes for the slide and returns as at the start, fading in from 1.0 to 2.0 s.
    characterShadow->setOpacity(0);
    characterShadow->runAction(Sequence::create(DelayTime::create(1.0f), FadeTo::create(1.0f, 255)));
    playEffect("slide.mp3");
}

void MainScreen::pressPenguin() {
    penguin->setAnimation(1, "laugh_EB", false);
    penguin->addAnimation(1, "Idle", false, 0.0f);
    // Blocks another press for as long as the laugh lasts, just as the character's delay does for
    // the slide.
    penguin->runAction(DelayTime::create(GetAnimationDuration(penguin, "laugh_EB")));
    playEffect("MainLaugh.mp3");
}

void MainScreen::shareSnapshot() {
    demoClass::VUOPromotion_HideMoreButton();
    busyTagPulse(shareButton);
    Tap_Sound();

    Sprite* hidden[6] = {languageButton, playButton, voiceButton, musicButton, shareButton, playShadow};
    // Kept in a local so that both loops decide alike: nodes hidden before the snapshot are shown
    // again after it, even if isMainScreen changes in between.
    const bool hideButtons = isMainScreen;
    if (hideButtons)
        for (Sprite* node : hidden) node->setVisible(false);

    // Takes the parent, which is the scene from createScene, so the picture holds the whole
    // screen. It has to stand between the two loops, or the buttons would appear in it.
    saveShareSnapshot(getParent());

    if (hideButtons)
        for (Sprite* node : hidden) node->setVisible(true);
    // Holds back both touches and the back key until EnableShareButton runs.
    shareBusy = 1;
    scheduleOnce(schedule_selector(MainScreen::EnableShareButton), kShareBusySeconds);
    demoClass::Open_Share_Sheet();
}

void MainScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK || shareBusy != 0) return;
    // Back first closes an open language popup and returns, so one press never does both things.
    // The two host elements are switched on again here, because pressLanguage hid the promotion
    // button.
    if (Node* popup = getChildByTag(kPopupTag)) {
        plat::log("multi open");
        isMultiLanguagePopupOpen = false;
        removeChild(popup, true);
        demoClass::VUOPromotion_ShowMoreButton();
        demoClass::VUOPromotion_ShowHomeScreenPopup(true);
        return;
    }
    demoClass::getInstance();
}
