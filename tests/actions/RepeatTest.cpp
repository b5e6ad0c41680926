/*
 * Steps repeating actions on a node and checks how many cycles have run, what phase the current
 * one is in and in which step the action ends. A test builds an action, starts it, advances time
 * with tick (steps of 1/60 s, so 60 make a second) or frame (one step of the given seconds), then
 * reads counters, node properties or the action itself. The long-run tests compare the result with
 * a phase worked out apart from the action.
 */
#include <cmath>

#include "ActionTestSupport.h"

namespace plat::test {
namespace {

using Repeats = ActionTest;

// Scale 1 -> 2 -> 1 over one cycle of 2 * half seconds.
Sequence* pulse(float half) { return Sequence::create(ScaleTo::create(half, 2.f), ScaleTo::create(half, 1.f)); }

// Scale of the pulse at `phase` seconds into a cycle.
double pulseAt(double phase, double half) {
    // Both branches give 2.0 at phase == half. With half = 0.5, a phase of 0.25 gives 1.5 on the
    // way up and 0.75 gives 1.5 on the way down.
    return phase < half ? 1.0 + phase / half : 2.0 - (phase - half) / half;
}

TEST_F(Repeats, RunExactlyTheirCount) {
    struct Case {
        const char* name;
        float frameLength;
        int frames;
    };
    // Each case runs past the 1.25 s total (80 / 60 = 1.33 s, 13 * 0.1 = 1.3 s, 100 s), so the
    // time left over must not begin a sixth cycle.
    const Case cases[] = {{"frames of 1/60 s", 1.f / 60.f, 80}, {"frames of 0.1 s", 0.1f, 13}, {"one huge frame", 100.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        ProbeLog body;
        Repeat* r = Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }),
                                                    Probe::create(0.f, &body)),
                                   5);
        EXPECT_FLOAT_EQ(r->getDuration(), 1.25f);
        start(r);
        for (int i = 0; i < c.frames; ++i) frame(c.frameLength);
        EXPECT_EQ(calls, 5);
        EXPECT_EQ(body.starts, 5);
        EXPECT_EQ(body.stops, 5);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Repeats, EndInTheStepThatReachesTheirDuration) {
    // Two cycles of 0.5 s make 60 ticks, so after 59 the action must still be running.
    start(Repeat::create(DelayTime::create(0.5f), 2));
    tick(59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Repeats, BodyRestartsFromWhereTheLastCycleLeftIt) {
    node->setPosition(0, 0);
    // MoveBy is relative, so four cycles add up to 40; if each cycle went back to the first start
    // position, the node would end at 10.
    start(Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4));
    tick(60);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-4f);
}

TEST_F(Repeats, CountZeroPlaysNothing) {
    ProbeLog body;
    start(Repeat::create(Probe::create(1.f, &body), 0));
    tick();
    EXPECT_EQ(body.starts, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Frames of a million seconds: after 10^9 cycles of 1 s (and of an awkward
// length) the phase is where the clock says, and the count is exact.
TEST_F(Repeats, PhaseStaysExactAfterABillionCycles) {
    struct Case {
        const char* name;
        float half;
    };
    for (const Case& c : {Case{"1 s cycle", 0.5f}, Case{"awkward cycle", 0.3f}}) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        // The awkward case reaches about 1.67e9 cycles, well below this count, so the Repeat
        // cannot run out during the test.
        auto* r = Repeat::create(pulse(c.half), 4294967295u);
        RefPtr<Repeat> held(r);
        startInFrame(n, r);
        for (int i = 0; i < 1000; ++i) frame(1e6f);
        frame(0.25f);
        // The cycle has to come from the float the action was given, about 0.6000000238 s for
        // 0.3f. Using 0.6 instead would shift the expected phase by some 40 s over 1.67e9 cycles.
        const double cycle = 2.0 * static_cast<double>(c.half);
        const long double total = 1e9L + 0.25L;
        const double phase = static_cast<double>(std::fmod(total, static_cast<long double>(cycle)));
        const auto cycles = static_cast<uint64_t>(std::floor(total / cycle));
        EXPECT_EQ(r->getCompletedCycles(), cycles);
        EXPECT_NEAR(n->getScaleX(), pulseAt(phase, c.half), 1e-5);
        EXPECT_FALSE(r->isDone());
        n->removeFromParent();
    }
}

// The largest count runs out exactly: 4294967295 cycles of 1 s end in the
// step that reaches 4294967295 s, not before.
TEST_F(Repeats, LargestCountRunsOutExactly) {
    int afterwards = 0;
    auto* r = Repeat::create(DelayTime::create(1.f), 4294967295u);
    RefPtr<Repeat> held(r);
    // A float rounds 4294967295 to 4294967296, so this check cannot tell the two apart; the cycle
    // counts below can.
    EXPECT_FLOAT_EQ(r->getDuration(), 4294967295.f);
    start(Sequence::create(r, CallFunc::create([&] { ++afterwards; })));
    for (int i = 0; i < 4294; ++i) frame(1e6f);
    // 4294 frames of 1e6 s plus this one make 4294967294.5 s, which leaves the last cycle half
    // done. Two frames of 0.25 s finish it, and the CallFunc after the Repeat must run in that
    // same step.
    frame(967294.5f);
    EXPECT_EQ(r->getCompletedCycles(), 4294967294u);
    EXPECT_EQ(afterwards, 0);
    frame(0.25f);
    EXPECT_EQ(afterwards, 0);
    frame(0.25f);
    EXPECT_EQ(r->getCompletedCycles(), 4294967295u);
    EXPECT_EQ(afterwards, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Repeats, BodyThatTakesNoTimePlaysOnceAStep) {
    int calls = 0;
    // Elapsed time cannot say how many zero-length cycles are due, so each step plays one and a
    // count of 3 needs three steps.
    start(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    tick();
    EXPECT_EQ(calls, 1);
    tick();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// --- RepeatForever --------------------------------------------------------------------------

TEST_F(Repeats, ForeverWithABodyThatTakesNoTimeRunsItOncePerFrame) {
    int single = 0, pair = 0;
    Node* other = Node::create();
    scene->addChild(other);
    start(RepeatForever::create(CallFunc::create([&] { ++single; })));
    other->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++pair; }), CallFunc::create([&] { ++pair; }))));
    for (int i = 1; i <= 10; ++i) {
        tick();
        EXPECT_EQ(single, i);
        EXPECT_EQ(pair, 2 * i);
    }
    frame(1000.f);  // a long frame changes nothing
    EXPECT_EQ(single, 11);
}

TEST_F(Repeats, ForeverCarriesTheTimePastEachCycle) {
    int calls = 0;
    auto* forever =
        RepeatForever::create(Sequence::create(DelayTime::create(0.125f), CallFunc::create([&] { ++calls; })));
    EXPECT_EQ(forever->getDuration(), 0.f);
    start(forever);
    // Frames of 0.3 s: the calls fall at every multiple of 0.125 s.
    const int expected[] = {2, 4, 7, 9};
    // Total time over 0.125 s, rounded down: 0.3 gives 2, 0.6 gives 4, 0.9 gives 7 and 1.2 gives
    // 9. Dropping the surplus at a cycle's end would lose calls.
    for (int n : expected) {
        frame(0.3f);
        EXPECT_EQ(calls, n);
    }
    EXPECT_NEAR(forever->getElapsed(), 0.075f, 1e-5f);  // into the tenth cycle
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Repeats, ForeverPhaseStaysExactAfterABillionCycles) {
    auto* forever = RepeatForever::create(pulse(0.5f));
    RefPtr<RepeatForever> held(forever);
    start(forever);
    for (int i = 0; i < 1000; ++i) frame(1e6f);
    frame(0.75f);
    EXPECT_EQ(forever->getCompletedCycles(), 1000000000u);
    // A phase of 0.75 s is halfway down the second half: 2 - 0.25 / 0.5 = 1.5.
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-5f);
    EXPECT_NEAR(forever->getElapsed(), 0.75f, 1e-5f);
}

// The main screen's trees: a random delay, then a sway repeated for ever.
TEST_F(Repeats, SwayAfterADelay) {
    node->setRotation(0.f);
    start(Sequence::create(
        DelayTime::create(0.5f),
        Repeat::create(Sequence::create(RotateBy::create(1.5f, 5.f), RotateBy::create(1.5f, -5.f)), 4294967295u)));
    // 30 ticks use up the delay and 90 complete the first 1.5 s turn, so the node is at the top of
    // its sway.
    tick(30 + 90);
    EXPECT_NEAR(node->getRotation(), 5.f, 1e-4f);
    // Ten whole cycles of 3 s lead back to the same point.
    tick(90 * 2 * 10);
    EXPECT_NEAR(node->getRotation(), 5.f, 1e-3f);
}

}  // namespace
}  // namespace plat::test
