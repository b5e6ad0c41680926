/*
 * Builds the scene of an empty glass and a jug, then turns one drag of the jug into a timed pour.
 * The objects hold no data of their own: sprites, flags and the finger position live in the
 * FoodView passed in. touchBegan hands the jug to pickUp, and touchMoved and touchEnded act only
 * while dragState is 1. touchMoved calls pour once the jug's reach meets the area over the glass;
 * touchEnded sends the jug home instead. pour merely starts actions that run side by side, so its
 * steps stay in time through their delays, not through callbacks.
 */
#include "FoodGlass.h"

#include "CommonFunctions.h"
#include "FoodMilkshake.h"
#include "FoodView.h"
#include "GameRandom.h"
#include "LocalZOrderAction.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/ui/Animate.h"
#include "plat/ui/ProgressFromTo.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

// The grip stays fixed on the screen and does not follow the jug. The corner is scaled by POSX and
// POSY but the size is not: with both at 1 it spans x 743 to 963 and y 193 to 433.
Rect FoodGlass::jugGrip() { return Rect(743 * POSX, 193 * POSY, 220, 240); }
Rect FoodGlass::overTheGlass() { return Rect(493 * POSX, 457 * POSY, 50, 50); }
// The reach is lopsided, 100 to the left of the finger and 120 to the right, 20 below and 220
// above. A finger at (600, 400) gives x 500 to 720 and y 380 to 620, which meets overTheGlass()
// when POSX and POSY are 1.
Rect FoodGlass::around(const Vec2& finger) { return Rect(finger.x - 100, finger.y - 20, 220, 240); }

// ---- content ----------------------------------------------------------------------

void FoodGlass::createPlayArea(FoodView& view) const {
    const int step = view.getStep().number;
    // 1-4. The empty glass.
    view.makeBackground("FV_BV_BG.png");
    view.glassShadow = createSprite(&view, "FV_common_Glass_Shadow.png", glassSpot(), 0);
    view.glassBack = createSprite(&view, "FV_common_GlassBack.png", glassSpot(), 0);
    view.juiceLevel = milkshake::makeLevel(formatString("JuiceGlass_%d.png", step), 0);
    view.juiceLevel->setPosition(glassSpot());
    view.addChild(view.juiceLevel, 0);
    view.glassFront = createSprite(&view, "FV_common_GlassFront.png", glassSpot(), 4);

    // 5-6. The jug from the right, with its shadow.
    view.jug = createSprite(&view, formatString("JugAnimation_%d_1.png", step), Vec2(1333, 220), 4);
    view.jug->setAnchorPoint(Vec2(0.5f, 0.05f));
    view.jug->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, jugHome())));
    const Size jug = view.jug->getContentSize();
    // As a child the shadow moves and turns with the jug; its position is in the jug's own
    // coordinates, and z -1 draws it behind its parent.
    view.jugShadow = createSprite(view.jug, "FV_common_Glass_Shadow.png", Vec2(jug.width / 2 - 5, jug.height / 2 - 75), -1);
    view.jugShadow->setScaleX(POSX);
    view.jugShadow->setScaleY(POSY);

    // 7. The stream, hidden until the pour, always flowing.
    view.jugStream = createSprite(&view, formatString("JugAnimation_Fall_%d_1.png", step), Vec2(538, 413), 3);
    view.jugStream->setVisible(false);
    // The two frames keep cycling while the sprite is hidden, so pour only has to switch
    // visibility.
    view.jugStream->runAction(RepeatForever::create(Animate::create(milkshake::frames(
        [step](int i) { return formatString("JugAnimation_Fall_%d_%d.png", step, i); }, 1, 2, 0.1f))));

    // 8-9.
    milkshake::playAfter(view, "OBJECT IN.mp3", 1.4f, 0.31f);
    view.markers[1] = view.makeMarker(milkshake::markerSpot());
}

// ---- touches ---------------------------------------------------------------------------

void FoodGlass::touchBegan(FoodView& view) const {
    if (!jugGrip().containsPoint(view.touchPoint) || view.jug->getNumberOfRunningActions() > 0) return;
    view.jugShadow->setVisible(false);
    if (!view.glassVoiceSaid) {
        view.glassVoiceSaid = true;
        AudioEngine::getInstance()->stopAllEffects();
        const bool pore = (GameRandom::nextSecond() & 1u) == 0;
        AudioEngine::getInstance()->playEffect(pore ? "Pore it into a Glass.mp3" : "Serve it in a Glass.mp3", false,
                                               1.0f, 0.0f, 1.0f);
    }
    view.pickUp(view.jug);
}

void FoodGlass::touchMoved(FoodView& view) const {
    if (view.dragState != 1) return;
    view.jug->setPosition(view.touchPoint);
    if (around(view.touchPoint).intersectsRect(overTheGlass())) pour(view);
}

void FoodGlass::touchEnded(FoodView& view) const {
    if (view.dragState != 1) return;
    view.dragState = 0;
    view.showMenu();
    view.Touch_End_MovingSprite(view.jug, view.homePosition);
    view.jugShadow->runAction(Sequence::create(DelayTime::create(0.4f), Show::create()));
}

void FoodGlass::pour(FoodView& view) {
    const int step = view.getStep().number;
    Sprite* jug = view.jug;
    view.markers[1]->setVisible(false);
    // Value 2 makes touchMoved and touchEnded return early, so the pour starts once and lifting
    // the finger no longer sends the jug home.
    view.dragState = 2;
    view.showMenu();
    view.Touch_Disable();
    // Beside the glass, behind its front; it pours, tips over and leaves.
    jug->runAction(Sequence::create(MoveTo::create(0.3f, Vec2(681, 365)), LocalZOrderAction::create(2)));
    // Runs beside the move above, which ends at 0.3 s. The times add up to 0.4 + 5 x 0.4 + 0.5 +
    // 1.0 = 3.9 s, just inside the 4.0 s hand-over that stepEnd gives for Glass; lengthening a
    // part means raising that value too.
    jug->runAction(Sequence::create(
        DelayTime::create(0.4f),
        Animate::create(milkshake::frames(
            [step](int i) { return formatString("JugAnimation_%d_%d.png", step, i); }, 1, 5, 0.4f)),
        RotateTo::create(0.5f, 90.0f), MoveBy::create(1.0f, Vec2(700, 0))));
    milkshake::playAfter(view, "OBJECT OUT.mp3", 2.7f, 0.6f);
    // Visible from 1.2 s for 0.8 s, the same window in which juiceLevel rises; change both
    // together or the glass fills without a stream.
    view.jugStream->runAction(Sequence::create(DelayTime::create(1.2f), Show::create(), DelayTime::create(0.8f),
                                               Hide::create()));
    view.juiceLevel->runAction(Sequence::create(DelayTime::create(1.2f), ProgressFromTo::create(0.8f, 0, 100)));
    milkshake::finish(view, FoodKind::Glass);
    milkshake::playAfter(view, "juice pour in glass.mp3", 1.1f, 0.9f);
}
