// The transition base and the fades: timing of the swap and the hand-over,
// input, the finish reset, lifecycle of both scenes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestFixture.h"
#include "plat/core/Recorder.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TransitionFade.h"

namespace plat::test {
namespace {

EventDispatcher* input() { return director()->getEventDispatcher(); }

class TransitionTest : public SceneTest {
protected:
    // Leaves `out` on stage after one tick, so a test begins with a scene already running.
    // DurationsTable calls this again for each row, so it has to build both scenes afresh.
    void SetUp() override {
        SceneTest::SetUp();
        out = keep(screen("Out"));
        in = keep(screen("In"));
        director()->runWithScene(out);
        TestClock::tick();
    }
    // Starts `t`; returns the number of the frame in which it entered.
    int64_t start(TransitionScene* t) {
        // replaceScene() only asks for the change; the tick below carries it out, which is why the
        // running scene is checked after that tick.
        director()->replaceScene(t);
        // Read before the tick, this is the number that callbacks see during that tick. Tests
        // subtract it from a number taken in a callback: a one-second timer gives 60.
        int64_t f = TestClock::frame();
        TestClock::tick();
        EXPECT_EQ(director()->getRunningScene(), t);
        return f;
    }
    Scene* out = nullptr;
    Scene* in = nullptr;
};

TEST_F(TransitionTest, SwapsAtHalfAndHandsOverOnTheFirstTickAfterTheDuration) {
    auto* t = TransitionScene::create(1.f, in);
    start(t);
    EXPECT_EQ(t->getOutScene(), out);
    EXPECT_TRUE(in->isRunning()) << "entered at the start";
    EXPECT_TRUE(out->isRunning()) << "the outgoing scene keeps running";

    TestClock::tick(29);
    EXPECT_FALSE(t->isSwapped());
    TestClock::tick();  // 30 frames: 0.5 s
    EXPECT_TRUE(t->isSwapped());
    EXPECT_FALSE(out->isVisible());
    EXPECT_TRUE(in->isVisible());

    // 30 + 29 = 59 frames, one short of the full second.
    TestClock::tick(29);
    EXPECT_FALSE(t->isFinished());
    TestClock::tick();  // 60 frames: 1.0 s
    EXPECT_TRUE(t->isFinished());
    EXPECT_EQ(director()->getRunningScene(), t) << "the hand-over waits for the next tick";
    // The finishing frame only marks the transition as done. The director changes scenes in frame
    // 61, and that is also when the outgoing scene stops running.
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_FALSE(out->isRunning());
    EXPECT_TRUE(in->isRunning());
}

TEST_F(TransitionTest, AskingForTheIncomingSceneMidwayDoesNotCutItShort) {
    auto* t = TransitionFade::create(1.f, in);
    start(t);
    TestClock::tick(10);
    // The requested scene is the one already on its way in, so the request must neither end the
    // fade early nor start the scene a second time.
    director()->replaceScene(in);
    TestClock::tick(49);
    EXPECT_EQ(director()->getRunningScene(), t);
    // 10 + 49 frames left the fade one short of its end; these two are the finishing frame and the
    // hand-over.
    TestClock::tick(2);
    EXPECT_EQ(director()->getRunningScene(), in);
    // Two more ticks would bring out a request that had been held back until after the hand-over.
    TestClock::tick(2);
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_EQ(Recorder::instance().eventsOf("scene").size(), 3u) << "Out, the transition, In: nothing more";
}

TEST_F(TransitionTest, DurationsTable) {
    struct Case {
        float duration;
        int swapFrame, finishFrame;
    };
    // At 60 frames a second, 0.5 s swaps in frame 15 and finishes in frame 30. Zero and negative
    // durations both swap and finish in the first frame after the one that entered.
    for (const Case& c : std::vector<Case>{{0.5f, 15, 30}, {1.f, 30, 60}, {0.f, 1, 1}, {-2.f, 1, 1}}) {
        // Each row gets its own director and scenes. The framework has already run SetUp once and
        // runs TearDown once more after the loop, so both must stand being repeated.
        SetUp();
        auto* t = TransitionFade::create(c.duration, in);
        start(t);
        int swap = 0, finish = 0;
        // The limit of 100 frames turns a transition that never finishes into a failed check
        // instead of an endless loop, since `finish` then stays 0.
        for (int f = 1; f <= 100 && !finish; ++f) {
            TestClock::tick();
            // Swap and finish are looked at separately after the same tick, so a zero duration can
            // record frame 1 for both.
            if (!swap && t->isSwapped()) swap = f;
            if (!finish && t->isFinished()) finish = f;
        }
        EXPECT_EQ(swap, c.swapFrame) << c.duration;
        EXPECT_EQ(finish, c.finishFrame) << c.duration;
        TestClock::tick();
        EXPECT_EQ(director()->getRunningScene(), in) << c.duration;
        TearDown();
    }
}

TEST_F(TransitionTest, InputIsOffForTheWholeTransitionAndOnAfter) {
    // Off, then on again, around the request: a transition that remembered the state at creation
    // or at replaceScene() and put it back would leave input off and fail the last check.
    input()->setEnabled(false);  // the caller had switched it off before starting
    auto* t = TransitionFade::create(1.f, in);
    director()->replaceScene(t);
    input()->setEnabled(true);  // and on again after asking for the transition
    TestClock::tick();
    EXPECT_FALSE(input()->isEnabled());

    // A timer of the incoming scene switches input on mid-transition: it does
    // not stay on past the frame.
    in->scheduleOnce([](float) { input()->setEnabled(true); }, 0.2f, "touch_enable");
    // The timer fires around frame 12 (0.2 s x 60), yet input must read as off after that tick
    // too. The loop includes frame 60, where the transition finishes; input returns only with the
    // hand-over in the tick after it.
    for (int f = 0; f < 60; ++f) {
        TestClock::tick();
        EXPECT_FALSE(input()->isEnabled()) << "frame " << f;
    }
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_TRUE(input()->isEnabled());
}

TEST_F(TransitionTest, FinishResetsTheIncomingSceneWhateverItsBuildSet) {
    // These values stand for whatever a scene's build or an effect may leave on the node. Each has
    // to be back at its default once the scene runs alone.
    in->setScale(0.5f);
    in->setPosition(30.f, -40.f);
    in->setRotation(15.f);
    in->setVisible(false);
    // The outgoing scene's scale is reset as well, although the scene stays hidden.
    out->setScaleY(0.91f);
    start(TransitionFade::create(0.5f, in));
    // 0.5 s is 30 frames, and one more tick hands over.
    TestClock::tick(31);
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_EQ(in->getScaleX(), 1.f);
    EXPECT_EQ(in->getScaleY(), 1.f);
    EXPECT_EQ(in->getPosition(), Vec2::ZERO);
    EXPECT_EQ(in->getRotation(), 0.f);
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    EXPECT_EQ(out->getScaleY(), 1.f);
}

TEST_F(TransitionTest, IncomingTimerCountsFromTheTransitionStart) {
    // Stays -1 if the timer never fires, which fails the check below.
    int64_t fired = -1;
    in->scheduleOnce([&](float) { fired = TestClock::frame(); }, 1.f, "built");  // scheduled by its build
    TestClock::tick(20);  // the build came early; nothing counts before the start
    int64_t s = start(TransitionFade::create(1.f, in));
    TestClock::tick(70);
    // Counting from the scheduling instead would put the timer about 20 frames earlier, at 40.
    EXPECT_EQ(fired - s, 60) << "in the frame the transition finishes";
}

// Actions started by the incoming scene's build, on the scene node itself or
// deeper, wait like its timers and end with the transition that brings it in.
TEST_F(TransitionTest, IncomingActionsCountFromTheTransitionStart) {
    // Three depths are tried because actions on the scene node, on its child and on a grandchild
    // must all be held back, not just those of the scene itself.
    Node* deep = Node::create();
    in->getChildren()[0]->addChild(deep);
    const std::vector<std::pair<const char*, Node*>> targets = {
        {"the scene node", in}, {"a child", in->getChildren()[0]}, {"a grandchild", deep}};
    // Shared so that a failing run, whose actions stop only in the tear-down,
    // still writes into live memory.
    auto ended = std::make_shared<std::vector<int64_t>>(targets.size(), -1);
    std::vector<ProbeLog*> logs;
    for (size_t i = 0; i < targets.size(); ++i) {
        logs.push_back(&newLog());
        auto* a = ProbeAction::create(1.f, logs.back());
        // Captures the shared vector by value, so the callback holds its own share of it, and the
        // index by value because the loop variable changes.
        a->onStop = [ended, i](ProbeAction*) { (*ended)[i] = TestClock::frame(); };
        targets[i].second->runAction(a);
    }
    TestClock::tick(20);  // the build came early; nothing counts before the start
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(logs[i]->updates, 0) << targets[i].first;
    int64_t s = start(TransitionFade::create(1.f, in));
    TestClock::tick(70);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ((*ended)[i] - s, 60) << targets[i].first << ": in the frame the transition finishes";
        // One update in each frame from s + 1 to s + 60. The entering frame s gives none, and
        // neither do the 20 frames before it.
        EXPECT_EQ(logs[i]->updates, 60) << targets[i].first;
        EXPECT_EQ(logs[i]->stops, 1) << targets[i].first;
    }
}

TEST_F(TransitionTest, OutgoingSceneKeepsAnimatingDuringTheTransition) {
    ProbeLog& log = newLog();
    Node* actor = Node::create();
    out->getChildren()[0]->addChild(actor);
    // Ten seconds outlasts the test, so the action cannot end by itself; its stop can only come
    // from the scene being cleaned up.
    actor->runAction(ProbeAction::create(10.f, &log));
    TestClock::tick();
    start(TransitionFade::create(1.f, in));
    // Taken after the entering tick, so the count covers just the 30 frames that follow.
    int before = log.updates;
    TestClock::tick(30);
    EXPECT_EQ(log.updates, before + 30);
    // Frame 61 in all: the hand-over, where the outgoing scene is cleaned up.
    TestClock::tick(31);
    EXPECT_EQ(log.stops, 1) << "cleaned up with the outgoing scene";
}

// Records the lifecycle calls of a scene.
class LifeScene : public Scene {
public:
    // The scene keeps a bare pointer to the caller's vector, so the vector must outlive the scene.
    // Name and pointer are set only after createWith(), so no lifecycle call may come before
    // create() returns.
    static LifeScene* create(const std::string& n, std::vector<std::string>* out) {
        auto* s = createWith<LifeScene>();
        s->name_ = n;
        s->out_ = out;
        return s;
    }
    void onEnter() override {
        // The overrides log before calling the base, so the list shows the order in which the
        // calls begin, even if the base calls lead to others.
        out_->push_back(name_ + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        out_->push_back(name_ + ".didFinish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        out_->push_back(name_ + ".didStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        out_->push_back(name_ + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        out_->push_back(name_ + ".cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
    std::vector<std::string>* out_ = nullptr;
};

TEST_F(TransitionTest, LifecycleOfBothScenes) {
    std::vector<std::string> calls;
    // Starts the clock over so that scene "a" is the first to run, without the fixture's `out`
    // before it.
    TestClock::setUp();
    auto* a = LifeScene::create("a", &calls);
    auto* b = keep(LifeScene::create("b", &calls));
    director()->runWithScene(a);
    TestClock::tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter", "a.didFinish"}));
    calls.clear();
    director()->replaceScene(TransitionFade::create(0.5f, b));
    TestClock::tick();
    // The outgoing scene is told that its exit has begun but does not exit yet, because both
    // scenes run during the fade.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.didStart", "b.enter"}));
    calls.clear();
    TestClock::tick(31);
    // "a" leaves before "b" hears that the transition is over. The cleanup of "a" runs twice, so
    // an override of cleanup() must bear a second call.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.exit", "a.cleanup", "b.didFinish", "a.cleanup"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    TestClock::tearDown();  // before `calls` goes
}

TEST_F(TransitionTest, FadeThroughAColour) {
    struct Case {
        int frame;
        uint8_t opacity;
        bool swapped;
    };
    auto* t = keep(TransitionFade::create(1.f, in));
    EXPECT_STREQ(t->typeName(), "TransitionFade");
    EXPECT_EQ(t->getFadeColor(), Color3B::BLACK);
    start(t);
    EXPECT_FALSE(in->isVisible()) << "hidden until the swap";
    EXPECT_EQ(t->getShownScene(), out);
    // The overlay rises from 0 to 255 over the first 30 frames and falls back over the next 30:
    // frame 15 gives 15 / 30 x 255 = 127.5, and frame 59 gives 1 / 30 x 255 = 8.5. The tolerance
    // of 1 below takes up the rounding.
    const std::vector<Case> cases = {{0, 0, false}, {15, 128, false}, {30, 255, true}, {45, 128, true}, {59, 9, true}};
    int at = 0;
    for (const Case& c : cases) {
        // Rows hold absolute frames, so only the difference is played. The first row plays none
        // and checks the state right after entering.
        TestClock::tick(c.frame - at);
        at = c.frame;
        EXPECT_NEAR(t->getOverlayOpacity(), c.opacity, 1) << "frame " << c.frame;
        EXPECT_EQ(t->isSwapped(), c.swapped) << "frame " << c.frame;
        EXPECT_EQ(t->getShownScene(), c.swapped ? in : out) << "frame " << c.frame;
    }
    TestClock::tick();
    EXPECT_EQ(t->getOverlayOpacity(), 0);

    auto* coloured = TransitionFadeColor::create(1.f, screen("X"), Color3B(255, 255, 255));
    EXPECT_STREQ(coloured->typeName(), "TransitionFadeColor");
    // The overlay has the chosen colour from creation but starts fully transparent.
    EXPECT_EQ(coloured->getOverlayColor(), Color4B(255, 255, 255, 0));
    EXPECT_EQ(TransitionFade::create(1.f, nullptr), nullptr);
}

// A derived transition that drives the two steps itself, as a mask sequence
// does from its CallFuncs.
class DrivenTransition : public TransitionScene {
public:
    // Until autorelease() nothing else owns the object, so a failed init has to delete it here.
    static DrivenTransition* create(float d, Scene* s) {
        auto* t = new DrivenTransition();
        if (!t->initWithDuration(d, s)) {
            delete t;
            return nullptr;
        }
        // Without this the base would also swap and finish by its own clock, alongside the calls
        // made from the actions below.
        t->setAutomaticTiming(false);
        t->autorelease();
        return t;
    }
    void onEnter() override {
        TransitionScene::onEnter();
        // The incoming scene has to stay hidden while the mask shrinks; hideOutShowIn() shows it.
        getInScene()->setVisible(false);
        Node* mask = Node::create();
        addChild(mask, 2, static_cast<int>(0xFADEFADEu));
        ProbeLog* none = &log;
        auto* shrink = ProbeAction::create(getDuration() / 2, none);
        // The end of the first action performs the swap and starts the second one on the same
        // mask, so the halves follow each other without a timer. The end of the second finishes
        // the transition.
        shrink->onStop = [this](ProbeAction*) {
            hideOutShowIn();
            auto* grow = ProbeAction::create(getDuration() / 2, &log);
            grow->onStop = [this](ProbeAction*) { finish(); };
            getChildByTag(static_cast<int>(0xFADEFADEu))->runAction(grow);
        };
        mask->runAction(shrink);
    }
    void onExit() override {
        TransitionScene::onExit();
        removeChildByTag(static_cast<int>(0xFADEFADEu), false);
    }
    // Both probes write here through a pointer, so it must live as long as they do.
    ProbeLog log;
};

TEST_F(TransitionTest, DerivedClassDrivesItsOwnSteps) {
    auto* t = DrivenTransition::create(1.f, in);
    start(t);
    // The first probe lasts 0.5 s, so it stops in frame 30, and the swap happens within that same
    // tick.
    TestClock::tick(30);
    EXPECT_TRUE(t->isSwapped());
    EXPECT_TRUE(in->isVisible());
    // The second probe starts inside frame 30 and needs 30 frames of its own, which ends it in
    // frame 60 as with the automatic timing.
    TestClock::tick(30);
    EXPECT_TRUE(t->isFinished());
    TestClock::tick();
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_TRUE(input()->isEnabled());
    auto ev = Recorder::instance().eventsOf("scene");
    ASSERT_EQ(ev.size(), 3u);
    // The class does not give a type name of its own, so the record carries that of its base.
    // Entry 0 is the fixture's first scene and entry 2 the incoming one.
    EXPECT_EQ(ev[1].get("transition").asString(), "TransitionScene");
}

TEST_F(TransitionTest, TransitionAsTheFirstSceneHasNoOutgoingScene) {
    // A fresh start, so that nothing is running when the transition is handed to runWithScene().
    TestClock::setUp();
    Scene* first = screen("Splash");
    auto* t = keep(TransitionFade::create(0.5f, first));
    director()->runWithScene(t);
    // One tick to enter, 30 for the half second and one to hand over.
    TestClock::tick(32);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(t->getOutScene(), nullptr);
}

}  // namespace
}  // namespace plat::test
