/*
 * Sets up the blender scene with a barrel and a breathing drop, and names the drop as the item
 * that the base class handles.
 */
#include "FoodHoney.h"

#include "CommonFunctions.h"
#include "FoodView.h"
#include "plat/render/Sprite.h"

using namespace plat;

void FoodHoney::createPlayArea(FoodView& view) const {
    view.Mixture_And_Bg_For_Peace();
    // Must follow the scene call, which creates the lid.
    view.lid->setPosition(lidAway());
    view.honeyBarrel = createSprite(&view, "FV_BV_Honey-Barrel.png", Vec2(148 * POSX, 317 * POSY), 0);
    view.honeyDrop = createSprite(&view, "FV_BV_Honey-Drop.png", Vec2(148 * POSX, 317 * POSY + 10), 0);
    breathe(view.honeyDrop);
}

Sprite* FoodHoney::item(const FoodView& view) const { return view.honeyDrop; }
