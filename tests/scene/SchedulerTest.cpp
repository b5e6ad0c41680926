// The scheduler: updates, timers, one-shots, pausing, safety inside
// callbacks, and the main-thread queue.

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ProbeAction.h"
#include "SceneTestFixture.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"

namespace plat::test {
namespace {

// A running scene with one child whose member timers record the frames they
// fire in.
class Ticker : public Node {
public:
    static Ticker* create() { return createWith<Ticker>(); }
    void onTick(float dt) {
        frames.push_back(TestClock::frame());
        dts.push_back(dt);
        if (onFire) onFire(this);
    }
    void update(float dt) override { updates.push_back(dt); }
    std::vector<int64_t> frames;
    std::vector<float> dts;
    std::vector<float> updates;
    std::function<void(Ticker*)> onFire;
};

class SchedulerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestClock::tick();  // frame 0: the scene enters
        node = Ticker::create();
        scene->addChild(node);
        start = TestClock::frame();
    }
    // Frames, relative to the first frame after the set-up, in which it fired.
    std::vector<int64_t> relative() const {
        std::vector<int64_t> out;
        for (int64_t f : node->frames) out.push_back(f - start + 1);
        return out;
    }
    Scene* scene = nullptr;
    Ticker* node = nullptr;
    int64_t start = 0;
};

struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int64_t> expected;  // 1 = the frame whose time the scheduling call has
};

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    const float f = TestClock::kFrame;
    const std::vector<TimerCase> cases = {
        // Scheduled between frames: at the time of the next frame (1), so
        // 0.5 s later is 30 frames after it.
        {"one-shot after 0.5 s fires 0.5 s later, in frame 31", 0.f, 0, 0.5f, 40, {31}},
        {"delay 0 one-shot fires on the next tick", 0.f, 0, 0.f, 5, {1}},
        {"interval 0 repeats every frame", 0.f, 3, 0.f, 10, {1, 2, 3, 4}},
        {"interval without delay: first call after one interval", 10 * f, 2, 0.f, 60, {11, 21, 31}},
        {"delay then interval", 10 * f, 1, 0.5f, 60, {31, 41}},
        {"forever keeps going", 20 * f, Node::REPEAT_FOREVER, 0.f, 62, {21, 41, 61}},
    };
    for (const TimerCase& c : cases) {
        SetUp();
        node->schedule(schedule_selector(Ticker::onTick), c.interval, c.repeat, c.delay);
        EXPECT_TRUE(node->frames.empty()) << c.what << ": never inside the scheduling call";
        TestClock::tick(c.frames);
        EXPECT_EQ(relative(), c.expected) << c.what;
        TearDown();
    }
}

TEST_F(SchedulerTest, LongFrameCatchesUp) {
    node->schedule(schedule_selector(Ticker::onTick), 0.1f, 5, 0.f);
    TestClock::tick();  // the frame of the scheduling moment
    Director::getInstance()->mainLoop(0.35f);
    EXPECT_EQ(node->frames.size(), 3u);
    for (float dt : node->dts) EXPECT_FLOAT_EQ(dt, 0.1f);
}

TEST_F(SchedulerTest, PendingOneShotIsNotRetimed) {
    // Two requests 0.1 s apart, each 0.5 s: one call, 0.5 s after the first.
    node->scheduleOnce(schedule_selector(Ticker::onTick), 0.5f);
    TestClock::tick(6);
    node->scheduleOnce(schedule_selector(Ticker::onTick), 0.5f);
    TestClock::tick(60);
    EXPECT_EQ(relative(), (std::vector<int64_t>{31}));

    // Idle again afterwards: a new request times a new call.
    node->scheduleOnce(schedule_selector(Ticker::onTick), 0.f);
    TestClock::tick(2);
    EXPECT_EQ(node->frames.size(), 2u);
    // Unscheduling what is not pending does nothing.
    node->unschedule(schedule_selector(Ticker::onTick));
    node->unschedule("nothing");
}

TEST_F(SchedulerTest, OneShotMayRescheduleItselfFromItsOwnCall) {
    int again = 0;
    node->onFire = [&](Ticker* t) {
        if (again++ < 2) t->scheduleOnce(schedule_selector(Ticker::onTick), 0.f);
    };
    node->scheduleOnce(schedule_selector(Ticker::onTick), 0.f);
    TestClock::tick(6);
    // Each call re-requests with delay 0: the next tick, never in the same one.
    EXPECT_EQ(relative(), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(SchedulerTest, ZeroDelayFromInsideAnUpdateWaitsForTheNextTick) {
    int inner = 0;
    int64_t innerFrame = -1;
    node->scheduleOnce([&](float) {
        node->scheduleOnce([&](float) {
            ++inner;
            innerFrame = TestClock::frame();
        }, 0.f, "inner");
    }, 0.f, "outer");
    TestClock::tick();
    EXPECT_EQ(inner, 0);
    TestClock::tick();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(innerFrame, start + 1);
}

TEST_F(SchedulerTest, ScheduleUpdateTwiceKeepsOne) {
    node->scheduleUpdate();
    node->scheduleUpdate();
    TestClock::tick(3);
    EXPECT_EQ(node->updates.size(), 3u);
    node->unscheduleUpdate();
    TestClock::tick();
    EXPECT_EQ(node->updates.size(), 3u);
}

// Wherever a one-shot is scheduled from, it fires once the clock has moved
// its delay past the scheduling moment: input between frames (stamped with
// the next frame), queued host work, a timer, an action, a scene's entry.
// Delay 0 fires in the next update, which for work done inside a frame is
// the next frame.
TEST_F(SchedulerTest, DelayCountsFromTheSchedulingMomentWhateverTheOrigin) {
    ProbeLog carrier;
    for (const StartOrigin& o : startOrigins(carrier)) {
        for (float delay : {0.f, 0.5f, 1.f}) {
            SetUp();
            int64_t scheduledAt = -1;
            std::vector<int64_t> fired;
            o.from(node, [&](Node* owner) {
                scheduledAt = TestClock::frame();
                owner->scheduleOnce([&](float) { fired.push_back(TestClock::frame()); }, delay, "probe");
            });
            TestClock::tick(150);
            ASSERT_GE(scheduledAt, 0) << o.what;
            int64_t frames = std::lround(delay / TestClock::kFrame);
            if (frames == 0 && o.insideAFrame) frames = 1;
            EXPECT_EQ(fired, (std::vector<int64_t>{scheduledAt + frames})) << o.what << ", delay " << delay;
            TearDown();
        }
    }
}

TEST_F(SchedulerTest, TimersOfANodeThatIsNotRunningWaitForItsEntry) {
    RefPtr<Ticker> loose(Ticker::create());
    loose->scheduleOnce(schedule_selector(Ticker::onTick), 0.5f);
    TestClock::tick(40);
    EXPECT_TRUE(loose->frames.empty());
    scene->addChild(loose.get());
    int64_t entered = TestClock::frame();
    TestClock::tick(40);
    ASSERT_EQ(loose->frames.size(), 1u);
    // Entered between frames, at the time of frame `entered`: 0.5 s later.
    EXPECT_EQ(loose->frames[0] - entered, 30) << "counted from the entry";
    loose->removeFromParent();
}

TEST_F(SchedulerTest, PausedTargetDoesNotAdvance) {
    node->schedule(schedule_selector(Ticker::onTick), 10 * TestClock::kFrame, Node::REPEAT_FOREVER, 0.f);
    TestClock::tick(5);
    node->pause();
    TestClock::tick(100);
    EXPECT_TRUE(node->frames.empty());
    node->resume();
    TestClock::tick(7);
    // Counted: frames 2-5 before the pause, and from the frame of the resume
    // on, 107-112 (the resume comes at frame 106's time).
    EXPECT_EQ(relative(), (std::vector<int64_t>{112}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    Ticker* other = Ticker::create();
    scene->addChild(other);
    int selfCalls = 0;
    node->schedule([&](float) {
        ++selfCalls;
        node->unschedule("self");
        other->unschedule(schedule_selector(Ticker::onTick));  // later in this same update
    }, 0.f, Node::REPEAT_FOREVER, 0.f, "self");
    other->schedule(schedule_selector(Ticker::onTick), 0.f);
    TestClock::tick(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_TRUE(other->frames.empty());
    EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, CallbackDestroysItsOwnNodeAndAnotherNodesTimerIsSkipped) {
    long before = Ref::liveCount();
    Ticker* victim = Ticker::create();
    Ticker* killer = Ticker::create();
    scene->addChild(killer);
    scene->addChild(victim);
    killer->schedule([&](float) {
        victim->removeFromParentAndCleanup(false);  // no cleanup: dies with its timer still set
        killer->removeFromParent();
    }, 0.f, Node::REPEAT_FOREVER, 0.f, "k");
    victim->schedule(schedule_selector(Ticker::onTick), 0.f);
    TestClock::tick(3);
    EXPECT_EQ(Ref::liveCount(), before);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(SchedulerTest, UnscheduleAllCallbacksIsPerNode) {
    Ticker* child = Ticker::create();
    node->addChild(child);
    node->schedule(schedule_selector(Ticker::onTick), 0.f);
    node->scheduleUpdate();
    child->schedule(schedule_selector(Ticker::onTick), 0.f);
    node->unscheduleAllCallbacks();
    TestClock::tick(2);
    EXPECT_TRUE(node->frames.empty());
    EXPECT_TRUE(node->updates.empty());
    EXPECT_EQ(child->frames.size(), 2u);
}

TEST_F(SchedulerTest, PendingTimersNameTheCallbackAndTheTimeLeft) {
    node->scheduleOnce(schedule_selector(Ticker::onTick), 1.f);
    node->scheduleOnce([](float) {}, 0.5f, "burst");
    TestClock::tick(31);
    auto timers = Director::getInstance()->getScheduler()->pendingTimers();
    ASSERT_EQ(timers.size(), 1u) << "the 0.5 s one has fired";
    EXPECT_EQ(timers[0].target, static_cast<void*>(node));
    EXPECT_EQ(timers[0].name, "Ticker::onTick");
    EXPECT_NEAR(timers[0].secondsLeft, 0.5f, 1e-4);
}

TEST_F(SchedulerTest, QueueFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    Scheduler* s = Director::getInstance()->getScheduler();
    std::vector<int> order;
    std::atomic<int> queued{0};
    std::thread host([&] {
        for (int i = 0; i < 100; ++i) {
            s->performFunctionInMainThread([&order, i] { order.push_back(i); });
            ++queued;
        }
    });
    host.join();
    EXPECT_TRUE(order.empty()) << "nothing runs on the host thread";
    // Work queued by queued work waits for the following frame.
    s->performFunctionInMainThread([&] { s->performFunctionInMainThread([&] { order.push_back(1000); }); });
    TestClock::tick();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    TestClock::tick();
    EXPECT_EQ(order.back(), 1000);
}

TEST_F(SchedulerTest, RepeatCountsAreFullThirtyTwoBit) {
    // 0xFFFFFFFF is a count (not "forever", which is 0xFFFFFFFE) and must not
    // wrap to a one-shot.
    node->schedule(schedule_selector(Ticker::onTick), 0.f, 0xFFFFFFFFu, 0.f);
    TestClock::tick(50);
    EXPECT_EQ(node->frames.size(), 50u);
    EXPECT_TRUE(node->isScheduled(schedule_selector(Ticker::onTick)));
}

}  // namespace
}  // namespace plat::test
