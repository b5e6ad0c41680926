#pragma once
// STAND-IN for the night-garden scene, so that the level map's house 5 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "NightView". The real scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class NightView : public ActivityStandIn {
public:
    // A new scene holding a new NightView.
    static plat::Scene* createScene();
    static NightView* create();

    bool init() override;

    NightView() = default;
};
