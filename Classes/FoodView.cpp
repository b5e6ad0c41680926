#include "FoodView.h"

#include "GameGlobals.h"

// Stand-in: see the header.

plat::Scene* FoodView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (FoodView* layer = FoodView::create()) scene->addChild(layer);
    return scene;
}

FoodView* FoodView::create() { return plat::createWith<FoodView>(); }

bool FoodView::init() {
    if (!initActivity("FoodView")) return false;
    ++Var_FoodView;
    return true;
}

void FoodView::beforeLeaving() { Var_FoodView = 0; }
