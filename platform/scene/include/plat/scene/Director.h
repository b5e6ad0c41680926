#pragma once
// The director: one per process. Owns the scheduler, the action manager and
// the event dispatcher, runs the main loop and changes scenes.
//
// A frame (mainLoop(dt)), frame number n counted from 0, in this order:
//  1. Recorder::setClock(n, n * animationInterval) (already set at the end of
//     the previous frame, see 7);
//  2. work queued with Scheduler::performFunctionInMainThread (host
//     callbacks from other threads), in the order queued;
//  3. the scheduler's update: the action manager steps every running action
//     first, then per-frame updates, then timers. Skipped while paused; the
//     first update after resume() gets dt 0;
//  4. the pending scene change, if any (see below);
//  5. while a transition runs: the input switch is forced off (so nothing
//     that ran in 2-4 can let input through mid-transition);
//  6. the post-frame hook (drawing, screenshots: whoever needs pixels);
//  7. the autorelease pool is drained, and the recorder's clock moves on to
//     frame n + 1, so that what happens between frames (input injected by
//     the host, which the input module dispatches at once) is stamped with
//     the frame that follows it. Timers scheduled and actions started from
//     then until the next update (input, queued work of step 2) count from
//     that frame's time, so a delay d fires d after the frame the input is
//     stamped with.
//
// Scene changes. runWithScene sets the first scene and replaceScene any
// later one; neither acts at once: the change is applied in step 4 of the
// frame in which it was asked for (or of the next frame when asked between
// frames), so getRunningScene() returns the old scene until then. Several
// requests before the change is applied: the last one wins and the others
// are dropped (cleaned up and released, never entered). A change:
//  - exits and cleans up the outgoing scene, unless the incoming one is a
//    transition (which does that itself when it ends);
//  - enters the incoming scene (onEnter, then onEnterTransitionDidFinish),
//    unless it is the incoming scene that a transition hands over, which was
//    entered when the transition started;
//  - runs the scene-change hook (outgoing, incoming) when there was an
//    outgoing scene (every change after the first scene, including the one
//    by which a transition hands over: that one runs after the transition's
//    finish reset, so what the hook sets on the incoming scene stays);
//  - records a "scene" event: "name" (the screen's name: the class name of
//    the scene's earliest-added child that has one, else the scene's own
//    class name, else its typeName), "scaleY" (the running scene's vertical
//    scale after the hook). For a change to a transition also "transition"
//    (its class name, else its typeName), "duration" and "to" (the incoming
//    screen's name); its "name" is the incoming screen's name as well.
//
// replaceScene while a transition runs (from its start until it has handed
// over its incoming scene): the request waits. The transition always
// completes and hands over first; the waiting request (the last one, if
// there were several) is then applied at the next frame boundary, with the
// scene just handed over as its outgoing scene. A transition's outgoing
// scene is the scene it replaces when the change is applied, not the one
// running when it was created.
//
// A replaceScene of the running scene itself, or of a transition into the
// running scene, is logged and ignored; a null scene too.

#include <cstdint>
#include <functional>
#include <memory>

#include "plat/core/Geometry.h"

namespace plat {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    using SceneChangeHook = std::function<void(Scene* outgoing, Scene* incoming)>;

    static Director* getInstance();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Design-space size of the window (the design resolution under exact
    // fit); zero while there is no GL view.
    Size getWinSize() const;
    // Size of the window in device pixels (the frame size).
    Size getWinSizeInPixels() const;
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;

    GLView* getOpenGLView() const;
    // Retains the view (and releases the previous one).
    void setOpenGLView(GLView* view);
    // View point (frame pixels, y down) to GL (design units, y up), and back.
    // Without a view: a y flip over the window height only.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // The running scene (a transition while one runs), or null.
    Scene* getRunningScene() const;
    // The scene that the next frame boundary will run, or null.
    Scene* getNextScene() const;
    // From the start of a transition until it has handed over.
    bool isInTransition() const;
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);

    // Runs on every scene change after the first scene (see above).
    void setSceneChangeHook(SceneChangeHook hook);
    // Runs once per frame after the scene change (step 6).
    void setPostFrameHook(std::function<void()> hook);

    // Seconds per frame (1/60 by default). A value <= 0 is logged and ignored.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void setDisplayStats(bool on);
    bool isDisplayStats() const;

    // While paused the scheduler does not run (no timers, updates or
    // actions); queued work, scene changes and drawing go on and frames are
    // still counted. The first scheduler update after resume() gets dt 0.
    void pause();
    void resume();
    bool isPaused() const;

    // One frame of `dt` seconds (negative or NaN: 0), in the order above.
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();
    // Frames run since start (or since reset()): the number of the next frame.
    int64_t getTotalFrames() const;

    // The real-time driver: runs frames of exactly the animation interval,
    // paced by a steady clock, while keepRunning() says so. beforeFrame (if
    // given) runs before every frame (the desktop host pumps its window and
    // injects input there). When the machine falls behind, frames run back to
    // back; after a stall of more than a quarter second the pacing restarts
    // from now instead of racing to catch up. Returns the frames run.
    int64_t runRealTime(const std::function<bool()>& keepRunning,
                        const std::function<void()>& beforeFrame = {});

    // For tests: exits and cleans up the running scene, drops pending ones,
    // clears every timer, action, listener and queued function, drains the
    // autorelease pool, and puts the frame counter, the recorder's clock,
    // pause, interval (1/60), stats flag and both hooks back to their start.
    // The GL view stays.
    void reset();

private:
    Director();
    void applySceneChange();
    void dropScene(Scene*& scene);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
