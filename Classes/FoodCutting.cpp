#include "FoodCutting.h"

#include <cmath>

#include "ActivityBar.h"
#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "FoodView.h"
#include "GameRandom.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/ui/MotionStreak.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

namespace {

constexpr const char* kPraise[7] = {"Well Done.mp3", "Awesome.mp3", "That is Great.mp3", "Perfect.mp3",
                                    "Wow.mp3",       "Good.mp3",    "Too Good.mp3"};

// One half of a cut piece: `side` -1 left, +1 right.
void makeHalf(FoodView& view, int number, int side, float scale, float rotation, const Vec2& p) {
    const char* file = side < 0 ? "p3_Fruit%d_L.png" : "p3_Fruit%d_R.png";
    Sprite* half = createSprite(&view, formatString(file, number), Vec2(p.x + side * 10 * POSX, p.y),
                                FoodCutting::kPieceZOrder);
    half->setScale(scale);
    half->setTag(number + (side < 0 ? 15 : 30));
    half->setRotation(rotation);
    half->setOpacity(254);
    half->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.0f, 255)));
    half->runAction(Spawn::create(
        JumpTo::create(0.33f, Vec2(p.x + side * 50 * POSX, p.y), 50 * POSY, 1),
        RotateBy::create(2.0f, side * 200.0f),
        Sequence::create(DelayTime::create(0.32f),
                         MoveTo::create(1.5f, Vec2(p.x + side * 150 * POSX, -200 * POSY)))));
}

}  // namespace

// ---- content ----------------------------------------------------------------------

void FoodCutting::createPlayArea(FoodView& view) const {
    // 1. The bar, filling from the left.
    const ActivityBar bar =
        createActivityBar(&view, "Progress-back.png", "Progress-front.png", Vec2(512 * POSX, 743 * POSY), kBarZOrder);
    view.barBack = bar.back;
    view.progressBar = bar.bar;

    // 2. The background keeps the step busy for its first 1.5 s.
    view.makeBackground("FV_FC_BG.png")->runAction(DelayTime::create(kBusySeconds));

    // 3. One steady rhythm for the whole step.
    const float interval = GameRandom::spanByMax(GameRandom::next(), 0.5, 1.0);
    view.schedule(schedule_selector(FoodView::fruitsDroppingEffect), interval, Node::REPEAT_FOREVER, kBusySeconds);
}

// ---- swipe ---------------------------------------------------------------------------

void FoodCutting::touchBegan(FoodView& view) const {
    view.streak = MotionStreak::create(0.25f, 0.0f, 10.0f, Color3B::WHITE, "streak_image.png");
    view.addChild(view.streak, 0);
}

void FoodCutting::touchMoved(FoodView& view) const {
    if (view.streak) view.streak->setPosition(view.touchPoint);
}

// ---- thrower, hit test and cut (members of the frame: timers and actions of the layer) --

void FoodView::fruitsDroppingEffect(float) {
    // 1. Which picture.
    const int thrown = getStep().thrownPicture;
    fruitNumber = thrown != 0 ? thrown : GameRandom::modPlusBase(GameRandom::next(), 7, 1);

    // 2. The piece.
    Sprite* thrownPiece = createSprite(this, formatString("p3_MainFruit%d.png", fruitNumber), Vec2(0, 0),
                                       FoodCutting::kPieceZOrder);
    thrownPiece->setScale(thrown != 0 ? GameRandom::spanByMax(GameRandom::next(), 0.4, 0.6) : 1.0f);
    thrownPiece->setTag(fruitNumber);

    // 3. From below the bottom edge.
    const float startX = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 801, 100)) * POSX;
    const Vec2 start(startX, -200 * POSY);
    thrownPiece->setPosition(start);

    // 4. The flight.
    const float tx = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 369, 200)) * POSX;
    const float duration = GameRandom::spanByMax(GameRandom::next(), 2.0, 2.0);
    const float height = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 51, 700)) * POSY;
    const float turn = GameRandom::spanBy2Pow32(GameRandom::next(), 600.0, -300.0);
    thrownPiece->runAction(Spawn::create(JumpTo::create(duration, Vec2(tx, start.y - 5 * POSY), height, 1),
                                         RotateBy::create(duration, turn)));

    // 5. Its own hit test, every frame.
    thrownPiece->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.0f), CallFuncN::create([this](Node* node) { collectionChecking(node); }))));
}

void FoodView::collectionChecking(Node* thrownPiece) {
    // 1-2. Under the finger, armed, with a trail of the running scene.
    const Vec2 p = thrownPiece->getPosition();
    const Rect hitBox(p.x - FoodCutting::kHitHalfSize * POSX, p.y - FoodCutting::kHitHalfSize * POSY,
                      2 * FoodCutting::kHitHalfSize * POSX, 2 * FoodCutting::kHitHalfSize * POSY);
    if (!hitBox.containsPoint(touchPoint) || !swipeArmed) return;
    if (!streak || !streak->getScene() || streak->getScene() != Director::getInstance()->getRunningScene()) return;

    // 3.1 Praise, 3.2 the bar (the hand-over once, at exactly 100), 3.3 the cut.
    Appreciation_SOund();
    if (progressBar->getPercentage() <= 95.0f) {
        progressBar->setPercentage(progressBar->getPercentage() + 5.0f);
        if (progressBar->getPercentage() == 100.0f)
            scheduleOnce(schedule_selector(FoodView::View_Complete), FoodCutting::kHandOverDelay);
    }
    playEffect("fruit cut.mp3");

    // 3.4 The piece stops where it is.
    thrownPiece->stopAllActions();
    const int number = thrownPiece->getTag();
    const float rotation = std::trunc(thrownPiece->getRotation());
    const float scale = thrownPiece->getScaleX();

    // 3.5 The burst, in the piece's colours.
    if (ParticleSystem* burst = ParticleSystem::create("Fruit_CuttingNew.plist")) {
        burst->setPosition(p);
        burst->setScale(1.0f);
        addChild(burst, FoodCutting::kBurstZOrder);
        if (Texture2D* t = TextureCache::getInstance()->addImage(formatString("Particle_Obj_%d.png", number)))
            burst->setTexture(t);
    }
    // 3.6 The sparkle at the finger.
    if (ParticleSystem* sparkle = ParticleSystem::create("ShiningPartilceFinal.plist")) {
        sparkle->setPosition(touchPoint);
        sparkle->setScale(1.0f);
        addChild(sparkle, FoodCutting::kSparkleZOrder);
    }
    playEffect("tool complete sparkle.mp3");

    // 3.7-3.10 The halves hop apart and fall.
    makeHalf(*this, number, -1, scale, rotation, p);
    makeHalf(*this, number, +1, scale, rotation, p);
    plat::log("part1 tag = %d", number + 15);
    plat::log("part2 tag = %d", number + 30);

    // 3.11 The piece goes (it stays valid until this call returns); one cut per move.
    thrownPiece->removeFromParent();
    swipeArmed = false;
}

void FoodView::Appreciation_SOund() {
    if (GameRandom::nextSecond() & 1u) return;
    playEffect(kPraise[GameRandom::modPlusBase(GameRandom::next(), 7, 0)]);
}
