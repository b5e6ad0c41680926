/*
 * Runs a drag step in which one item slides in, is picked up and is dropped into the blender cup.
 * touchBegan hands the item to FoodView::pickUp, touchMoved tests for the drop while dragState is
 * 1, and either dropIn or touchEnded closes the drag. The item, its voice and the kind come from
 * virtual methods, so a derived kind can reuse the same drag.
 */
#include "FoodPieces.h"

#include "CommonFunctions.h"
#include "FoodMilkshake.h"
#include "FoodView.h"
#include "LocalZOrderAction.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"

using namespace plat;

Vec2 FoodPieces::lidAway() { return Vec2(845 * POSX + 700, 204 * POSY); }

void FoodPieces::breathe(Sprite* sprite) {
    sprite->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 0.85f), ScaleTo::create(1.0f, 1.0f))));
}

// ---- content ----------------------------------------------------------------------

void FoodPieces::createPlayArea(FoodView& view) const {
    view.Mixture_And_Bg_For_Peace();
    view.lid->setPosition(lidAway());
    const std::string picture = formatString("FV_CV_Chocolate-Piece_%d.png", view.getStep().number);
    view.piece = createSprite(&view, picture, Vec2(-335, 213), 0);
    breathe(view.piece);
    // Runs beside the breathing, as one action changes position and the other scale; the slide
    // ends at 0.5 + 1.2 = 1.7 s.
    view.piece->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.2f, pieceHome())));
    milkshake::playAfter(view, "OBJECT IN.mp3", 1.4f, 0.31f);
}

// ---- touches ---------------------------------------------------------------------------

Sprite* FoodPieces::item(const FoodView& view) const { return view.piece; }

void FoodPieces::sayFirstPickUp(FoodView& view) const {
    if (view.fruitVoiceSaid || view.getStep().number == 4) return;
    view.fruitVoiceSaid = true;
    AudioEngine::getInstance()->playEffect("Add the fruits.mp3", false, 1.0f, 0.0f, 1.0f);
}

void FoodPieces::touchBegan(FoodView& view) const {
    Sprite* held = item(view);
    if (view.dragState != 0 || !held->getBoundingBox().containsPoint(view.touchPoint)) return;
    sayFirstPickUp(view);
    view.pickUp(held);
}

void FoodPieces::touchMoved(FoodView& view) const {
    if (view.dragState != 1) return;
    Sprite* held = item(view);
    held->setPosition(milkshake::hangingPoint(view));
    if (held->getBoundingBox().intersectsRect(view.markers[1]->getBoundingBox())) dropIn(view);
}

void FoodPieces::touchEnded(FoodView& view) const {
    if (view.dragState != 1) return;
    // Back to 0, so the item can be picked up again.
    view.dragState = 0;
    view.showMenu();
    view.Touch_End_MovingSprite(item(view), view.homePosition);
}

void FoodPieces::dropIn(FoodView& view) const {
    Sprite* held = item(view);
    // With 2 set, later moves and the touch's end return early: the item drops once and is not
    // sent home.
    view.dragState = 2;
    view.showMenu();
    view.Touch_Disable();
    view.markers[1]->setVisible(false);
    // Over the mouth, behind the cup front, down into the cup.
    held->stopAllActions();
    // The first move keeps the held z 25, in front of the cup; z 1 then puts the item behind the
    // cup front (z 3) for the fall.
    held->runAction(Sequence::create(MoveTo::create(0.3f, Vec2(519, 462)), LocalZOrderAction::create(1),
                                     MoveTo::create(0.3f, Vec2(519, 342))));
    milkshake::finish(view, kind());
    milkshake::playAfter(view, "ingredient put.mp3", 0.3f, 0.42f);
}
