/*
 * Runs a tapping game in one layer: init builds the scenery, the bar and the creatures, then
 * starts the touch listener and the frame update. A touch goes through locate, which stores the
 * point, and hits, which tests a creature against it, to the tap methods. The score lives only in
 * the bar's percentage, which butterflies and bees change and update polls until it hands over to
 * the completion overlay. The bar must therefore exist before the update is scheduled.
 */
#include "NightView.h"

#include "ActivityBar.h"
#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "CreatureFlight.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "ImageChangeAction.h"
#include "LevelCOmpletionScreen.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "SoundAction.h"
#include "TransitionRoundFade.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

namespace {

// vocal picks an index with modulus 5, so adding or removing a clip here means changing that
// number too.
const char* const kPraise[5] = {"Geat Work.mp3", "Amazing.mp3", "Well Done.mp3", "Very Good.mp3", "Wow.mp3"};

// Durations and rotations of each kind of creature.
CreatureFlight::Plan butterflyPlan(int copy) {
    using CF = CreatureFlight;
    CF::Plan plan;
    plan.leg1.moveBase = 4;
    plan.leg1.moveSpan = 2;
    plan.leg1.turnSeconds = 4.0f;
    plan.leg2.moveBase = 2;
    plan.leg2.moveSpan = 1;
    plan.leg2.turnSeconds = 3.0f;
    // Both copies share the move and turn times above; only the turns differ. The MinusA turn sits
    // on the first leg for copy 1 and on the second leg for the other copy, so a pair does not fly
    // alike.
    if (copy == 1) {
        plan.leg1.turn = CF::Turn::MinusA;
        plan.leg2.turn = CF::Turn::MaskPlusBase;
        plan.leg2.n = 15;
        plan.leg2.base = 30;
    } else {
        plan.leg1.turn = CF::Turn::ModPlusBase;
        plan.leg1.n = 21;
        plan.leg1.base = 30;
        plan.leg2.turn = CF::Turn::MinusA;
    }
    return plan;
}

CreatureFlight::Plan bubblePlan() {
    using CF = CreatureFlight;
    CF::Plan plan;
    plan.leg1.moveBase = 5;
    plan.leg1.moveSpan = 2;
    plan.leg2.moveBase = 3;
    plan.leg2.moveSpan = 3;
    plan.leg2.turn = CF::Turn::ModPlusBase;
    plan.leg2.n = 11;
    plan.leg2.base = 0;
    // The second leg takes its turn time from OwnDraw, so no turnSeconds is set; the first leg
    // keeps the Plan's default turn.
    plan.leg2.turnTime = CF::TurnTime::OwnDraw;
    return plan;
}

CreatureFlight::Plan beePlan() {
    using CF = CreatureFlight;
    CF::Plan plan;
    plan.leg1.moveBase = 4;
    plan.leg1.moveSpan = 2;
    plan.leg1.turn = CF::Turn::ModPlusBase;
    plan.leg1.n = 21;
    plan.leg1.base = 30;
    plan.leg1.turnSeconds = 4.0f;
    plan.leg2.moveBase = 3;
    plan.leg2.moveSpan = 2;
    plan.leg2.wholeSeconds = true;
    plan.leg2.turn = CF::Turn::MinusA;
    // The turn of this leg is timed by its move, which is why turnSeconds is set for the first leg
    // only.
    plan.leg2.turnTime = CF::TurnTime::SameAsMove;
    return plan;
}

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* NightView::createScene() {
    Scene* scene = Scene::create();
    if (NightView* layer = NightView::create()) scene->addChild(layer);
    return scene;
}

NightView* NightView::create() { return createWith<NightView>(); }

bool NightView::init() {
    if (!Layer::init()) return false;
    setClassName("NightView");
    RunningPhase = 5;

    announceScreen("NightView");
    const ActivityLayers layers = addActivityLayers(this);
    menuLayer = layers.menu;
    particleLayer = layers.particles;
    snow = addSnow(this);

    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    background = createSprite(this, "NV_BG.png", centre, 0);
    grass = createSprite(this, "NV_Grass.png", Vec2(512, -10), 0);
    // With the anchor at the bottom centre, y -10 puts the lower edge 10 units below the layer's
    // origin.
    grass->setAnchorPoint(Vec2(0.5f, 0.f));
    moon = createSprite(this, "NV_Moon.png", centre, 0);

    scheduleOnce(schedule_selector(NightView::Start_Vocal), 1.0f);
    // Has to come before scheduleUpdate, because update reads the bar that is created here.
    Create_PlayArea();

    if (isIphone5) {
        // The background is a child, so the two factors multiply: 0.8 * 1.28 = 1.024, which keeps
        // it slightly wider than its picture while the rest of the layer is squeezed.
        setScaleX(0.8f);
        background->setScaleX(1.28f);
    }

    scheduleOnce(schedule_selector(NightView::EnabledKeyBack), 1.0f);
    listenToTouches(this);
    scheduleUpdate();
    return true;
}

void NightView::Create_PlayArea() {
    const ActivityBar activityBar =
        createActivityBar(this, "Progress-back.png", "NV_Front.png", Vec2(512 * POSX, 65 * POSY), 70);
    barBack = activityBar.back;
    bar = activityBar.bar;

    hint = createSprite(this, "hint_01.png", Vec2(283 * POSX, 65 * POSY));
    // The mask keeps the low two bits, so a wait is 1 to 4 s: a draw of 6 gives 2 + 1 = 3.
    // Separate statements also fix the order of the draws, which would be unspecified among the
    // arguments of one call.
    const float d1 = static_cast<float>((GameRandom::next() & 3) + 1);
    const float d2 = static_cast<float>((GameRandom::next() & 3) + 1);
    const float d3 = static_cast<float>((GameRandom::next() & 3) + 1);
    // The waits are fixed when the sequence is built, so each round repeats them. Waits of 2, 1
    // and 4 s with three changes of 0.2 s make a round of 7.6 s.
    hint->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(d1), ImageChangeAction::create("hint_01.png", 0.2f), DelayTime::create(d2),
        ImageChangeAction::create("hint_02.png", 0.2f), DelayTime::create(d3),
        ImageChangeAction::create("hint_03.png", 0.2f))));

    // Drawn before the creatures are built, since each flight is handed this same angle.
    sharedAngle = CreatureFlight::drawSharedAngle();
    buildCreatures();
}

// Counts from 1 to match the file names, so index 0 of the arrays stays null; the getters must be
// called with 1-based numbers.
void NightView::buildCreatures() {
    for (int k = 1; k <= 3; ++k) {
        const std::string json = formatString("Butterfly %d.json", k);
        const std::string atlas = formatString("Butterfly %d.atlas", k);
        for (int c = 1; c <= 2; ++c) {
            SkeletonAnimation* b = createSkeletonAnimation(this, json.c_str(), atlas.c_str(), 1.1f, Vec2(), 0);
            b->setAnimation(1, "animation", true);
            butterflies[static_cast<size_t>(k)][static_cast<size_t>(c)] = b;
            // The delays come out as 0, 3, 2, 5, 4 and 7 s, all different, so no two butterflies
            // set off together.
            CreatureFlight::fly(b, butterflyPlan(c), sharedAngle, static_cast<float>((k - 1) * 2 + (c - 1) * 3));
        }
    }
    for (int i = 1; i <= 2; ++i) {
        Sprite* bubble = createSprite(this, "N_V_Bubble.png", Vec2(), 0);
        bubbles[static_cast<size_t>(i)] = bubble;
        CreatureFlight::fly(bubble, bubblePlan(), sharedAngle, static_cast<float>((i - 1) * 5));
    }
    for (int i = 1; i <= 2; ++i) {
        SkeletonAnimation* bee = createSkeletonAnimation(this, "Bug 1.json", "Bug 1.atlas", 0.8f, Vec2(), 0);
        bee->setAnimation(1, "Bug fly_1", true);
        bees[static_cast<size_t>(i)] = bee;
        CreatureFlight::fly(bee, beePlan(), sharedAngle, static_cast<float>((i - 1) * 2));
    }
}

// ---- voices ------------------------------------------------------------------------------

void NightView::Start_Vocal(float) {
    // One sequence on the layer plays the clips in turn, 1.94 + 2.84 + 1.73 = 6.51 s in all;
    // stopping the layer's actions drops the clips still to come.
    runAction(Sequence::create(SoundAction::create("It's time to play.mp3", 1.94f, 0),
                               SoundAction::create("Tap on the bubbles and the butterfly.mp3", 2.84f, 0),
                               SoundAction::create("Don't tap on the bees.mp3", 1.73f, 0)));
}

void NightView::vocal() {
    // Drawn before the guard is looked at, so a call during the hold-off uses up a draw as well;
    // testing the guard first would shift the later results.
    const bool coinWins = !GameRandom::coinFromSecond();  // 0 wins
    if (!coinWins || praiseGuard) return;
    praiseGuard = true;
    AudioEngine::getInstance()->stopAllEffects();
    // The id may belong to the bee warning, which tapBee stores in the same member.
    AudioEngine::getInstance()->stopEffect(praiseId);
    // The guard drops again after kPraiseHoldOff: with praise at 0 s, a winning coin at 3 s stays
    // silent and one at 5 s can speak.
    scheduleOnce(schedule_selector(NightView::menage_vocal), kPraiseHoldOff);
    praiseId = playEffect(kPraise[GameRandom::modPlusBase(GameRandom::next(), 5, 0)]);
}

void NightView::menage_vocal(float) { praiseGuard = false; }

void NightView::Tap_Sound() { playEffect("otherbutton.mp3"); }

void NightView::Entry_Sound() {}

void NightView::Touch_End_MovingSprite() {}

// ---- progress ------------------------------------------------------------------------------

float NightView::percent() const { return bar->getPercentage(); }

// The timer clamps to 0..100, so a bee at 0 % leaves 0.
void NightView::addPercent(float delta) { bar->setPercentage(bar->getPercentage() + delta); }

void NightView::update(float) {
    // From an empty bar this takes 19 butterflies (19 * 5 = 95), plus one more for each bee that
    // took 5 off.
    if (percent() < 95.f) return;
    particleLayer->ResetParticle(true, Vec2(0, 0), 0.5f);
    // Without this the next frame would find the bar still at 95 or more and lay a second overlay.
    unscheduleUpdate();
    LevelCOmpletionScreen::layOver(this, menuLayer, snow);
}

// ---- switches ------------------------------------------------------------------------------

void NightView::EnabledKeyBack(float) { listenToBackKey(this); }

// Switches the whole event dispatcher, not just this layer's own listener.
void NightView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

void NightView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void NightView::Touch_Method(float seconds) {
    Touch_Disable();
    // A one-shot that is already pending keeps its old time, so it is removed first. Two calls of
    // 3 s made one second apart then end 4 s after the first, not 3.
    unschedule(schedule_selector(NightView::Touch_Enable));
    scheduleOnce(schedule_selector(NightView::Touch_Enable), seconds);
}

// ---- input ---------------------------------------------------------------------------------

void NightView::locate(Touch* touch) { touchPoint = touchPointIn(this, touch); }

// Relies on the point stored by locate, which must run first. A creature hidden by a tap no longer
// counts as hit, so it cannot score twice while hidden.
bool NightView::hits(const Node* creature) const { return CreatureFlight::isHit(creature, touchPoint); }

// Shows at once and adds a new system per call, unlike the particle layer's ResetParticle, so two
// creatures popped by one touch give two bursts.
void NightView::burstAt(const Vec2& position) {
    ParticleSystem* burst = ParticleSystem::create("ToolCompleteParticle copy.plist");
    burst->setScale(0.7f);
    burst->setPosition(position);
    addChild(burst, 10000);
}

void NightView::tapButterfly(Node* butterfly) {
    // Must come before the pop sound: a praise stops all effects and would cut that sound off.
    vocal();
    butterfly->setVisible(false);
    playEffect("Germ kill 2.mp3");
    burstAt(butterfly->getPosition());
    addPercent(5);
}

void NightView::tapBubble(Sprite* bubble) {
    vocal();
    playEffect("bubble splat.mp3");
    bubble->setVisible(false);
    burstAt(bubble->getPosition());
}

void NightView::tapBee(Node* bee) {
    playEffect("Germ kill 4.mp3");
    bee->setVisible(false);
    burstAt(bee->getPosition());
    if (++beeTaps == kBeeWarningCount) {
        beeTaps = 0;
        // Kept as the praise id so that the next praise stops this warning by id too.
        praiseId = playEffect("Be careful.mp3");
    }
    addPercent(-5);
}

// Tests butterflies first, then bubbles, then bees. A point over bubble 1 and bee 2 pops both and
// takes 5 off, while a butterfly at the same point would have ended the touch before either was
// tested.
bool NightView::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    // A butterfly takes the whole touch.
    for (int k = 1; k <= 3; ++k) {
        for (int c = 1; c <= 2; ++c) {
            SkeletonAnimation* b = getButterfly(k, c);
            if (!hits(b)) continue;
            if (percent() < 100.f) tapButterfly(b);
            return true;
        }
    }
    // Bubbles and bees under one point all count.
    for (int i = 1; i <= 2; ++i) {
        Sprite* bubble = getBubble(i);
        if (!hits(bubble)) continue;
        if (percent() >= 100.f) return true;
        tapBubble(bubble);
    }
    for (int i = 1; i <= 2; ++i) {
        SkeletonAnimation* bee = getBee(i);
        if (!hits(bee)) continue;
        if (percent() >= 100.f) return true;
        tapBee(bee);
    }
    // Accepting a touch that hit nothing still lets its moved and ended events arrive.
    return true;
}

void NightView::onTouchMoved(Touch* touch, Event*) { locate(touch); }

void NightView::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint(touchPoint);
}

void NightView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // Comes before the scene change so that no callback of this layer fires during the fade.
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}
