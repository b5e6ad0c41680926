#pragma once
// FoodView: the food activity, a chain of 27 step scenes (cutting, burger,
// four milkshakes made step by step, completion). Each step is a new scene
// holding a new FoodView; the global Var_FoodView says which step the next
// build makes: the build adds 1 to it and shows that step of the chain
// (FoodSteps.h), so entering with 0 starts at step 1.
//
// Build (init), in order: Var_FoodView + 1; "Velmorin : FoodView" to the
// analytics host, its home-screen popup off and promotion button hidden; the
// menu layer (SettingPanel, z 100; not in step 27); the particle layer
// (ParticleSetup, z 100); Start_Vocal at 1.0 s; Create_PlayArea (the step's
// kind); the wide-screen squeeze (layer x 0.8, background x 1.3);
// EnabledKeyBack at 1.0 s; a one-by-one touch listener (not swallowing); the
// per-frame update (which does nothing); the background runs a 1.0 s delay.
//
// Busy: while the background runs any action the step is busy and its touch
// handlers do nothing after taking the point (first 1.0 s of every step,
// 1.5 s of a cutting step; a kind may add its own). The back key is not
// listened to before EnabledKeyBack (1.0 s).
//
// Touch handlers, common part: the point, in this layer's coordinates, goes
// into touchPoint (and touchDown when the touch begins; began always claims
// the touch); then, unless busy: moved sets swipeArmed once the finger is
// more than 100 units from touchDown (logging "hiii"), ended and cancelled
// clear it; then the step's kind (FoodStepKind); last, ended logs
// "Vec2(POSX*%.0f,POSY*%.0f)". A cancelled touch is handed to the kind's
// touchCancelled, which ends a drag as a release off the target does (the
// item goes home, the menu shows again); it is never a drop.
//
// Input locks: Touch_Method(t) switches the whole dispatcher off and on
// again t s later (a pending Touch_Enable is cancelled first); a burger
// ingredient placed locks 0.3 s, a held item released off its target 0.5 s;
// View_Complete, the back key and the step 27 buttons switch input off and
// the scene transition switches it on again.
//
// Drag protocol (the drag steps): pickUp(item) hides the menu, keeps the
// item's position in homePosition and its z order in savedZOrder, lifts it
// to z 25, sets dragState 1 and plays "tap button.mp3"; a drop on target
// leaves dragState 1 (2 or 0 as the kind says) and shows the menu; a release
// with dragState 1 sets 0, shows the menu and, after the kind's own release
// work, Touch_End_MovingSprite sends the item home ("Tool back.mp3", 0.5 s
// lock, an eased back-out move of 0.45 s, then its own z order again).
//
// Drop marker (makeMarker): "round-dindication.png" at uniform scale
// 0.2 screenScale, opacity 0, z 7, pulsing for ever in cycles of 5.6 s
// (2.6 s rest; grow to 0.4 turning -1420 degrees and fading in; two breaths
// to 0.48 and back; grow to 0.62 turning -720 degrees and fading out). Drop
// tests take its bounding box as it is at that moment, hidden or not.
//
// Hand-over (View_Complete, scheduled once by the end of steps 1..26):
// input off, the layer's actions and every effect stopped, the layer's
// callbacks unscheduled, the next step built at once (Var_FoodView advances
// here) and shown through a fade through black of 0.9 s.
//
// Back key (code 6): Var_FoodView 0, every effect stopped, the update and
// every callback unscheduled (a pending hand-over is cancelled), input off,
// a round fade of 1.0 s into a new level map.
//
// The menu layer's home button leaves 0.3 s after its press; when a
// hand-over, a step 27 button or the back key changed the scene in between,
// it does nothing (see SettingPanel.h), so the scene changes once and
// Var_FoodView stays as the step built meanwhile set it.
//
// ---- How a step kind plugs in ---------------------------------------------
// 1. Write the kind in its own file pair: a class derived from FoodStepKind
//    (FoodSteps.h), stateless, keeping its state in the FoodView fields
//    below (every field of every kind is declared here, zero at the build,
//    so a kind needs no change to this file).
// 2. createPlayArea(view): make the background first with
//    view.makeBackground(file), then the rest. Use view.getStep() for the
//    step number and what the table gives; makeMarker for drop markers.
// 3. touchBegan/Moved/Ended(view): called only while the step is not busy,
//    with view.touchPoint set. For a drag: pick up with view.pickUp(item)
//    (after the kind's first-pick-up voice), end an off-target release with
//    dragState = 0, view.showMenu(), then view.Touch_End_MovingSprite(item,
//    view.homePosition); touchCancelled (default: touchEnded) must end a
//    drag the same way, never as a drop.
// 4. The end of the step schedules the hand-over:
//    view.scheduleOnce(schedule_selector(FoodView::View_Complete), delay).
// 5. In FoodSteps.cpp, make foodKind() return the new kind for its FoodKind.
// The milkshake kinds (FoodMilk, FoodPieces, FoodHoney, FoodLid, FoodMixer,
// FoodGlass) share FoodMilkshake.h, which also defines their blender scene
// Mixture_And_Bg_For_Peace.

#include "FoodSteps.h"
#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Label;
class MotionStreak;
class Node;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace plat

class ParticleSetup;
class SettingPanel;

class FoodView : public plat::Layer {
public:
    static constexpr int kHeldZOrder = 25;
    static constexpr int kMarkerZOrder = 7;
    static constexpr float kOpeningBusySeconds = 1.0f;
    static constexpr float kHandOverFadeSeconds = 0.9f;
    static constexpr float kSwipeDistance = 100.0f;

    // A new scene holding a new FoodView (whose build advances the step).
    static plat::Scene* createScene();
    static FoodView* create();

    bool init() override;

    // The step's content, by its kind.
    void Create_PlayArea();
    // The milkshake kinds' shared blender scene.
    void Mixture_And_Bg_For_Peace();

    // Timed members.
    void Start_Vocal(float dt);
    void EnabledKeyBack(float dt);
    void View_Complete(float dt);
    void update(float dt) override;

    // Input.
    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onTouchCancelled(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // The whole event dispatcher on or off; Touch_Method switches it off now
    // and on again after `seconds`.
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);

    // "tap button.mp3" and "Tool back.mp3" once; Entry_Sound (an empty file
    // name) is never called.
    void Tap_Sound();
    void Tool_Back();
    void Entry_Sound();

    // A held item released off its target goes home (see above).
    void Touch_End_MovingSprite(plat::Sprite* item, plat::Vec2 home);

    // The cutting steps (FoodCutting.h).
    void fruitsDroppingEffect(float dt);
    void collectionChecking(plat::Node* piece);
    void Appreciation_SOund();

    // ---- for the step kinds --------------------------------------------------
    const FoodStep& getStep() const { return *step; }
    // True while the background runs an action.
    bool isBusy() const;
    // The background: centred on the window, design-scaled, z 0.
    plat::Sprite* makeBackground(const char* file);
    // A drop marker at `position` (layer coordinates), pulsing.
    plat::Sprite* makeMarker(const plat::Vec2& position);
    // The common pick-up of the drag protocol.
    void pickUp(plat::Sprite* item);
    void showMenu();
    void hideMenu();

    // ---- the step's state (one FoodView per step; all zero at the build) ----
    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    // Burger.
    plat::Sprite* burgerBoard = nullptr;
    plat::Sprite* breadBottom = nullptr;
    plat::Sprite* breadShadow = nullptr;
    plat::Sprite* ingredients[10] = {};
    int savedZOrder = 0;
    int dragState = 0;  // 0 nothing held, 1 held, 2 dropped on target (final)
    int grabbedIndex = 0;
    int placedCount = 0;
    plat::Sprite* markers[10] = {};
    plat::Vec2 targets[10];
    // Cutting.
    plat::MotionStreak* streak = nullptr;
    int fruitNumber = 0;
    bool swipeArmed = false;
    plat::Sprite* barBack = nullptr;
    plat::ProgressTimer* progressBar = nullptr;
    // Milkshakes.
    plat::Sprite* cupBack = nullptr;
    plat::Sprite* cupFront = nullptr;
    plat::Sprite* lid = nullptr;
    plat::Sprite* blenderShadow = nullptr;
    plat::Sprite* milkPacket = nullptr;
    plat::ProgressTimer* milkLevel = nullptr;
    plat::Sprite* packetShadow = nullptr;
    plat::Sprite* milkPour = nullptr;
    plat::Sprite* piece = nullptr;
    plat::Sprite* glassBack = nullptr;
    plat::Sprite* glassFront = nullptr;
    plat::Sprite* glassShadow = nullptr;
    plat::ProgressTimer* juiceLevel = nullptr;
    plat::Sprite* jug = nullptr;
    plat::Sprite* jugStream = nullptr;
    plat::Sprite* jugShadow = nullptr;
    plat::Sprite* honeyBarrel = nullptr;
    plat::Sprite* honeyDrop = nullptr;
    // Step 27.
    plat::Sprite* completionPictures[10] = {};
    plat::Sprite* titleSprite = nullptr;
    plat::Label* titleLabel = nullptr;
    plat::Sprite* replayButton = nullptr;
    plat::Sprite* homeButton = nullptr;
    plat::Sprite* nextButton = nullptr;
    // Every step.
    plat::Vec2 touchDown;
    plat::Sprite* arrow = nullptr;
    bool burgerVoiceSaid = false;
    bool milkVoiceSaid = false;
    bool fruitVoiceSaid = false;
    bool lidVoiceSaid = false;
    bool glassVoiceSaid = false;
    plat::Vec2 homePosition;
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;

    FoodView() = default;

private:
    const FoodStepKind& kind() const { return foodKind(step->kind); }
    // The touch point in this layer's coordinates.
    plat::Vec2 layerPoint(plat::Touch* touch) const;

    const FoodStep* step = nullptr;
};
