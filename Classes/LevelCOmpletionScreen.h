#pragma once
// The completion overlay of the night garden (RunningPhase 5) and bedtime
// (any other phase): not a scene but a layer that the activity's per-frame
// check lays over its own layer with layOver (the activity's menu layer
// hidden, its snow stopped, the overlay added at z 80), so it shares that
// layer's transform (x 0.8 wide-screen). Positions are in the overlay's own units, not
// multiplied by POSX / POSY.
//
// Build, in order (every node a child at z 0): the screen view
// "Velmorin : LevelCOmpletionScreen", the host's home-screen popup off and
// promotion button hidden; the background ("NV_BG.png" in phase 5, else
// "SV_BG-ipad.png") and two "Complete_PopupBg.png" over it, each at the
// window centre, scaled (1.3 POSX, POSY); the panel "PopupPanel-Back.png" at
// (497, 394) and the title at (501, 595), both popping in (scale 0, 0.1 s,
// back-out to 1.0 in 0.4 s); the title is "Level-Complete-copy.png" in
// English (LanguageID 13), else the text of "Level Completed" in "Arial
// Rounded MT Bold" 40, shrunk by wrapText to fit 314; stars "Star-1.png" at
// (347, 447), "Star-2.png" at (490, 494) and, when the lowest bit of a fresh
// primary r is 1, "Star-3.png" at (640, 447), each growing (scale 0,
// 0.3 + 0.4 i s, back-out to 1.0 in 0.5 s) while the overlay plays "coin
// collect.mp3" at that moment (a SoundAction of 1.4 s); the buttons (scale
// 0, 0.5 s, back-out to 1.0 in 0.5 s):
//
//   phase   home "Setting_2.png"   replay "replay.png"   next "Setting_6.png"
//   5       (498, 288)             (390, 288)            (608, 288)
//   other   (440, 288)             (558, 288)            none
//
// Start_Vocal ("Level Completed.mp3") at 0.5 s, EnabledKeyBack at 1.0 s (a
// key listener that does nothing: the back key stays with the activity), and
// a swallowing touch listener: no touch reaches the activity below.
//
// Touch began (always accepted): home, else replay, else (phase 5) next; a
// button is hit when its box holds the point and has an area (a button still
// at scale 0 is not hit). A hit: Var_FoodView 0, every effect stopped, this
// layer's update and timers unscheduled, all input off, "tap button.mp3",
// TapEffect on the button, and a round fade of 1.0 s into: home, a new level
// map; replay, a new night garden (phase 5) or bedtime; next, bedtime.
// Moved records the point; ended logs "Vec2(POSX*%.0f,POSY*%.0f)".
//
// It reports itself as an "overlay" event (OverlayTrace.h) when it joins a
// running screen.

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
}  // namespace plat
class SettingPanel;

class LevelCOmpletionScreen : public plat::Layer {
public:
    static constexpr float kTitleFitWidth = 314.f;
    static constexpr int kZOrder = 80;

    static LevelCOmpletionScreen* create();
    // The finished activity's menu layer hidden and snow stopped, and a new
    // overlay added to `activity` at kZOrder.
    static void layOver(plat::Layer* activity, SettingPanel* menu, plat::ParticleSystem* snow);
    // A new scene holding a new overlay; nothing calls it.
    static plat::Scene* createScene();

    bool init() override;
    void onEnter() override;

    void Start_Vocal(float dt);
    void Tap_Sound();
    void Touch_Disable();
    void EnabledKeyBack(float dt);

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // For tests and dumps (null where there is none).
    plat::Sprite* getPanel() const { return panel; }
    plat::Sprite* getTitlePicture() const { return titlePicture; }
    plat::Label* getTitleLabel() const { return titleLabel; }
    plat::Sprite* getHomeButton() const { return homeButton; }
    plat::Sprite* getReplayButton() const { return replayButton; }
    plat::Sprite* getNextButton() const { return nextButton; }
    plat::Sprite* getBackground() const { return background; }
    int getStarCount() const { return starCount; }

    LevelCOmpletionScreen() = default;

private:
    enum class Exit { Home, Replay, Next };

    void buildBackdrop();
    void buildTitle();
    void buildStars();
    void buildButtons();
    bool hits(const plat::Sprite* button) const;
    void press(plat::Sprite* button, Exit exit);
    void locate(plat::Touch* touch);

    plat::Sprite* panel = nullptr;
    plat::Sprite* titlePicture = nullptr;
    plat::Sprite* homeButton = nullptr;
    plat::Sprite* replayButton = nullptr;
    plat::Sprite* nextButton = nullptr;
    plat::Label* titleLabel = nullptr;
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;
    int starCount = 0;
};
