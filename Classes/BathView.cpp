#include "BathView.h"

// Stand-in: see the header.

plat::Scene* BathView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (BathView* layer = BathView::create()) scene->addChild(layer);
    return scene;
}

BathView* BathView::create() { return plat::createWith<BathView>(); }

bool BathView::init() { return initActivity("BathView"); }
