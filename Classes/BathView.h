#pragma once
// The bath: the first activity. The character stands in bath water under
// falling snow and drifting clouds and asks, one tool at a time, for the
// shower, soap, shower, shampoo, shower, perfume, towel and tooth brush. The
// child taps the requested tool on the floating panel (another tool only
// flashes a cross), drags it over him and works until the step's items are
// done; praise, a burst and the next request follow. The level map opens it
// (activity 1) and the brushing completion screen's replay button opens a
// new one; the tooth brush leaves for the tooth-brushing scene.
//
// Build (in order): the screen view "Velmorin : BathView", the host's popup
// off and promotion button hidden; menu and particle layers (z 100); the
// background, whose running actions are the entry gate (5.5 s); snow (z 99);
// two cloud layers (z 2) drifting left in a 40 s cycle; the character (0.4 at
// (529, 72), z 1) with five "Idle" loops queued and the clothes and face
// bubbles hidden; the water sprites and particles over his lower body; the
// thought bubble (tag 555, a child of the character); the floating panel
// layer (z 2; four moves of 2 or 3 s drawn at the build) with the six icons
// and the five in-hand pictures; the cross; the first request (shower); the
// 40 drops, 8 foam spots, 2 hair-foam counters and 8 dirt-patch counters
// riding on bones (kDrops, kFoamSpots, kHairFoam, kDirtPatches); the two
// invisible hit boxes ("close.png" at scale 2, z 3); the shower spray, the
// shampoo drip and the held tool's sparkle; the opening voice and the back
// key 1.0 s later; the wide-screen squeeze (layer x 0.8, background and bath
// water x 1.3); input off for 4 s; the idle watcher every frame; the touch
// listener.
//
// Requests (kRequests): the requested icon has tag 768, the others 200.
// Progress is the opacity 0..255 of the item sprites and survives a lift;
// only a step end resets the step's counter. An item is under a box when its
// position, taken from the character's space to world coordinates, lies in
// the box's bounding box (the layer's coordinates): under the 0.8 squeeze the
// two spaces differ, and the finger finds the items a little off centre.
//
//   shower, bathStage 0   each move +20 on each drop under A or B; 10 moves wet a drop
//   soap                  each move +10 on each foam spot under A; 20 moves a spot
//   shower, bathStage 1   every frame while held: -1 on each foam spot under A or
//                         B (B at 7.5 from the first move on); 206 frames a spot
//   shampoo               each move +10 on each hair spot under A; 20 moves
//   shower, bathStage 2   each move -5 on each hair spot under A or B; 48 moves
//   perfume               a move inside its rectangle starts a 9 s script: input
//                         off until 1.5 s after it, 15 puffs with "spray.mp3"
//   towel                 each move wipes every wet drop under A at once
//   tooth brush           a tap: input off for 10 s, the tooth-brushing scene
//                         1.0 s later through a plain fade of 0.1 s
//
// Every step end (kStepEnds) has a burst, praise (vocal, held off 1.8 s
// after each clip; a blocked call does not extend it), input off for 1.5 s,
// the next request and a reaction. Prompts (Tap_Vocl) play once per bath,
// the shower's once per shower step. Rub sounds restart at most once per
// hold (soap 1.3 s, towel 0.2 s, shampoo 2.19 s) and stop at the hold's
// end, at every touch end and at every step end.
//
// Back key (code 6, from 1.0 s on): every effect stopped, the layer's
// callbacks unscheduled, input off, a round fade of 1.0 s to the level map.
//
// Skeleton slots: the face bubbles follow face spots 7, 8 and hair spots
// 1, 2; each dirt patch's slot (kDirtSlots) fades as its spot is rinsed. A
// slot the skeleton lacks is reported once at the build ("BathView: the
// character has no slot ...") and is then left alone.

#include <array>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat
class ParticleSetup;
class SettingPanel;
class SkeletonSprite;

// Tool numbers; arrays by tool are indexed from 1.
enum BathTool { kSoap = 1, kTowel = 2, kShampoo = 3, kShower = 4, kToothBrush = 5, kPerfume = 6 };
// Which shower step the shower does when requested.
enum BathStage { kWetBody = 0, kRinseSoap = 1, kRinseHair = 2, kNoShowerLeft = 55 };

class BathView : public plat::Layer {
public:
    static constexpr int kBubbleTag = 555;
    static constexpr int kThinkingIconTag = 111;
    static constexpr int kRequestedTag = 768;
    static constexpr int kOtherToolTag = 200;
    static constexpr int kDrops = 40;
    static constexpr int kFoamCount = 8;
    static constexpr int kHairCount = 2;
    static constexpr float kEntryGateSeconds = 5.5f;
    static constexpr float kPraiseHoldOff = 1.8f;
    static constexpr float kRinseBoxScale = 7.5f;
    static constexpr float kShowerTopY = 500.f;

    // An item riding on a bone: bone name, offset in the character's space,
    // picture (a format with n), scale before the design factors, shown.
    struct BoneItem {
        const char* bone;
        float x, y;
    };
    struct SpotItem {
        const char* format;
        int n;
        const char* bone;
        float x, y;
        float scaleX, scaleY;
        bool shown;
    };
    // Drop k is kDropTable[k - 1]; likewise for the other tables.
    static const std::array<BoneItem, kDrops> kDropTable;
    static const std::array<SpotItem, kFoamCount> kFoamSpots;
    static const std::array<SpotItem, kHairCount> kHairFoam;
    static const std::array<SpotItem, kFoamCount> kDirtPatches;
    // The character slot of dirt patch k, and of face bubble 1 and 2.
    static const std::array<const char*, kFoamCount> kDirtSlots;
    static const std::array<const char*, 2> kFaceBubbleSlots;
    // The slots hidden at the build (clothes, then the face bubbles).
    static const std::array<const char*, 6> kHiddenSlots;

    // The requests in order: tool, bathStage while it is asked for.
    struct Request {
        BathTool tool;
        int stage;
    };
    static const std::array<Request, 8> kRequests;

    // The step ends, each run the moment its last item is counted: the
    // burst, whether the looping shower sound stops and the shower's prompt
    // may play again, the next bathStage (-1: unchanged), the tool asked for
    // next and the character's reaction.
    enum Step { kWetting = 0, kSoaping, kRinsing, kShampooing, kHairRinsing, kTowelling };
    enum Reaction {
        kReactionA,           // "Shower_Step_3", then Happy or Laugh, then Idle
        kReactionAMoreIdles,  // the same; two more idle reactions from now on
        kReactionB,           // Happy now or Laugh queued, then Idle
        kSoapDone,            // "Soap_Step_3", "Happy", "Idle"
    };
    struct StepEnd {
        Step step;
        plat::Vec2 burst;
        bool stopsShower;
        bool showerPromptAgain;
        int nextStage;
        BathTool nextTool;
        Reaction reaction;
    };
    static const std::array<StepEnd, 6> kStepEnds;
    // Panel icon homes, tools 1..6 (index tool - 1).
    static const std::array<plat::Vec2, 6> kIconPositions;
    // Body-loop rectangles (touch point in the layer's coordinates).
    static plat::Rect soapRectangle();
    static plat::Rect showerRectangle();
    static plat::Rect perfumeRectangle();

    static plat::Scene* createScene();
    static BathView* create();

    ~BathView() override;
    bool init() override;
    void update(float dt) override {}

    // --- the screen template -----------------------------------------------
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);
    void UI_hide();
    void UI_show();
    void Start_Vocal(float dt);
    void EnabledKeyBack(float dt);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);
    void Create_PlayArea() {}
    void Tap_Sound();
    void Entry_Sound();
    void Touch_End_MovingSprite(plat::Sprite* sprite, const plat::Vec2& point);

    // --- the tool sequence ---------------------------------------------------
    void thinking_choise(int tool);
    void hide_thinking_popup();
    void working_end_proess();
    void bubull_work(float dt);
    void particl_set();
    void go_tube_view(float dt);

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);

    // --- reactions and voices --------------------------------------------------
    void rand_animation(float dt);
    void vocal();
    void menage_vocal(float dt);
    void Tap_Vocl();
    void startRubSound(const char* clip, float hold);
    void sound_move(float dt);
    void stopRubSound();
    void face_opacitiy_hide(int value, int spot);
    void slot_opacitiy_hide(int value, int patch);
    void ShowBones(plat::SkeletonAnimation* skeleton);

    // --- for tests and dumps ---------------------------------------------------
    plat::SkeletonAnimation* getCharacter() const { return character; }
    SkeletonSprite* getDrop(int k) const { return drops[static_cast<size_t>(k)]; }
    SkeletonSprite* getFoamSpot(int k) const { return foamSpots[static_cast<size_t>(k)]; }
    SkeletonSprite* getHairFoam(int i) const { return hairFoam[static_cast<size_t>(i)]; }
    SkeletonSprite* getDirtPatch(int k) const { return dirtPatches[static_cast<size_t>(k)]; }
    plat::Sprite* getToolIcon(int tool) const { return toolIcons[static_cast<size_t>(tool)]; }
    plat::Sprite* getToolPicture(int tool) const { return toolPictures[static_cast<size_t>(tool)]; }
    plat::Sprite* getHitBoxA() const { return hitBoxA; }
    plat::Sprite* getHitBoxB() const { return hitBoxB; }
    plat::Sprite* getBackground() const { return background; }
    plat::Sprite* getBathWater() const { return bathWater; }
    plat::Sprite* getWrongFlash() const { return wrongFlash; }
    plat::Sprite* getThinkingIcon() const { return thinkingIcon; }
    plat::Sprite* getThinkingBubble() const { return thinkingBubble; }
    plat::Layer* getPanelLayer() const { return panelLayer; }
    plat::Layer* getCloudLayer(int i) const { return i == 0 ? cloudLayerA : cloudLayerB; }
    SettingPanel* getMenuLayer() const { return menuLayer; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }
    plat::ParticleSystem* getToolSparkle() const { return toolSparkle; }
    int getBathStage() const { return bathStage; }
    int getStepCounter() const { return stepCounter; }
    int getCurrentTool() const { return currentTool; }
    bool isToolHeld() const { return toolHeld; }
    bool isBodyAnimationOn() const { return bodyAnimationOn; }
    bool isPraiseLocked() const { return praiseLocked; }
    bool isRubSoundPlaying() const { return rubSoundPlaying; }
    const std::vector<std::string>& getIdleAnimations() const { return idleAnimations; }
    // The requested tool (the icon tagged 768), 0 when none.
    int getRequestedTool() const;
    // The alpha of a character slot, -1 when it has none of that name.
    float slotAlpha(const char* slot) const;
    // The world position of an item riding on the character.
    plat::Vec2 worldOf(const plat::Node* item) const;

    BathView() = default;

private:
    // Build steps.
    void buildScenery();
    void buildClouds();
    void buildCharacter();
    void buildWater();
    void buildPanel();
    void buildDrops();
    void buildSpots();
    void buildParticles();
    void checkSlots();
    SkeletonSprite* makeRider(const char* picture);
    void placeSpot(SkeletonSprite* sprite, const SpotItem& spot);

    // Touch steps.
    bool pickTool(int tool);
    void moveSoap(const plat::Vec2& p);
    void moveTowel(const plat::Vec2& p);
    void moveShampoo(const plat::Vec2& p);
    void moveShower(const plat::Vec2& p);
    void movePerfume(const plat::Vec2& p);
    void startPerfumeScript();
    void returnTool(int tool);
    bool underBox(const plat::Node* item, const plat::Sprite* box) const;
    void countItem();

    // Step ends.
    void endStep(Step step);
    void reactionA();
    void reactionB();
    void coinReaction();

    // Reactions.
    void bodyLoop(bool soap, const plat::Vec2& p);
    void touchEndAnimation();
    void setSlotAlpha(const char* slot, float alpha);
    void faceBubbleShampoo(int bubble);
    void faceBubbleRinse(int bubble, int opacity);
    void blink(plat::Node* node);
    unsigned playEffect(const char* file, bool loop = false);

    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    plat::SkeletonAnimation* character = nullptr;
    plat::Sprite* waterLayer = nullptr;
    plat::Sprite* waterRipple = nullptr;
    plat::Sprite* thinkingBubble = nullptr;
    plat::Sprite* thinkingIcon = nullptr;
    unsigned rubSoundId = 0;
    bool rubSoundPlaying = false;
    plat::Layer* panelLayer = nullptr;
    bool rinseBoxEnlarged = false;
    plat::ParticleSystem* shampooDrip = nullptr;
    plat::ParticleSystem* toolSparkle = nullptr;
    unsigned reactionSoundId = 0;
    std::string lastAnimationName;
    bool praiseLocked = false;
    std::array<bool, 7> promptPlayed{};
    unsigned showerSoundId = 0;
    std::array<float, 3> hairFoamLevel{};
    bool bodyAnimationOn = false;
    unsigned praiseSoundId = 0;
    std::array<SkeletonSprite*, kDrops + 1> drops{};
    std::array<SkeletonSprite*, kFoamCount + 1> foamSpots{};
    std::array<SkeletonSprite*, kHairCount + 1> hairFoam{};
    std::array<SkeletonSprite*, kFoamCount + 1> dirtPatches{};
    std::vector<std::string> idleAnimations;
    int bathStage = kWetBody;
    plat::Sprite* background = nullptr;
    plat::Sprite* bathWater = nullptr;
    plat::Vec2 touchPoint;
    plat::ParticleSystem* waterAnimation = nullptr;
    plat::Sprite* panelBackground = nullptr;
    std::array<plat::Sprite*, 7> toolIcons{};
    std::array<plat::Vec2, 7> iconPositions{};
    std::array<plat::Sprite*, 7> toolPictures{};
    int currentTool = 0;
    bool toolHeld = false;
    plat::ParticleSystem* showerSpray = nullptr;
    int stepCounter = 0;
    plat::Sprite* wrongFlash = nullptr;
    plat::Sprite* hitBoxA = nullptr;
    plat::Sprite* hitBoxB = nullptr;
    plat::Layer* cloudLayerA = nullptr;
    plat::Layer* cloudLayerB = nullptr;
    std::vector<std::string> missingSlots;
};
