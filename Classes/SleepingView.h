#pragma once
// The bedtime activity (RunningPhase 6): the character sleeps under a
// bedsheet while blue bugs and fireflies fly past on endless paths
// (CreatureFlight). A blue bug fills the bar by 5, a firefly takes 5 off
// (never below 0) and may praise; poking the character makes him stir. At
// 95 % every creature vanishes and the completion overlay
// (LevelCOmpletionScreen) is laid over the scene at z 80.
//
// Positions are design units times POSX / POSY, unless marked raw.
//
// Build, in order: RunningPhase 6; the screen view "Velmorin : SleepingView",
// the host's home-screen popup off and promotion button hidden; the menu
// layer (z 100), the particle layer (z 100), the snow
// "New_Snow_Falling.plist" reset (z 99); the music "LEVEL SCREEN.mp3",
// looping; background "SV_BG-ipad.png" at the window centre (raw), scaled
// (POSX, POSY); Start_Vocal at 1.0 s; Create_PlayArea; wide-screen: layer
// x 0.8, background x 1.3; Random_Animation every frame; EnabledKeyBack at
// 1.0 s; the touch listener (not swallowing); the per-frame update.
//
// Create_PlayArea: the character "Tovik_Character For Animation.json" at
// (509, 47 - 150 raw), scale (0.45, 0.5), z 0, "Sleeping" once on track 1;
// the bedsheet "SV_Bedsheet.png" at (510, 430 - 50 raw), scale 1, over him;
// the ten slots of kHiddenSlots at alpha 0 (a slot the skeleton lacks is
// logged and skipped); bar back "SV_Back.png" at (512, 732) z 70 with the
// bar (as in the night garden, over "SV_Front.png"); the snoring "zzzz.plist"
// at (210, 1279) as the character's child, scaled (POSX, POSY); the bug icon
// "Bug-Image.png" at (329, 730); the shared angle A; then the creatures
// (children at z 0) in the order blue bug 1, firefly 1, blue bug 2,
// firefly 2, blue bug 3, firefly 3, firefly 4, firefly 5:
//
//   creature          skeleton and atlas         scale  track 1, looping  start y (raw)  delay
//   blue bug i (1-3)  "Blue Bug.json"            0.8    "Fly"             40 + 560u      (i-1)*2
//   firefly i (1-5)   "Fire Fly Changed.json"    0.8    "Fly"             60 + 580u      (i-1)*2
//
// Both kinds: leg 1 a move of 4 + 2u s turning to -A in 4.0 s; leg 2 a move
// of 3 + 3u s turning to (r & 15) + 30 in 3.0 s.
//
// Random_Animation (every frame): when track 1 has no current entry or
// nothing queued behind it, a sleep name (r mod 4 of four "Sleeping") is
// queued, once, delay 0. A skeleton without that animation is logged once
// and left alone.
//
// Taps (touch began; every touch is accepted). Hit: visible and the bounding
// box holds the touch point. For i = 1..5: firefly i, then blue bug i (up to
// 3); the first creature hit ends the touch:
//  - firefly, below 100 %: hidden, praise draw, "Germ kill 2.mp3", a burst,
//    -5 when the bar is at 5 or more;
//  - blue bug, below 100 %: "Germ kill 4.mp3", hidden, a burst, +5 when the
//    bar is at 95 or less.
//  A burst: "ToolCompleteParticle.plist" scaled (POSX, POSY) at the creature,
//  z 10000.
//  Poke, only when no creature was hit: on the character while he runs no
//  action: "Sleeping_Touch" once on track 1, "Sleeping" looping queued
//  behind it; the snoring scaled to 0 and back to 1 after 3.0 s; the
//  character runs a delay as long as "Sleeping_Touch" (0 when his skeleton
//  lacks it), during which pokes do nothing.
//  Ended logs "Vec2(POSX*%.0f,POSY*%.0f)".
//
// Praise (vocal), while the guard is clear: the guard set, menage_vocal at
// 4.0 s, r mod 9 picks 0 "I like it.mp3", 2 "Well Done.mp3", 3 "That was
// perfect.mp3", 4 "Wow.mp3", 5 "Very Good.mp3", 8 "Amazing.mp3"; 1, 6 and 7
// are silent and hold off all the same. No other sound is stopped.
//
// Per frame: at 95 % or more: the phase burst 0.5 s later, the update
// stopped, every creature's actions stopped and its scale 0, the menu layer
// hidden, the snow stopped, the overlay added at z 80.
//
// Back key (6): every effect stopped, the update and every callback of this
// layer unscheduled, all input off, a round fade of 1.0 s to a new level map
// (the music plays on).

#include <array>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Node;
class ParticleSystem;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat
class ParticleSetup;
class SettingPanel;

class SleepingView : public plat::Layer {
public:
    static constexpr float kPraiseHoldOff = 4.0f;
    static constexpr float kSnoreRestSeconds = 3.0f;
    static constexpr const char* kCharacterJson = "Tovik_Character For Animation.json";
    static constexpr const char* kCharacterAtlas = "Tovik_Character For Animation.atlas";
    static const std::array<const char*, 10> kHiddenSlots;

    // A new scene holding a new SleepingView.
    static plat::Scene* createScene();
    static SleepingView* create();

    bool init() override;

    void Create_PlayArea();
    void Start_Vocal(float dt);
    void Random_Animation(float dt);
    void vocal();
    void menage_vocal(float dt);
    void update(float dt) override;
    void EnabledKeyBack(float dt);
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);
    // Members nothing calls.
    void Tap_Sound();
    void Entry_Sound();
    void Touch_End_MovingSprite();

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // For tests and dumps.
    plat::ProgressTimer* getBar() const { return bar; }
    plat::SkeletonAnimation* getBlueBug(int i) const { return blueBugs[static_cast<size_t>(i)]; }
    plat::SkeletonAnimation* getFirefly(int i) const { return fireflies[static_cast<size_t>(i)]; }
    plat::SkeletonAnimation* getCharacter() const { return character; }
    plat::ParticleSystem* getSnoring() const { return snoring; }
    plat::ParticleSystem* getSnow() const { return snow; }
    plat::Sprite* getBedsheet() const { return bedsheet; }
    plat::Sprite* getBackground() const { return background; }
    SettingPanel* getMenuLayer() const { return menuLayer; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }
    bool isPraiseGuarded() const { return praiseGuard; }
    int getSharedAngle() const { return sharedAngle; }

    SleepingView() = default;

private:
    void buildCharacter();
    void hideSlots();
    void buildBar();
    void buildCreatures();
    bool hits(const plat::Node* creature) const;
    void burstAt(const plat::Vec2& position);
    void tapFirefly(plat::Node* firefly);
    void tapBlueBug(plat::Node* bug);
    void poke();
    void locate(plat::Touch* touch);
    float percent() const;

    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    plat::Sprite* barBack = nullptr;
    plat::Sprite* bedsheet = nullptr;
    plat::ParticleSystem* snow = nullptr;
    std::array<plat::SkeletonAnimation*, 20> blueBugs{};
    std::array<plat::SkeletonAnimation*, 20> fireflies{};
    plat::ProgressTimer* bar = nullptr;
    plat::SkeletonAnimation* character = nullptr;
    std::vector<std::string> sleepNames;
    plat::ParticleSystem* snoring = nullptr;
    bool praiseGuard = false;
    bool sleepMissingLogged = false;
    plat::Sprite* bugIcon = nullptr;
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;
    int sharedAngle = 0;
};
