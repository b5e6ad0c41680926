#include "NightView.h"

// Stand-in: see the header.

plat::Scene* NightView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (NightView* layer = NightView::create()) scene->addChild(layer);
    return scene;
}

NightView* NightView::create() { return plat::createWith<NightView>(); }

bool NightView::init() { return initActivity("NightView"); }
