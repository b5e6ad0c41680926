#include "DressUpView.h"

// Stand-in: see the header.

plat::Scene* DressUpView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (DressUpView* layer = DressUpView::create()) scene->addChild(layer);
    return scene;
}

DressUpView* DressUpView::create() { return plat::createWith<DressUpView>(); }

bool DressUpView::init() { return initActivity("DressUpView"); }
