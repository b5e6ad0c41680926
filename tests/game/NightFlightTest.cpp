// The creatures' flight loop: what is drawn, in which order, and that a
// creature flies the same path on every pass and comes back shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CreatureFlight.h"
#include "GameRandom.h"
#include "NightTestSupport.h"
#include "plat/actions/Actions.h"
#include "plat/scene/Node.h"

namespace nighttest {
namespace {

using plat::TestClock;
using plat::Vec2;
using CF = CreatureFlight;

// A primary source that hands out `values` in turn, then 0.
struct Scripted {
    std::vector<uint32_t> values;
    size_t next = 0;
    uint32_t operator()() { return next < values.size() ? values[next++] : 0u; }
};

constexpr uint32_t kHalf = 0x80000000u;  // u = 0.5

CF::Plan bothTurns() {
    CF::Plan plan;
    plan.startY = 40;
    plan.startSpan = 560;
    plan.leg1 = {4, 2, false, CF::Turn::MinusA, 0, 0, CF::TurnTime::Fixed, 4.0f};
    plan.leg2 = {3, 3, false, CF::Turn::MaskPlusBase, 15, 30, CF::TurnTime::Fixed, 3.0f};
    return plan;
}

// Nothing in the game's behaviour needs a creature's numbers drawn in one
// order rather than another. This order is pinned because the committed
// scripts rely on it: with the default seed it decides every creature's
// path, and tests/desktop/scripts/bedtime_to_home.txt taps the blue bugs
// where those paths take them (tools/bedtime_taps.py), so another order
// would make its taps miss and change the night garden's and bedtime's
// traces.
TEST(CreatureFlightTest, DrawsPositionsThenTimesInOrder) {
    // start x, start y, leg-1 x, leg-1 y, leg-2 x, leg-2 y, back x, back y,
    // leg-1 time, leg-2 time, leg-2 angle.
    auto source = std::make_shared<Scripted>();
    source->values = {kHalf, 0, kHalf, 1000, 0, kHalf, kHalf, 0, kHalf, 0, 0xFFFFFFF3u};
    GameRandom::setPrimarySource([source] { return (*source)(); });
    const CF::Path p = CF::drawPath(bothTurns(), 45);
    GameRandom::setPrimarySource(nullptr);
    EXPECT_EQ(source->next, 11u);
    EXPECT_EQ(p.start, Vec2(1350, 40));
    EXPECT_EQ(p.leg1Target, Vec2(300, 1000 % 501 + 100));
    EXPECT_EQ(p.leg2Target, Vec2(-200, 390));
    EXPECT_EQ(p.back, Vec2(1350, 100));
    EXPECT_FLOAT_EQ(p.leg1Seconds, 5.0f);
    EXPECT_EQ(p.leg1Angle, -45.f);
    EXPECT_EQ(p.leg1TurnSeconds, 4.0f);
    EXPECT_FLOAT_EQ(p.leg2Seconds, 3.0f);
    EXPECT_EQ(p.leg2Angle, 3.f + 30.f) << "(r & 15) + 30";
    EXPECT_EQ(p.leg2TurnSeconds, 3.0f);
}

TEST(CreatureFlightTest, RangesOfEveryKindOfLeg) {
    struct Case {
        const char* what;
        CF::Leg leg;
        uint32_t r;  // every draw
        float seconds, angle, turnSeconds;
        bool turns;
    };
    const Case cases[] = {
        {"no turn", {5, 2, false, CF::Turn::None, 0, 0, CF::TurnTime::Fixed, 0}, kHalf, 6.f, 0.f, 0.f, false},
        {"r mod 21 + 30", {4, 2, false, CF::Turn::ModPlusBase, 21, 30, CF::TurnTime::Fixed, 4}, 41u, 4.f, 50.f, 4.f,
         true},
        {"own time draw", {3, 3, false, CF::Turn::ModPlusBase, 11, 0, CF::TurnTime::OwnDraw, 0}, kHalf, 4.5f,
         static_cast<float>(kHalf % 11), 4.5f, true},
        {"whole seconds, same as the move", {3, 2, false, CF::Turn::MinusA, 0, 0, CF::TurnTime::SameAsMove, 0},
         0xFFFFFFFFu, 4.9999999f, -30.f, 4.9999999f, true},
        {"whole seconds cut", {3, 2, true, CF::Turn::MinusA, 0, 0, CF::TurnTime::SameAsMove, 0}, 0xFFFFFFFFu, 4.f,
         -30.f, 4.f, true},
        {"whole seconds at the bottom", {3, 2, true, CF::Turn::MinusA, 0, 0, CF::TurnTime::SameAsMove, 0}, 0, 3.f,
         -30.f, 3.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t r = c.r;
        GameRandom::setPrimarySource([r] { return r; });
        CF::Plan plan;
        plan.leg1 = c.leg;
        const CF::Path p = CF::drawPath(plan, 30);
        GameRandom::setPrimarySource(nullptr);
        EXPECT_FLOAT_EQ(p.leg1Seconds, c.seconds);
        EXPECT_EQ(p.leg1Turns, c.turns);
        if (!c.turns) continue;
        EXPECT_EQ(p.leg1Angle, c.angle);
        EXPECT_FLOAT_EQ(p.leg1TurnSeconds, c.turnSeconds);
    }
    // The shared angle: 30..60.
    for (uint32_t r : {0u, 30u, 31u, 0xFFFFFFFFu}) {
        GameRandom::setPrimarySource([r] { return r; });
        EXPECT_EQ(CF::drawSharedAngle(), static_cast<int>(r % 31) + 30);
    }
    GameRandom::setPrimarySource(nullptr);
}

class CreatureFlightLoopTest : public NightTest {};

TEST_F(CreatureFlightLoopTest, EveryPassFliesTheSamePathAndShowsATappedCreatureAgain) {
    launchToMainScreen();
    GameRandom::seed(77);
    plat::Node* creature = plat::Node::create();
    running()->addChild(creature);
    const CF::Path p = CF::fly(creature, bothTurns(), 40, 2.0f);
    EXPECT_EQ(creature->getPosition(), p.start);
    ASSERT_NE(creature->getActionByTag(CF::kFlightTag), nullptr);

    // The loop's numbers come from the draw: re-seeding and drawing again
    // gives the same path (one draw per creature, none per pass).
    GameRandom::seed(77);
    const CF::Path again = CF::drawPath(bothTurns(), 40);
    EXPECT_EQ(again.leg1Target, p.leg1Target);
    EXPECT_EQ(again.back, p.back);

    // The time of the last frame run, from the loop's run; run between
    // frames, the loop starts at the next frame's time.
    double t = -1.0 / 60;
    auto runTo = [&t](double until) {
        while (t < until) {
            TestClock::tick();
            t += 1.0 / 60;
        }
    };
    runTo(1.9);
    EXPECT_EQ(creature->getPosition(), p.start) << "waits its start delay";
    std::vector<Vec2> midLeg1;
    for (int pass = 0; pass < 3; ++pass) {
        const double passStart = 2.0 + pass * static_cast<double>(p.passSeconds());
        // Halfway through leg 1 of this pass, and at its end.
        runTo(passStart + p.leg1Seconds / 2);
        midLeg1.push_back(creature->getPosition());
        runTo(passStart + p.leg1Seconds - 0.01);
        EXPECT_NEAR(creature->getPositionX(), p.leg1Target.x, 3.f) << "pass " << pass;
        EXPECT_NEAR(creature->getPositionY(), p.leg1Target.y, 3.f) << "pass " << pass;
        creature->setVisible(false);  // as a tap hides it
        runTo(passStart + p.passSeconds() - 0.05);
        EXPECT_FALSE(creature->isVisible()) << "hidden to the end of leg 2";
        runTo(passStart + p.passSeconds() + 0.05);
        EXPECT_TRUE(creature->isVisible()) << "shown again at the jump back, pass " << pass;
        EXPECT_LT(creature->getPositionX(), p.back.x + 1) << "back on the right, flying left";
        EXPECT_GT(creature->getPositionX(), p.back.x - 60);
    }
    // Later passes start from the jump-back point, so they match each other.
    EXPECT_NEAR(midLeg1[2].x, midLeg1[1].x, 3.f);
    EXPECT_NEAR(midLeg1[2].y, midLeg1[1].y, 3.f);
    creature->removeFromParent();
}

}  // namespace
}  // namespace nighttest
