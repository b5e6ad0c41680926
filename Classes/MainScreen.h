#pragma once
// The main screen: the title screen and the hub the player comes back to.
// A new one is built on every visit (after the splash, after a language pick,
// from the level map's home button and back key).
//
// Build (init), in order: the screen view "Velmorin : MainScreen"; the host's
// home-screen popup off and promotion button hidden; the dress-up and make-up
// choices reset, isFirstTime cleared (the next level map slides in),
// isMainScreen set; showCustomPopup at 1.5 s and show_more_app at 2.0 s; the
// particle layer (z 100); falling snow "New_Snow_Falling.plist" (z 99); the
// album slots on the first launch (below); the background "MS_bg.png" at the
// window centre, which runs a 4.2 s delay (the input lock); Start_Vocal at
// 0.8 s; Create_PlayArea; Random_Animation every frame; EnabledKeyBack at
// 1.0 s; the wide-screen squeeze (layer x 0.8, background x 1.3); a one-by-one
// touch listener (not swallowing).
//
// Album slots: when the stored bool "IsAlbumSet" is false it is set (and
// flushed); then, only when "isGameLaunchFirstTime" is false as well, that is
// set and every slot key "Saved_Album_Photo_<slot>_<owner>" (slots 0..19,
// owners 1..9) gets -1. The store is flushed in every case. With "IsAlbumSet"
// already true the second bool is not read.
//
// Content (Create_PlayArea): the character's shadow, two swaying trees, the
// penguin and the character (skeletons; their idle lists are 2 and 1 of
// idleAnimationLists), the decor and the snowman, the four left buttons with
// the button pop-in (language 0.7 s, voice 0.6 s, music 0.7 s, share 0.8 s),
// the play button, the title (the numbered "MS_MultiTitle_<LanguageID>.png",
// or, for English (13), the three pictures on titleLayer with the numbered
// one hidden behind them), and the music and voice switches as the globals
// say ("Setting_33.png" / "Setting_44.png" and volume 0 while off).
//
// Button pop-in: scale 0, the button's delay, an eased back-out scale to 1 in
// 0.5 s, then {delay t, scale 1.1 in 0.5 s, scale 1.0 in 0.5 s} 4294967295
// times, t in [2, 4] s drawn once per button.
// Busy-tag pulse (a press): tag 10 at once, scale to screenScale * 1.1 in
// 0.2 s, to screenScale in 0.2 s, then tag 1. A button with tag 10 is busy and
// takes no press.
//
// Input (touch began only; moved and ended record the point, ended also logs
// "Vec2(POSX*%.0f,POSY*%.0f)"): nothing while the background runs an action
// (4.2 s after the build, 3.26 s after a title tap) or shareBusy is set. The
// first target that holds the point acts, in this order: the title, share,
// music, voice, language (each of the four buttons only while idle), play,
// the character (inside the rectangle (141, 294, 350 x 350) as well, and only
// while it runs no action), the penguin (only while it runs no action).
//  - Title: the title node rocks (1.05/0.9, 0.8/1.1, POSY, rotation 0, 1 s of
//    rest), the background runs a 3.26 s delay, "Velmorin .mp3". The node is
//    the one this screen built: titleLayer when it was built in English, the
//    numbered title otherwise (LanguageID may have changed since, when a pick
//    is followed by the back key within 0.1 s).
//  - Share: see shareSnapshot().
//  - Music / voice: busy-tag pulse, the switch flips, volume 1 or 0, picture
//    "Setting_3.png"/"Setting_33.png" or "Setting_4.png"/"Setting_44.png".
//  - Language: busy-tag pulse, the host's promotion button hidden, the
//    language popup added at z 10000000 with tag 2000.
//  - Play: isMainScreen cleared, a press pulse, the promotion button hidden,
//    every input off, a tool-complete burst above the button 0.1 s later, and
//    navigate (round fade of 1.0 s into the level map) after 1.0 s.
//  - Character: "Slide" then "Idle" on track 1, a delay as long as "Slide"
//    keeps it busy, the shadow fades back in, "slide.mp3".
//  - Penguin: "laugh_EB" then "Idle", a delay as long as "laugh_EB",
//    "MainLaugh.mp3".
//
// Back key (code 6, only while shareBusy is 0): with the language popup open
// (child tag 2000) it is removed with cleanup, isMultiLanguagePopupOpen is
// cleared, and the host is asked for its promotion button and home-screen
// popup; otherwise only demoClass::getInstance() (the screen stays).

#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class EventListenerTouchOneByOne;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat

class ParticleSetup;

class MainScreen : public plat::Layer {
public:
    static constexpr int kBusyTag = 10;
    static constexpr int kIdleTag = 1;
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZOrder = 10000000;
    static constexpr float kInputLockSeconds = 4.2f;
    static constexpr float kTitleLockSeconds = 3.26f;
    static constexpr float kShareBusySeconds = 2.0f;

    // A new scene holding a new main screen.
    static plat::Scene* createScene();
    static MainScreen* create();

    ~MainScreen() override;
    bool init() override;

    // The screen's content (shadow, trees, skeletons, decor, buttons, title,
    // sound switches).
    void Create_PlayArea();

    // Timed members.
    void Random_Animation(float dt);
    void Start_Vocal(float dt);
    void EnabledKeyBack(float dt);
    void showCustomPopup(float dt);
    void show_more_app(float dt);
    void navigate(float dt);
    void EnableShareButton(float dt);

    // Input.
    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // "other button.mp3" once.
    void Tap_Sound();
    // The whole event dispatcher on or off; Touch_Method switches it off now
    // and on again after `seconds`.
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);

    // The share snapshot: the five buttons and the play button's shadow
    // hidden, the running scene drawn at vertical scale 1 into a render
    // texture of the window size, the vertical scale set back to the stored
    // banner ratio, the picture saved as "Image_Save.png" (PNG without alpha)
    // in the writable folder, the nodes shown again, shareBusy for 2.0 s, and
    // the host's share sheet asked for (also when the save failed: the host
    // then finds the previous file or none).
    void shareSnapshot();

    // Nodes, for tests and dumps.
    plat::Sprite* getBackground() const { return background; }
    plat::Sprite* getLanguageButton() const { return languageButton; }
    plat::Sprite* getVoiceButton() const { return voiceButton; }
    plat::Sprite* getMusicButton() const { return musicButton; }
    plat::Sprite* getShareButton() const { return shareButton; }
    plat::Sprite* getPlayButton() const { return playButton; }
    plat::Sprite* getPlayShadow() const { return playShadow; }
    plat::Sprite* getNumberedTitle() const { return numberedTitle; }
    plat::Layer* getTitleLayer() const { return titleLayer; }
    plat::Sprite* getShadow() const { return characterShadow; }
    plat::SkeletonAnimation* getCharacter() const { return character; }
    plat::SkeletonAnimation* getPenguin() const { return penguin; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }
    int getShareBusy() const { return shareBusy; }
    const plat::Vec2& getTouchPoint() const { return touchPoint; }
    const std::vector<std::string>& getIdleList(int index) const { return idleAnimationLists[index]; }

    MainScreen() = default;

private:
    void prepareAlbumSlots();
    void createButtons();
    void createTitle();
    void applySoundSwitches();
    // The pop-in of a left button after `delay`.
    void popIn(plat::Sprite* button, float delay);
    // The busy-tag pulse of a pressed button.
    void busyTagPulse(plat::Sprite* button);
    static bool isIdle(const plat::Sprite* button);
    bool touches(const plat::Node* node) const;
    void pressTitle();
    void pressMusic();
    void pressVoice();
    void pressLanguage();
    void pressPlay();
    void pressCharacter();
    void pressPenguin();
    void queueIdle(plat::SkeletonAnimation* node, int listIndex, bool withIdleTail);

    plat::Sprite* treeA = nullptr;
    plat::Sprite* treeB = nullptr;
    plat::Sprite* snowman = nullptr;
    plat::Sprite* playShadow = nullptr;
    plat::Sprite* playSnow = nullptr;
    plat::Sprite* languageButton = nullptr;
    plat::Sprite* playButton = nullptr;
    plat::Sprite* voiceButton = nullptr;
    plat::Sprite* musicButton = nullptr;
    plat::Sprite* shareButton = nullptr;
    plat::Sprite* numberedTitle = nullptr;
    ParticleSetup* particleLayer = nullptr;
    int shareBusy = 0;
    plat::Layer* titleLayer = nullptr;
    plat::Sprite* characterShadow = nullptr;
    plat::Sprite* englishTitles[3] = {nullptr, nullptr, nullptr};
    plat::SkeletonAnimation* character = nullptr;
    plat::SkeletonAnimation* penguin = nullptr;
    std::vector<std::string> idleAnimationLists[5];
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;
};
