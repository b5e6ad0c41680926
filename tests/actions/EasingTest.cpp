/*
 * Checks the easing curves first as plain functions, then through the actions that wrap them. The
 * curve tests compare with fixed values and with properties such as mirroring and overshoot,
 * calling the functions directly. The wrapper tests run an eased action frame by frame and look at
 * what reaches the inner action or the node. They build on the first part: a wrapper's expected
 * value is computed with the same easing function, so a wrong curve shows up in the curve tests
 * and not there.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ActionTestSupport.h"

namespace plat::test {
namespace {

// --- the curves ---------------------------------------------------------------------

struct CurveCase {
    const char* name;
    // One argument for all rows: the curves that also take a rate are wrapped in lambdas that fix
    // it.
    std::function<float(float)> curve;
    float at25, at50, at75;  // values from the textbook formulas
};

// Worked at 0.25 with rate 2: easeIn gives 0.25 squared, 0.0625; easeOut gives the square root,
// 0.5; easeInOut gives half of 0.5 squared, 0.125. The back rows leave the range 0 to 1 on
// purpose, so results must not be clamped.
const CurveCase kCurves[] = {
    {"linear", easing::linear, 0.25f, 0.5f, 0.75f},
    {"easeIn2", [](float t) { return easing::easeIn(t, 2.f); }, 0.0625f, 0.25f, 0.5625f},
    {"easeOut2", [](float t) { return easing::easeOut(t, 2.f); }, 0.5f, 0.7071068f, 0.8660254f},
    {"easeInOut2", [](float t) { return easing::easeInOut(t, 2.f); }, 0.125f, 0.5f, 0.875f},
    {"easeIn3", [](float t) { return easing::easeIn(t, 3.f); }, 0.015625f, 0.125f, 0.421875f},
    {"easeOut3", [](float t) { return easing::easeOut(t, 3.f); }, 0.6299605f, 0.7937005f, 0.9085603f},
    {"easeInOut3", [](float t) { return easing::easeInOut(t, 3.f); }, 0.0625f, 0.5f, 0.9375f},
    {"sineIn", easing::sineIn, 0.0761205f, 0.2928932f, 0.6173166f},
    {"sineOut", easing::sineOut, 0.3826834f, 0.7071068f, 0.9238795f},
    {"sineInOut", easing::sineInOut, 0.1464466f, 0.5f, 0.8535534f},
    {"backIn", easing::backIn, -0.0641366f, -0.0876975f, 0.1825903f},
    {"backOut", easing::backOut, 0.8174097f, 1.0876975f, 1.0641366f},
    {"backInOut", easing::backInOut, -0.0996818f, 0.5f, 1.0996818f},
    {"bounceIn", easing::bounceIn, 0.0273438f, 0.234375f, 0.5273438f},
    {"bounceOut", easing::bounceOut, 0.4726562f, 0.765625f, 0.9726562f},
    {"bounceInOut", easing::bounceInOut, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(EasingCurves, ValuesAtTheEndsAndInBetween) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve(0.f), 0.f);  // exact
        EXPECT_EQ(c.curve(1.f), 1.f);
        // The table holds seven decimals, hence the small tolerance. The two ends above have none,
        // because the tests of whole runs expect an action to finish on its exact target.
        EXPECT_NEAR(c.curve(0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(c.curve(0.5f), c.at50, 2e-6f);
        EXPECT_NEAR(c.curve(0.75f), c.at75, 2e-6f);
    }
}

TEST(EasingCurves, InAndOutMirrorEachOther) {
    // The rate curves are left out because they do not mirror: easeIn with rate 2 gives 0.0625 at
    // 0.25, while 1 minus easeOut at 0.75 is about 0.134.
    const std::pair<const char*, std::pair<float (*)(float), float (*)(float)>> pairs[] = {
        {"back", {easing::backIn, easing::backOut}},
        {"bounce", {easing::bounceIn, easing::bounceOut}},
        {"sine", {easing::sineIn, easing::sineOut}},
    };
    for (const auto& [name, fns] : pairs) {
        SCOPED_TRACE(name);
        // For bounce at 0.25 the two sides are 0.0273 and 1 - 0.9727.
        for (float t = 0.05f; t < 1.f; t += 0.1f) EXPECT_NEAR(fns.first(t), 1.f - fns.second(1.f - t), 1e-5f);
    }
}

// The overshoot 1.70158 is the one that goes 10 % past the end.
TEST(EasingCurves, BackOvershootIsTenPercent) {
    float peak = 0.f, dip = 0.f;
    // The extremes lie near 0.58 for backOut and 0.42 for backIn. The curve is flat there, so
    // steps of 1/10000 come well within the tolerance.
    for (int i = 0; i <= 10000; ++i) {
        const float t = static_cast<float>(i) / 10000.f;
        peak = std::max(peak, easing::backOut(t));
        dip = std::min(dip, easing::backIn(t));
    }
    EXPECT_NEAR(peak, 1.1f, 1e-4f);
    EXPECT_NEAR(dip, -0.1f, 1e-4f);
}

// Each bounce lands on 1 and none goes past it.
TEST(EasingCurves, BounceOutLandsOnOneAndNeverPassesIt) {
    // The arcs meet at these three times. In the first one 7.5625 times the square of 1/2.75 is
    // exactly 1; the tolerance is for float rounding.
    for (float land : {1.f / 2.75f, 2.f / 2.75f, 2.5f / 2.75f}) EXPECT_NEAR(easing::bounceOut(land), 1.f, 1e-5f);
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        EXPECT_LE(easing::bounceOut(t), 1.f + 1e-6f) << t;
        EXPECT_GE(easing::bounceOut(t), 0.f) << t;
    }
}

// --- the wrappers -------------------------------------------------------------------

struct WrapperCase {
    // Used both as the trace label and as the type name the wrapper must report.
    const char* typeName;
    std::function<ActionEase*(ActionInterval*)> make;
    std::function<float(float)> curve;
};

// A rate appears twice in a row, in the wrapper and in its curve, and the two must agree: at half
// time rate 2 gives 0.25 for EaseIn, rate 3 would give 0.125.
const WrapperCase kWrappers[] = {
    {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.f); }, [](float t) { return easing::easeIn(t, 2.f); }},
    {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.f); }, [](float t) { return easing::easeOut(t, 2.f); }},
    {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.f); },
     [](float t) { return easing::easeInOut(t, 2.f); }},
    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, easing::sineIn},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, easing::sineOut},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, easing::sineInOut},
    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, easing::backIn},
    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, easing::backOut},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, easing::backInOut},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, easing::bounceIn},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, easing::bounceOut},
    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, easing::bounceInOut},
};

using EaseWrappers = ActionTest;

// Run by the director for 1 s: the inner action sees the curve of the
// wrapper's own progress, starts and stops once with it, and ends at 1.
TEST_F(EaseWrappers, HandTheCurveToTheInnerActionThroughAWholeRun) {
    for (const WrapperCase& c : kWrappers) {
        SCOPED_TRACE(c.typeName);
        // A new log per wrapper, so the single start and stop below are counted for this wrapper
        // alone. The run is over before the log goes out of scope.
        ProbeLog log;
        ActionEase* ease = c.make(Probe::create(1.f, &log));
        ASSERT_NE(ease, nullptr);
        EXPECT_STREQ(ease->typeName(), c.typeName);
        EXPECT_FLOAT_EQ(ease->getDuration(), 1.f);
        // Started inside a frame, so 30 ticks are exactly half of the 1 s run.
        start(ease);
        tick(30);
        // For EaseBackOut this is about 1.088: the inner action has to be handed times beyond 1
        // unchanged.
        EXPECT_NEAR(log.last(), c.curve(0.5f), 1e-5f);
        tick(30);
        EXPECT_EQ(log.last(), 1.f);
        EXPECT_EQ(log.starts, 1);
        EXPECT_EQ(log.stops, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The button pop-in: back-out from scale 0 to 1 in 0.5 s goes about 10 %
// past 1 and ends exactly at 1.
TEST_F(EaseWrappers, BackOutScaleOvershootsAndEndsExactly) {
    // Going from 0 to 1 makes the scale equal to the eased time, so the limits below are those of
    // the curve.
    node->setScale(0.f);
    start(EaseBackOut::create(ScaleTo::create(0.5f, 1.f)));
    float peak = 0.f;
    for (int i = 0; i < 30; ++i) {
        tick();
        peak = std::max(peak, node->getScaleX());
    }
    // 30 frames sample the curve coarsely and may miss its top, so the lower limit is a little
    // under 1.1.
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.101f);
    EXPECT_EQ(node->getScaleX(), 1.f);
    EXPECT_EQ(node->getScaleY(), 1.f);
}

// The tap pulse: back-out around a whole Sequence (scale to 1.1, then to 1):
// the first member ends at 1.1 on the way, the overshoot drives the last one
// below 1, and the pulse ends at exactly 1.
TEST_F(EaseWrappers, BackOutAroundASequence) {
    int turns = 0;
    float atTurn = 0.f;
    node->setScale(0.8f);
    // The lambda captures locals by reference; the pulse ends within this test, while they still
    // exist.
    auto* pulse = Sequence::create(ScaleTo::create(0.2f, 1.1f), CallFunc::create([&] {
                                       ++turns;
                                       atTurn = node->getScaleX();
                                   }),
                                   ScaleTo::create(0.2f, 1.f));
    start(EaseBackOut::create(pulse));
    float low = 10.f;
    for (int i = 0; i < 24; ++i) {
        tick();
        low = std::min(low, node->getScaleX());
    }
    EXPECT_EQ(turns, 1);
    // The frame that passes the middle of the Sequence lands beyond it, yet the first member is
    // brought to its own end before the callback runs. Otherwise the value would be one from short
    // of 1.1.
    EXPECT_EQ(atTurn, 1.1f);
    // At the curve's peak the Sequence is at 1.1, which is 1.2 of the way through its second half:
    // 1.1 - 1.2 * 0.1 = 0.98.
    EXPECT_LT(low, 0.999f);  // the overshoot, below the end
    EXPECT_EQ(node->getScaleX(), 1.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Eased Repeat and Spawn: the eased time picks the cycle, and the shorter
// member of a Spawn ends once, where the eased time reaches its length.
TEST_F(EaseWrappers, AroundRepeatAndSpawn) {
    node->setPosition(0, 0);
    // Four cycles of 0.25 s make 1 s. At half time the sine curve is at 0.5, so two cycles are
    // done and x is 20.
    start(EaseSineInOut::create(Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4)));
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-3f);

    ProbeLog shortOne;
    Node* other = Node::create();
    scene->addChild(other);
    startInFrame(other, EaseBackOut::create(Spawn::create(Probe::create(0.5f, &shortOne), ScaleTo::create(1.f, 2.f))));
    float peak = 0.f;
    for (int i = 0; i < 60; ++i) {
        tick();
        peak = std::max(peak, other->getScaleX());
    }
    EXPECT_GT(peak, 2.05f);
    EXPECT_EQ(other->getScaleX(), 2.f);
    EXPECT_EQ(shortOne.starts, 1);
    EXPECT_EQ(shortOne.stops, 1);
    // The eased time runs on past the short member's length, overshoots and comes back, but its
    // end value must be delivered a single time.
    EXPECT_EQ(std::count(shortOne.ts.begin(), shortOne.ts.end(), 1.f), 1);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

// The play button: a bounce-out scale never goes past its end.
TEST_F(EaseWrappers, BounceOutScaleStaysWithinItsEnd) {
    node->setScale(0.f);
    start(EaseBounceOut::create(ScaleTo::create(1.f, 1.f)));
    tick(30);
    // The scale runs from 0 to 1, so this is the bounceOut value at 0.5 from the curve table.
    EXPECT_NEAR(node->getScaleX(), 0.765625f, 1e-5f);
    for (int i = 0; i < 30; ++i) {
        tick();
        EXPECT_LE(node->getScaleX(), 1.f);
    }
    EXPECT_EQ(node->getScaleX(), 1.f);
}

TEST_F(EaseWrappers, RefuseNullAndEndlessActions) {
    // An ease maps progress between 0 and 1, and an action without an end has no such progress.
    // The Sequence case shows that an endless member makes its container endless too.
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseBackOut::create(RepeatForever::create(DelayTime::create(1.f))), nullptr);
    EXPECT_EQ(EaseSineIn::create(Sequence::create(DelayTime::create(1.f),
                                                  RepeatForever::create(DelayTime::create(1.f)))),
              nullptr);
}

}  // namespace
}  // namespace plat::test
