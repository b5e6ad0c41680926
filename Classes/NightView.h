#pragma once
// The night-garden activity (RunningPhase 5): butterflies, bubbles and bees
// fly across a moonlit garden from right to left on endless paths
// (CreatureFlight); tapping a butterfly fills the bar by 5, a bubble only
// pops, a bee takes 5 off (never below 0). At 95 % the completion overlay
// (LevelCOmpletionScreen) is laid over the scene at z 80.
//
// Positions are design units times POSX / POSY, unless marked raw.
//
// Build, in order: RunningPhase 5; the screen view "Velmorin : NightView",
// the host's home-screen popup off and promotion button hidden; the menu
// layer (z 100), the particle layer (z 100), the snow
// "New_Snow_Falling.plist" reset (z 99); background "NV_BG.png" at the
// window centre (raw), grass "NV_Grass.png" at (512, -10) raw with anchor
// (0.5, 0), moon "NV_Moon.png" at the centre, all three scaled (POSX, POSY)
// at z 0; Start_Vocal at 1.0 s; Create_PlayArea; wide-screen: layer x 0.8,
// background x 1.28; EnabledKeyBack at 1.0 s, the touch listener (not
// swallowing), the per-frame update.
//
// Create_PlayArea: bar back "Progress-back.png" at (512, 65) z 70 with the
// bar (a bar-type progress timer over "NV_Front.png" at its centre, midpoint
// (0, 1), rate (1, 0), 0 %); the hint "hint_01.png" at (283, 65) cycling for
// ever: delay d1, "hint_01.png", d2, "hint_02.png", d3, "hint_03.png" (each
// change an ImageChangeAction of 0.2 s; d = (r & 3) + 1 whole seconds, drawn
// once each); the shared angle A; then the creatures (children at z 0, in
// this order, each flying its own CreatureFlight path):
//
//   creature              made of                       scale  track 1, looping  start delay
//   butterfly k, copy c   "Butterfly %d.json"/".atlas"  1.1    "animation"        (k-1)*2 + (c-1)*3
//   bubble i (1, 2)       sprite "N_V_Bubble.png"       POSX,POSY  -              (i-1)*5
//   bee i (1, 2)          "Bug 1.json"/"Bug 1.atlas"    0.8    "Bug fly_1"        (i-1)*2
//
// Taps (touch began; every touch is accepted). A creature is hit when it is
// visible and its bounding box holds the touch point (layer coordinates).
//  1. Butterflies k 1..3, copy 1..2: the first hit ends the touch; below
//     100 %: praise draw, hidden, "Germ kill 2.mp3", a burst, +5.
//  2. Bubbles 1, 2, each: below 100 %: praise draw, "bubble splat.mp3",
//     hidden, a burst; the bar stays. At 100 % the touch ends there.
//  3. Bees 1, 2, each: below 100 %: "Germ kill 4.mp3", hidden, a burst, one
//     more bee tap (the 9th is the warning: "Be careful.mp3", kept as the
//     praise id, and the count back to 0), -5. At 100 % the touch ends.
//  A burst: "ToolCompleteParticle copy.plist" at scale 0.7 at the creature,
//  z 10000 in this layer (it stays a child).
//  Ended logs "Vec2(POSX*%.0f,POSY*%.0f)".
//
// Praise (vocal): a coin of the second generator is drawn on every call;
// only when it comes up 0 and the guard is clear: the guard set, every
// effect stopped, the last praise stopped by id, menage_vocal at 4.0 s, and
// one of "Geat Work.mp3", "Amazing.mp3", "Well Done.mp3", "Very Good.mp3",
// "Wow.mp3" by r mod 5, its id kept.
//
// Start_Vocal: the layer runs three SoundActions, each cut at its length:
// "It's time to play.mp3" 1.94 s, "Tap on the bubbles and the
// butterfly.mp3" 2.84 s, "Don't tap on the bees.mp3" 1.73 s.
//
// Per frame: at 95 % or more: the phase burst 0.5 s later, the update
// stopped, the menu layer hidden, the snow stopped, and the overlay added at
// z 80 (it takes every touch from then on; the creatures fly on beneath it).
//
// Back key (6): every effect stopped, the update and every callback of this
// layer unscheduled, all input off, a round fade of 1.0 s to a new level map.

#include <array>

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

class NightView : public plat::Layer {
public:
    static constexpr float kPraiseHoldOff = 4.0f;
    static constexpr int kBeeWarningCount = 9;

    // A new scene holding a new NightView.
    static plat::Scene* createScene();
    static NightView* create();

    bool init() override;

    void Create_PlayArea();
    void Start_Vocal(float dt);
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
    plat::SkeletonAnimation* getButterfly(int kind, int copy) const {
        return butterflies[static_cast<size_t>(kind)][static_cast<size_t>(copy)];
    }
    plat::Sprite* getBubble(int i) const { return bubbles[static_cast<size_t>(i)]; }
    plat::SkeletonAnimation* getBee(int i) const { return bees[static_cast<size_t>(i)]; }
    plat::Sprite* getHint() const { return hint; }
    plat::Sprite* getBackground() const { return background; }
    plat::ParticleSystem* getSnow() const { return snow; }
    SettingPanel* getMenuLayer() const { return menuLayer; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }
    int getBeeTaps() const { return beeTaps; }
    bool isPraiseGuarded() const { return praiseGuard; }
    unsigned int getPraiseId() const { return praiseId; }
    int getSharedAngle() const { return sharedAngle; }

    NightView() = default;

private:
    void buildCreatures();
    // Visible and under the touch point.
    bool hits(const plat::Node* creature) const;
    void burstAt(const plat::Vec2& position);
    void tapButterfly(plat::Node* butterfly);
    void tapBubble(plat::Sprite* bubble);
    void tapBee(plat::Node* bee);
    void locate(plat::Touch* touch);
    float percent() const;
    void addPercent(float delta);

    plat::ParticleSystem* snow = nullptr;
    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    plat::Sprite* barBack = nullptr;
    plat::ProgressTimer* bar = nullptr;
    std::array<std::array<plat::SkeletonAnimation*, 20>, 10> butterflies{};
    int beeTaps = 0;
    plat::Sprite* hint = nullptr;
    std::array<plat::Sprite*, 50> bubbles{};
    std::array<plat::SkeletonAnimation*, 30> bees{};
    bool praiseGuard = false;
    unsigned int praiseId = 0;
    plat::Sprite* background = nullptr;
    plat::Sprite* grass = nullptr;
    plat::Sprite* moon = nullptr;
    plat::Vec2 touchPoint;
    int sharedAngle = 0;
};
