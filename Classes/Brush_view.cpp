/*
 * Runs a two-stage touch game on one layer class: rubbing paste onto a brush, then brushing a
 * character's teeth and rinsing. init picks the stage from the global bath_view and builds only
 * that stage's nodes, so pointers belonging to the other stage stay null and handlers must branch
 * on pasteStage before using them. A touch sets touching and dragMode, and the drag methods turn
 * its moves into progress. finishPaste, endBrushing and startGargle each end a step by clearing
 * touching, which makes the rest of that finger's gesture do nothing. replect_seen then opens the
 * next screen.
 */
#include "Brush_view.h"

#include <cmath>

#include "ActivityScreen.h"
#include "AddAnimationAction.h"
#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SetAnimationAction.h"
#include "ShareSnapshot.h"
#include "SkeletonSprite.h"
#include "SoundAction.h"
#include "TransitionRoundFade.h"
#include "levle_complet_screen.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Touch.h"
#include "plat/scene/TransitionFade.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"

using namespace plat;

// The tooth-brushing scene's particle layer (see GameGlobals.h), kept with
// its screen.
ParticleSetup* bath_view_particl = nullptr;

// Points in layer coordinates, compared unscaled with the marker's bounding box. checkpointMarks
// is indexed in parallel and has eleven entries, so a longer list needs a longer mark array. Order
// counts when the marker covers several points: the lowest unmarked index is taken first.
const std::array<Vec2, 11> Brush_view::kCheckpoints = {{
    Vec2(408, 364), Vec2(393, 372), Vec2(378, 384), Vec2(360, 397), Vec2(337, 408), Vec2(314, 424),
    Vec2(311, 440), Vec2(361, 394), Vec2(390, 391), Vec2(410, 370), Vec2(410, 352),
}};

// Each name must match a slot of the skeleton exactly; buildBrushingStage only logs one it cannot
// find and carries on.
const std::array<const char*, 14> Brush_view::kHiddenSlots = {{
    "Shirt", "L_Slive", "R_Slive", "Pent", "body cuts/_0003_01", "body cuts/_0007_05", "body cuts/_0005_03",
    "body cuts/_0006_04", "body cuts/_0004_02", "body cuts/_0008_06", "face cuts/_0001_01", "face cuts/_0002_02",
    "Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02",
}};

const Vec2 Brush_view::kTubeHome(806, 545);
const Vec2 Brush_view::kBrushRest(952, 143);
const Vec2 Brush_view::kGlassArrival(930, 153);
const Rect Brush_view::kMouth(489, 197, 50, 50);

namespace {

constexpr const char* kCharacterJson = "Tovik_Character For Animation.json";
constexpr const char* kCharacterAtlas = "Tovik_Character For Animation.atlas";
constexpr const char* kStamp = "close.png";
// The eraser marker and the stamps sit this far (raw) below-left of the finger.
const Vec2 kEraserOffset(180, 150);

// Scales a design position per axis for code that sets or moves nodes directly. With POSX at 1.25,
// the brush's rest x of 952 becomes 1190.
Vec2 design(float x, float y) { return Vec2(x * POSX, y * POSY); }
Vec2 design(const Vec2& p) { return design(p.x, p.y); }

void setRunningSceneScaleY(float s) {
    // With no running scene there is nothing to scale, and the call does nothing.
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->setScaleY(s);
}

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* Brush_view::createScene() {
    Scene* scene = Scene::create();
    // If the layer fails to build, the caller still gets a scene, only an empty one.
    if (Brush_view* layer = Brush_view::create()) scene->addChild(layer);
    return scene;
}

Brush_view* Brush_view::create() { return createWith<Brush_view>(); }

Brush_view::~Brush_view() {
    // The next Brush_view is built, and stores its own particle layer in the global, before this
    // one is destroyed. The parent test keeps this destructor from wiping that newer pointer.
    if (bath_view_particl && bath_view_particl->getParent() == this) bath_view_particl = nullptr;
}

bool Brush_view::init() {
    // 1-2. The layer, the screen view, the host's buttons.
    if (!Layer::init()) return false;
    setClassName("Brush_view");
    announceScreen("Brush_view");

    // 3. Background and the celebration layer.
    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, "Brush-Zoom-View-BG.png", Vec2(win.width / 2, win.height / 2), 0);
    bath_view_particl = ParticleSetup::create();
    addChild(bath_view_particl, 100);
    if (isIphone5) background->setScaleX(1.3f);

    // 4. The stage, fixed for this instance.
    pasteStage = !bath_view;
    if (pasteStage) buildPasteStage();
    else buildBrushingStage();

    // 5. The eraser marker.
    Create_PlayArea();
    eraserMarker = createSprite(this, kStamp, Vec2(0, 0), 0);
    // The marker stays invisible and serves as a moving box for markCheckpoint; at half scale the
    // box is half the picture's width and height.
    eraserMarker->setScale(0.5f);
    eraserMarker->setVisible(false);

    // 6. The wide-screen squeeze.
    squeezeWideScreen(this, background);

    // 7. Back key later; touches now.
    scheduleOnce(schedule_selector(Brush_view::EnabledKeyBack), 1.0f);
    listenToTouches(this);
    return true;
}

// Layers the reveal: the pasted brush lies underneath, and the canvas above it shows the
// background with the bare brush, so each hole rubbed in the canvas uncovers what is below. All of
// these share z 0, so the order of creation decides what covers what: the canvas must follow the
// brushes and come before the tube.
void Brush_view::buildPasteStage() {
    brush = createSprite(this, "Paste-on-Brush.png", Vec2(350, 380), 0);
    brush->setRotation(30.0f);
    bareBrush = createSprite(this, "Brush-on-Use.png", Vec2(505, 254), 0);
    bareBrush->setRotation(30.0f);

    canvas = RenderTexture::create(1024, 768, Texture2D::PixelFormat::RGBA8888);
    canvas->setPosition(Vec2(512, 384));
    addChild(canvas, 0);

    tube = createSprite(this, "Paste-tube.png", kTubeHome, 0);

    scheduleOnce(schedule_selector(Brush_view::visit_item), 0.1f);
    checkpoints.reserve(30);
    checkpoints.assign(kCheckpoints.begin(), kCheckpoints.end());
    scheduleOnce(schedule_selector(Brush_view::Start_Vocal), 1.0f);
}

void Brush_view::buildBrushingStage() {
    // 1. The character, brushing, in nothing but his skin.
    character = createSkeletonAnimation(this, kCharacterJson, kCharacterAtlas, 0.9f, Vec2(558, -658), 1);
    character->setAnimation(1, "Tooth_Brush", true);
    for (const char* name : kHiddenSlots) {
        if (Slot* slot = character->findSlot(name)) slot->getColor().a = 0.0f;
        else plat::log("Brush_view: the character has no slot \"%s\"", name);
    }

    // 2. The animation watcher.
    schedule(schedule_selector(Brush_view::tovik_rand_animaiton));
    // Read only once phase is 5. The list must not be empty, because tovik_rand_animaiton takes a
    // remainder by its size.
    idleNames = {"Down", "Lookaround", "Idle_1", "Idle_1_EB"};

    // 3. The foam, the brushing progress.
    foam = SkeletonSprite::create("Tooth-Paste-Foam.png", character);
    // If the picture gives no sprite, an empty one takes its place, so the later opacity, position
    // and action calls can use foam without a null check.
    if (!foam) {
        foam = SkeletonSprite::create();
        character->addChild(foam);
    }
    // The foam takes only its position from the bone. Its scale therefore stays its own, which
    // both the values set below and the shrink to 0 in startGargle depend on.
    foam->CanUpdateRotation(false);
    foam->CanUpdateScaling(false);
    foam->AttachBone("Beard_Part", 30, -10);
    foam->setScaleX(POSX * 1.2f);
    foam->setScaleY(POSY * 1.2f);
    foam->setOpacity(0);

    // 4. The wobbling brush slides in; the hit box waits.
    brush = createSprite(this, "Brush-on-Use copy.png", Vec2(952 * POSX + 500, 143 * POSY), 1);
    // RotateTo takes absolute angles, so the brush swings between -5 and 5 degrees, one second
    // each way. The endless wobble changes only the rotation and can run alongside the moves that
    // slide the brush.
    brush->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(1.0f, -5.0f), RotateTo::create(1.0f, 5.0f))));
    hitBox = createSprite(this, kStamp, Vec2(350, 410), 1);
    hitBox->setVisible(false);
    brush->runAction(MoveTo::create(0.5f, design(kBrushRest)));

    // 5. The glass, off screen until brushing is done.
    glassBack = createSprite(this, "Bath_view_Glass-Back.png", Vec2(512 * POSX + 1500, 153 * POSY), 1);
    waterLayer = createSprite(glassBack, "Bath_view_Water-Layer.png", Vec2(2, 211), 1);
    // The middle of the left edge is the point that stays put when startGargle scales the water
    // down to 0.
    waterLayer->setAnchorPoint(Vec2(0, 0.5f));
    const Size glassSize = glassBack->getContentSize();
    // Water and front are children of the back, so moving or tipping glassBack carries the whole
    // glass. The position is in the parent's own space, hence half its content size.
    glassFront = createSprite(glassBack, "Bath_view_Glass-Front.png",
                              Vec2(glassSize.width / 2, glassSize.height / 2), 1);
}

void Brush_view::Create_PlayArea() {}

// ---- timed work -----------------------------------------------------------------------

void Brush_view::visit_item(float) {
    // The snapshot is drawn at full height, without the banner's squeeze.
    setRunningSceneScaleY(1.0f);
    // The background goes in first and the bare brush over it. The pasted brush is left out on
    // purpose of the reveal: it must show only where the canvas is later erased.
    canvas->begin();
    canvas->visit(background);
    canvas->visit(bareBrush);
    canvas->end();
    // Rendering happens before the stored scale returns; restoring the scale earlier would bring
    // the squeeze into the snapshot.
    Renderer::getInstance()->render();
    setRunningSceneScaleY(storedSceneScaleY());
}

void Brush_view::Start_Vocal(float) { playEffect("Apply some paste on the tooth brush.mp3"); }

void Brush_view::Tap_Sound() { playEffect("other button.mp3"); }

// Ends the hold begun by startRubSound: it cuts the effect and lets the next rub start one. It
// also fires after stopRubSound has already stopped the same id, since that method leaves the flag
// set.
void Brush_view::sound_move(float) {
    AudioEngine::getInstance()->stopEffect(rubSoundId);
    rubSoundPlaying = false;
}

void Brush_view::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

void Brush_view::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void Brush_view::Touch_Method(float seconds) {
    Touch_Disable();
    // Drops an enable still pending from an earlier call, which could otherwise turn input back on
    // before the new time is up.
    unschedule(schedule_selector(Brush_view::Touch_Enable));
    scheduleOnce(schedule_selector(Brush_view::Touch_Enable), seconds);
}

void Brush_view::EnabledKeyBack(float) {
    listenToBackKey(this);
}

void Brush_view::replect_seen(float) {
    if (pasteStage) {
        // Must be set before createScene runs, because the new layer's init reads it to choose the
        // stage.
        bath_view = true;
        Director::getInstance()->replaceScene(TransitionFade::create(0.1f, Brush_view::createScene()));
    } else {
        Director::getInstance()->replaceScene(TransitionFade::create(0.1f, levle_complet_screen::createScene()));
    }
}

void Brush_view::tovik_rand_animaiton(float) {
    // This runs every frame, so without the trackDry test the queue on track 1 would grow each
    // time. The clips queued below do not loop, so the track can run out and be refilled.
    if (!character || !trackDry(character, 1)) return;
    if (phase != 5) {
        character->addAnimation(1, "Tooth_Brush", false, 0.0f);
        character->addAnimation(1, "Tooth_Brush_EB", false, 0.0f);
        return;
    }
    // The remainder keeps the index inside the four names: a random 10 gives 10 % 4 = 2, which is
    // "Idle_1".
    queueIdleCycle(character, 1, idleNames[GameRandom::next() % idleNames.size()]);
}

// ---- rub sound ------------------------------------------------------------------------

void Brush_view::startRubSound(const char* file, float hold) {
    // Drag moves arrive far faster than the effect should restart, so calls during the hold are
    // dropped. With a hold of 0.7, a rub 0.3 s after the first starts nothing.
    if (rubSoundPlaying) return;
    rubSoundId = playEffect(file);
    rubSoundPlaying = true;
    scheduleOnce(schedule_selector(Brush_view::sound_move), hold);
}

// Silences the effect but leaves rubSoundPlaying set, so a new rub stays mute until the pending
// sound_move clears it.
void Brush_view::stopRubSound() { AudioEngine::getInstance()->stopEffect(rubSoundId); }

int Brush_view::markedCheckpoints() const {
    int n = 0;
    for (bool m : checkpointMarks) n += m;
    return n;
}

// ---- touches --------------------------------------------------------------------------

void Brush_view::locate(Touch* touch) {
    touchPoint = touchPointIn(this, touch);
}

bool Brush_view::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    if (!pasteStage) {
        grabInBrushingStage();
        return true;
    }
    // The running-action test keeps the tube from being caught while it glides home or leaves.
    if (tube->getBoundingBox().containsPoint(touchPoint) && tube->getNumberOfRunningActions() == 0) {
        Tap_Sound();
        dragMode = kTube;
        touching = true;
    }
    // The touch is claimed even when it hits nothing, so its end still reaches onTouchEnded.
    return true;
}

void Brush_view::onTouchMoved(Touch* touch, Event*) {
    locate(touch);
    // Also drops the remaining moves of a finger whose step has just ended, so it cannot pull back
    // a node that is leaving.
    if (!touching) return;
    if (pasteStage) {
        if (dragMode == kTube && !pasteDone) dragTube();
    } else if (dragMode == kBrush) {
        dragBrush();
    } else if (dragMode == kGlass) {
        dragGlass();
    }
}

void Brush_view::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    // Comes before the touching test because finishPaste clears touching while its rub sound may
    // still be playing.
    stopRubSound();
    logTouchPoint(touchPoint);
    // When endBrushing or startGargle has ended the drag, returning here keeps a move to the rest
    // position from competing with the leaving move.
    if (!touching) return;
    touching = false;
    const int held = dragMode;
    dragMode = kNothing;
    if (pasteStage) {
        tube->runAction(MoveTo::create(0.2f, design(kTubeHome)));
    } else if (held == kBrush) {
        brush->runAction(MoveTo::create(0.5f, design(kBrushRest)));
    } else if (held == kGlass) {
        // The glass comes to rest where the brush rests, not where it slid in.
        glassBack->runAction(MoveTo::create(0.5f, design(kBrushRest)));
    }
}

void Brush_view::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}

// ---- toothpaste stage -----------------------------------------------------------------

void Brush_view::dragTube() {
    // 1-3. The tube and the marker follow the finger.
    tube->setPosition(touchPoint);
    // Set before eraseAlong, which reads it as the far end of the stroke. markCheckpoint runs last
    // because it tests the marker at its new position.
    currentStrokePoint = touchPoint;
    setRunningSceneScaleY(1.0f);
    eraserMarker->setPosition(touchPoint - kEraserOffset);
    // 4-5. Erase along the stroke.
    eraseAlong();
    setRunningSceneScaleY(storedSceneScaleY());
    // 6. At most one checkpoint a move.
    markCheckpoint();
}

void Brush_view::eraseAlong() {
    const float d = previousStrokePoint.distance(currentStrokePoint);
    if (!(d > 1.0f)) return;  // short moves add up until the finger is more than a unit away
    // d is above 1 here, so n is at least 1 and the division below is sound. A stroke of 2.5 units
    // gives n = 2 with t = 0 and 0.4; the far end gets no stamp now, but the next stroke starts
    // with one there.
    const int n = static_cast<int>(d);
    const Vec2 offset(kEraserOffset.x * POSX, kEraserOffset.y * POSY);
    canvas->begin();
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / d;
        Sprite* stamp = Sprite::create(kStamp);
        if (!stamp) continue;
        stamp->setPosition(previousStrokePoint + (currentStrokePoint - previousStrokePoint) * t - offset);
        // With both factors zero the result is 0 * stamp + 0 * canvas, so colour and alpha both
        // become 0 and the stamp's whole rectangle turns into a transparent hole, whatever its
        // picture shows.
        stamp->setBlendFunc(BlendFunc{BlendFactor::ZERO, BlendFactor::ZERO});
        canvas->visit(stamp);
    }
    canvas->end();
    Renderer::getInstance()->render();
    previousStrokePoint = currentStrokePoint;
}

void Brush_view::markCheckpoint() {
    const Rect box = eraserMarker->getBoundingBox();
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        if (!box.containsPoint(checkpoints[i]) || checkpointMarks[i] || pasteDone) continue;
        startRubSound("towel RUB 2.mp3", 0.2f);
        checkpointMarks[i] = true;
        // The mark set just above is included in the count: the tenth gives 10 < 11 and play goes
        // on, the eleventh falls through to finishPaste. pasteDone then stops this from happening
        // twice.
        if (markedCheckpoints() < static_cast<int>(checkpoints.size())) return;
        finishPaste();
        return;
    }
}

void Brush_view::finishPaste() {
    // 1. Praise and a burst.
    playEffect("Wonderful.mp3");
    if (bath_view_particl) bath_view_particl->ResetParticle(false, Vec2(522, 388), 0.1f);
    // 2. Everything leaves.
    brush->runAction(MoveTo::create(0.3f, design(-450, 380)));
    tube->runAction(MoveTo::create(0.3f, design(1500, 545)));
    bareBrush->runAction(MoveTo::create(0.3f, design(-450, 254)));
    // 3. The whole pasted brush shows.
    pasteDone = true;
    // Clearing to full transparency removes the patches never rubbed, so the player only has to
    // reach the checkpoints, not erase every bit.
    canvas->clear(0, 0, 0, 0);
    touching = false;
    // 4. The tube's glide home runs alongside its leaving move.
    tube->runAction(MoveTo::create(0.2f, design(kTubeHome)));
    // 5. On to brushing.
    scheduleOnce(schedule_selector(Brush_view::replect_seen), 1.0f);
}

// ---- brushing stage -------------------------------------------------------------------

void Brush_view::grabInBrushingStage() {
    // The brush is tested first and wins where it overlaps the glass. brushGone is needed because
    // the brush still has a bounding box on screen during its 0.5 s exit.
    if (!brushGone && brush->getBoundingBox().containsPoint(touchPoint)) {
        Tap_Sound();
        brush->setPosition(touchPoint - Vec2(50, 0));
        hitBox->setPosition(touchPoint + Vec2(-230, 50));
        touching = true;
        dragMode = kBrush;
        return;
    }
    // The glass waits off to the right until endBrushing slides it in.
    if (glassBack->getBoundingBox().containsPoint(touchPoint)) {
        touching = true;
        dragMode = kGlass;
        Tap_Sound();
        if (!garglePromptPlayed) {
            playEffect("Need to gaargle my mouth.mp3");
            garglePromptPlayed = true;
        }
    }
}

void Brush_view::dragBrush() {
    brush->setPosition(touchPoint - Vec2(50, 0));
    // The hit box is what touches the foam, not the brush sprite: a finger at (800, 200) puts it
    // at (570, 230).
    hitBox->setPosition(touchPoint + Vec2(-230, 30));
    // The foam's position is relative to the character, so the character does the conversion.
    const Vec2 foamPoint = character->convertToWorldSpace(foam->getPosition());
    if (!hitBox->getBoundingBox().containsPoint(foamPoint)) return;
    startRubSound("tooth paste apply.mp3", 0.7f);
    // Each move on the foam adds one step. From 0, forty moves reach 200, which is not yet above
    // kFoamDone; the forty-first gives 205 and ends brushing.
    foam->setOpacity(static_cast<uint8_t>(std::min(255, foam->getOpacity() + kFoamStep)));
    if (foam->getOpacity() > kFoamDone) endBrushing();
}

void Brush_view::endBrushing() {
    // a. Burst, rub sound off, foam full.
    if (bath_view_particl) bath_view_particl->ResetParticle(false, Vec2(575, 226), 0.1f);
    stopRubSound();
    foam->setOpacity(255);
    // b. Nothing held; the brush is done with.
    dragMode = kBrushingDone;
    touching = false;
    brushGone = true;
    // c. The brush leaves.
    brush->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(1500, brush->getPositionY())), ScaleTo::create(0, 0)));
    // d. The glass slides in.
    glassBack->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, design(kGlassArrival))));
    // e. A cheer.
    playEffect((GameRandom::next() & 1) == 0 ? "I feel good.mp3" : "Wow.mp3");
}

void Brush_view::dragGlass() {
    glassBack->setPosition(touchPoint);
    hitBox->setPosition(touchPoint + Vec2(-40, 100));
    // Only the origin is scaled; the size stays 50 by 50. With POSX and POSY at 1 the area spans
    // 489 to 539 by 197 to 247, and a finger at (550, 120) puts the hit box at (510, 220), inside
    // it.
    const Rect mouth(kMouth.origin.x * POSX, kMouth.origin.y * POSY, kMouth.size.width, kMouth.size.height);
    if (mouth.intersectsRect(hitBox->getBoundingBox())) startGargle();
}

void Brush_view::startGargle() {
    // a. The glass tips at the mouth and leaves to the right.
    glassBack->setPosition(design(722, 180));
    // The y for the exit is read while the sequence is being built, so the glass must already have
    // been placed at the mouth. The steps add up to 2.7 s, well before replect_seen at 5.0 s.
    glassBack->runAction(Sequence::create(DelayTime::create(0.5f), RotateTo::create(0.5f, -30.0f),
                                          DelayTime::create(1.2f),
                                          MoveTo::create(0.5f, Vec2(1500, glassBack->getPositionY()))));
    // b. The water goes down.
    waterLayer->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(1.0f, 0.0f)));
    // c. He gargles and spits.
    character->runAction(Sequence::create(
        DelayTime::create(0.8f),
        Spawn::create(SoundAction::create("Boy 3_Gargle.mp3", 4.37f, 0),
                      SetAnimationAction::create(character, "Water_Spit", false, 1)),
        AddAnimationAction::create(character, "Idle", true, 1), AddAnimationAction::create(character, "Idle", true, 1),
        AddAnimationAction::create(character, "Idle", true, 1)));
    // d. The foam goes.
    foam->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(1.0f, 0.0f)));
    // e. Hands off.
    phase = 5;
    // Clearing the drag state stops further moves from calling startGargle again and stacking a
    // second set of actions.
    dragMode = kNothing;
    touching = false;
    // The 20 s outlast the 5.0 s until the screen changes, so the glass cannot be grabbed during
    // the gargle.
    Touch_Method(20.0f);
    // f. The completion follows.
    scheduleOnce(schedule_selector(Brush_view::replect_seen), 5.0f);
    if (bath_view_particl) bath_view_particl->ResetParticle(true, Vec2(0, 0), 4.0f);
}
