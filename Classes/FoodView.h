#pragma once
// STAND-IN for the food scene, so that the level map's house 4 leads
// somewhere and back: the common stand-in of ActivityStandIn.h under the
// class name "FoodView". Each build is the next food step (Var_FoodView goes
// up by 1); the back key sets Var_FoodView to 0 before it leaves. The real
// scene replaces this file pair.

#include "ActivityStandIn.h"
#include "plat/scene/Scene.h"

class FoodView : public ActivityStandIn {
public:
    // A new scene holding a new FoodView.
    static plat::Scene* createScene();
    static FoodView* create();

    bool init() override;

    FoodView() = default;

protected:
    void beforeLeaving() override;
};
