/*
 * Runs the burger step on state that lives in FoodView, since these methods are const and keep
 * nothing themselves. createPlayArea fills the view's ingredient, marker and target arrays, using
 * entries 1 to 6 so that one index names the same item in each. touchBegan records that index in
 * grabbedIndex; the later handlers trust it only while dragState is 1. A release either goes
 * through place, which counts the ingredient and at the sixth schedules the hand-over, or sends it
 * home through the view.
 */
#include "FoodBurger.h"

#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "FoodView.h"
#include "GameRandom.h"
#include "ParticleSetup.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"

using namespace plat;

namespace {

void stopAllEffects() { AudioEngine::getInstance()->stopAllEffects(); }

struct Ingredient {
    Vec2 start;
    Vec2 target;
};

// Entry i - 1 is ingredient i; its z order at rest is i.
const Ingredient kIngredients[FoodBurger::kIngredientCount] = {
    {{173, 170}, {512, 271}}, {{876, 154}, {515, 290}}, {{880, 278}, {516, 270}},
    {{317, 315}, {528, 297}}, {{710, 335}, {518, 303}}, {{502, 369}, {510, 349}},
};

constexpr const char* kPlacedPraise[3] = {"That's Right.mp3", "Good Job.mp3", "You are Clever.mp3"};

}  // namespace

// i must be 1 to 6; there is no range check, and 0 or 7 would read outside the table.
Vec2 FoodBurger::startOf(int i) { return kIngredients[i - 1].start; }
Vec2 FoodBurger::targetOf(int i) { return kIngredients[i - 1].target; }

// ---- content ----------------------------------------------------------------------

void FoodBurger::createPlayArea(FoodView& view) const {
    // 1-4. Background, board, bun and its shadow.
    view.makeBackground("FV_BV_BG.png");
    // Z order 7 puts board and bun above the resting ingredients (1 to 6) but below the placed
    // ones (8 to 13).
    view.burgerBoard = createSprite(&view, "FV_Burger-Board.png", Vec2(512, 198), kBoardZOrder);
    view.breadBottom = createSprite(&view, "FV_bread_bottom.png", Vec2(512, 243), kBoardZOrder);
    const Size bun = view.breadBottom->getContentSize();
    // As a child of the bun, the shadow is positioned in the bun's own coordinates, hence half its
    // content size rather than a screen position.
    view.breadShadow =
        createSprite(view.breadBottom, "FV_bread_bottom_Shadow.png", Vec2(bun.width / 2, bun.height / 2 - 45), -1);

    // 5. The ingredients breathe, each out of step with the others.
    for (int i = 1; i <= kIngredientCount; ++i) {
        Sprite* item = createSprite(&view, formatString("FV_BurgerUse_%d.png", i), Vec2(0, 0), i);
        // Both waits are drawn once and then repeat in every cycle. A cycle therefore lasts 3.0 to
        // 3.16 s, and ingredients with different sums keep drifting apart.
        const float before = GameRandom::spanByMax(GameRandom::next(), 0.08, 0.0);
        const float after = GameRandom::spanByMax(GameRandom::next(), 0.08, 0.0);
        item->runAction(RepeatForever::create(Sequence::create(DelayTime::create(before), ScaleTo::create(1.5f, 1.1f),
                                                               ScaleTo::create(1.5f, 1.0f),
                                                               DelayTime::create(after))));
        view.ingredients[i] = item;
    }
    // 6. Their places once all six exist.
    for (int i = 1; i <= kIngredientCount; ++i) view.ingredients[i]->setPosition(startOf(i));

    // 7. Six markers close together over the bun; only the first is the drop zone.
    for (int i = 1; i <= kIngredientCount; ++i) {
        // The remainder is 0 to 13, so x falls in 502 to 515: a draw of 30 leaves 2 and gives 504.
        const float x = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 14, 502));
        const float y = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 14, 247));
        view.markers[i] = view.makeMarker(Vec2(x * POSX, y * POSY));
        view.markers[i]->setColor(Color3B::RED);
    }
    // 8. Where each lands.
    for (int i = 1; i <= kIngredientCount; ++i) view.targets[i] = targetOf(i);
}

// ---- touches --------------------------------------------------------------------------

void FoodBurger::touchBegan(FoodView& view) const {
    // Where boxes overlap the lowest index wins, and the return below keeps one touch from lifting
    // two ingredients.
    for (int i = 1; i <= kIngredientCount; ++i) {
        Sprite* item = view.ingredients[i];
        if (!item->getBoundingBox().containsPoint(view.touchPoint) || item->getOpacity() != 255) continue;
        if (!view.burgerVoiceSaid) {
            view.burgerVoiceSaid = true;
            stopAllEffects();
            playEffect("Add all the ingridiants.mp3");
        }
        view.grabbedIndex = i;
        view.pickUp(item);
        return;
    }
}

void FoodBurger::touchMoved(FoodView& view) const {
    if (view.dragState != 1) return;
    view.ingredients[view.grabbedIndex]->setPosition(Vec2(view.touchPoint.x, view.touchPoint.y + kHangAbove));
}

void FoodBurger::touchEnded(FoodView& view) const {
    if (view.dragState != 1) return;
    // Cleared before anything else, so a further end or cancel for the same drag falls out at the
    // check above.
    view.dragState = 0;
    view.showMenu();
    Sprite* held = view.ingredients[view.grabbedIndex];
    // Marker 1 still works as the drop zone after place has hidden it, because a bounding box does
    // not depend on visibility.
    if (view.markers[1]->getBoundingBox().intersectsRect(held->getBoundingBox()))
        place(view);
    else
        view.Touch_End_MovingSprite(held, view.homePosition);
}

void FoodBurger::touchCancelled(FoodView& view) const {
    if (view.dragState != 1) return;
    view.dragState = 0;
    view.showMenu();
    view.Touch_End_MovingSprite(view.ingredients[view.grabbedIndex], view.homePosition);
}

void FoodBurger::sayPlaced(int placedBefore) {
    if (placedBefore < 4) {
        // This return comes before the stop, so a voice already running plays on. A praise needs
        // both draws to succeed: 1/2 times 3/5, or roughly three early drops in ten.
        if (GameRandom::nextSecond() & 1u) return;
        stopAllEffects();
        const int pick = GameRandom::modPlusBase(GameRandom::next(), 5, 0);
        if (pick < 3) playEffect(kPlacedPraise[pick]);
        return;
    }
    stopAllEffects();
    playEffect(placedBefore == 4 ? "You are almost done.mp3" : "You are done,Your burger is ready.mp3");
}

void FoodBurger::place(FoodView& view) {
    // The order matters: sayPlaced may stop every effect, so the drop sound is played last or it
    // could be cut at once.
    const int i = view.grabbedIndex;
    Sprite* held = view.ingredients[i];
    // 1-4. Voice, the short lock, the count, the marker.
    sayPlaced(view.placedCount);
    view.Touch_Method(kPlacedLockSeconds);
    // Raised only after sayPlaced, which expects the count before this drop: the sixth drop passes
    // 5 and then makes 6 here.
    ++view.placedCount;
    view.markers[i]->setVisible(false);

    // 5-6. Into its place in the stack, with a burst.
    const Vec2 spot(view.targets[i].x, view.targets[i].y - kPlaceBelowTarget);
    view.particleLayer->ResetParticle(false, spot, 0.0f);
    // 254 looks the same as 255 but fails touchBegan's opacity test; at 255 the ingredient could
    // be lifted and counted again.
    held->setOpacity(254);
    // Built on the resting z order, so the layers stack correctly in whatever order the child
    // drops them.
    held->setLocalZOrder(view.savedZOrder + kPlacedZOrderRise);
    held->setPosition(spot);

    // 7. The burger is ready.
    if (view.placedCount == kIngredientCount) {
        for (int k = 1; k <= kIngredientCount; ++k) {
            // The breathing repeats for ever and may be stopped anywhere between 1.0 and 1.1, so
            // the scale has to be reset afterwards.
            view.ingredients[k]->stopAllActions();
            view.ingredients[k]->setScale(1.0f);
        }
        view.scheduleOnce(schedule_selector(FoodView::View_Complete), kHandOverDelay);
    }
    // 8.
    playEffect("ingredient put.mp3");
}
