/*
 * Slides in an empty blender and a milk packet, then turns a drag of the packet into a pour that
 * fills the blender. All state sits in the FoodView: touchBegan picks the packet up and tilts it,
 * touchMoved tests it against the mouth, and either touchEnded returns it or pour takes over. pour
 * starts several independent actions at once, and their delays have to agree for the stream, the
 * level and the packet to match.
 */
#include "FoodMilk.h"

#include "CommonFunctions.h"
#include "FoodMilkshake.h"
#include "FoodView.h"
#include "LocalZOrderAction.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/ui/Animate.h"
#include "plat/ui/ProgressFromTo.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

namespace {

const Vec2 kOffRight(1700, milkshake::kCupY);

// Waits `delay` and moves to `to` in `seconds`.
Action* slideIn(float delay, float seconds, const Vec2& to) {
    // Both parts count as one running action on the node. For the packet this is what makes
    // touchBegan refuse it until 0.3 + 1.6 = 1.9 s have passed.
    return Sequence::create(DelayTime::create(delay), MoveTo::create(seconds, to));
}

}  // namespace

// Only the corner scales with the screen; the 70 x 70 size is fixed. With POSX and POSY at 1 it
// covers x 476 to 546 and y 505 to 575.
Rect FoodMilk::mouth() { return Rect(476 * POSX, 505 * POSY, 70, 70); }

// ---- content ----------------------------------------------------------------------

void FoodMilk::createPlayArea(FoodView& view) const {
    using namespace milkshake;
    const Vec2 cupSpot(kCupX, kCupY);
    // 1-3. The empty blender slides in from the right.
    view.makeBackground("FV_BV_BG.png");
    view.cupBack = createSprite(&view, "FV_MV_blender_cup-Back.png", kOffRight, 0);
    view.cupBack->runAction(slideIn(0.3f, 1.6f, cupSpot));
    const Size cup = view.cupBack->getContentSize();
    view.milkLevel = makeLevel("FV_MV_milkInBlender.png", 0);
    // Measured in the cup's own coordinates, since the level is its child and slides in with it.
    // Mixture_And_Bg_For_Peace uses the same offsets, so the milk stays in the same place in later
    // steps only if both change together.
    view.milkLevel->setPosition(Vec2(cup.width / 2 + 13.5f, cup.height / 2 + 23));
    view.cupBack->addChild(view.milkLevel);
    // 4-6.
    playAfter(view, "OBJECT IN.mp3", 1.4f, 0.31f);
    view.cupFront = createSprite(&view, "FV_MV_blender_cupFront.png", kOffRight, 3);
    // The front is a sibling of the back, not a child, so that the packet and the stream can be
    // drawn between them. It needs the same slide values, or the two halves of the cup would drift
    // apart.
    view.cupFront->runAction(slideIn(0.3f, 1.6f, cupSpot));
    view.blenderShadow = createSprite(view.cupBack, "FV_MV_Blender-Shadow.png", Vec2(cup.width / 2, cup.height / 2), -1);

    // 7-8. The packet from the left, with its shadow.
    view.milkPacket = createSprite(&view, "FV_MV_MilkPacket.png", Vec2(-320, 248), 0);
    view.milkPacket->setAnchorPoint(Vec2(0.5f, 0.3f));
    view.milkPacket->runAction(slideIn(0.3f, 1.6f, packetHome()));
    const Size packet = view.milkPacket->getContentSize();
    view.packetShadow = createSprite(view.milkPacket, "FV_MV_Milk-Packet-Shadow.png",
                                     Vec2(packet.width / 2 - 5, packet.height / 2 - 115), -1);
    view.packetShadow->setScale(1.0f);

    // 9. The pour, hidden until the drop, always flowing.
    view.milkPour = createSprite(&view, "MilkPour_1.png", Vec2(465, 405), 2);
    view.milkPour->setVisible(false);
    // The loop runs from the start even though the sprite is hidden; pour only shows and hides it.
    view.milkPour->runAction(RepeatForever::create(
        Animate::create(frames([](int i) { return formatString("MilkPour_%d.png", i); }, 1, 2, 0.1f))));

    // 10.
    view.markers[1] = view.makeMarker(markerSpot());
}

// ---- touches ---------------------------------------------------------------------------

void FoodMilk::touchBegan(FoodView& view) const {
    Sprite* packet = view.milkPacket;
    if (!packet->getBoundingBox().containsPoint(view.touchPoint) || packet->getNumberOfRunningActions() > 0) return;
    if (!view.milkVoiceSaid) {
        view.milkVoiceSaid = true;
        AudioEngine::getInstance()->stopAllEffects();
        AudioEngine::getInstance()->playEffect("Pore some milk.mp3", false, 1.0f, 0.0f, 1.0f);
    }
    view.pickUp(packet);
    // This tilt does not hold up the pour, because touchMoved looks at dragState and the boxes,
    // not at running actions.
    packet->runAction(RotateTo::create(0.3f, kTilt));
    view.packetShadow->setVisible(false);
}

void FoodMilk::touchMoved(FoodView& view) const {
    if (view.dragState != 1) return;
    view.milkPacket->setPosition(view.touchPoint);
    if (view.milkPacket->getBoundingBox().intersectsRect(mouth())) pour(view);
}

void FoodMilk::touchEnded(FoodView& view) const {
    if (view.dragState != 1) return;
    view.dragState = 0;
    view.showMenu();
    // The shadow returns at 0.4 s, after the packet has turned upright at 0.25 s.
    view.packetShadow->runAction(Sequence::create(DelayTime::create(0.4f), Show::create()));
    view.milkPacket->runAction(RotateTo::create(0.25f, 0.0f));
    view.Touch_End_MovingSprite(view.milkPacket, view.homePosition);
}

void FoodMilk::pour(FoodView& view) {
    using namespace milkshake;
    Sprite* packet = view.milkPacket;
    // The hold ends; nothing more until the next step.
    view.markers[1]->setVisible(false);
    view.showMenu();
    view.Touch_Disable();
    // With 0 here touchMoved and touchEnded ignore the rest of this touch, so the pour is not
    // started twice and the packet is not sent home.
    view.dragState = 0;
    // Over the mouth, then behind the cup front while it pours.
    packet->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(311, 416)), LocalZOrderAction::create(1)));
    // Shown from 0.25 s, just after the packet arrives at 0.2 s, until 0.25 + 1.2 = 1.45 s. The
    // level below fills over the same span, and the packet starts to turn back at 1.45 s; these
    // three timings belong together.
    view.milkPour->runAction(Sequence::create(DelayTime::create(0.25f), Show::create(), DelayTime::create(1.2f),
                                              Hide::create()));
    view.milkLevel->runAction(Sequence::create(DelayTime::create(0.25f), ProgressFromTo::create(1.2f, 0, 100)));
    // Upright again and away to the left.
    packet->runAction(Sequence::create(DelayTime::create(1.45f), RotateTo::create(0.25f, 0.0f),
                                       MoveTo::create(1.0f, Vec2(-350, view.homePosition.y))));
    // The burst and the hand-over count from this call, not from the end of the packet's actions,
    // so their delays in stepEnd must be kept in line with the times above.
    finish(view, FoodKind::Milk);
    playAfter(view, "milk pour.mp3", 0.4f, 1.04f);
    playAfter(view, "OBJECT OUT.mp3", 1.8f, 0.6f);
}
