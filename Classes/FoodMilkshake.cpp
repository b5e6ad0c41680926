/*
 * Holds what the milkshake steps share: the end timings for each kind of step, small builders for
 * sounds, levels and frame animations, and the blender scene with a full cup. A step calls finish
 * once its item is on target, which looks up stepEnd and starts both the burst and the change to
 * the next step. The scene method fills sprite pointers of the view that the steps then use, so it
 * has to run before they touch the lid or marker 1.
 */
#include "FoodMilkshake.h"

#include "CommonFunctions.h"
#include "FoodView.h"
#include "ParticleSetup.h"
#include "SoundAction.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/ui/Animation.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

namespace milkshake {

Vec2 markerSpot() { return Vec2(511 * POSX, 442 * POSY); }
Vec2 lidRest() { return Vec2(845 * POSX, 204 * POSY); }

// The entries are function statics, so the returned reference stays valid after the call. A kind
// without its own case gets the pieces timing.
const StepEnd& stepEnd(FoodKind kind) {
    static const StepEnd kMilk{1.55f, Vec2(522, 399), true, 2.45f};
    static const StepEnd kPieces{0.55f, Vec2(519, 342), false, 1.0f};
    static const StepEnd kLid{0.4f, Vec2(520, 439), false, 1.0f};
    static const StepEnd kMixer{3.5f, Vec2(518, 340), false, 4.8f};
    static const StepEnd kGlass{3.1f, Vec2(512, 384), false, 4.0f};
    switch (kind) {
        case FoodKind::Milk: return kMilk;
        case FoodKind::Lid: return kLid;
        case FoodKind::Mixer: return kMixer;
        case FoodKind::Glass: return kGlass;
        default: return kPieces;  // pieces and honey
    }
}

void finish(FoodView& view, FoodKind kind) {
    const StepEnd& end = stepEnd(kind);
    // Only the Milk entry is scaled: with POSX at 0.5 its x of 522 becomes 261, while the other
    // points are used as they stand.
    const Vec2 at = end.burstPointScaled ? Vec2(end.burstPoint.x * POSX, end.burstPoint.y * POSY) : end.burstPoint;
    view.particleLayer->ResetParticle(false, at, end.burstDelay);
    // Counted from this call, not from the burst: for Lid the burst comes at 0.4 s and the
    // hand-over at 1.0 s.
    view.scheduleOnce(schedule_selector(FoodView::View_Complete), end.handOverDelay);
}

void playAfter(FoodView& view, const std::string& file, float delay, float seconds) {
    // The wait runs on the view, not on a sprite, so stopping or moving an item does not affect
    // its sound.
    view.runAction(Sequence::create(DelayTime::create(delay), SoundAction::create(file, seconds, 0)));
}

ProgressTimer* makeLevel(const std::string& picture, float percentage) {
    Sprite* fill = Sprite::create(picture);
    // Keeps the timer supplied with a sprite when the picture cannot be loaded.
    if (!fill) fill = Sprite::create();  // the image reader said why; an empty level
    ProgressTimer* level = ProgressTimer::create(fill);
    level->setType(ProgressTimer::Type::BAR);
    level->setMidpoint(Vec2(1, 0));
    // Change rate (0, 1) keeps the full width and varies only the height, and midpoint y 0 anchors
    // it at the bottom: 40 percent shows the lower 40 percent of the picture.
    level->setBarChangeRate(Vec2(0, 1));
    level->setPercentage(percentage);
    return level;
}

Animation* frames(const std::function<std::string(int)>& name, int first, int last, float perFrame) {
    Animation* animation = Animation::create();
    // Both ends are included, so 1 to 5 at 0.4 s a frame lasts 2.0 s.
    for (int i = first; i <= last; ++i) animation->addSpriteFrameWithFile(name(i));
    animation->setDelayPerUnit(perFrame);
    return animation;
}

Sprite* unscaledSprite(FoodView& view, const std::string& file, const Vec2& position, int zOrder) {
    Sprite* sprite = createSprite(&view, file, position, zOrder);
    sprite->setScale(1.0f);
    return sprite;
}

Vec2 hangingPoint(const FoodView& view) { return Vec2(view.touchPoint.x, view.touchPoint.y + kHangAbove); }

}  // namespace milkshake

// ---- the blender scene ------------------------------------------------------------

void FoodView::Mixture_And_Bg_For_Peace() {
    using namespace milkshake;
    // 1-2. Background and the back of the cup.
    makeBackground("FV_BV_BG.png");
    // Comes first because the level and the shadow are added to it as children and placed by its
    // size.
    cupBack = createSprite(this, "FV_MV_blender_cup-Back.png", Vec2(kCupX, kCupY), 0);
    const Size cup = cupBack->getContentSize();
    // 3. Full of milk.
    milkLevel = makeLevel("FV_MV_milkInBlender.png", 100);
    milkLevel->setPosition(Vec2(cup.width / 2 + 13.5f, cup.height / 2 + 23));
    cupBack->addChild(milkLevel);
    // 4-5. The front covers what lies in the cup; the shadow lies behind it.
    cupFront = createSprite(this, "FV_MV_blender_cupFront.png", Vec2(kCupX, kCupY), 3);
    blenderShadow = createSprite(cupBack, "FV_MV_Blender-Shadow.png", Vec2(cup.width / 2, cup.height / 2), -1);
    // 6-7. The lid beside the blender, the marker over its mouth.
    lid = unscaledSprite(*this, "FV_MV_blender_lid Use.png", lidRest(), 1);
    markers[1] = makeMarker(markerSpot());
}
