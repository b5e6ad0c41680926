#pragma once
// STAND-IN for the make-up scene, so that the level map's house 2 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "MakeupView". The real scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class MakeupView : public ActivityStandIn {
public:
    // A new scene holding a new MakeupView.
    static plat::Scene* createScene();
    static MakeupView* create();

    bool init() override;

    MakeupView() = default;
};
