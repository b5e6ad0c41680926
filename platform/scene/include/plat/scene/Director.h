#pragma once
// The director: one per process. Owns the scheduler, the action manager and
// the event dispatcher, runs the main loop and changes scenes.
// (Declared here in full; implemented with the main loop work.)

#include <functional>

#include "plat/core/Geometry.h"

namespace plat {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Design-space size of the window (the design resolution under exact fit).
    Size getWinSize() const;
    // Size of the window in device pixels.
    Size getWinSizeInPixels() const;
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;

    GLView* getOpenGLView() const;
    void setOpenGLView(GLView* view);

    Scene* getRunningScene() const;
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void setDisplayStats(bool on);
    bool isDisplayStats() const;

    void pause();
    void resume();
    bool isPaused() const;

    // One frame of `dt` seconds (see Director.cpp for the order of work).
    void mainLoop(float dt);

private:
    Director();
};

}  // namespace plat
