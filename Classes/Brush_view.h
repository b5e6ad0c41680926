#pragma once
// The tooth-brushing scene: one layer in a scene of its own, opened by the
// bath's tooth brush through a plain fade of 0.1 s. It has two stages, and
// which one an instance shows is fixed once, at its build, from the global
// bath_view: false gives the toothpaste stage, true the brushing stage. The
// touch handlers follow the stage fixed at the build, never the global, so a
// touch that comes after the paste stage set bath_view but before the fade
// still takes the paste branch.
//
// Build (both stages): the screen view "Velmorin : Brush_view", the host's
// home-screen popup off and promotion button hidden; the background
// "Brush-Zoom-View-BG.png" at the window centre (scale POSX, POSY; x 1.3
// wide-screen); the particle layer (also bath_view_particl) at z 100; the
// stage's content; the eraser marker (an invisible "close.png" at scale 0.5);
// wide-screen: the layer x 0.8 and the background x 1.3 (in a window taller
// than wide: y); EnabledKeyBack at 1.0 s; a one-by-one touch listener. There
// is no menu layer.
//
// Toothpaste stage: the paste-covered brush "Paste-on-Brush.png" (350, 380)
// and the bare brush "Brush-on-Use.png" (505, 254), both turned 30 degrees;
// over them the canvas, a 1024 x 768 render texture at (512, 384), and the
// tube "Paste-tube.png" at its home (806, 545). visit_item (0.1 s) draws the
// background and the bare brush into the canvas, the scene held at full
// height for the draw; Start_Vocal (1.0 s) plays "Apply some paste on the
// tooth brush.mp3".
//  - began: the tube is grabbed when its box holds the touch and it runs no
//    action ("other button.mp3", drag mode 1).
//  - moved, holding the tube, paste not done: the tube follows the finger;
//    the marker sits at the finger - (180, 150); when the finger is more
//    than 1 unit from where the last segment ended, the canvas is erased by
//    (ZERO, ZERO) "close.png" stamps, one per unit, from that point to the
//    finger, offset by -(180, 150), and that point moves to the finger (a
//    touch-down does not move it, so a drag joins the previous one; the
//    first one joins (0, 0)). Then the first unmarked checkpoint of
//    kCheckpoints in the marker's box is marked (one a move), with "towel RUB
//    2.mp3" under the rub throttle (0.2 s). The eleventh finishes the stage:
//    "Wonderful.mp3", a tool-complete burst at (522, 388) 0.1 s later, both
//    brushes and the tube leave in 0.3 s (the tube also glides home in 0.2 s),
//    the canvas is cleared, and replect_seen runs 1.0 s later.
//  - ended: the rub effect stopped, "Vec2(POSX*%.0f,POSY*%.0f)" logged; a
//    held tube glides home in 0.2 s.
//
// Brushing stage: the character ("Tovik_Character For Animation.json", 0.9,
// (558, -658), z 1) brushing ("Tooth_Brush" looping on track 1), its clothes,
// body cuts, face cuts and face bubbles hidden (kHiddenSlots); the foam, a
// SkeletonSprite of "Tooth-Paste-Foam.png" on bone "Beard_Part" at (30, -10)
// (position only), scale 1.2, opacity 0; the brush "Brush-on-Use copy.png"
// wobbling and sliding in from the right to its rest (952, 143); the
// invisible hit box "close.png" (350, 410); the glass off screen to the right
// (back, water layer, front). tovik_rand_animaiton runs every frame.
//  - began: the brush (unless brushing has ended: it is leaving) -> drag mode
//    2, the brush at the finger - (50, 0), the hit box at the finger +
//    (-230, 50); else the glass -> drag mode 3, and at the first touch on the
//    glass in the scene "Need to gaargle my mouth.mp3".
//  - moved with the brush: brush at the finger - (50, 0), hit box at the
//    finger + (-230, 30); while the foam's world point lies in the hit box's
//    box the foam gains 5 opacity ("tooth paste apply.mp3" under the rub
//    throttle, 0.7 s); above 200 brushing ends: a burst at (575, 226), foam
//    255, drag mode 99, the brush leaves for good, the glass slides in to
//    (930, 153), "I feel good.mp3" or "Wow.mp3" by a coin.
//  - moved with the glass: glass at the finger, hit box at the finger +
//    (-40, 100); when the hit box meets kMouth the gargle starts: input off
//    for 20 s, the glass tips and leaves, water and foam shrink, the
//    character gargles ("Boy 3_Gargle.mp3", "Water_Spit", then "Idle"),
//    phase 5, a phase burst 4.0 s and replect_seen 5.0 s later.
//  - ended: the brush or the glass glides to (952, 143) in 0.5 s.
//
// replect_seen: after the paste stage it sets bath_view and opens a new
// Brush_view; after the brushing stage it opens levle_complet_screen; both
// through a plain fade of 0.1 s. Back key (6): all effects stopped, the
// layer's callbacks unscheduled, input off, a round fade of 1.0 s to the
// level map.

#include <array>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class RenderTexture;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat
class SkeletonSprite;

class Brush_view : public plat::Layer {
public:
    enum DragMode { kNothing = 0, kTube = 1, kBrush = 2, kGlass = 3, kBrushingDone = 99 };

    static const std::array<plat::Vec2, 11> kCheckpoints;
    static const std::array<const char*, 14> kHiddenSlots;
    static const plat::Vec2 kTubeHome;
    static const plat::Vec2 kBrushRest;
    static const plat::Vec2 kGlassArrival;
    static const plat::Rect kMouth;
    static constexpr int kFoamStep = 5;
    static constexpr int kFoamDone = 200;

    static plat::Scene* createScene();
    static Brush_view* create();

    ~Brush_view() override;
    bool init() override;

    void visit_item(float dt);
    void Start_Vocal(float dt);
    void Tap_Sound();
    void sound_move(float dt);
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);
    void EnabledKeyBack(float dt);
    void replect_seen(float dt);
    void tovik_rand_animaiton(float dt);
    void Create_PlayArea();

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // State and nodes, for tests and dumps.
    bool isPasteStage() const { return pasteStage; }
    bool isPasteDone() const { return pasteDone; }
    bool isCheckpointMarked(size_t i) const { return checkpointMarks[i]; }
    int markedCheckpoints() const;
    int getDragMode() const { return dragMode; }
    int getPhase() const { return phase; }
    const plat::Vec2& getPreviousStrokePoint() const { return previousStrokePoint; }
    plat::Sprite* getBackground() const { return background; }
    plat::Sprite* getBareBrush() const { return bareBrush; }
    plat::Sprite* getBrush() const { return brush; }
    plat::Sprite* getTube() const { return tube; }
    plat::Sprite* getEraserMarker() const { return eraserMarker; }
    plat::RenderTexture* getCanvas() const { return canvas; }
    plat::SkeletonAnimation* getCharacter() const { return character; }
    SkeletonSprite* getFoam() const { return foam; }
    plat::Sprite* getHitBox() const { return hitBox; }
    plat::Sprite* getGlassBack() const { return glassBack; }
    plat::Sprite* getWaterLayer() const { return waterLayer; }
    plat::Sprite* getGlassFront() const { return glassFront; }

    Brush_view() = default;

private:
    void buildPasteStage();
    void buildBrushingStage();
    void locate(plat::Touch* touch);
    void startRubSound(const char* file, float hold);
    void stopRubSound();

    void dragTube();
    void eraseAlong();
    void markCheckpoint();
    void finishPaste();

    void grabInBrushingStage();
    void dragBrush();
    void endBrushing();
    void dragGlass();
    void startGargle();

    plat::Vec2 currentStrokePoint;
    plat::Vec2 previousStrokePoint;
    int phase = 0;
    bool garglePromptPlayed = false;
    plat::Sprite* bareBrush = nullptr;
    plat::Sprite* brush = nullptr;
    plat::RenderTexture* canvas = nullptr;
    plat::Sprite* eraserMarker = nullptr;
    plat::Sprite* tube = nullptr;
    std::vector<plat::Vec2> checkpoints;
    std::array<bool, 11> checkpointMarks{};
    bool pasteDone = false;
    int dragMode = kNothing;
    bool touching = false;
    plat::SkeletonAnimation* character = nullptr;
    SkeletonSprite* foam = nullptr;
    plat::Sprite* hitBox = nullptr;
    plat::Sprite* glassBack = nullptr;
    plat::Sprite* glassFront = nullptr;
    plat::Sprite* waterLayer = nullptr;
    unsigned rubSoundId = 0;
    bool rubSoundPlaying = false;
    std::vector<std::string> idleNames;
    plat::Sprite* background = nullptr;
    plat::Vec2 touchPoint;

    // The stage of this instance, fixed at the build.
    bool pasteStage = true;
    // Brushing has ended: the leaving brush is no longer there to grab.
    bool brushGone = false;
};
