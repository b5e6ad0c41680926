/*
 * Lets the player drag the lid onto the full blender. The shared scene is built first, because it
 * creates the lid and marker 1 used here; dragState then leads from free (0) through held (1) to
 * placed (2), and touchEnded acts only on a lid that is still held.
 */
#include "FoodLid.h"

#include "CommonFunctions.h"
#include "FoodMilkshake.h"
#include "FoodView.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"

using namespace plat;

void FoodLid::createPlayArea(FoodView& view) const {
    view.Mixture_And_Bg_For_Peace();
    view.lid->setPosition(Vec2(1400 * POSX, 204 * POSY));
    view.lid->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.2f, Vec2(845, 204))));
    milkshake::playAfter(view, "OBJECT IN.mp3", 1.4f, 0.31f);
}

void FoodLid::touchBegan(FoodView& view) const {
    if (view.dragState != 0 || !view.lid->getBoundingBox().containsPoint(view.touchPoint)) return;
    if (!view.lidVoiceSaid) {
        view.lidVoiceSaid = true;
        AudioEngine::getInstance()->playEffect("Close the lead.mp3", false, 1.0f, 0.0f, 1.0f);
    }
    view.pickUp(view.lid);
}

void FoodLid::touchMoved(FoodView& view) const {
    if (view.dragState != 1) return;
    Sprite* lid = view.lid;
    lid->setPosition(milkshake::hangingPoint(view));
    // The lid has already been moved to the finger, so its box is current. The slide-in lasts 0.5
    // + 1.2 = 1.7 s and blocks placing until then.
    if (!lid->getBoundingBox().intersectsRect(view.markers[1]->getBoundingBox()) ||
        lid->getNumberOfRunningActions() > 0)
        return;
    // On the cup.
    view.dragState = 2;
    view.showMenu();
    view.Touch_Disable();
    view.markers[1]->setVisible(false);
    // The Lid burst in stepEnd uses the same point (520, 439), so move both together.
    lid->runAction(MoveTo::create(0.3f, onTheCup()));
    milkshake::finish(view, FoodKind::Lid);
    milkshake::playAfter(view, "Mixer lid close.mp3", 0.2f, 0.29f);
}

void FoodLid::touchEnded(FoodView& view) const {
    if (view.dragState != 1) return;
    view.dragState = 0;
    view.showMenu();
    view.Touch_End_MovingSprite(view.lid, view.homePosition);
}
