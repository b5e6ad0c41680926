/*
 * Runs a tapping game around a sleeping figure, with the progress bar as its central state. init()
 * builds the scene and starts two per-frame callbacks: Random_Animation keeps the sleep track
 * supplied, and update() watches the bar. Touches store their point in touchPoint, which the hit
 * tests then read; a creature hit moves the bar, and a miss may poke the sleeper. Once the bar
 * reaches 95, update() unschedules itself, clears the creatures and lays the completion overlay.
 * The back key leaves by another path, stopping the screen before the scene is replaced.
 */
#include "SleepingView.h"

#include "ActivityBar.h"
#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "CreatureFlight.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "LevelCOmpletionScreen.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "TransitionRoundFade.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

const std::array<const char*, 10> SleepingView::kHiddenSlots = {
    "Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02", "body cuts/_0003_01", "body cuts/_0007_05",
    "body cuts/_0005_03",    "body cuts/_0006_04",    "body cuts/_0004_02", "body cuts/_0008_06",
    "face cuts/_0001_01",    "face cuts/_0002_02",
};

namespace {

// r mod 9 -> the praise clip; null: a silent draw.
const char* const kPraise[9] = {"I like it.mp3", nullptr, "Well Done.mp3", "That was perfect.mp3", "Wow.mp3",
                                "Very Good.mp3", nullptr, nullptr, "Amazing.mp3"};

// Both kinds of creature share the two legs below and differ only in their start height. With 40
// and 560, a draw of 0.5 starts the creature at 40 + 280 = 320.
CreatureFlight::Plan creaturePlan(double startY, double startSpan) {
    using CF = CreatureFlight;
    CF::Plan plan;
    plan.startY = startY;
    plan.startSpan = startSpan;
    plan.leg1.moveBase = 4;
    plan.leg1.moveSpan = 2;
    plan.leg1.turn = CF::Turn::MinusA;
    plan.leg1.turnSeconds = 4.0f;
    plan.leg2.moveBase = 3;
    plan.leg2.moveSpan = 3;
    plan.leg2.turn = CF::Turn::MaskPlusBase;
    // A mask of 15 leaves 0 to 15, so with the base the second leg turns to an angle from 30 to
    // 45.
    plan.leg2.n = 15;
    plan.leg2.base = 30;
    plan.leg2.turnSeconds = 3.0f;
    return plan;
}

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* SleepingView::createScene() {
    Scene* scene = Scene::create();
    // When the layer cannot be made, the caller still gets a scene, only an empty one.
    if (SleepingView* layer = SleepingView::create()) scene->addChild(layer);
    return scene;
}

SleepingView* SleepingView::create() { return createWith<SleepingView>(); }

bool SleepingView::init() {
    if (!Layer::init()) return false;
    setClassName("SleepingView");
    RunningPhase = 6;

    announceScreen("SleepingView");
    const ActivityLayers layers = addActivityLayers(this);
    menuLayer = layers.menu;
    particleLayer = layers.particles;
    snow = addSnow(this);

    AudioEngine::getInstance()->playBackgroundMusic("LEVEL SCREEN.mp3", true);

    const Size win = Director::getInstance()->getWinSize();
    background = createSprite(this, "SV_BG-ipad.png", Vec2(win.width / 2, win.height / 2), 0);

    scheduleOnce(schedule_selector(SleepingView::Start_Vocal), 1.0f);
    // Has to be done before the first frame: update() reads the bar and Random_Animation reads the
    // character, both without a null check.
    Create_PlayArea();

    // The background is a child of the squeezed layer, so its own factor works against the
    // squeeze: 0.8 * 1.3 = 1.04 of the picture's width. The other children stay narrowed.
    if (isIphone5) {
        setScaleX(0.8f);
        background->setScaleX(1.3f);
    }

    schedule(schedule_selector(SleepingView::Random_Animation));
    scheduleOnce(schedule_selector(SleepingView::EnabledKeyBack), 1.0f);
    listenToTouches(this);
    scheduleUpdate();
    return true;
}

void SleepingView::Create_PlayArea() {
    buildCharacter();
    // Added after the character, so it covers him.
    bedsheet = createSprite(this, "SV_Bedsheet.png", Vec2(510 * POSX, 430 * POSY - 50));
    bedsheet->setScale(1.0f);
    hideSlots();
    buildBar();

    snoring = ParticleSystem::create("zzzz.plist");
    snoring->setScaleX(POSX);
    snoring->setScaleY(POSY);
    // This is in the character's space, so his scale applies as well: with POSX and POSY at 1, the
    // point lies 210 * 0.45 = 94.5 across and 1279 * 0.5 = 639.5 up from his origin.
    snoring->setPosition(Vec2(210 * POSX, 1279 * POSY));
    character->addChild(snoring);

    bugIcon = createSprite(this, "Bug-Image.png", Vec2(329 * POSX, 730 * POSY));
    // Drawn once, before the creatures are built, because each flight is given this same angle.
    sharedAngle = CreatureFlight::drawSharedAngle();
    buildCreatures();
}

void SleepingView::buildCharacter() {
    character = createSkeletonAnimation(this, kCharacterJson, kCharacterAtlas, 1.0f,
                                        Vec2(509 * POSX, 47 * POSY - 150), 0);
    character->setScaleX(0.45f);
    character->setScaleY(0.5f);
    // Played once rather than looped; Random_Animation queues what comes next.
    character->setAnimation(1, "Sleeping", false);
    // The four entries are equal, so the draw in Random_Animation picks the same clip whatever
    // number comes up. The size must match the 4 used in that draw.
    sleepNames.assign(4, "Sleeping");
}

void SleepingView::hideSlots() {
    for (const char* name : kHiddenSlots) {
        if (Slot* slot = character->findSlot(name)) {
            slot->getColor().a = 0;
        } else {
            plat::log("SleepingView: the character has no slot \"%s\"", name);
        }
    }
}

void SleepingView::buildBar() {
    const ActivityBar activityBar =
        createActivityBar(this, "SV_Back.png", "SV_Front.png", Vec2(512 * POSX, 732 * POSY), 70);
    barBack = activityBar.back;
    bar = activityBar.bar;
}

// Creatures are numbered from 1 and stored under that number, so element 0 and the elements past
// the last creature stay null. Loops over these arrays must keep to 1..3 for bugs and 1..5 for
// fireflies.
void SleepingView::buildCreatures() {
    const CreatureFlight::Plan bugPlan = creaturePlan(40, 560);
    const CreatureFlight::Plan fireflyPlan = creaturePlan(60, 580);
    auto addBug = [&](int i) {
        SkeletonAnimation* bug = createSkeletonAnimation(this, "Blue Bug.json", "Blue Bug.atlas", 0.8f, Vec2(), 0);
        bug->setAnimation(1, "Fly", true);
        blueBugs[static_cast<size_t>(i)] = bug;
        CreatureFlight::fly(bug, bugPlan, sharedAngle, static_cast<float>((i - 1) * 2));
    };
    auto addFirefly = [&](int i) {
        SkeletonAnimation* fly =
            createSkeletonAnimation(this, "Fire Fly Changed.json", "Fire Fly Changed.atlas", 0.8f, Vec2(), 0);
        fly->setAnimation(1, "Fly", true);
        fireflies[static_cast<size_t>(i)] = fly;
        // The delay staggers the starts: firefly 1 leaves at once, firefly 5 after (5 - 1) * 2 = 8
        // seconds.
        CreatureFlight::fly(fly, fireflyPlan, sharedAngle, static_cast<float>((i - 1) * 2));
    };
    for (int i = 1; i <= 3; ++i) {
        addBug(i);
        addFirefly(i);
    }
    addFirefly(4);
    addFirefly(5);
}

// ---- voices and sleep --------------------------------------------------------------------

void SleepingView::Start_Vocal(float) { playEffect("I am so tired after a long day,Help me Sleep.mp3"); }

void SleepingView::Random_Animation(float) {
    TrackEntry* current = character->getCurrent(1);
    // Keeps at most one entry waiting. Without this test a new one would be queued on every frame
    // and the track's queue would keep growing.
    if (current && current->getNext()) return;
    const std::string& name = sleepNames[static_cast<size_t>(GameRandom::modPlusBase(GameRandom::next(), 4, 0))];
    // A skeleton without the sleep would refuse it every frame: say so once.
    if (!character->findAnimation(name)) {
        if (!sleepMissingLogged) plat::log("SleepingView: the character has no animation \"%s\"", name.c_str());
        sleepMissingLogged = true;
        return;
    }
    character->addAnimation(1, name, false, 0.0f);
}

void SleepingView::vocal() {
    // Leaves before the random draw, so taps during the hold-off neither use up a number nor
    // extend the wait.
    if (praiseGuard) return;
    praiseGuard = true;
    scheduleOnce(schedule_selector(SleepingView::menage_vocal), kPraiseHoldOff);
    if (const char* clip = kPraise[GameRandom::modPlusBase(GameRandom::next(), 9, 0)]) playEffect(clip);
}

void SleepingView::menage_vocal(float) { praiseGuard = false; }

void SleepingView::Tap_Sound() { playEffect("otherbutton.mp3"); }

void SleepingView::Entry_Sound() {}

void SleepingView::Touch_End_MovingSprite() {}

// ---- progress ------------------------------------------------------------------------------

float SleepingView::percent() const { return bar->getPercentage(); }

void SleepingView::update(float) {
    if (percent() < 95.f) return;
    particleLayer->ResetParticle(true, Vec2(0, 0), 0.5f);
    // Makes the ending happen once; otherwise the bar, still at 95 or more, would add another
    // overlay on each frame.
    unscheduleUpdate();
    for (int i = 1; i <= 3; ++i) {
        blueBugs[static_cast<size_t>(i)]->stopAllActions();
        blueBugs[static_cast<size_t>(i)]->setScale(0);
    }
    for (int i = 1; i <= 5; ++i) {
        fireflies[static_cast<size_t>(i)]->stopAllActions();
        fireflies[static_cast<size_t>(i)]->setScale(0);
    }
    LevelCOmpletionScreen::layOver(this, menuLayer, snow);
}

// ---- switches ------------------------------------------------------------------------------

void SleepingView::EnabledKeyBack(float) { listenToBackKey(this); }

void SleepingView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

// The switch belongs to the dispatcher, not to this layer, so other listeners registered with it
// fall silent too until Touch_Enable runs.
void SleepingView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void SleepingView::Touch_Method(float seconds) {
    Touch_Disable();
    // Drops an enable still pending from an earlier call, so the lock lasts the full time counted
    // from the latest one.
    unschedule(schedule_selector(SleepingView::Touch_Enable));
    scheduleOnce(schedule_selector(SleepingView::Touch_Enable), seconds);
}

// ---- input ---------------------------------------------------------------------------------

void SleepingView::locate(Touch* touch) { touchPoint = touchPointIn(this, touch); }

// Tests the stored point, so locate() must have run for the current touch first.
bool SleepingView::hits(const Node* creature) const { return CreatureFlight::isHit(creature, touchPoint); }

void SleepingView::burstAt(const Vec2& position) {
    ParticleSystem* burst = ParticleSystem::create("ToolCompleteParticle.plist");
    burst->setScaleX(POSX);
    burst->setScaleY(POSY);
    burst->setPosition(position);
    addChild(burst, 10000);
}

// The praise goes with the firefly, which lowers the bar: as the game has it.
void SleepingView::tapFirefly(Node* firefly) {
    firefly->setVisible(false);
    vocal();
    playEffect("Germ kill 2.mp3");
    burstAt(firefly->getPosition());
    // Below 5 the bar is left alone: 5 drops to 0, but 3 stays 3.
    if (percent() >= 5.f) bar->setPercentage(percent() - 5);
}

void SleepingView::tapBlueBug(Node* bug) {
    playEffect("Germ kill 4.mp3");
    bug->setVisible(false);
    burstAt(bug->getPosition());
    // A step from 90 gives 95, which is enough for the next update() to end the activity.
    if (percent() <= 95.f) bar->setPercentage(percent() + 5);
}

void SleepingView::poke() {
    // Replaces whatever is playing on track 1, so the stir shows at once; the sleep is then queued
    // behind it.
    character->setAnimation(1, "Sleeping_Touch", false);
    character->addAnimation(1, "Sleeping", true, 0.0f);
    snoring->setScale(0);
    snoring->runAction(Sequence::create(DelayTime::create(kSnoreRestSeconds), ScaleTo::create(0.f, 1.0f)));
    // This delay moves nothing. It serves as a lock, because onTouchBegan pokes only while the
    // character has no running action; any other action given to him would block pokes as well.
    character->runAction(DelayTime::create(GetAnimationDuration(character, "Sleeping_Touch")));
}

bool SleepingView::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    // The order settles overlaps by number first, then kind: blue bug 1 wins over firefly 2, but
    // firefly 2 wins over blue bug 2. A hit ends the search even with the bar full, so the touch
    // never reaches the character behind.
    for (int i = 1; i <= 5; ++i) {
        SkeletonAnimation* firefly = getFirefly(i);
        if (hits(firefly)) {
            if (percent() < 100.f) tapFirefly(firefly);
            return true;
        }
        // There are only three blue bugs; for 4 and 5 getBlueBug() would return null.
        if (i > 3) continue;
        SkeletonAnimation* bug = getBlueBug(i);
        if (hits(bug)) {
            if (percent() < 100.f) tapBlueBug(bug);
            return true;
        }
    }
    // Tried last, so a creature in front of the sleeper takes the tap. His box and touchPoint can
    // be compared directly because he is a direct child of this layer.
    if (character->getNumberOfRunningActions() == 0 && character->getBoundingBox().containsPoint(touchPoint)) poke();
    return true;
}

void SleepingView::onTouchMoved(Touch* touch, Event*) { locate(touch); }

void SleepingView::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint(touchPoint);
}

void SleepingView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // Done before the replacement, so that update() cannot lay the completion overlay while the
    // fade is running.
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}
