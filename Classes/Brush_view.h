#pragma once
// The tooth-brushing scene (being written): for now a plain layer so that
// the bath can open it.

#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

class Brush_view : public plat::Layer {
public:
    // A new scene holding a new Brush_view.
    static plat::Scene* createScene();
    static Brush_view* create();

    bool init() override;

    Brush_view() = default;
};
