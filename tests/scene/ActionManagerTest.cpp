// The action base and the manager: timing, stop exactly once, order, and
// safety when actions change the tree under the manager.

#include <string>
#include <vector>

#include "SceneTestFixture.h"
#include "StartInFrame.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Scene.h"

namespace plat::test {
namespace {

class ActionTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestClock::tick();
        node = Node::create();
        scene->addChild(node);
    }
    ActionManager* manager() { return Director::getInstance()->getActionManager(); }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, IntervalTimingCountsEveryStep) {
    ProbeLog& log = newLog();
    startInFrame(node, ProbeAction::create(1.f, &log));
    EXPECT_EQ(log.starts, 1) << "started when added";
    EXPECT_EQ(log.updates, 0) << "first step next frame";
    TestClock::tick(59);
    EXPECT_EQ(log.stops, 0);
    EXPECT_NEAR(log.ts.back(), 59.f / 60.f, 1e-5);
    TestClock::tick();
    EXPECT_EQ(log.stops, 1) << "60 steps of 1/60 s end a 1 s action";
    EXPECT_EQ(log.ts.back(), 1.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "removed in the step it ended";
    TestClock::tick(5);
    EXPECT_EQ(log.updates, 60);
}

// Run between frames (the test body is where input comes from), an action
// starts at the next frame's time: it steps there with dt 0 and ends a whole
// duration after that frame, like a timer scheduled then.
TEST_F(ActionTest, StartedBetweenFramesItCountsFromTheNextFramesTime) {
    ProbeLog& log = newLog();
    const int64_t startedAt = TestClock::frame();
    node->runAction(ProbeAction::create(1.f, &log));
    TestClock::tick();
    EXPECT_EQ(log.ts, (std::vector<float>{0.f})) << "the dt before the start is not its own";
    TestClock::tick(59);
    EXPECT_EQ(log.stops, 0);
    TestClock::tick();
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(log.ts.back(), 1.f);
    EXPECT_EQ(TestClock::frame() - 1 - startedAt, 60) << "1 s after the frame it is stamped with";
}

// Whatever starts an action, it ends a whole duration after the moment it
// was started: the frame whose time the start has (between frames: the next
// frame's). Durations of 0 are done in the first step the action gets.
TEST_F(ActionTest, AnActionEndsItsDurationAfterItsStartWhateverTheOrigin) {
    ProbeLog& carrier = newLog();
    for (const StartOrigin& o : startOrigins(carrier)) {
        for (float duration : {0.f, 0.5f, 1.f}) {
            SetUp();
            int64_t startedAt = -1;
            std::vector<int64_t> ended;
            ProbeLog& log = newLog();
            o.from(node, [&](Node* owner) {
                startedAt = TestClock::frame();
                ProbeAction* a = ProbeAction::create(duration, &log);
                a->onStop = [&](ProbeAction*) { ended.push_back(TestClock::frame()); };
                owner->runAction(a);
            });
            TestClock::tick(150);
            ASSERT_GE(startedAt, 0) << o.what;
            int64_t frames = std::lround(duration / TestClock::kFrame);
            if (frames == 0 && o.insideAFrame) frames = 1;
            EXPECT_EQ(ended, (std::vector<int64_t>{startedAt + frames})) << o.what << ", duration " << duration;
            TearDown();
        }
    }
}

TEST_F(ActionTest, ZeroDurationStartsUpdatesOnceAndStopsInOneStep) {
    ProbeLog& log = newLog();
    node->runAction(ProbeAction::create(0.f, &log));
    TestClock::tick();
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(log.ts, (std::vector<float>{1.f}));
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FirstUpdateAfterResumeGetsZero) {
    ProbeLog& log = newLog();
    Director::getInstance()->pause();
    node->runAction(ProbeAction::create(1.f, &log));
    TestClock::tick(10);
    EXPECT_EQ(log.updates, 0) << "paused director: nothing steps";
    Director::getInstance()->resume();
    TestClock::tick();
    ASSERT_EQ(log.ts.size(), 1u);
    EXPECT_EQ(log.ts[0], 0.f);
}

// Every way an action can end runs its stop() exactly once.
struct StopPath {
    const char* what;
    std::function<void(Node*, Action*)> end;
};

TEST_F(ActionTest, StopRunsExactlyOnceOnEveryPath) {
    const std::vector<StopPath> paths = {
        {"its end", [](Node*, Action*) { TestClock::tick(200); }},
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(5); }},
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
        {"cleanup by removal", [](Node* n, Action*) { n->removeFromParent(); }},
        {"cleanup inside its own step",
         [](Node* n, Action* a) {
             static_cast<ProbeAction*>(a)->onUpdate = [n](ProbeAction*, float) { n->removeFromParent(); };
             TestClock::tick();
         }},
        {"stopAction inside its own step",
         [](Node* n, Action* a) {
             static_cast<ProbeAction*>(a)->onUpdate = [n](ProbeAction* self, float) { n->stopAction(self); };
             TestClock::tick();
         }},
        {"the whole manager cleared", [](Node*, Action*) { Director::getInstance()->getActionManager()->removeAllActions(); }},
    };
    for (const StopPath& p : paths) {
        SetUp();
        RefPtr<Node> keep(node);  // some paths remove it
        ProbeLog& log = newLog();
        Action* a = node->runAction(ProbeAction::create(1.f, &log));
        a->setTag(5);
        TestClock::tick(3);
        p.end(node, a);
        TestClock::tick(3);
        // And nothing afterwards adds another.
        node->stopAllActions();
        EXPECT_EQ(log.stops, 1) << p.what;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << p.what;
        TearDown();
    }
}

// A two-member sequence built only on the base, as the actions module does:
// stopping it stops the running member once.
class MiniSequence : public ActionInterval {
public:
    static MiniSequence* create(FiniteTimeAction* a, FiniteTimeAction* b) {
        auto* s = new MiniSequence();
        s->initWithDuration(a->getDuration() + b->getDuration());
        s->a_ = RefPtr<FiniteTimeAction>(a);
        s->b_ = RefPtr<FiniteTimeAction>(b);
        s->autorelease();
        return s;
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        index_ = -1;
    }
    void update(float t) override {
        float split = getDuration() > 0.f ? a_->getDuration() / getDuration() : 1.f;
        enter(t < split ? 0 : 1);
        FiniteTimeAction* cur = current();
        float local = index_ == 0 ? (split > 0.f ? t / split : 1.f) : (split < 1.f ? (t - split) / (1.f - split) : 1.f);
        cur->update(local);
        if (t >= 1.f) cur->stopOnce();
    }
    void stop() override {
        if (index_ >= 0) current()->stopOnce();
        ActionInterval::stop();
    }

private:
    FiniteTimeAction* current() const { return index_ == 0 ? a_.get() : b_.get(); }
    // Moves to member i, finishing the first member (even a zero-length
    // one never started) on the way.
    void enter(int i) {
        if (index_ == i) return;
        if (i == 1) {
            if (index_ == -1) a_->startWithTarget(getTarget());
            a_->update(1.f);
            a_->stopOnce();
            b_->startWithTarget(getTarget());
        } else {
            a_->startWithTarget(getTarget());
        }
        index_ = i;
    }
    RefPtr<FiniteTimeAction> a_, b_;
    int index_ = -1;
};

TEST_F(ActionTest, ASequenceStoppingItsRunningMemberStopsItOnce) {
    ProbeLog& first = newLog();
    ProbeLog& second = newLog();
    auto* seq = MiniSequence::create(ProbeAction::create(0.5f, &first), ProbeAction::create(0.5f, &second));
    node->runAction(seq);
    TestClock::tick(40);  // inside the second member
    EXPECT_EQ(first.stops, 1);
    EXPECT_EQ(second.starts, 1);
    node->stopAllActions();
    node->stopAllActions();
    EXPECT_EQ(second.stops, 1);

    // Run to its end: each member stops once, and only once.
    ProbeLog& c = newLog();
    ProbeLog& d = newLog();
    node->runAction(MiniSequence::create(ProbeAction::create(0.f, &c), ProbeAction::create(0.2f, &d)));
    TestClock::tick(30);
    EXPECT_EQ(c.stops, 1);
    EXPECT_EQ(d.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsStepInStartOrderSoTheLaterWins) {
    node->runAction(SetXAction::create(1.f, 10.f));
    node->runAction(SetXAction::create(1.f, 20.f));
    TestClock::tick();
    EXPECT_EQ(node->getPositionX(), 20.f);
    auto actions = manager()->getActionsOfTarget(node);
    ASSERT_EQ(actions.size(), 2u);
}

TEST_F(ActionTest, ActionAddedDuringAStepFirstStepsNextFrame) {
    ProbeLog& outer = newLog();
    ProbeLog& inner = newLog();
    auto* a = ProbeAction::create(1.f, &outer);
    Node* other = Node::create();
    scene->addChild(other);
    a->onUpdate = [&](ProbeAction*, float) {
        if (outer.updates == 1) {
            node->runAction(ProbeAction::create(1.f, &inner));   // same target
            other->runAction(ProbeAction::create(1.f, &inner));  // a target stepped later
        }
    };
    node->runAction(a);
    TestClock::tick();
    EXPECT_EQ(inner.starts, 2);
    EXPECT_EQ(inner.updates, 0);
    TestClock::tick();
    EXPECT_EQ(inner.updates, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionTest, TargetCleanedUpMidStepIsNotTouchedAgain) {
    long before = Ref::liveCount();
    ProbeLog& killer = newLog();
    ProbeLog& later = newLog();
    Node* doomed = Node::create();
    scene->addChild(doomed);
    auto* k = ProbeAction::create(1.f, &killer);
    k->onUpdate = [doomed](ProbeAction*, float) { doomed->removeFromParent(); };
    doomed->runAction(k);
    doomed->runAction(ProbeAction::create(1.f, &later));
    TestClock::tick(2);  // frame 1: the node goes; its second action is stopped, not stepped
    EXPECT_EQ(killer.updates, 1);
    EXPECT_EQ(later.updates, 0);
    EXPECT_EQ(later.stops, 1);
    EXPECT_EQ(Ref::liveCount(), before) << "node and actions freed";
}

TEST_F(ActionTest, ActionsOfANodeNotRunningWaitForItsEntry) {
    ProbeLog& log = newLog();
    RefPtr<Node> loose(Node::create());
    loose->runAction(ProbeAction::create(1.f, &log));
    EXPECT_EQ(log.starts, 1);
    TestClock::tick(10);
    EXPECT_EQ(log.updates, 0);
    // Entered between frames: it counts from the next frame's time.
    scene->addChild(loose.get());
    TestClock::tick(2);
    EXPECT_EQ(log.ts, (std::vector<float>{0.f, 1.f / 60.f}));
    loose->pause();
    TestClock::tick(10);
    EXPECT_EQ(log.updates, 2);
    // Resumed between frames it counts from the next frame's time again;
    // paused and resumed in the same gap, no time passed: the dt is its own.
    loose->resume();
    TestClock::tick();
    EXPECT_NEAR(log.last(), 1.f / 60.f, 1e-6);
    loose->pause();
    loose->resume();
    TestClock::tick();
    EXPECT_NEAR(log.last(), 2.f / 60.f, 1e-6);
    loose->removeFromParent();
}

// Entered during a frame (a scene change, a timer), the node's actions take
// the next frame's dt whole.
TEST_F(ActionTest, ActionsOfANodeEnteredInsideAFrameTakeTheNextDtWhole) {
    ProbeLog& log = newLog();
    RefPtr<Node> loose(Node::create());
    loose->runAction(ProbeAction::create(1.f, &log));
    TestClock::tick(10);
    inNextFrame([&] { scene->addChild(loose.get()); });
    TestClock::tick();
    EXPECT_EQ(log.ts.size(), 1u);
    EXPECT_NEAR(log.last(), 1.f / 60.f, 1e-6);
    loose->removeFromParent();
}

TEST_F(ActionTest, TagsAndCounts) {
    ProbeLog& log = newLog();
    Action* a = ProbeAction::create(1.f, &log);
    RefPtr<Action> keep(a);  // to run it again after it ended
    a->setTag(3);
    node->runAction(a);
    node->runAction(ProbeAction::create(2.f, &log));
    EXPECT_EQ(node->getActionByTag(3), a);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->runAction(a);  // already running: refused
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    TestClock::tick(61);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // An ended action can run again.
    node->runAction(a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

// A derived class that moves elapsed_ itself (carrying leftover time).
class Rewinder : public ActionInterval {
public:
    static Rewinder* create(float d) {
        auto* r = new Rewinder();
        r->initWithDuration(d);
        r->autorelease();
        return r;
    }
    void update(float t) override {
        last = t;
        if (t >= 0.5f && !rewound) {
            rewound = true;
            elapsed_ = 0.f;
        }
    }
    float last = 0.f;
    bool rewound = false;
};

TEST_F(ActionTest, ElapsedMovedByADerivedClassIsHonoured) {
    RefPtr<Rewinder> r(Rewinder::create(1.f));
    startInFrame(node, r.get());
    TestClock::tick(30);  // reaches 0.5, rewinds
    TestClock::tick(30);
    EXPECT_FALSE(r->isDone());
    EXPECT_NEAR(r->last, 0.5f, 1e-4);
    TestClock::tick(30);
    EXPECT_TRUE(r->isDone());
}

}  // namespace
}  // namespace plat::test
