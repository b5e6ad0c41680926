#pragma once
// TransitionScene: the base of every scene transition. It holds the incoming
// scene (given at creation) and the outgoing one (the scene it replaces,
// given by the director when the change is applied) and runs in between as
// the director's running scene.
//
// Life of a transition:
//  - onEnter (the director applies the change): input is switched off (the
//    dispatcher's global switch), the outgoing scene is told that its exit
//    transition starts (it keeps running: its timers and actions go on), and
//    the incoming scene is entered, so its timers and actions count from now
//    although it may not be visible yet. Input is switched off again after
//    that, in case the incoming scene's entry switched it on; the director
//    also keeps it off at the end of every frame until the hand-over.
//  - hideOutShowIn(): hides the outgoing scene and shows the incoming one.
//  - finish(): resets the incoming scene to visible, position (0, 0), scale
//    1, rotation 0, and the outgoing scene the same way but hidden; on the
//    next scheduler tick the transition asks the director to replace it by
//    the incoming scene, which is then not entered again.
//  - onExit (the hand-over): input is switched on (whatever the game did
//    meanwhile), the outgoing scene exits and is cleaned up, and the incoming
//    scene is told that its entry transition finished. A transition that is
//    torn down before it hands over (Director::reset) exits both scenes.
// hideOutShowIn() and finish() may be called more than once; only the first
// finish() counts.
//
// Timing: by default the base itself calls hideOutShowIn() at duration / 2
// and finish() at duration (scheduler one-shots on the transition, counted
// from its entry: for 1 s at 1/60 s per frame, the swap is in the 30th frame
// after the start, the finish in the 60th and the hand-over in the 61st). A
// derived class that drives the two steps itself (from a CallFunc of its own
// action sequence) calls setAutomaticTiming(false) in its initialiser.
// getElapsed() is the time since entry, counted before the steps of the same
// frame.
//
// Drawing (the renderer's part): under the transition's own transform (the
// director's scene-change hook may scale it), first the transition's children
// with z < 0, then the two scenes, each only while visible, the incoming one
// on top when isInSceneOnTop() (the default), else below, then the
// transition's other children (a mask at z 2 is above both scenes). The
// scenes are not children of the transition: their parent stays null.

#include "plat/scene/Scene.h"

namespace plat {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    // A null scene fails (assertion report); a negative or NaN duration is
    // logged and taken as 0.
    virtual bool initWithDuration(float duration, Scene* scene);
    ~TransitionScene() override;

    const char* typeName() const override { return "TransitionScene"; }

    Scene* getInScene() const { return inScene_; }
    // Null until the director applies the change (and when the transition is
    // the first scene).
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    bool isInSceneOnTop() const { return inSceneOnTop_; }
    // Seconds since the transition was entered.
    float getElapsed() const { return static_cast<float>(elapsed_); }
    bool isSwapped() const { return swapped_; }
    bool isFinished() const { return finished_; }
    bool isHandedOver() const { return handedOver_; }

    void hideOutShowIn();
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void setAutomaticTiming(bool on) { automaticTiming_ = on; }
    bool isAutomaticTiming() const { return automaticTiming_; }
    void setInSceneOnTop(bool onTop) { inSceneOnTop_ = onTop; }

private:
    friend class Director;
    void setOutScene(Scene* scene);
    void markHandedOver() { handedOver_ = true; }
    void handOver();

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.f;
    double elapsed_ = 0.0;
    bool inSceneOnTop_ = true;
    bool automaticTiming_ = true;
    bool swapped_ = false;
    bool finished_ = false;
    bool handedOver_ = false;
};

}  // namespace plat
