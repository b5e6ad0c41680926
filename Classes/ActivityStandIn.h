#pragma once
// STAND-IN: the common body of the six activity scenes (BathView,
// MakeupView, DressUpView, FoodView, NightView, SleepingView) until their own
// screens are written; each of those replaces its file pair and stops using
// this one.
//
// What the hub needs of an activity, and nothing more: the build reports
// "Velmorin : <class name>", turns the host's home-screen popup off and hides
// its promotion button, adds the menu layer (SettingPanel) and the particle
// layer (ParticleSetup), both at z 100, squeezes the layer to 0.8
// horizontally in the wide-screen profile (which brings the menu's home
// button inside the window), and registers the back key 1.0 s later. The back
// key (code 6) stops every effect, unschedules the layer's callbacks,
// switches input off and goes back to the level map through a round fade of
// 1.0 s; the food scene also sets Var_FoodView to 0 first.

#include <string>

#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"

namespace plat {
class Event;
}
class ParticleSetup;
class SettingPanel;

class ActivityStandIn : public plat::Layer {
public:
    // Builds the stand-in under `className`.
    bool initActivity(const std::string& className);

    void EnabledKeyBack(float dt);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    SettingPanel* getMenuLayer() const { return menuLayer; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }

protected:
    // Work of the activity's own back key before it leaves.
    virtual void beforeLeaving() {}

    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
};
