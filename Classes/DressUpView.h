#pragma once
// STAND-IN for the dress-up scene, so that the level map's house 3 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "DressUpView". The real scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class DressUpView : public ActivityStandIn {
public:
    // A new scene holding a new DressUpView.
    static plat::Scene* createScene();
    static DressUpView* create();

    bool init() override;

    DressUpView() = default;
};
