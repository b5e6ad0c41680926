/*
 * Runs a bath scene in which the player drags the requested tool over a skeleton character until
 * each step is done. thinking_choise() tags one panel icon as requested; pickTool() accepts only
 * that icon, and onTouchMoved() passes the drag to the tool's move method, which changes the
 * opacity of items riding on bones and counts the finished ones. When the count is full, endStep()
 * uses kStepEnds to pick the next request, shower stage and reaction. The perfume runs as a timed
 * script instead, and the toothbrush leaves for the next scene. toolHeld, currentTool, stepCounter
 * and bathStage carry the state between these methods.
 */
#include "BathView.h"

#include <algorithm>

#include "ActivityScreen.h"
#include "Brush_view.h"
#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "LevelScreen.h"
#include "LocalZOrderAction.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "SkeletonSprite.h"
#include "SoundAction.h"
#include "TransitionRoundFade.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Touch.h"
#include "plat/scene/TransitionFade.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"
#include "plat/ui/Label.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

// ---- tables -------------------------------------------------------------------------------

const std::array<BathView::BoneItem, BathView::kDrops> BathView::kDropTable = {{
    {"bone3", 0, 0},    {"bone40", 0, 0},   {"bone39", 0, 0},    {"bone38", 0, 0},    {"L_Hand", 0, 0},
    {"bone34", 0, 0},   {"bone33", 0, 0},   {"bone31", 0, 0},    {"bone35", 0, 0},    {"bone5", 0, 0},
    {"bone5", 0, 0},    {"Nose", 0, 0},     {"L_White", 0, 0},   {"L_Ear", 0, 0},     {"R_White", 0, 0},
    {"bone3", 300, -20}, {"R_Ear", 0, 0},   {"bone38", 0, 0},    {"Beard", 0, 0},     {"bone28", -30, 0},
    {"bone36", 0, 0},   {"bone37", 0, 0},   {"R_Hand", 0, 0},    {"bone42", 0, 0},    {"bone43", 0, 0},
    {"bone44", 0, 0},   {"bone45", 0, 0},   {"L_Ear", 0, 0},     {"bone4", 0, 0},     {"bone3", 0, 0},
    {"bone3", 150, 60}, {"bone3", 200, -60}, {"bone3", 280, 150}, {"bone3", 200, 150}, {"bone3", 250, 100},
    {"bone4", -150, 60}, {"bone4", -200, 60}, {"bone4", -280, -150}, {"bone4", -200, -150}, {"bone4", -250, -100},
}};

// Row k-1 here, in kDirtPatches and in kDirtSlots must describe the same place, because
// bubull_work() uses one k for all three. The last two rows, the face, are never shown: their
// opacity only counts progress, while the visible foam is a slot of the skeleton.
const std::array<BathView::SpotItem, BathView::kFoamCount> BathView::kFoamSpots = {{
    {"body_burt_%d.png", 1, "bone40", 30, 0, 2, 2, true},
    {"body_burt_%d.png", 2, "bone44", -20, 0, 2, 2, true},
    {"body_burt_%d.png", 3, "bone38", 80, -60, 3, 2.5f, true},
    {"body_burt_%d.png", 4, "bone42", -160, -60, 3, 2.5f, true},
    {"body_burt_%d.png", 5, "bone4", -200, -100, 3, 2.5f, true},
    {"body_burt_%d.png", 6, "bone4", 200, -100, 3, 2.5f, true},
    {"face_durt_%d.png", 1, "bone34", 90, 80, 2.5f, 3, false},
    {"face_durt_%d.png", 2, "bone36", -300, 60, 2.5f, 3, false},
}};

// Repeats the two face rows of kFoamSpots as separate counters, so shampooing starts from 0
// whatever the soap step left behind. They are hidden too.
const std::array<BathView::SpotItem, BathView::kHairCount> BathView::kHairFoam = {{
    {"face_durt_%d.png", 1, "bone34", 90, 80, 2.5f, 3, false},
    {"face_durt_%d.png", 2, "bone36", -300, 60, 2.5f, 3, false},
}};

// None of these sprites is shown. Each one's opacity counts its patch down from 255, and
// slot_opacitiy_hide() carries that value over to the skeleton slot that is seen.
const std::array<BathView::SpotItem, BathView::kFoamCount> BathView::kDirtPatches = {{
    {"main_durt_body_%d.png", 1, "bone40", 30, 0, 2, 2, false},
    {"main_durt_body_%d.png", 2, "bone44", 0, 0, 3, 2.5f, false},
    {"main_durt_body_%d.png", 3, "bone4", -180, -150, 3, 2.5f, false},
    {"main_durt_body_%d.png", 4, "bone3", 160, 0, 3, 2.5f, false},
    {"main_durt_body_%d.png", 5, "bone4", -180, 0, 3, 2.5f, false},
    {"main_durt_body_%d.png", 6, "bone4", 190, 30, 3, 2.5f, false},
    {"main_durt_face_%d.png", 1, "bone34", 140, 0, 3, 2.5f, false},
    {"main_durt_face_%d.png", 2, "bone36", -140, 0, 3, 2.5f, false},
}};

const std::array<const char*, BathView::kFoamCount> BathView::kDirtSlots = {
    "body cuts/_0003_01", "body cuts/_0007_05", "body cuts/_0005_03", "body cuts/_0006_04",
    "body cuts/_0004_02", "body cuts/_0008_06", "face cuts/_0001_01", "face cuts/_0002_02",
};

// Entry 0 belongs to foam spot 7 and hair counter 1, entry 1 to foam spot 8 and hair counter 2.
const std::array<const char*, 2> BathView::kFaceBubbleSlots = {"Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02"};

const std::array<const char*, 6> BathView::kHiddenSlots = {
    "Shirt", "L_Slive", "R_Slive", "Pent", "Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02",
};

// init() takes the first row; after that kStepEnds and working_end_proess() choose the requests,
// in this same order.
const std::array<BathView::Request, 8> BathView::kRequests = {{
    {kShower, kWetBody},
    {kSoap, kRinseSoap},
    {kShower, kRinseSoap},
    {kShampoo, kRinseHair},
    {kShower, kRinseHair},
    {kPerfume, kNoShowerLeft},
    {kTowel, kNoShowerLeft},
    {kToothBrush, kNoShowerLeft},
}};

// Indexed by Step, so the rows must keep the order of that enum. A next stage of -1 leaves
// bathStage alone. The stage is what the shower will do when it is next held: wetting already sets
// kRinseSoap although the soap comes first. The perfume has no row because working_end_proess()
// handles its end.
const std::array<BathView::StepEnd, 6> BathView::kStepEnds = {{
    {kWetting, Vec2(536, 513), true, true, kRinseSoap, kSoap, kReactionA},
    {kSoaping, Vec2(511, 345), false, false, -1, kShower, kSoapDone},
    {kRinsing, Vec2(536, 513), true, true, kRinseHair, kShampoo, kReactionAMoreIdles},
    {kShampooing, Vec2(536, 513), false, false, -1, kShower, kReactionB},
    {kHairRinsing, Vec2(536, 513), true, false, kNoShowerLeft, kPerfume, kReactionA},
    {kTowelling, Vec2(511, 345), false, false, -1, kToothBrush, kReactionB},
}};

const std::array<Vec2, 6> BathView::kIconPositions = {
    Vec2(107, 257), Vec2(201, 147), Vec2(388, 148), Vec2(655, 111), Vec2(858, 152), Vec2(946, 284),
};

// These areas are computed on call from the screen factors. Only the corner is scaled; width and
// height stay fixed.
Rect BathView::soapRectangle() { return Rect(252 * POSX - I5_Width, 189 * POSY, 560, 500); }
Rect BathView::showerRectangle() { return Rect(178 * POSX - I5_Width, 93 * POSY, 500, 534); }
Rect BathView::perfumeRectangle() { return Rect(421 * POSX, 436 * POSY, 250, 250); }

namespace {

constexpr const char* kCharacterJson = "Tovik_Character For Animation.json";
constexpr const char* kCharacterAtlas = "Tovik_Character For Animation.atlas";
constexpr int kTrack = 1;

// The count must stay a power of two matching the mask in vocal(): & 7 gives 0 to 7.
const char* const kPraiseClips[8] = {
    "Amazing Job.mp3", "Fantastic.mp3", "Marvelous.mp3",  "That was perfect.mp3",
    "Wow.mp3",         "Very Good.mp3", "Wonderful.mp3",  "Super cool.mp3",
};

// Prompts by tool; the shower's is a coin between two.
const char* const kPromptClips[7] = {
    nullptr,
    "Help me choose a Soap.mp3",
    "It's Wiping Time.mp3",
    "Apply some Shampoo.mp3",
    nullptr,
    "Let's brush my teeth.mp3",
    "Spray Some Perfume.mp3",
};
const char* const kShowerPrompts[2] = {"It's shower time", "Now shower me up.mp3"};

// The press pulse of a panel icon.
FiniteTimeAction* iconPulse() { return Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f)); }

// Tool numbers run without gaps from kSoap to kPerfume, and 0 means no tool. This check guards the
// arrays that are indexed by tool.
bool isTool(int tool) { return tool >= kSoap && tool <= kPerfume; }

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* BathView::createScene() {
    Scene* scene = Scene::create();
    // If the layer cannot be built, the caller still gets a scene, only an empty one.
    if (BathView* layer = BathView::create()) scene->addChild(layer);
    return scene;
}

BathView* BathView::create() { return createWith<BathView>(); }

BathView::~BathView() = default;

bool BathView::init() {
    // 1-2. The layer, the screen view, the host's popup and button.
    if (!Layer::init()) return false;
    setClassName("BathView");
    announceScreen("BathView");

    // 3. Menu and particle layers.
    const ActivityLayers layers = addActivityLayers(this);
    menuLayer = layers.menu;
    particleLayer = layers.particles;

    // The order matters: the water and the thought bubble need the character, and
    // thinking_choise() below tags icons that buildPanel() makes. The drops, spots and shower
    // spray in turn need the character and the tool pictures.
    buildScenery();    // 4-5
    buildClouds();     // 6
    buildCharacter();  // 7-9
    buildWater();      // 10-11
    buildPanel();      // 12-15

    // 16-18. The first shower step, the cross, the first request.
    bathStage = kRequests[0].stage;
    // One cross serves every icon. It waits unseen until pickTool() moves it over a wrongly chosen
    // one and fades it in and out.
    wrongFlash = createSprite(this, "Wrong-Button.png", Vec2(0, 0), 3);
    wrongFlash->setOpacity(0);
    thinking_choise(kRequests[0].tool);

    buildDrops();      // 19-20
    buildParticles();  // 21
    buildSpots();      // 22-24

    // 25-26. The shampoo's drip and the held tool's sparkle.
    shampooDrip = ParticleSystem::create("Drop_particl_Bath.plist");
    // As a child of the shampoo picture, the drip is seen only while that picture is shown.
    if (shampooDrip && toolPictures[kShampoo]) {
        shampooDrip->setPosition(Vec2(129.111267f * POSX, 84.755615f * POSY));
        toolPictures[kShampoo]->addChild(shampooDrip);
    }
    toolSparkle = ParticleSystem::create("ShiningPartilceFinal.plist");
    addChild(toolSparkle);
    // Stopped at once; pickTool() restarts it when a tool other than the shower is taken.
    toolSparkle->stopSystem();

    // 27. The opening voice.
    scheduleOnce(schedule_selector(BathView::Start_Vocal), 1.0f);
    Create_PlayArea();

    // 28. Wide screens: the layer squeezed, the background and the water
    // stretched back over the width.
    if (squeezeWideScreen(this, background)) bathWater->setScaleX(1.3f);

    // 29-31. The rest of the entry gate, the input lock, the idle watcher,
    // the back key.
    background->runAction(DelayTime::create(5.18f));
    // Shorter than the gate: from 4.0 to 5.18 s touches reach the layer again, but onTouchBegan()
    // still ignores them.
    Touch_Method(4.0f);
    schedule(schedule_selector(BathView::rand_animation));
    scheduleOnce(schedule_selector(BathView::EnabledKeyBack), 1.0f);

    // 32. Touches.
    listenToTouches(this);
    return true;
}

void BathView::buildScenery() {
    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, "Bath_View-BG.png", Vec2(win.width / 2, win.height / 2));
    // The entry gate: touches are ignored while the background runs an action.
    background->runAction(DelayTime::create(kEntryGateSeconds));

    addSnow(this);
}

void BathView::buildClouds() {
    cloudLayerA = Layer::create();
    cloudLayerB = Layer::create();
    addChild(cloudLayerA, 2);
    addChild(cloudLayerB, 2);
    const Vec2 at[4] = {Vec2(246, 750), Vec2(715, 750), Vec2(35, 750), Vec2(437, 750)};
    const float cloudScale = static_cast<float>(static_cast<double>(screenScale) * 0.3);
    for (int i = 0; i < 4; ++i) {
        Sprite* cloud = createSprite(i < 2 ? cloudLayerA : cloudLayerB, "cloud.png", at[i]);
        cloud->setScale(cloudScale);
    }
    // One screen width apart: one layer comes in from the right as the other
    // leaves on the left.
    const float width = 1024 * POSX;
    // Layer B starts one width to the right. After 20 s A is at -width and jumps to +width while B
    // is at 0; after 40 s A is back at 0 and B jumps from -width to +width, so the two keep one
    // width between them throughout.
    cloudLayerB->setPositionX(width);
    cloudLayerA->runAction(Repeat::create(Sequence::create(MoveTo::create(20.f, Vec2(-width, 0)),
                                                           Place::create(Vec2(width, 0)),
                                                           MoveTo::create(20.f, Vec2(0, 0))),
                                          4294967295u));
    cloudLayerB->runAction(Repeat::create(Sequence::create(MoveTo::create(20.f, Vec2(0, 0)),
                                                           MoveTo::create(20.f, Vec2(-width, 0)),
                                                           Place::create(Vec2(width, 0))),
                                          4294967295u));
}

void BathView::buildCharacter() {
    character = createSkeletonAnimation(this, kCharacterJson, kCharacterAtlas, 0.4f, Vec2(529, 72), 1);
    character->setAnimation(kTrack, "Idle", true);
    for (int i = 0; i < 4; ++i) character->addAnimation(kTrack, "Idle", true);

    // Reports missing slots before the first use, since setSlotAlpha() skips them silently.
    checkSlots();
    // The clothes are off in the bath, and there is no face foam yet.
    for (const char* slot : kHiddenSlots) setSlotAlpha(slot, 0.f);

    // rand_animation() takes a random index modulo this list's size, so it must not be empty.
    // Finishing the soap rinse adds two more idles.
    idleAnimations = {"Lookaround", "Laugh", "Happy"};
}

// Logs each absent slot once, even if called again, and remembers it in missingSlots. An absent
// slot costs only its looks: the steps count sprite opacities, not slots.
void BathView::checkSlots() {
    auto check = [this](const char* slot) {
        if (character->findSlot(slot)) return;
        if (std::find(missingSlots.begin(), missingSlots.end(), slot) != missingSlots.end()) return;
        missingSlots.emplace_back(slot);
        plat::log("BathView: the character has no slot \"%s\"", slot);
    };
    for (const char* slot : kHiddenSlots) check(slot);
    for (const char* slot : kDirtSlots) check(slot);
}

void BathView::buildWater() {
    // Added after the character at his z order, so they cover his lower body.
    waterLayer = createSprite(this, "Water-Layer-on-Character_main.png", Vec2(578, 401), 1);
    waterRipple = createSprite(this, "Water-Ripple-on-Character_main.png", Vec2(605, 365), 1);
    bathWater = createSprite(this, "Bath_view_Water.png", Vec2(511, 164));

    waterAnimation = ParticleSystem::create("waterAnim.plist");
    addChild(waterAnimation, 1);
    waterAnimation->setPositionY(waterAnimation->getPositionY() - 80);
}

void BathView::buildPanel() {
    // 12. The thought bubble, in the character's own units.
    thinkingBubble = createSprite(character, "Bath_view_Thinking-Popup.png", Vec2(-504 * POSX, 1504 * POSY), 2);
    thinkingBubble->setAnchorPoint(Vec2(0.7f, 0.7f));
    thinkingBubble->setScale(2.5f);
    blink(thinkingBubble);
    // onTouchBegan() and hide_thinking_popup() find the bubble again through this tag.
    thinkingBubble->setTag(kBubbleTag);

    // 13. The floating panel: four drifts of 2 or 3 s, drawn once.
    panelLayer = Layer::create();
    addChild(panelLayer, 2);
    panelBackground = createSprite(panelLayer, "bath_view_Panel.png", Vec2(520, 395), 2);
    float drift[4];
    // The low random bit adds 0 or 1 s to 2 s. The four moves below add up to zero, so the endless
    // loop brings the panel back to its start every 8 to 12 s and it never wanders off.
    for (float& d : drift) d = 2.f + static_cast<float>(GameRandom::next() & 1u);
    panelLayer->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(drift[0], Vec2(10, 0)), MoveBy::create(drift[1], Vec2(0, -10)),
                         MoveBy::create(drift[2], Vec2(0, 10)), MoveBy::create(drift[3], Vec2(-10, 0)))));

    // 14-15. Icons, and the pictures that show while a tool is held.
    for (int n = kSoap; n <= kPerfume; ++n) {
        const size_t i = static_cast<size_t>(n);
        // Tools are numbered from 1 and the position table from 0, hence the shift.
        iconPositions[i] = kIconPositions[i - 1];
        toolIcons[i] = createSprite(panelLayer, formatString("panle_img_%d.png", n), iconPositions[i], 2);
        // The brush is never dragged, because picking it starts the change of scene, so it gets no
        // held picture. Code that looks up a picture by tool number therefore tests it for null.
        if (n == kToothBrush) continue;
        toolPictures[i] = createSprite(panelLayer, formatString("used_img_%d.png", n), iconPositions[i], 10);
        toolPictures[i]->setVisible(false);
    }
    // The shower hangs below the finger.
    toolPictures[kShower]->setAnchorPoint(Vec2(0.5f, 0.85f));
}

// Makes a sprite that rides on the character. Callers fill their arrays with the result and use it
// unchecked, so a failed load gives an empty sprite: its position and opacity still work for the
// counting.
SkeletonSprite* BathView::makeRider(const char* picture) {
    SkeletonSprite* sprite = SkeletonSprite::create(picture, character);
    if (!sprite) {
        // A missing picture costs the item's looks, not the step.
        plat::log("BathView: no picture \"%s\"; the item is left empty", picture);
        sprite = SkeletonSprite::create();
        character->addChild(sprite);
    }
    sprite->CanUpdateRotation(false);
    sprite->CanUpdateScaling(false);
    return sprite;
}

void BathView::placeSpot(SkeletonSprite* sprite, const SpotItem& spot) {
    sprite->setScaleX(spot.scaleX * POSX);
    sprite->setScaleY(spot.scaleY * POSY);
    // A hidden spot keeps its position and opacity, which is all the rub and rinse loops read.
    sprite->setVisible(spot.shown);
    sprite->AttachBone(spot.bone, spot.x, spot.y);
}

void BathView::buildDrops() {
    // 19. Dry drops (opacity 0) on their bones.
    for (int k = 1; k <= kDrops; ++k) {
        SkeletonSprite* drop = makeRider("Drops-on-Face - Copy.png");
        drop->setScaleX(2 * POSX);
        drop->setScaleY(2 * POSY);
        // Opacity is the wetness: 0 is dry, moveShower() raises it to 255 and moveTowel() sets it
        // back to 0.
        drop->setOpacity(0);
        drops[static_cast<size_t>(k)] = drop;
    }
    // drops counts from 1 and the table from 0, so drop k uses row k-1.
    for (int k = 1; k <= kDrops; ++k) {
        const BoneItem& at = kDropTable[static_cast<size_t>(k - 1)];
        drops[static_cast<size_t>(k)]->AttachBone(at.bone, at.x, at.y);
    }

    // 20. The working areas, carried with the finger.
    hitBoxA = createSprite(this, "close.png", Vec2(0, 0), 3);
    hitBoxB = createSprite(this, "close.png", Vec2(0, 0), 3);
    for (Sprite* box : {hitBoxA, hitBoxB}) {
        box->setScale(2.f);
        box->setVisible(false);
    }
}

void BathView::buildParticles() {
    // 21. The shower sprays whenever its picture shows.
    showerSpray = ParticleSystem::create("Shower_Particle.plist");
    showerSpray->setPosition(Vec2(297, 1470));
    toolPictures[kShower]->addChild(showerSpray);
}

// Starting opacities set the direction of the counting: foam and hair begin at 0 and are built up
// by soap and shampoo, while dirt begins at 255 and is worn down by the rinse.
void BathView::buildSpots() {
    // 22-24. Foam spots, hair-foam counters and dirt-patch counters.
    for (int k = 1; k <= kFoamCount; ++k) {
        const SpotItem& spot = kFoamSpots[static_cast<size_t>(k - 1)];
        SkeletonSprite* foam = makeRider(formatString(spot.format, spot.n).c_str());
        foam->setOpacity(0);
        placeSpot(foam, spot);
        foamSpots[static_cast<size_t>(k)] = foam;
    }
    for (int i = 1; i <= kHairCount; ++i) {
        const SpotItem& spot = kHairFoam[static_cast<size_t>(i - 1)];
        SkeletonSprite* hair = makeRider(formatString(spot.format, spot.n).c_str());
        hair->setOpacity(0);
        placeSpot(hair, spot);
        hairFoam[static_cast<size_t>(i)] = hair;
    }
    for (int k = 1; k <= kFoamCount; ++k) {
        const SpotItem& spot = kDirtPatches[static_cast<size_t>(k - 1)];
        SkeletonSprite* dirt = makeRider(formatString(spot.format, spot.n).c_str());
        placeSpot(dirt, spot);  // opacity stays 255: it counts down the rinse
        dirtPatches[static_cast<size_t>(k)] = dirt;
    }
}

// ---- the screen template ------------------------------------------------------------------

void BathView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

// Switches off the whole dispatcher, not just this layer's listener, so something must switch it
// on again later.
void BathView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

// Dropping the pending timer first makes the latest call decide. With a lock of 4.0 s running, a
// call for 1.5 s after 3 s opens input at 4.5 s, not at 4.0 s.
void BathView::Touch_Method(float seconds) {
    Touch_Disable();
    unschedule(schedule_selector(BathView::Touch_Enable));
    scheduleOnce(schedule_selector(BathView::Touch_Enable), seconds);
}

void BathView::UI_hide() { menuLayer->setVisible(false); }

void BathView::UI_show() { menuLayer->setVisible(true); }

void BathView::Start_Vocal(float) { playEffect("I feel like having a bath,Can you guys help me.mp3"); }

void BathView::EnabledKeyBack(float) {
    listenToBackKey(this);
}

void BathView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // The screen is stopped before the new scene is requested.
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}

void BathView::Tap_Sound() { playEffect("other button.mp3"); }

void BathView::Entry_Sound() { playEffect(""); }

void BathView::Touch_End_MovingSprite(Sprite* sprite, const Vec2& point) {
    if (!sprite) return;
    // The lock of 0.5 s outlasts the 0.45 s slide, so the sprite cannot be grabbed on its way.
    Touch_Method(0.5f);
    sprite->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.45f, point)), LocalZOrderAction::create(1)));
}

// Plays at normal pitch, centred and at full gain. Callers that need to stop the sound later keep
// the returned id.
unsigned BathView::playEffect(const char* file, bool loop) {
    return AudioEngine::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

// One cycle lasts 3.5 s and repeats without end, so it runs until stopAllActions() is called on
// the node, possibly leaving it half faded.
void BathView::blink(Node* node) {
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.5f), FadeOut::create(1.0f), FadeIn::create(1.0f))));
}

// ---- requests -------------------------------------------------------------------------------

void BathView::thinking_choise(int tool) {
    // Clearing every tag first ensures that at most one icon is the requested one. The tag is the
    // only record of the request: pickTool() and getRequestedTool() both read it.
    for (int n = kSoap; n <= kPerfume; ++n) toolIcons[static_cast<size_t>(n)]->setTag(kOtherToolTag);
    // The old icon has to leave before the new one gets kThinkingIconTag, or a lookup by tag could
    // find the wrong one.
    if (thinkingIcon) thinkingIcon->removeFromParent();
    thinkingIcon = createSprite(this, formatString("panle_img_%d.png", tool), Vec2(294, 668), 1);
    thinkingIcon->setScale(0.8f);
    blink(thinkingIcon);
    if (isTool(tool)) toolIcons[static_cast<size_t>(tool)]->setTag(kRequestedTag);
    thinkingIcon->setTag(kThinkingIconTag);
}

int BathView::getRequestedTool() const {
    for (int n = kSoap; n <= kPerfume; ++n)
        if (toolIcons[static_cast<size_t>(n)]->getTag() == kRequestedTag) return n;
    return 0;
}

// This is a toggle, not a plain hide: a scale above 0 becomes 0, and 0 becomes the shown scale.
// The calls must therefore come in pairs. pickTool() hides the thought, and either onTouchEnded()
// or working_end_proess() shows it again; toolHeld keeps them from both doing so for one touch.
void BathView::hide_thinking_popup() {
    auto toggle = [this](Node* node, float shownScale) {
        if (!node) return;
        node->stopAllActions();
        if (node->getScaleX() > 0) {
            node->setScale(0);
            return;
        }
        // The blink may have been stopped halfway through a fade, so full opacity is restored
        // before it starts again.
        node->setOpacity(255);
        blink(node);
        node->setScale(shownScale);
    };
    toggle(getChildByTag(kThinkingIconTag), 1.0f);
    toggle(character->getChildByTag(kBubbleTag), 2.5f);
}

// ---- touches --------------------------------------------------------------------------------

bool BathView::onTouchBegan(Touch* touch, Event*) {
    // 1-2. The point; nothing during the entry gate.
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Returning true still claims the touch, but no tool is held, so its later moves do nothing.
    if (background->getNumberOfRunningActions() > 0) return true;

    // 3. A tap on the thought stops its blinking with a little bounce.
    Node* icon = getChildByTag(kThinkingIconTag);
    // The bubble is a child of the character, not of this layer, so it is looked up there.
    Node* bubble = character->getChildByTag(kBubbleTag);
    if (icon && bubble && icon->getBoundingBox().containsPoint(touchPoint)) {
        TapSound();
        // The blink must stop first, or it would go on fading the icon during and after the
        // bounce. It stays off until the thought is hidden and shown again or replaced.
        icon->stopAllActions();
        icon->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f)));
        bubble->stopAllActions();
        bubble->runAction(Sequence::create(ScaleTo::create(0.2f, 2.2f), ScaleTo::create(0.2f, 2.5f)));
    }

    // 4. The panel; an icon that still pulses is not taken again.
    for (int n = kSoap; n <= kPerfume; ++n) {
        Sprite* tool = toolIcons[static_cast<size_t>(n)];
        if (!tool->getBoundingBox().containsPoint(touchPoint) || tool->getNumberOfRunningActions() > 0) continue;
        pickTool(n);
        // One press takes one tool, even where icons overlap.
        break;
    }
    return true;
}

// Returns true when the requested tool was taken. A wrong icon only pulses and flashes the cross;
// currentTool is set even then, but toolHeld stays false, so moves ignore it. The brush is
// accepted without being held.
bool BathView::pickTool(int n) {
    currentTool = n;
    TapSound();
    Sprite* icon = toolIcons[static_cast<size_t>(n)];
    if (icon->getTag() != kRequestedTag) {
        icon->runAction(iconPulse());
        wrongFlash->setPosition(iconPositions[static_cast<size_t>(n)]);
        wrongFlash->runAction(Sequence::create(FadeIn::create(0.3f), FadeOut::create(0.3f)));
        return false;
    }
    if (n == kToothBrush) {
        plat::log("hi");
        // Much longer than the 1 s wait for go_tube_view(), so nothing else can be picked before
        // the scene changes.
        Touch_Method(10.0f);
        icon->runAction(iconPulse());
        scheduleOnce(schedule_selector(BathView::go_tube_view), 1.0f);
        Tap_Vocl();
        return true;
    }
    if (n == kShower) {
        const float x = touchPoint.x, y = touchPoint.y;
        // The loop's id is kept because both onTouchEnded() and endStep() have to stop it.
        showerSoundId = playEffect("shower.mp3", true);
        icon->setVisible(false);
        // The shower appears and its areas are placed on the press itself; the other tools change
        // from icon to picture on the first move.
        toolPictures[kShower]->setVisible(true);
        icon->setPosition(touchPoint);
        toolPictures[kShower]->setPosition(touchPoint);
        hitBoxA->setPosition(Vec2(x + 130, y + 100));
        hitBoxB->setPosition(Vec2(x + 180, y));
    } else {
        toolSparkle->resetSystem();
    }
    // Must run exactly once per accepted pick, since it toggles.
    hide_thinking_popup();
    toolHeld = true;
    Tap_Vocl();
    return true;
}

void BathView::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    // A step that ends in mid-drag clears toolHeld, so the rest of that touch falls through here
    // and the finger has to be lifted and pressed again.
    if (!toolHeld || !isTool(currentTool)) return;
    UI_hide();
    Sprite* icon = toolIcons[static_cast<size_t>(currentTool)];
    icon->setVisible(false);
    if (Sprite* picture = toolPictures[static_cast<size_t>(currentTool)]) picture->setVisible(true);
    // The hidden icon travels with the finger too; returnTool() puts it back.
    icon->setPosition(touchPoint);
    switch (currentTool) {
        case kSoap: moveSoap(touchPoint); break;
        case kTowel: moveTowel(touchPoint); break;
        case kShampoo: moveShampoo(touchPoint); break;
        case kShower: moveShower(touchPoint); break;
        case kPerfume: movePerfume(touchPoint); break;
        default: break;
    }
}

// Tests the item's position, a single point, against the box. The size of the item's picture plays
// no part.
bool BathView::underBox(const Node* item, const Sprite* box) const {
    return box->getBoundingBox().containsPoint(worldOf(item));
}

// The items' positions are in the character's units, so the conversion goes through the character
// and follows its current placement.
Vec2 BathView::worldOf(const Node* item) const { return character->convertToWorldSpace(item->getPosition()); }

// One counter serves every step, and working_end_proess() resets it. An item must count only once
// per step, which the opacity limits in the move methods ensure.
void BathView::countItem() {
    ++stepCounter;
    plat::log("counter_var====%d", stepCounter);
}

// The picture and the working area sit 80 above the finger, so he is rubbed where the soap is
// seen. Every move adds 10 to each foam spot under the area: from 0 it takes 20 moves to reach
// 200, when the spot jumps to 255, counts, and is skipped from then on.
void BathView::moveSoap(const Vec2& p) {
    toolPictures[kSoap]->setPosition(Vec2(p.x, p.y + 80));
    hitBoxA->setPosition(Vec2(p.x, p.y + 80));
    toolSparkle->setPosition(Vec2(p.x, p.y + 110));
    bodyLoop(true, p);
    for (int k = 1; k <= kFoamCount; ++k) {
        SkeletonSprite* foam = foamSpots[static_cast<size_t>(k)];
        if (!underBox(foam, hitBoxA) || foam->getOpacity() > 199) continue;
        startRubSound("soap rub.mp3", 1.3f);
        const int opacity = foam->getOpacity() + 10;
        foam->setOpacity(static_cast<uint8_t>(opacity));
        // Spots 7 and 8 are the hidden face counters, so their progress has to be passed on to the
        // face slots.
        if (k >= 7) face_opacitiy_hide(opacity, k);
        if (opacity > 199) {
            foam->setOpacity(255);
            countItem();
            if (stepCounter == kFoamCount) endStep(kSoaping);
        }
    }
}

// A single pass dries a drop: any opacity from 21 up drops to 0 and counts, and the limit then
// keeps it from counting again.
void BathView::moveTowel(const Vec2& p) {
    toolPictures[kTowel]->setPosition(Vec2(p.x, p.y + 80));
    hitBoxA->setPosition(Vec2(p.x, p.y + 80));
    toolSparkle->setPosition(Vec2(p.x, p.y + 110));
    for (int k = 1; k <= kDrops; ++k) {
        SkeletonSprite* drop = drops[static_cast<size_t>(k)];
        if (!underBox(drop, hitBoxA) || drop->getOpacity() < 21) continue;
        startRubSound("towel RUB 2.mp3", 0.2f);
        drop->setOpacity(0);
        countItem();
        if (stepCounter == kDrops) endStep(kTowelling);
    }
}

void BathView::moveShampoo(const Vec2& p) {
    toolPictures[kShampoo]->setPosition(Vec2(p.x, p.y + 80));
    hitBoxA->setPosition(Vec2(p.x + 50, p.y + 80));
    toolSparkle->setPosition(Vec2(p.x, p.y + 110));
    for (int i = 1; i <= kHairCount; ++i) {
        SkeletonSprite* hair = hairFoam[static_cast<size_t>(i)];
        if (!underBox(hair, hitBoxA) || hair->getOpacity() > 199) continue;
        startRubSound("Shampoo Spray.mp3", 2.19f);
        const int opacity = hair->getOpacity() + 10;
        hair->setOpacity(static_cast<uint8_t>(opacity));
        // Stored before faceBubbleShampoo() is called, because that method reads the level from
        // this array and not from the sprite.
        hairFoamLevel[static_cast<size_t>(i)] = static_cast<float>(opacity);
        plat::log("temp_shapoo[%d] = %f,get-== %d", i, static_cast<double>(hairFoamLevel[static_cast<size_t>(i)]),
                  opacity);
        plat::log("temp_shapoo[i] = %f", static_cast<double>(hairFoamLevel[static_cast<size_t>(i)]));
        faceBubbleShampoo(i);
        if (opacity > 199) {
            countItem();
            // The spray sound is cut as soon as one hair spot is full, even if its hold time has
            // not run out.
            stopRubSound();
            hair->setOpacity(255);
            if (stepCounter == kHairCount) endStep(kShampooing);
        }
    }
}

void BathView::moveShower(const Vec2& p) {
    // Held high the shower stops rising: only x follows the finger.
    Sprite* shower = toolPictures[kShower];
    // At or above kShowerTopY the picture and both boxes keep their last height, so the water goes
    // on working where the shower is seen.
    if (p.y >= kShowerTopY) {
        shower->setPositionX(p.x);
        hitBoxA->setPositionX(p.x + 130);
        hitBoxB->setPositionX(p.x + 180);
    } else {
        shower->setPosition(p);
        hitBoxA->setPosition(Vec2(p.x + 130, p.y + 100));
        hitBoxB->setPosition(Vec2(p.x + 180, p.y));
    }
    bodyLoop(false, p);

    switch (bathStage) {
        case kWetBody:
            for (int k = 1; k <= kDrops; ++k) {
                SkeletonSprite* drop = drops[static_cast<size_t>(k)];
                const int opacity = drop->getOpacity();
                // For whole numbers both limits mean at most 199, so a drop under both boxes gains
                // 20 once per move, not twice. From 0 it is full after 10 moves (200), is then set
                // to 255 and counts.
                if (!((underBox(drop, hitBoxA) && opacity <= 199) || (underBox(drop, hitBoxB) && opacity < 200)))
                    continue;
                drop->setOpacity(static_cast<uint8_t>(opacity + 20));
                if (opacity + 20 > 199) {
                    drop->setOpacity(255);
                    countItem();
                    if (stepCounter == kDrops) endStep(kWetting);
                }
            }
            break;
        case kRinseSoap:
            // The rinse runs every frame from the first move of each touch.
            if (!rinseBoxEnlarged) {
                // The flag lets the timer start once per touch. onTouchEnded() clears it and
                // removes the timer, so the next touch starts it again.
                hitBoxB->setScale(kRinseBoxScale);
                rinseBoxEnlarged = true;
                schedule(schedule_selector(BathView::bubull_work));
            }
            break;
        case kRinseHair:
            for (int i = 1; i <= kHairCount; ++i) {
                SkeletonSprite* hair = hairFoam[static_cast<size_t>(i)];
                const int opacity = hair->getOpacity();
                if (!((underBox(hair, hitBoxA) && opacity >= 11) || (underBox(hair, hitBoxB) && opacity > 10)))
                    continue;
                // From 255, 5 per move: after 47 moves the value is 20, which is not yet below the
                // limit, and the 48th gives 15, so the spot is cleared and counted.
                hair->setOpacity(static_cast<uint8_t>(opacity - 5));
                faceBubbleRinse(i, opacity - 5);
                if (opacity - 5 < 20) {
                    hair->setOpacity(0);
                    countItem();
                    if (stepCounter == kHairCount) endStep(kHairRinsing);
                }
            }
            break;
        default: break;
    }
}

// Runs on every frame while scheduled, so the rinse goes on even when the finger rests. Foam and
// dirt lose 1 per frame together: from 255 the foam reaches 49 after 206 frames, when both are
// cleared and the spot counts. The opacity test skips spots already at 0.
void BathView::bubull_work(float) {
    for (int k = 1; k <= kFoamCount; ++k) {
        SkeletonSprite* foam = foamSpots[static_cast<size_t>(k)];
        if (!(underBox(foam, hitBoxA) || underBox(foam, hitBoxB)) || foam->getOpacity() <= 20) continue;
        SkeletonSprite* dirt = dirtPatches[static_cast<size_t>(k)];
        const int opacity = foam->getOpacity() - 1;
        foam->setOpacity(static_cast<uint8_t>(opacity));
        const int dirtLeft = std::max(0, dirt->getOpacity() - 1);
        dirt->setOpacity(static_cast<uint8_t>(dirtLeft));
        slot_opacitiy_hide(dirtLeft, k);
        // Face spots 7 and 8 become bubbles 1 and 2.
        if (k >= 7) faceBubbleRinse(k - 6, opacity);
        plat::log(" img_durt_body[%d]===%d", k, opacity);
        if (opacity < 50) {
            foam->setOpacity(0);
            dirt->setOpacity(0);
            setSlotAlpha(kDirtSlots[static_cast<size_t>(k - 1)], 0.f);
            countItem();
            // The last spot ends the step, and endStep() then removes this timer.
            if (stepCounter == kFoamCount) endStep(kRinsing);
        }
    }
}

// The perfume needs no working area and no counting: bringing the finger into the rectangle once
// starts the script, which takes the bottle over from the player.
void BathView::movePerfume(const Vec2& p) {
    toolPictures[kPerfume]->setPosition(Vec2(p.x, p.y + 80));
    toolSparkle->setPosition(Vec2(p.x, p.y + 110));
    if (perfumeRectangle().containsPoint(p)) startPerfumeScript();
}

void BathView::startPerfumeScript() {
    // 1. The bottle swings over him for 9 s, then the step ends and he
    // comments on the smell.
    Sprite* bottle = toolPictures[kPerfume];
    // currentTool must still be kPerfume when the CallFunc fires, because working_end_proess()
    // uses it to put the bottle back and ask for the towel. The script therefore leaves it set.
    bottle->runAction(Sequence::create(
        MoveTo::create(2.f, Vec2(728, 500)), MoveTo::create(1.f, Vec2(676, 370)), MoveTo::create(1.f, Vec2(708, 500)),
        MoveTo::create(1.f, Vec2(676, 370)), MoveTo::create(1.f, Vec2(728, 500)), MoveTo::create(1.f, Vec2(676, 370)),
        MoveTo::create(1.f, Vec2(708, 500)), MoveTo::create(1.f, Vec2(676, 370)),
        CallFunc::create([this] { working_end_proess(); }),
        SoundAction::create("Wow Lovely Fregrance.mp3", 3.83f, 0)));

    // 2-3. He sniffs; the sparkle goes.
    character->setAnimation(kTrack, "Prefume", false);
    for (int i = 0; i < 4; ++i) character->addAnimation(kTrack, "Prefume", false);
    toolSparkle->stopSystem();

    // 4. Fifteen puffs.
    runAction(Repeat::create(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { particl_set(); }),
                                              SoundAction::create("spray.mp3", 0.31f, 0)),
                             15));

    // 5. The bottle moves by itself; no input until 1.5 s after the end.
    toolHeld = false;
    UI_show();
    // No timer is set here. Only the Touch_Method() call in working_end_proess() turns input on
    // again, so the bottle's sequence has to reach its CallFunc.
    getEventDispatcher()->setEnabled(false);
}

void BathView::particl_set() {
    Sprite* bottle = toolPictures[kPerfume];
    ParticleSystem* puff = ParticleSystem::create("spare.plist");
    // Without a puff or a bottle this round is silently left out, and the script goes on.
    if (!puff || !bottle) return;
    puff->setPosition(Vec2(17, 132));
    puff->setScaleX(-1.f);
    bottle->addChild(puff, -1);
    puff->setDuration(0.05f);
    puff->setStartSize(5.f);
    puff->setEndSize(30.f);
    // Grouped particles move along with their emitter, so a puff stays with the swinging bottle.
    puff->setPositionType(ParticleSystem::PositionType::GROUPED);
}

void BathView::onTouchEnded(Touch* touch, Event*) {
    // 1-2. The point; the loops and rubs stop.
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Lets the next shower touch schedule bubull_work() again.
    rinseBoxEnlarged = false;
    AudioEngine::getInstance()->stopEffect(showerSoundId);
    stopRubSound();

    // 3. A body loop ends.
    if (bodyAnimationOn) touchEndAnimation();

    // 4. The tool goes back to the panel; the request shows again.
    if (toolHeld) {
        toolSparkle->stopSystem();
        UI_show();
        toolHeld = false;
        hide_thinking_popup();
        // Needs currentTool, which is therefore cleared last.
        returnTool(currentTool);
        unschedule(schedule_selector(BathView::bubull_work));
        currentTool = 0;
    }

    // 5. Where the finger left.
    plat::log("json=== POSX*%f,POSY*%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
    logTouchPoint(touchPoint);
}

// Undoes what dragging did to both nodes. The tool number is checked first because currentTool may
// be 0.
void BathView::returnTool(int tool) {
    if (!isTool(tool)) return;
    const Vec2& home = iconPositions[static_cast<size_t>(tool)];
    Sprite* icon = toolIcons[static_cast<size_t>(tool)];
    icon->setVisible(true);
    icon->setPosition(home);
    if (Sprite* picture = toolPictures[static_cast<size_t>(tool)]) {
        picture->setVisible(false);
        picture->setPosition(home);
    }
}

// ---- step ends -------------------------------------------------------------------------------

void BathView::working_end_proess() {
    // 1-3. Rubbing and sparkle off, input off for 1.5 s, the request shown.
    stopRubSound();
    toolSparkle->stopSystem();
    Touch_Method(1.5f);
    // The next step counts from 0 again.
    stepCounter = 0;
    UI_show();
    // Together with the toggle below, this completes the pair begun in pickTool() and keeps
    // onTouchEnded() from toggling again.
    toolHeld = false;
    hide_thinking_popup();

    // 4. The tool back on the panel.
    returnTool(currentTool);

    // 5. The perfume's script ends here, and the towel asks for the brush.
    if (currentTool == kPerfume) {
        // The script calls this method directly and not through endStep(), so the next request,
        // the burst and the reaction have to come from here.
        thinking_choise(kTowel);
        particleLayer->ResetParticle(false, Vec2(536, 513), 0.1f);
        coinReaction();
    } else if (currentTool == kTowel) {
        thinking_choise(kToothBrush);
    }
    // Last, since returnTool() and both branches above depend on it.
    currentTool = 0;
}

// Closes a counted step. working_end_proess() has to come before thinking_choise(): it brings back
// the hidden thought, and the new icon then replaces the old one in full view.
void BathView::endStep(Step step) {
    const StepEnd& end = kStepEnds[static_cast<size_t>(step)];
    // Otherwise the rinse would go on every frame until the finger is lifted.
    if (step == kRinsing) unschedule(schedule_selector(BathView::bubull_work));
    // Tap_Vocl() speaks once per tool; clearing the mark lets the shower ask again the next time
    // it is used.
    if (end.showerPromptAgain) promptPlayed[kShower] = false;
    particleLayer->ResetParticle(false, end.burst, 0.1f);
    if (end.stopsShower) AudioEngine::getInstance()->stopEffect(showerSoundId);
    vocal();
    // With the flag cleared, lifting the finger does not call touchEndAnimation(), which would
    // replace the reaction started below.
    if (end.stopsShower) bodyAnimationOn = false;
    if (end.nextStage >= 0) bathStage = end.nextStage;
    working_end_proess();
    thinking_choise(end.nextTool);
    switch (end.reaction) {
        case kReactionA: reactionA(); break;
        case kReactionAMoreIdles:
            reactionA();
            idleAnimations.emplace_back("Idle_1");
            idleAnimations.emplace_back("Idle_1_EB");
            break;
        case kReactionB: reactionB(); break;
        case kSoapDone:
            character->setAnimation(kTrack, "Soap_Step_3", false);
            character->addAnimation(kTrack, "Happy", false);
            character->addAnimation(kTrack, "Idle", false);
            // bodyLoop() removed this timer when the rubbing began, so it has to be started again
            // for the idles to continue.
            schedule(schedule_selector(BathView::rand_animation));
            break;
    }
}

void BathView::reactionA() {
    character->setAnimation(kTrack, "Shower_Step_3", false);
    // Happy or Laugh replaces the shower's end on the track at once.
    coinReaction();
    bodyAnimationOn = false;
    schedule(schedule_selector(BathView::rand_animation));
}

// An even random number gives Happy, an odd one Laugh, each with its voice and followed by an
// idle. The voice's id is kept so that rand_animation() can stop it when it plays the voice for
// the new animation.
void BathView::coinReaction() {
    if ((GameRandom::next() & 1u) == 0) {
        character->setAnimation(kTrack, "Happy", false);
        reactionSoundId = playEffect("happy.mp3");
    } else {
        character->setAnimation(kTrack, "Laugh", false);
        reactionSoundId = playEffect("laugh.mp3");
    }
    character->addAnimation(kTrack, "Idle", false);
}

// Happy replaces the current animation at once, while Laugh is queued behind it.
void BathView::reactionB() {
    if ((GameRandom::next() & 1u) == 0) {
        character->setAnimation(kTrack, "Happy", false);
        reactionSoundId = playEffect("happy.mp3");
    } else {
        character->addAnimation(kTrack, "Laugh", false);
        reactionSoundId = playEffect("laugh.mp3");
    }
    character->addAnimation(kTrack, "Idle", false);
}

void BathView::go_tube_view(float) {
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, Brush_view::createScene()));
}

// ---- reactions and voices ------------------------------------------------------------------

void BathView::rand_animation(float) {
    // Called on every frame while scheduled. It refills the track when that has run dry, and
    // compares the current animation's name with the last one seen, so a voice starts only when
    // the name changes and not on each frame.
    if (!character) return;
    // 1. A dry track gets a random reaction, its end and one idle loop.
    if (trackDry(character, kTrack))
        queueIdleCycle(character, kTrack, idleAnimations[GameRandom::next() % idleAnimations.size()]);
    // 2. A new reaction on the track brings its voice.
    TrackEntry* current = character->getCurrent(kTrack);
    if (!current || current->getAnimationName() == lastAnimationName) return;
    lastAnimationName = current->getAnimationName();
    const char* clip = nullptr;
    if (lastAnimationName.find("Happy") != std::string::npos) clip = "happy.mp3";
    if (lastAnimationName.find("Laugh") != std::string::npos) clip = "laugh.mp3";
    if (!clip) return;
    // endStep() may already have started a voice for the same reaction; stopping it first avoids
    // hearing two at once.
    AudioEngine::getInstance()->stopEffect(reactionSoundId);
    reactionSoundId = playEffect(clip);
}

// Acts only when the finger crosses the edge of the area. Entering starts the loop and sets
// bodyAnimationOn, leaving plays the closing animation and clears it, and moves that stay on one
// side change nothing. It tests the finger, not the working boxes.
void BathView::bodyLoop(bool soap, const Vec2& p) {
    const bool inside = (soap ? soapRectangle() : showerRectangle()).containsPoint(p);
    if (inside && !bodyAnimationOn) {
        bodyAnimationOn = true;
        if (soap) {
            character->setAnimation(kTrack, "Soap_Step_2", true);
            character->addAnimation(kTrack, "Soap_Step_2_EB", false);
            character->addAnimation(kTrack, "Soap_Step_2", true);
            plat::log("shwor_Soap");
        } else {
            character->setAnimation(kTrack, "Shower_Step_1", false);
            character->addAnimation(kTrack, "Shower_Step_2_EB", false);
            character->addAnimation(kTrack, "Shower_Step_2", true);
            plat::log("shwor_animton");
        }
        // The idle watcher pauses during the loop, so that it cannot queue reactions or voices in
        // between.
        unschedule(schedule_selector(BathView::rand_animation));
    } else if (!inside && bodyAnimationOn) {
        bodyAnimationOn = false;
        if (soap) {
            plat::log("Soap_animton_false");
            character->setAnimation(kTrack, "Soap_Step_3", false);
        } else {
            plat::log("shwor_animton_false");
            character->setAnimation(kTrack, "Shower_Step_3", false);
        }
        character->addAnimation(kTrack, "Idle", false);
        character->addAnimation(kTrack, "Idle_EB", false);
        schedule(schedule_selector(BathView::rand_animation));
    }
}

// The lifted finger counts as leaving the area: the loop is closed, idles are queued and the
// watcher runs again. onTouchEnded() calls this only if a loop is on.
void BathView::touchEndAnimation() {
    bodyAnimationOn = false;
    character->setAnimation(kTrack, "Shower_Step_3", false);
    character->addAnimation(kTrack, "Idle", false);
    character->addAnimation(kTrack, "Idle_EB", false);
    schedule(schedule_selector(BathView::rand_animation));
}

void BathView::vocal() {
    // A blocked call does not extend the hold-off.
    if (praiseLocked) return;
    // Steps ending within kPraiseHoldOff of the last praise pass without one; menage_vocal() lifts
    // the lock.
    praiseLocked = true;
    scheduleOnce(schedule_selector(BathView::menage_vocal), kPraiseHoldOff);
    praiseSoundId = playEffect(kPraiseClips[GameRandom::next() & 7u]);
}

void BathView::menage_vocal(float) { praiseLocked = false; }

void BathView::Tap_Vocl() {
    // Each prompt is spoken once. Only the shower is armed again, by endStep() after wetting and
    // after the soap rinse, so it can be heard up to three times.
    if (!isTool(currentTool) || promptPlayed[static_cast<size_t>(currentTool)]) return;
    promptPlayed[static_cast<size_t>(currentTool)] = true;
    if (currentTool == kShower) {
        playEffect(kShowerPrompts[GameRandom::next() & 1u]);
        // Returns before the table lookup, because the shower's entry in kPromptClips is null.
        return;
    }
    playEffect(kPromptClips[currentTool]);
}

// Called on every rubbing move, but only the first one starts the clip; the others are ignored
// until sound_move() ends it after the hold, 1.3 s for the soap.
void BathView::startRubSound(const char* clip, float hold) {
    if (rubSoundPlaying) return;
    rubSoundPlaying = true;
    rubSoundId = playEffect(clip);
    scheduleOnce(schedule_selector(BathView::sound_move), hold);
}

void BathView::sound_move(float) {
    AudioEngine::getInstance()->stopEffect(rubSoundId);
    rubSoundPlaying = false;
}

// Stops the clip but leaves rubSoundPlaying set, so a new one can start only after sound_move()
// has run.
void BathView::stopRubSound() { AudioEngine::getInstance()->stopEffect(rubSoundId); }

// Returns -1 for a missing slot, a value no real alpha has, and the methods below stop on it.
float BathView::slotAlpha(const char* slot) const {
    Slot* s = character ? character->findSlot(slot) : nullptr;
    return s ? s->getColor().a : -1.f;
}

void BathView::setSlotAlpha(const char* slot, float alpha) {
    if (Slot* s = character->findSlot(slot)) s->getColor().a = alpha;
}

// Despite its name this brings the face foam in. From alpha 0, a value of 10 gives 0.04, 20 adds
// up to about 0.12, and the third pass, at 30, finds that above 0.1 and sets 1.0.
void BathView::face_opacitiy_hide(int value, int spot) {
    const char* slot = spot == 7 ? kFaceBubbleSlots[0] : spot == 8 ? kFaceBubbleSlots[1] : nullptr;
    if (!slot) return;
    const float alpha = slotAlpha(slot);
    if (alpha < 0) return;
    setSlotAlpha(slot, alpha < 0.1f ? alpha + static_cast<float>(value) / 255.f : 1.0f);
}

void BathView::faceBubbleShampoo(int bubble) {
    const char* slot = kFaceBubbleSlots[static_cast<size_t>(bubble - 1)];
    const float alpha = slotAlpha(slot);
    if (alpha < 0) return;
    const float level = hairFoamLevel[static_cast<size_t>(bubble)];
    // The alpha found on entry decides. Levels of 10 to 200 give 0.04 to 0.78, which stays below
    // the limit.
    setSlotAlpha(slot, alpha < 0.8f ? level / 255.f : 1.0f);
}

void BathView::faceBubbleRinse(int bubble, int opacity) {
    const char* slot = kFaceBubbleSlots[static_cast<size_t>(bubble - 1)];
    const float alpha = slotAlpha(slot);
    if (alpha < 0) return;
    // Fades only near the top. From 1.0, opacity 254 gives 0.996 and 229 gives 0.898; the next
    // call finds that below 0.9 and clears the slot.
    setSlotAlpha(slot, alpha > 0.9f ? static_cast<float>(opacity) / 255.f : 0.f);
}

void BathView::slot_opacitiy_hide(int value, int patch) {
    const char* slot = kDirtSlots[static_cast<size_t>(patch - 1)];
    const float alpha = slotAlpha(slot);
    if (alpha < 0) return;
    // The same rule for dirt: the patch fades a little, then vanishes once its alpha is no longer
    // above 0.9, long before its counter is done.
    setSlotAlpha(slot, alpha > 0.9f ? static_cast<float>(value) / 255.f : 0.f);
}

// Writes each bone's name at the place where the bone is at the time of the call. The labels are
// children of the skeleton but are not moved with the bones afterwards.
void BathView::ShowBones(SkeletonAnimation* skeleton) {
    if (!skeleton || !skeleton->getSkeleton()) return;
    for (const auto& bone : skeleton->getSkeleton()->getBones()) {
        Label* label = Label::createWithSystemFont(bone->getName(), "Arial", 24);
        if (!label) continue;
        label->setAnchorPoint(Vec2(0.5f, 1.f));
        label->setPosition(Vec2(bone->getWorldX(), bone->getWorldY()));
        label->setScaleX(1.5f * POSX);
        label->setScaleY(1.5f * POSY);
        label->setColor(Color3B::BLUE);
        skeleton->addChild(label, 1);
    }
}
