#pragma once
// STAND-IN for the bath scene, so that the level map's house 1 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "BathView". The real scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class BathView : public ActivityStandIn {
public:
    // A new scene holding a new BathView.
    static plat::Scene* createScene();
    static BathView* create();

    bool init() override;

    BathView() = default;
};
