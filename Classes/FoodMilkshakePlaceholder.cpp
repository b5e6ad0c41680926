/*
 * Plays a blender step with a single touch: the scene is a background and drop marker 1, and a
 * touch near that marker ends the step through FoodView::View_Complete.
 */
#include "FoodMilkshakePlaceholder.h"

#include "CommonFunctions.h"
#include "FoodView.h"
#include "ParticleSetup.h"
#include "plat/render/Sprite.h"

using namespace plat;

// Placeholder: see the header.

Vec2 FoodMilkshakePlaceholder::targetSpot() { return Vec2(511 * POSX, 442 * POSY); }

void FoodView::Mixture_And_Bg_For_Peace() {
    makeBackground("FV_BV_BG.png");
    markers[1] = makeMarker(FoodMilkshakePlaceholder::targetSpot());
}

void FoodMilkshakePlaceholder::createPlayArea(FoodView& view) const { view.Mixture_And_Bg_For_Peace(); }

void FoodMilkshakePlaceholder::touchBegan(FoodView& view) const {
    // dragState 2 is final here, so a second touch cannot schedule the hand-over again.
    if (view.dragState != 0 || view.touchPoint.distance(targetSpot()) > kReach) return;
    view.dragState = 2;
    view.markers[1]->setVisible(false);
    view.Touch_Disable();
    view.particleLayer->ResetParticle(false, targetSpot(), 0.0f);
    view.scheduleOnce(schedule_selector(FoodView::View_Complete), kHandOverDelay);
}
