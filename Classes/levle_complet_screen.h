#pragma once
// The screen that ends the bath chain, reached from the tooth-brushing scene
// through a plain fade of 0.1 s: the clean character standing in dark water
// under a night sky with falling snow, the title fading in, random
// reactions, and three buttons.
//
// Build, in order: the screen view "Velmorin : levle_complet_screen", the
// host's home-screen popup off and promotion button hidden; "Dark_BG-Sky.png"
// at the window centre (POSX, POSY); snow "New_Snow_Falling.plist" (z 99);
// the character ("Tovik_Character For Animation.json", 0.4, (529, 72), z 1,
// "Idle" looping on track 1) with its clothes, face bubbles, body cuts and
// face cuts hidden; the water pictures (the layer and ripple at z 1 over the
// character, the two "Dark_Water.png" at z 0 under it); "waterAnim.plist"
// (z 1, y -0.4); "rays.png"; the title at (548, 277) fading in over 3.0 s -
// "Level-Completed.png" in English (13), otherwise the "Level Completed" text
// (system font "Arial Rounded MT Bold", 50) fitted to 600 by wrapText; the
// buttons home "Setting_2.png" (528, 123), replay "replay.png" (333, 123) and
// next "Setting_6.png" (721, 123); rand_animation every frame; Start_Vocal
// ("Level Completed.mp3") and EnabledKeyBack at 1.0 s; wide-screen: the layer
// x 0.8, the sky and both dark waters x 1.3; a one-by-one touch listener
// that does not swallow.
//
// rand_animation: when track 1 runs dry, queue a reaction picked from
// kReactions (r mod 5), "Idle_EB" and "Idle" (looping) behind it; when the
// current animation's name changes, a "Happy" one plays "happy.mp3" and a
// "Laugh" one "laugh.mp3", each stopping the voice before.
//
// Buttons (tested when a touch begins: home, replay, next; the first hit
// counts): all effects stopped, the tap sound, a 0.8 press pulse, and a round
// fade of 1.0 s to the level map, a new bath or the make-up scene. Back key
// (6): effects stopped, the layer's callbacks unscheduled, input off, a round
// fade of 1.0 s to the level map.

#include <array>
#include <string>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Label;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat

class levle_complet_screen : public plat::Layer {
public:
    static const std::array<const char*, 5> kReactions;
    static const std::array<const char*, 14> kHiddenSlots;

    static plat::Scene* createScene();
    static levle_complet_screen* create();

    bool init() override;

    void rand_animation(float dt);
    void Start_Vocal(float dt);
    void EnabledKeyBack(float dt);
    void Touch_Disable();

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // Nodes, for tests and dumps.
    plat::SkeletonAnimation* getCharacter() const { return character; }
    plat::Sprite* getTitlePicture() const { return titlePicture; }
    plat::Label* getTitleLabel() const { return titleLabel; }
    plat::Sprite* getHomeButton() const { return homeButton; }
    plat::Sprite* getReplayButton() const { return replayButton; }
    plat::Sprite* getNextButton() const { return nextButton; }
    plat::Sprite* getBackground() const { return background; }

    levle_complet_screen() = default;

private:
    void buildCharacter();
    void buildWater();
    void buildTitle();
    void press(plat::Sprite* button, plat::Scene* (*next)());
    void playReactionVoice(const char* file);

    unsigned reactionVoiceId = 0;
    std::string lastAnimationName;
    plat::SkeletonAnimation* character = nullptr;
    plat::Sprite* waterLayer = nullptr;
    plat::Sprite* firstWater = nullptr;
    plat::Sprite* secondWater = nullptr;
    plat::Sprite* ripple = nullptr;
    plat::ParticleSystem* waterParticles = nullptr;
    std::array<std::string, 5> reactionList;
    plat::Sprite* titlePicture = nullptr;
    plat::Label* titleLabel = nullptr;
    plat::Sprite* replayButton = nullptr;
    plat::Sprite* homeButton = nullptr;
    plat::Sprite* rays = nullptr;
    plat::Sprite* nextButton = nullptr;
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;
};
