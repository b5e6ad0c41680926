#pragma once
// STAND-IN for the bedtime scene, so that the level map's house 6 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "SleepingView". The real scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class SleepingView : public ActivityStandIn {
public:
    // A new scene holding a new SleepingView.
    static plat::Scene* createScene();
    static SleepingView* create();

    bool init() override;

    SleepingView() = default;
};
