/*
 * Checks how composite actions share out time: a sequence hands each step's surplus to the next
 * member, while a spawn steps its members side by side until the longest ends. Probes write their
 * starts, updates, stops and latest progress into a ProbeLog owned by the test, so the log can be
 * read after the action has ended. Both suite names are aliases of one fixture, whose node carries
 * most of the actions. Expected values follow from adding up ticks of 1/60 s or explicit frame
 * lengths.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "plat/core/Recorder.h"

namespace plat::test {
namespace {

using Sequences = ActionTest;
using Spawns = ActionTest;

// Counts what the recorder holds at the time of the call, so a test clears the recorder before the
// part it wants to measure.
size_t actionLogLines() { return Recorder::instance().eventsOf("log", "tag", Value("actions")).size(); }

// --- Sequence ----------------------------------------------------------------------------

// The time past a member's end goes to the next one: with frames of 0.2 s a
// 0.25 s member ends 0.15 s into the second frame, which the next member gets.
TEST_F(Sequences, CarryTheTimePastAMembersEndToTheNext) {
    ProbeLog a, b;
    start(Sequence::create(Probe::create(0.25f, &a), Probe::create(0.5f, &b)));
    EXPECT_EQ(a.starts, 0);  // members start when the first step reaches them
    frame(0.2f);
    EXPECT_EQ(a.starts, 1);
    EXPECT_EQ(b.starts, 0);
    // Progress is a fraction of the member's own duration: 0.2 / 0.25 = 0.8.
    EXPECT_NEAR(a.last(), 0.8f, 1e-6f);
    frame(0.2f);
    EXPECT_EQ(a.last(), 1.f);
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.starts, 1);
    // b received 0.15 s of this frame, and 0.15 / 0.5 = 0.3. Had it started only with the next
    // frame, every later value would lag.
    EXPECT_NEAR(b.last(), 0.3f, 1e-6f);
    frame(0.2f);
    EXPECT_NEAR(b.last(), 0.7f, 1e-6f);
    // The frames now add up to 0.75 s, exactly both durations together, so b ends here.
    frame(0.15f);
    EXPECT_EQ(b.last(), 1.f);
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // One update in each of the first two frames and none once b has taken over.
    EXPECT_EQ(a.updates, 2);
}

// Members of duration 0 run at the moment they are reached, several in one
// step, the game's own kind (work done in start) included.
TEST_F(Sequences, ZeroDurationMembersRunWhenReached) {
    std::vector<std::string> order;
    ProbeLog custom;
    start(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([&] { order.push_back("a"); }), StartProbe::create(&custom),
        Hide::create(), CallFunc::create([&] { order.push_back("b"); }), DelayTime::create(0.1f),
        CallFunc::create([&] { order.push_back("c"); })));
    // Five ticks are 0.083 s, still inside the first delay; the sixth completes it and must run
    // all four instant members up to the second delay.
    tick(5);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(custom.starts, 0);
    tick();  // 0.1 s
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(custom.starts, 1);
    EXPECT_EQ(custom.stops, 1);
    EXPECT_FALSE(node->isVisible());
    tick(5);
    EXPECT_EQ(order.size(), 2u);
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Sequences, OfInstantsOnlyRunAllInTheFirstStep) {
    int calls = 0;
    start(Sequence::create(CallFunc::create([&] { ++calls; }), Hide::create(),
                                     CallFunc::create([&] { ++calls; }), Place::create(Vec2(7, 7))));
    tick();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // A further tick must not play the finished members again.
    tick();
    EXPECT_EQ(calls, 2);
}

TEST_F(Sequences, EmptyEndsInTheFirstStep) {
    // An empty list still gives a valid action of duration 0, which is removed by the first step
    // like any other that has run out.
    Sequence* empty = Sequence::create(std::vector<FiniteTimeAction*>{});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getDuration(), 0.f);
    start(empty);
    tick();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Sequences, AllFormsOfCreateAgree) {
    auto* a = DelayTime::create(1.f);
    auto* b = MoveBy::create(0.5f, Vec2(1, 0));
    // Cleared here so that the count below covers just the five create calls. The same a and b can
    // go into every form because none of the sequences is started.
    Recorder::instance().clear();
    std::vector<Sequence*> forms = {
        Sequence::create(a, b),
        Sequence::create({a, b}),
        Sequence::create(std::vector<FiniteTimeAction*>{a, b}),
        Sequence::createWithTwoActions(a, b),
        Sequence::create(a, b, nullptr),  // the old terminator, quietly
    };
    EXPECT_EQ(actionLogLines(), 0u);
    for (Sequence* s : forms) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getActionCount(), 2u);
        EXPECT_FLOAT_EQ(s->getDuration(), 1.5f);
        EXPECT_STREQ(s->typeName(), "Sequence");
    }
    // A null between members is skipped and b after it is kept; unlike the trailing null above, it
    // leaves one log line.
    Sequence* holed = Sequence::create(a, nullptr, b);
    EXPECT_EQ(holed->getActionCount(), 2u);
    EXPECT_EQ(actionLogLines(), 1u);
}

// A member starts when reached: a MoveBy after a MoveTo measures from the
// MoveTo's end.
TEST_F(Sequences, MembersStartWhenReached) {
    node->setPosition(0, 0);
    // If MoveBy took its origin when created, or when the whole sequence started, it would pull x
    // back to 0 instead of leaving it at 100.
    start(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 50))));
    tick(60);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-4f);
}

TEST_F(Sequences, StopReachesOnlyTheRunningMember) {
    ProbeLog a, b, c;
    Action* seq = start(Sequence::create(Probe::create(0.2f, &a), Probe::create(0.5f, &b),
                                                   Probe::create(0.5f, &c)));
    // 20 ticks are 0.33 s: a ended at 0.2 s and b is 0.13 s into its 0.5 s.
    tick(20);  // inside b
    ASSERT_EQ(b.starts, 1);
    node->stopAction(seq);
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(c.starts, 0);
    EXPECT_EQ(c.stops, 0);
    // Long enough for b to finish and c to start if the stopped sequence were still being stepped.
    tick(60);
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(c.starts, 0);
}

// The delayed pulse: its tag is found while it waits, so a second request
// starts nothing.
TEST_F(Sequences, TaggedActionIsFoundDuringItsDelay) {
    auto pulseOnce = [&](float delay) {
        if (node->getActionByTag(5556)) return false;
        auto* pulse = Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.f));
        Action* a = Sequence::create(DelayTime::create(delay), Repeat::create(pulse, 4294967295u));
        // The tag sits on the outer sequence and is set before the start, so the lookup above
        // finds it while the delay is still running.
        a->setTag(5556);
        start(a);
        return true;
    };
    EXPECT_TRUE(pulseOnce(2.f));
    tick(60);
    EXPECT_NE(node->getActionByTag(5556), nullptr);
    EXPECT_FALSE(pulseOnce(2.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 150 ticks in all are 2.5 s: 2 s of delay and the 0.5 s rise to 1.1.
    tick(60 + 30);  // delay over, half a pulse in
    EXPECT_NEAR(node->getScaleX(), 1.1f, 1e-4f);
    tick(30);
    EXPECT_NEAR(node->getScaleX(), 1.f, 1e-4f);
    EXPECT_FALSE(pulseOnce(2.f));
}

// --- Spawn -------------------------------------------------------------------------------

TEST_F(Spawns, UnequalMembersEndEachAtItsOwnTime) {
    ProbeLog shortOne, longOne;
    Spawn* spawn = Spawn::create(Probe::create(0.5f, &shortOne), Probe::create(1.f, &longOne));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);
    start(spawn);
    tick();
    EXPECT_EQ(shortOne.starts, 1);
    EXPECT_EQ(longOne.starts, 1);
    // 29 ticks so far; the 30th reaches 0.5 s and ends the short member while the long one is
    // halfway.
    tick(28);
    EXPECT_EQ(shortOne.stops, 0);
    tick();
    EXPECT_EQ(shortOne.last(), 1.f);
    EXPECT_EQ(shortOne.stops, 1);
    EXPECT_NEAR(longOne.last(), 0.5f, 1e-6f);
    tick(29);
    EXPECT_EQ(shortOne.updates, 30);  // nothing after its end
    EXPECT_EQ(longOne.stops, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick();
    EXPECT_EQ(longOne.last(), 1.f);
    EXPECT_EQ(longOne.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The cut fruit half: a short jump, a long turn and a delayed fall together.
TEST_F(Spawns, JumpTurnAndDelayedFall) {
    node->setPosition(500, 300);
    // The jump ends at 0.33 s, the fall at 0.32 + 1.5 = 1.82 s and the turn at 2 s, so the turn
    // sets the length of the whole spawn.
    start(Spawn::create(JumpTo::create(0.33f, Vec2(450, 300), 50.f, 1), RotateBy::create(2.f, -200.f),
                                  Sequence::create(DelayTime::create(0.32f), MoveTo::create(1.5f, Vec2(350, -200)))));
    // 0.17 s is about the middle of the 0.33 s jump, near its peak of 50 above the starting
    // height.
    tick(10);
    EXPECT_GT(node->getPositionY(), 320.f);  // in the hop
    tick(60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 130 ticks are 2.17 s, past the end of the turn.
    tick(60);
    EXPECT_EQ(node->getPosition(), Vec2(350, -200));
    EXPECT_FLOAT_EQ(node->getRotation(), -200.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Spawns, LaterMemberWinsAndInstantsRunOnce) {
    int calls = 0;
    // Both ScaleTo members write the same scale in every step, and the one listed later writes
    // last, so the node ends at 3 and not 2.
    start(Spawn::create(ScaleTo::create(0.5f, 2.f), CallFunc::create([&] { ++calls; }),
                                  ScaleTo::create(0.5f, 3.f)));
    tick();
    EXPECT_EQ(calls, 1);
    tick(29);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getScaleX(), 3.f);
}

TEST_F(Spawns, StopReachesOnlyMembersStillRunning) {
    ProbeLog shortOne, longOne, instant;
    // The reference keeps the spawn alive after the node lets go of it, so isStopped can still be
    // asked.
    RefPtr<Action> spawn(start(
        Spawn::create(Probe::create(0.25f, &shortOne), Probe::create(1.f, &longOne), StartProbe::create(&instant))));
    // At 0.5 s the short member and the instant have already stopped; stopping the spawn must not
    // stop them a second time.
    tick(30);
    node->stopAllActions();
    EXPECT_EQ(shortOne.stops, 1);
    EXPECT_EQ(longOne.stops, 1);
    EXPECT_EQ(instant.starts, 1);
    EXPECT_EQ(instant.stops, 1);
    EXPECT_TRUE(spawn->isStopped());
}

// The snowman: a delayed eased slide-in beside an endless wobble. The slide
// ends on its own; the Spawn runs on with the wobble.
TEST_F(Spawns, EndlessMemberKeepsTheSpawnRunning) {
    node->setPosition(1300, 254);
    start(Spawn::create(
        Sequence::create(DelayTime::create(0.4f), EaseBackOut::create(MoveTo::create(0.8f, Vec2(945, 254)))),
        RepeatForever::create(Sequence::create(DelayTime::create(1.f), RotateTo::create(0.2f, -5.f),
                                               RotateTo::create(0.4f, 5.f), RotateTo::create(0.2f, 0.f)))));
    tick(72);  // 1.2 s: the slide is over
    EXPECT_EQ(node->getPosition(), Vec2(945, 254));
    float low = 0.f, high = 0.f;
    // 600 ticks are 10 s, more than five wobbles of 1 + 0.2 + 0.4 + 0.2 = 1.8 s, so both extremes
    // are certain to come up.
    for (int i = 0; i < 600; ++i) {
        tick();
        low = std::min(low, node->getRotation());
        high = std::max(high, node->getRotation());
    }
    EXPECT_NEAR(low, -5.f, 0.01f);
    EXPECT_NEAR(high, 5.f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The finished slide no longer writes the position while the wobble goes on.
    EXPECT_EQ(node->getPosition(), Vec2(945, 254));
}

TEST_F(Spawns, OfInstantsOnlyEndsInTheFirstStep) {
    int calls = 0;
    start(Spawn::create(CallFunc::create([&] { ++calls; }), Show::create()));
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace plat::test
