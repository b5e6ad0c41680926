// The director: scene changes at frame boundaries, the hook, the scene
// trace, the frame order, pause/resume, the view and the application base.

#include <string>
#include <vector>

#include "SceneTestFixture.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/core/Recorder.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Application.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TransitionFade.h"

namespace plat::test {
namespace {

using DirectorTest = SceneTest;


// Names in the order they were recorded. A transition adds two entries, one at its start and one
// at the hand-over, both with the name of the scene it leads to.
std::vector<std::string> sceneNames() {
    std::vector<std::string> out;
    for (const auto& e : Recorder::instance().eventsOf("scene")) out.push_back(e.get("name").asString());
    return out;
}

TEST_F(DirectorTest, ReplaceSceneTakesEffectAtTheFrameBoundary) {
    // Kept because the test still reads a after the director has moved on to another scene.
    Scene* a = keep(screen("A"));
    director()->runWithScene(a);
    // runWithScene only files a request; the scene enters at the boundary inside the next frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());

    // Asked for from a timer of the running scene: applied in the same frame,
    // after the scheduler.
    ProbeLog& log = newLog();
    // Ten seconds is far longer than this test runs, so a stop in the log can only come from the
    // cleanup of the scene, not from the action reaching its end.
    a->runAction(ProbeAction::create(10.f, &log));
    Scene* b = nullptr;
    // Delay 0 fires in the next frame. b is captured by reference because the scene is not made
    // until the timer runs.
    a->scheduleOnce([&b](float) {
        b = screen("B");
        director()->replaceScene(b);
    }, 0.f, "go");
    EXPECT_EQ(director()->getRunningScene(), a);
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(log.stops, 1) << "the outgoing scene is cleaned up";
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DirectorTest, LastRequestInAFrameWinsAndTheDroppedSceneIsCleanedUp) {
    director()->runWithScene(screen("A"));
    TestClock::tick();
    // Counted while A is running with its layer. The final count can match only if A, its layer,
    // the dropped scene and the dropped action are all freed by then.
    long before = Ref::liveCount();
    ProbeLog& log = newLog();
    {
        Scene* dropped = screen("Dropped");
        dropped->runAction(ProbeAction::create(1.f, &log));  // retained by the manager until cleanup
        director()->replaceScene(dropped);
    }
    director()->replaceScene(screen("C"));
    TestClock::tick();
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"A", "C"}));
    // The dropped scene never ran, so its action never stepped, yet it was stopped once. Cleanup
    // must reach a scene that was requested but never entered, or the manager would go on holding
    // it.
    EXPECT_EQ(log.updates, 0);
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(Ref::liveCount(), before) << "C and its layer replace A's two nodes; the dropped scene is gone";
}

TEST_F(DirectorTest, SceneEventNamesTheScreen) {
    struct Case {
        const char* what;
        std::function<Scene*()> make;
        std::string name;
    };
    // Each case makes its scene afresh inside the loop, since the clock is set up again between
    // cases. Together they fix the choice of name: a class name set on the scene, or else that of
    // its earliest named child, or else the platform type.
    const std::vector<Case> cases = {
        {"the screen layer's class", [] { return screen("MainScreen"); }, "MainScreen"},
        {"the scene's own class",
         [] {
             Scene* s = Scene::create();
             s->setClassName("SplashActivity");
             s->addChild(Node::create());
             return s;
         },
         "SplashActivity"},
        {"the platform type", [] { return Scene::create(); }, "Scene"},
        {"the earliest named child, not the lowest z",
         [] {
             // The background sorts below the screen's layer because of z -5, but it was added
             // later. Picking the name by drawing order would give "Background".
             Scene* s = screen("levle_complet_screen");
             Layer* back = Layer::create();
             back->setClassName("Background");
             s->addChild(back, -5);
             return s;
         },
         "levle_complet_screen"},
    };
    for (const Case& c : cases) {
        // Starts over for each case; otherwise the events of earlier cases would add up and the
        // size of 1 and frame 0 below would not hold.
        TestClock::setUp();
        director()->runWithScene(c.make());
        TestClock::tick();
        auto ev = Recorder::instance().eventsOf("scene");
        ASSERT_EQ(ev.size(), 1u) << c.what;
        EXPECT_EQ(ev[0].get("name").asString(), c.name) << c.what;
        EXPECT_FLOAT_EQ(ev[0].get("scaleY").asFloat(), 1.f);
        EXPECT_FALSE(ev[0].has("transition")) << "immediate changes have none";
        EXPECT_EQ(ev[0].frame, 0);
    }
}

TEST_F(DirectorTest, HookRunsOnEveryChangeAfterTheFirstScene) {
    std::vector<std::pair<Scene*, Scene*>> calls;
    director()->setSceneChangeHook([&](Scene* out, Scene* in) {
        calls.emplace_back(out, in);
        // The outgoing scene gets its scale back, so one that was squeezed while shown does not
        // keep 0.91.
        out->setScaleY(1.f);
        in->setScaleY(0.91f);  // the banner rule
    });
    Scene* a = keep(screen("A"));
    Scene* b = keep(screen("B"));
    director()->runWithScene(a);
    TestClock::tick();
    // The first scene has no outgoing partner, and the hook above reads through out without a null
    // check.
    EXPECT_TRUE(calls.empty()) << "not for the first scene";
    EXPECT_EQ(a->getScaleY(), 1.f);
    director()->replaceScene(b);
    TestClock::tick();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(a, b));
    auto ev = Recorder::instance().eventsOf("scene");
    // The event is written after the hook has run; recorded earlier, it would show the scale from
    // before the change.
    EXPECT_FLOAT_EQ(ev.back().get("scaleY").asFloat(), 0.91f) << "scaleY after the hook";
}

// One fade makes two scene changes: A to the transition, then the transition to B. The hook has to
// see both, because the transition is a scene of its own with its own scale.
TEST_F(DirectorTest, HookRunsAtTransitionStartAndAtHandOverAfterTheFinishReset) {
    std::vector<std::pair<Scene*, Scene*>> calls;
    director()->setSceneChangeHook([&](Scene* out, Scene* in) {
        calls.emplace_back(out, in);
        in->setScaleY(0.91f);
    });
    Scene* a = keep(screen("A"));
    Scene* b = keep(screen("B"));
    director()->runWithScene(a);
    TestClock::tick();
    auto* t = TransitionFade::create(1.f, b);
    director()->replaceScene(t);
    TestClock::tick();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(a, static_cast<Scene*>(t)));
    EXPECT_FLOAT_EQ(t->getScaleY(), 0.91f);

    // Runs until the hand-over instead of counting frames, so the test does not depend on the
    // exact frame in which the fade ends.
    TestClock::tickUntil([&] { return director()->getRunningScene() == b; });
    ASSERT_EQ(calls.size(), 2u);
    // Only the address of t is compared here. Unlike a and b it was not kept, so do not read
    // through it after the hand-over.
    EXPECT_EQ(calls[1], std::make_pair(static_cast<Scene*>(t), b));
    // The finish of the transition resets the incoming scene's scale. The hook must run after that
    // reset, or B would end up at 1 instead of 0.91.
    EXPECT_FLOAT_EQ(b->getScaleY(), 0.91f) << "the hook's scale survives the finish reset";

    auto ev = Recorder::instance().eventsOf("scene");
    // The three events are A, the start of the fade and the hand-over. The start already carries
    // the name of its target, B, along with the transition's class and duration; the hand-over is
    // recorded like an immediate change.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[1].get("transition").asString(), "TransitionFade");
    EXPECT_FLOAT_EQ(ev[1].get("duration").asFloat(), 1.f);
    EXPECT_EQ(ev[1].get("to").asString(), "B");
    EXPECT_EQ(ev[1].get("name").asString(), "B");
    EXPECT_FALSE(ev[2].has("transition"));
    EXPECT_EQ(ev[2].get("name").asString(), "B");
    EXPECT_FLOAT_EQ(ev[2].get("scaleY").asFloat(), 0.91f);
}

TEST_F(DirectorTest, ReplaceDuringATransitionWaitsForTheHandOver) {
    Scene* a = keep(screen("A"));
    Scene* b = keep(screen("B"));
    Scene* c = keep(screen("C"));
    Scene* d = keep(screen("D"));
    director()->runWithScene(a);
    TestClock::tick();
    auto* t = TransitionFade::create(1.f, b);
    director()->replaceScene(t);
    TestClock::tick();
    ASSERT_TRUE(director()->isInTransition());
    // Ten frames into a fade of one second, so both requests below arrive while it is still
    // running.
    TestClock::tick(10);
    director()->replaceScene(c);
    director()->replaceScene(d);  // the later request replaces the earlier
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), t) << "the transition keeps running";
    TestClock::tickUntil([&] { return director()->getRunningScene() != t; });
    EXPECT_EQ(director()->getRunningScene(), b) << "the transition hands over first";
    EXPECT_TRUE(b->isRunning());
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), d) << "then the waiting request, at the next boundary";
    EXPECT_FALSE(b->isRunning());
    // The first B is the start of the fade, the second its hand-over. C is absent because the
    // request for D replaced it before any boundary could apply it.
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"A", "B", "B", "D"}));
}

// Covers three requests that must change nothing: the running scene itself, null, and a transition
// that leads back to the running scene. The single event left is A's own entry.
TEST_F(DirectorTest, ReplacingWithTheRunningSceneIsIgnored) {
    Scene* a = screen("A");
    director()->runWithScene(a);
    TestClock::tick();
    director()->replaceScene(a);
    director()->replaceScene(nullptr);
    director()->replaceScene(TransitionFade::create(1.f, a));
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(Recorder::instance().eventsOf("scene").size(), 1u);
}

// Records the dt of every update.
class DtProbe : public Node {
public:
    static DtProbe* create() { return createWith<DtProbe>(); }
    void update(float dt) override { dts.push_back(dt); }
    std::vector<float> dts;
};

TEST_F(DirectorTest, PauseStopsTheSchedulerAndTheFirstDeltaAfterResumeIsZero) {
    Scene* a = screen("A");
    DtProbe* p = DtProbe::create();
    a->addChild(p);
    p->scheduleUpdate();
    director()->runWithScene(a);
    TestClock::tick(2);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    // The count is taken after pausing, so the difference of 5 comes from paused frames only.
    int64_t frameBefore = director()->getTotalFrames();
    TestClock::tick(5);
    EXPECT_EQ(director()->getTotalFrames(), frameBefore + 5) << "frames still count";
    director()->resume();
    TestClock::tick(2);
    // Nine frames give three updates. The scene enters at the end of the first frame, after the
    // scheduler has run, so the second frame brings the first update. The five paused frames bring
    // none, and the two after resume bring 0 and then a full step.
    ASSERT_EQ(p->dts.size(), 3u);
    EXPECT_FLOAT_EQ(p->dts[0], TestClock::kFrame);
    EXPECT_EQ(p->dts[1], 0.f);
    EXPECT_FLOAT_EQ(p->dts[2], TestClock::kFrame);
}

TEST_F(DirectorTest, OrderOfWorkInsideAFrame) {
    std::vector<std::string> order;
    Scene* a = screen("A");
    director()->runWithScene(a);
    TestClock::tick();
    Scene* b = screen("B");
    a->scheduleOnce([&](float) {
        order.push_back("timer");
        director()->replaceScene(b);
    }, 0.f, "t");
    // Queued after the timer was scheduled, yet expected to run before it: functions for the main
    // thread go first in a frame.
    director()->getScheduler()->performFunctionInMainThread([&] {
        order.push_back("queued@" + std::to_string(Recorder::instance().frame()));
    });
    // The RefPtr keeps the node alive past the drain, so raw stays valid while its place in the
    // pool shows whether the drain has happened.
    RefPtr<Node> probe(Node::create());  // one pool reference left
    Node* raw = probe.get();
    // Runs after the scene change, so B is already the running scene, but before the pool is
    // drained, so objects released during the frame can still be used here.
    director()->setPostFrameHook([&, raw] {
        order.push_back(std::string("draw:") + (director()->getRunningScene() == b ? "B" : "A"));
        order.push_back(AutoreleasePool::current().contains(raw) ? "pool full" : "pool drained");
    });
    // Read before the tick, so it is the number of the frame about to run; the queued function
    // must see that same number on the recorder's clock.
    int64_t f = director()->getTotalFrames();
    TestClock::tick();
    EXPECT_EQ(order, (std::vector<std::string>{"queued@" + std::to_string(f), "timer", "draw:B", "pool full"}));
    EXPECT_FALSE(AutoreleasePool::current().contains(raw));
    EXPECT_EQ(Recorder::instance().frame(), f + 1) << "between frames the clock names the next frame";
}

TEST_F(DirectorTest, RecorderClockIsFrameTimesInterval) {
    director()->runWithScene(screen("A"));
    TestClock::tick(60);
    director()->replaceScene(screen("B"));
    TestClock::tick();
    auto ev = Recorder::instance().eventsOf("scene");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].frame, 0);
    // The 60 ticks above are frames 0 to 59, so the replacement takes effect in frame 60, at 60 *
    // 1/60 = 1.0 s.
    EXPECT_EQ(ev[1].frame, 60);
    EXPECT_NEAR(ev[1].time, 1.0, 1e-9);
    // The written line carries the time in seconds with three decimals.
    EXPECT_NE(ev[1].toJsonLine().find("\"t\":1.000"), std::string::npos);
}

TEST_F(DirectorTest, ResetLeavesNothingBehind) {
    ProbeLog& log = newLog();
    Scene* a = screen("A");
    a->scheduleUpdate();
    a->runAction(ProbeAction::create(5.f, &log));
    director()->runWithScene(a);
    TestClock::tick(3);
    director()->replaceScene(TransitionFade::create(1.f, screen("B")));
    // Leaves the fade unfinished, so the reset has to deal with a transition and both of its
    // scenes at once, besides A's timer and action.
    TestClock::tick(10);
    director()->getScheduler()->performFunctionInMainThread([] { FAIL() << "dropped by reset"; });
    // The checks that follow expect a director that has already been reset, so this call has to
    // come before them.
    EXPECT_EQ(leakedSinceStart(), 0);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getTotalFrames(), 0);
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfTargets(), 0u);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    // Gives a surviving queued function its chance to run, which would trigger the FAIL above.
    TestClock::tick();
}

TEST_F(DirectorTest, RealTimeDriverRunsFramesOfTheInterval) {
    Scene* a = screen("A");
    DtProbe* p = DtProbe::create();
    a->addChild(p);
    p->scheduleUpdate();
    director()->runWithScene(a);
    int before = 0;
    // The first function decides whether another frame runs, the second is called once for each
    // frame. before goes from 0 to 4, so four frames run and the fifth check ends the loop.
    int64_t n = director()->runRealTime([&] { return before < 4; }, [&] { ++before; });
    EXPECT_EQ(n, 4);
    ASSERT_EQ(p->dts.size(), 3u) << "the scene enters in the first frame";
    // Each step is exactly the interval, not the time measured between frames, so real-time runs
    // give the scene the same deltas as the test clock.
    for (float dt : p->dts) EXPECT_FLOAT_EQ(dt, static_cast<float>(director()->getAnimationInterval()));
}

TEST_F(DirectorTest, AnimationIntervalAndStats) {
    director()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    // A negative interval is refused and the earlier 1/30 stays in force.
    director()->setAnimationInterval(-1.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    director()->setDisplayStats(true);
    EXPECT_TRUE(director()->isDisplayStats());
    director()->reset();
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director()->isDisplayStats());
}

// --- the view --------------------------------------------------------------------

struct ViewCase {
    const char* what;
    // frame is in pixels and winSize in design units. viewPoint is in frame pixels with y pointing
    // down; glPoint is the same spot in design units with y pointing up.
    Size frame;
    ResolutionPolicy policy;
    Size winSize;
    Vec2 viewPoint, glPoint;
};

// For the phone frame, x is 600 * 1024 / 2400 = 256, and y is 768 - 270 * 768 / 1080 = 576. With
// SHOW_ALL the scale is 1 and the picture is centred, leaving bars of (2048 - 1024) / 2 = 512
// pixels, so x = 512 in the frame is design x = 0. FIXED_HEIGHT has no bars: the design width
// grows to 2048 instead.
TEST_F(DirectorTest, ViewMapsFramePixelsToDesignUnits) {
    const std::vector<ViewCase> cases = {
        {"exact fit, same size", {1024, 768}, ResolutionPolicy::EXACT_FIT, {1024, 768}, {0, 0}, {0, 768}},
        {"exact fit stretches each axis", {1920, 1080}, ResolutionPolicy::EXACT_FIT, {1024, 768}, {960, 1080}, {512, 0}},
        {"exact fit, a phone frame", {2400, 1080}, ResolutionPolicy::EXACT_FIT, {1024, 768}, {600, 270}, {256, 576}},
        {"show all letterboxes", {2048, 768}, ResolutionPolicy::SHOW_ALL, {1024, 768}, {512, 0}, {0, 768}},
        {"fixed height widens", {2048, 768}, ResolutionPolicy::FIXED_HEIGHT, {2048, 768}, {0, 768}, {0, 0}},
    };
    for (const ViewCase& c : cases) {
        GLView* v = GLView::createWithFrameSize("v", c.frame);
        v->setDesignResolutionSize(1024, 768, c.policy);
        director()->setOpenGLView(v);
        EXPECT_EQ(director()->getWinSize(), c.winSize) << c.what;
        EXPECT_EQ(director()->getWinSizeInPixels(), c.frame) << c.what;
        Vec2 gl = director()->convertToGL(c.viewPoint);
        EXPECT_NEAR(gl.x, c.glPoint.x, 1e-3) << c.what;
        EXPECT_NEAR(gl.y, c.glPoint.y, 1e-3) << c.what;
        // Converting back must return the starting point, so both directions have to use the same
        // scale and the same offset for the bars.
        Vec2 back = director()->convertToUI(gl);
        EXPECT_NEAR(back.x, c.viewPoint.x, 1e-3) << c.what;
        EXPECT_NEAR(back.y, c.viewPoint.y, 1e-3) << c.what;
    }
}

TEST_F(DirectorTest, ViewRefusesUnusableSizes) {
    // Neither side is usable, and the view falls back to 1024 x 768 as a whole.
    GLView* v = GLView::createWithFrameSize("AndroidSampleProject", Size(0, -5));
    EXPECT_EQ(v->getFrameSize(), Size(1024, 768));
    // One zero side is enough to refuse the request; the valid height is not taken on its own.
    v->setDesignResolutionSize(0, 768, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(v->getDesignResolutionSize(), Size(1024, 768));
    EXPECT_EQ(v->getViewName(), "AndroidSampleProject");
}

TEST_F(DirectorTest, ContextAttributesAreProcessWide) {
    GLContextAttrs attrs;
    attrs.depthBits = 16;
    attrs.multisamplingCount = 4;
    GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(GLView::getGLContextAttrs(), attrs);
    // The attributes belong to the class and not to a view, so values left here would carry over
    // into later tests.
    GLView::setGLContextAttrs(GLContextAttrs{});
    GLContextAttrs def = GLView::getGLContextAttrs();
    EXPECT_EQ(def.redBits + def.greenBits + def.blueBits + def.alphaBits, 32);
    EXPECT_EQ(def.depthBits, 24);
    EXPECT_EQ(def.stencilBits, 8);
}

// --- the application -------------------------------------------------------------

class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    // One log for the three callbacks, so a test can check their order as well as that they ran.
    std::vector<std::string> calls;
};

TEST_F(DirectorTest, ApplicationIsASingleton) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        // Constructed while app is registered, so it must not take over the instance. Both objects
        // die at the end of the block, after which getInstance() returns null again.
        TestApp second;  // refused: the first stays
        EXPECT_EQ(Application::getInstance(), &app);
        // Called through the base class pointer, so the overrides are reached the way a platform
        // layer would reach them, and the entries must land in app's log.
        Application::getInstance()->applicationDidFinishLaunching();
        Application::getInstance()->applicationDidEnterBackground();
        Application::getInstance()->applicationWillEnterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
        // Set on the class and read through the object: the language code is shared and not held
        // by one instance.
        Application::setCurrentLanguageCode("fr");
        EXPECT_EQ(app.getCurrentLanguageCode(), "fr");
        Application::setCurrentLanguageCode("");
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
}  // namespace plat::test
