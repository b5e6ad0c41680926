#include "SleepingView.h"

// Stand-in: see the header.

plat::Scene* SleepingView::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (SleepingView* layer = SleepingView::create()) scene->addChild(layer);
    return scene;
}

SleepingView* SleepingView::create() { return plat::createWith<SleepingView>(); }

bool SleepingView::init() { return initActivity("SleepingView"); }
