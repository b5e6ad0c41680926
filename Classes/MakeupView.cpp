#include "MakeupView.h"

// Stand-in: see the header.

plat::Scene* MakeupView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (MakeupView* layer = MakeupView::create()) scene->addChild(layer);
    return scene;
}

MakeupView* MakeupView::create() { return plat::createWith<MakeupView>(); }

bool MakeupView::init() { return initActivity("MakeupView"); }
