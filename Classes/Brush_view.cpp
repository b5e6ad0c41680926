#include "Brush_view.h"

using namespace plat;

Scene* Brush_view::createScene() {
    Scene* scene = Scene::create();
    if (Brush_view* layer = Brush_view::create()) scene->addChild(layer);
    return scene;
}

Brush_view* Brush_view::create() { return createWith<Brush_view>(); }

bool Brush_view::init() {
    if (!Layer::init()) return false;
    setClassName("Brush_view");
    return true;
}
