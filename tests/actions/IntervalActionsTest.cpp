/*
 * Checks interval actions in two ways. A table sets an action to one point of its progress by
 * calling update() directly, which tests the arithmetic without frames or a scene. The remaining
 * tests step actions through the director to see durations in frames, stopping in mid-run, and
 * what happens when several actions or other code change the same property. Those that count
 * frames start their actions inside a frame, so 60 ticks make up one second of action time.
 */
#include <cmath>
#include <functional>

#include "ActionTestSupport.h"

namespace plat::test {
namespace {

// --- values part of the way, by update(t) -----------------------------------------------

struct StateCase {
    const char* name;
    // Runs before the action is started, since the action takes its starting values from the node
    // at that moment.
    std::function<void(Node*)> setUp;
    std::function<ActionInterval*()> make;
    // Progress as a fraction of the duration, not seconds. It may lie beyond 1, as it does under
    // an ease that overshoots.
    float t;
    // Takes a function and not a value, because the rows look at different properties.
    std::function<void(const Node*)> check;
};

void expectPos(const Node* n, float x, float y) {
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    EXPECT_FLOAT_EQ(n->getPositionY(), y);
}
void expectScale(const Node* n, float x, float y) {
    EXPECT_FLOAT_EQ(n->getScaleX(), x);
    EXPECT_FLOAT_EQ(n->getScaleY(), y);
}
void expectColor(const Node* n, int r, int g, int b) {
    EXPECT_EQ(n->getColor().r, r);
    EXPECT_EQ(n->getColor().g, g);
    EXPECT_EQ(n->getColor().b, b);
}

// These helpers return the set-up function for a row. The inner lambda copies its values, so it
// stays valid after the helper has returned.
const auto at = [](float x, float y) { return [=](Node* n) { n->setPosition(x, y); }; };
const auto scaled = [](float x, float y) { return [=](Node* n) { n->setScale(x, y); }; };
const auto turned = [](float deg) { return [=](Node* n) { n->setRotation(deg); }; };
// Sets whatever opacity it is given, so opaque(0) makes the node fully transparent. The rows using
// it pin the rounding: half of 255 is 127.5 and gives 128, a quarter is 63.75 and gives 64.
const auto opaque = [](uint8_t o) { return [=](Node* n) { n->setOpacity(o); }; };
const auto coloured = [](uint8_t r, uint8_t g, uint8_t b) { return [=](Node* n) { n->setColor(Color3B(r, g, b)); }; };

// The turns show which end is rewritten. From 10 to 300 the difference of 290 becomes -70 the
// short way; the target stays 300 and the start is read as 370, so half way is 335. From 0 to -180
// the start becomes -360 and half way is -270, the same direction as 90, which is why that row
// compares modulo 360. A hop adds a parabola to the straight line: with height 50, a quarter of
// the way is 4 * 50 * 0.25 * 0.75 = 37.5.
const StateCase kStates[] = {
    {"MoveTo half", at(10, 20), [] { return MoveTo::create(1.f, Vec2(110, 220)); }, 0.5f,
     [](const Node* n) { expectPos(n, 60, 120); }},
    {"MoveTo end", at(10, 20), [] { return MoveTo::create(1.f, Vec2(110, 220)); }, 1.f,
     [](const Node* n) { expectPos(n, 110, 220); }},
    {"MoveBy half", at(10, 20), [] { return MoveBy::create(1.f, Vec2(100, -50)); }, 0.5f,
     [](const Node* n) { expectPos(n, 60, -5); }},
    {"MoveBy end", at(10, 20), [] { return MoveBy::create(1.f, Vec2(100, -50)); }, 1.f,
     [](const Node* n) { expectPos(n, 110, -30); }},
    {"ScaleTo uniform", scaled(1, 1), [] { return ScaleTo::create(1.f, 2.f); }, 0.5f,
     [](const Node* n) { expectScale(n, 1.5f, 1.5f); }},
    {"ScaleTo per axis", scaled(1, 1), [] { return ScaleTo::create(1.f, 2.f, 3.f); }, 0.5f,
     [](const Node* n) { expectScale(n, 1.5f, 2.f); }},
    {"ScaleTo from unequal axes", scaled(0.5f, 2.f), [] { return ScaleTo::create(1.f, 1.f); }, 0.5f,
     [](const Node* n) { expectScale(n, 0.75f, 1.5f); }},
    {"ScaleBy uniform half", scaled(0.5f, 2.f), [] { return ScaleBy::create(1.f, 2.f); }, 0.5f,
     [](const Node* n) { expectScale(n, 0.75f, 3.f); }},
    {"ScaleBy uniform end", scaled(0.5f, 2.f), [] { return ScaleBy::create(1.f, 2.f); }, 1.f,
     [](const Node* n) { expectScale(n, 1.f, 4.f); }},
    {"ScaleBy per axis end", scaled(1, 1), [] { return ScaleBy::create(1.f, 2.f, 0.5f); }, 1.f,
     [](const Node* n) { expectScale(n, 2.f, 0.5f); }},
    {"RotateTo half", turned(0), [] { return RotateTo::create(1.f, 90.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 45.f); }},
    {"RotateTo negative", turned(0), [] { return RotateTo::create(1.f, -5.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -2.5f); }},
    // The short way: 350 to 0 turns +10, read as -10 turning to 0.
    {"RotateTo short way half", turned(350), [] { return RotateTo::create(1.f, 0.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -5.f); }},
    {"RotateTo short way end", turned(350), [] { return RotateTo::create(1.f, 0.f); }, 1.f,
     [](const Node* n) { EXPECT_EQ(n->getRotation(), 0.f); }},
    {"RotateTo short way backwards", turned(10), [] { return RotateTo::create(1.f, 300.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 335.f); }},
    // Exactly half a turn goes clockwise (positive).
    {"RotateTo half turn", turned(0), [] { return RotateTo::create(1.f, -180.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(std::remainder(n->getRotation() - 90.f, 360.f), 0.f); }},
    {"RotateTo equivalent angle", turned(370), [] { return RotateTo::create(1.f, 10.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 10.f); }},
    {"RotateBy is not reduced", turned(10), [] { return RotateBy::create(1.f, 720.f); }, 0.5f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.f); }},
    {"RotateBy end", turned(10), [] { return RotateBy::create(1.f, -200.f); }, 1.f,
     [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -190.f); }},
    {"FadeTo rounds halves up", opaque(0), [] { return FadeTo::create(1.f, 255); }, 0.5f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
    {"FadeTo part way", opaque(50), [] { return FadeTo::create(1.f, 100); }, 0.5f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 75); }},
    {"FadeIn from where it stands", opaque(0), [] { return FadeIn::create(1.f); }, 0.25f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 64); }},
    {"FadeOut from where it stands", opaque(200), [] { return FadeOut::create(1.f); }, 0.5f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
    {"FadeIn end", opaque(10), [] { return FadeIn::create(1.f); }, 1.f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
    {"FadeTo overshoot is kept in range", opaque(200), [] { return FadeTo::create(1.f, 255); }, 1.5f,
     [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
    {"TintTo grey", coloured(255, 255, 255), [] { return TintTo::create(1.f, 150, 150, 150); }, 0.5f,
     [](const Node* n) { expectColor(n, 203, 203, 203); }},
    {"TintTo per channel", coloured(0, 0, 0), [] { return TintTo::create(1.f, Color3B(255, 100, 10)); }, 0.5f,
     [](const Node* n) { expectColor(n, 128, 50, 5); }},
    {"TintTo end", coloured(255, 255, 255), [] { return TintTo::create(1.f, 150, 150, 150); }, 1.f,
     [](const Node* n) { expectColor(n, 150, 150, 150); }},
    {"TintBy half", coloured(200, 100, 0), [] { return TintBy::create(1.f, -100, 50, 300); }, 0.5f,
     [](const Node* n) { expectColor(n, 150, 125, 150); }},
    {"TintBy end is kept in range", coloured(200, 100, 0), [] { return TintBy::create(1.f, -100, 50, 300); }, 1.f,
     [](const Node* n) { expectColor(n, 100, 150, 255); }},
    {"JumpBy top of the hop", at(0, 0), [] { return JumpBy::create(1.f, Vec2(100, 0), 50.f, 1); }, 0.5f,
     [](const Node* n) { expectPos(n, 50, 50); }},
    {"JumpBy quarter", at(0, 0), [] { return JumpBy::create(1.f, Vec2(100, 0), 50.f, 1); }, 0.25f,
     [](const Node* n) { expectPos(n, 25, 37.5f); }},
    {"JumpBy end", at(0, 0), [] { return JumpBy::create(1.f, Vec2(100, 20), 50.f, 1); }, 1.f,
     [](const Node* n) { expectPos(n, 100, 20); }},
    {"JumpBy two hops, first top", at(5, 5), [] { return JumpBy::create(1.f, Vec2(0, 0), 30.f, 2); }, 0.25f,
     [](const Node* n) { expectPos(n, 5, 35); }},
    {"JumpBy two hops, between", at(5, 5), [] { return JumpBy::create(1.f, Vec2(0, 0), 30.f, 2); }, 0.5f,
     [](const Node* n) { expectPos(n, 5, 5); }},
    {"JumpBy two hops, second top", at(5, 5), [] { return JumpBy::create(1.f, Vec2(0, 0), 30.f, 2); }, 0.75f,
     [](const Node* n) { expectPos(n, 5, 35); }},
    {"JumpBy no hops", at(0, 0), [] { return JumpBy::create(1.f, Vec2(10, 10), 30.f, 0); }, 0.5f,
     [](const Node* n) { expectPos(n, 5, 5); }},
    {"JumpTo top", at(0, 0), [] { return JumpTo::create(1.f, Vec2(100, 100), 50.f, 1); }, 0.5f,
     [](const Node* n) { expectPos(n, 50, 100); }},
    {"JumpTo end", at(0, 0), [] { return JumpTo::create(1.f, Vec2(100, 100), 50.f, 3); }, 1.f,
     [](const Node* n) { expectPos(n, 100, 100); }},
};

using IntervalActions = ActionTest;

TEST_F(IntervalActions, ValuesPartOfTheWay) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        // The node is in no scene and the action is not handed to runAction, so no frame steps it;
        // the one update() below decides the result.
        Node* n = Node::create();
        c.setUp(n);
        ActionInterval* a = c.make();
        ASSERT_NE(a, nullptr);
        // Has to come before update(): the start values and the change are settled here.
        a->startWithTarget(n);
        a->update(c.t);
        c.check(n);
        // Ends by hand the run that was started by hand, as no manager does it here.
        a->stopOnce();
    }
}

TEST_F(IntervalActions, TypeNamesAndDurations) {
    // The actions share one duration, 1.5, so a create() that mixed its arguments up would report
    // another number.
    const std::pair<ActionInterval*, const char*> cases[] = {
        {DelayTime::create(1.5f), "DelayTime"},
        {MoveTo::create(1.5f, Vec2()), "MoveTo"},
        {MoveBy::create(1.5f, Vec2()), "MoveBy"},
        {ScaleTo::create(1.5f, 1.f), "ScaleTo"},
        {ScaleBy::create(1.5f, 1.f), "ScaleBy"},
        {RotateTo::create(1.5f, 1.f), "RotateTo"},
        {RotateBy::create(1.5f, 1.f), "RotateBy"},
        {FadeIn::create(1.5f), "FadeIn"},
        {FadeOut::create(1.5f), "FadeOut"},
        {FadeTo::create(1.5f, 3), "FadeTo"},
        {TintTo::create(1.5f, 1, 2, 3), "TintTo"},
        {TintBy::create(1.5f, 1, 2, 3), "TintBy"},
        {JumpBy::create(1.5f, Vec2(), 1.f, 1), "JumpBy"},
        {JumpTo::create(1.5f, Vec2(), 1.f, 1), "JumpTo"},
        {Blink::create(1.5f, 3), "Blink"},
    };
    for (const auto& [a, name] : cases) {
        ASSERT_NE(a, nullptr) << name;
        EXPECT_STREQ(a->typeName(), name);
        EXPECT_FLOAT_EQ(a->getDuration(), 1.5f) << name;
    }
}

TEST_F(IntervalActions, BadArgumentsAreRefused) {
    // Zero blinks are refused, but zero hops are not: a jump without hops is a straight move, as
    // the table has it. For jumps the count has to be negative to be refused.
    EXPECT_EQ(Blink::create(1.f, 0), nullptr);
    EXPECT_EQ(JumpBy::create(1.f, Vec2(), 10.f, -1), nullptr);
    EXPECT_EQ(JumpTo::create(1.f, Vec2(), 10.f, -1), nullptr);
    // A negative duration is the base's: taken as 0, so the move ends at once.
    node->setPosition(0, 0);
    start(MoveTo::create(-1.f, Vec2(10, 10)));
    tick();
    expectPos(node, 10, 10);
}

// --- Blink ---------------------------------------------------------------------------

TEST_F(IntervalActions, BlinkHidesTheFirstHalfOfEverySlice) {
    // Two blinks cut the run into slices of 0.5. Progress 0.1 is a fifth into the first slice, so
    // hidden; 0.3 is three fifths into it, so visible. 0.6 and 0.8 are the same places in the
    // second slice.
    const std::pair<float, bool> phases[] = {{0.1f, false}, {0.3f, true}, {0.6f, false}, {0.8f, true}};
    Blink* blink = Blink::create(1.f, 2);
    blink->startWithTarget(node);
    for (const auto& [t, visible] : phases) {
        blink->update(t);
        EXPECT_EQ(node->isVisible(), visible) << t;
    }
    blink->stopOnce();
    // The last update left the node visible as well, so this shows that stopping does not hide it.
    // The next test covers giving back a hidden state.
    EXPECT_TRUE(node->isVisible());
}

TEST_F(IntervalActions, BlinkGivesBackTheVisibilityItFound) {
    // Both start states are needed: a Blink that simply showed the node at its end would pass with
    // true and fail with false.
    for (bool before : {true, false}) {
        node->setVisible(before);
        Action* blink = start(Blink::create(1.f, 5));
        int changes = 0;
        bool last = node->isVisible();
        // Half of the 1 s run. Five blinks make slices of 0.2 s, so the visibility flips about
        // every 6 frames.
        for (int i = 0; i < 30; ++i) {
            tick();
            if (node->isVisible() != last) ++changes;
            last = node->isVisible();
        }
        // Proves the node really blinked, a hidden one included; without it an action that did
        // nothing would pass the checks that follow. The limit is a little under the expected
        // count, so a flip that falls on the edge of the window does not matter.
        EXPECT_GE(changes, 4);
        // Here the run is cut short, so the restoring has to happen in the stop and not in a last
        // update.
        node->stopAction(blink);  // stopped mid-way
        EXPECT_EQ(node->isVisible(), before);
        start(Blink::create(0.5f, 3));
        // 0.5 s are 30 frames; the other 10 make sure that the action has ended.
        tick(40);  // ended on its own
        EXPECT_EQ(node->isVisible(), before);
    }
}

// --- through the director ---------------------------------------------------------------

TEST_F(IntervalActions, MoveRunsItsDurationInFrames) {
    node->setPosition(0, 0);
    start(MoveTo::create(1.f, Vec2(60, 0)));
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    // 59 of the 60 frames are done and the action must still be running; the next tick finishes
    // it. This catches a duration that is one frame off in either direction.
    tick(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick();
    // Compared exactly: the last step has to land on the target, not on a sum of rounded steps.
    EXPECT_EQ(node->getPositionX(), 60.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActions, RotateToTakesTheShortWayEveryFrame) {
    // 350 is read as -10, so the rotation climbs from -10 to 0. The long way round, or a start
    // left at 350, would break the limits in the loop.
    node->setRotation(350.f);
    start(RotateTo::create(1.f, 0.f));
    for (int i = 0; i < 60; ++i) {
        tick();
        EXPECT_GE(node->getRotation(), -10.f);
        EXPECT_LE(node->getRotation(), 0.f);
    }
    EXPECT_EQ(node->getRotation(), 0.f);
}

// --- two actions on one property ----------------------------------------------------------

TEST_F(IntervalActions, TwoMoveByAddUp) {
    node->setPosition(0, 0);
    // Starting the three in one frame gives them the same steps, so the half-way values below
    // belong to one moment.
    inNextFrame([this] {
        node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
        node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
        node->runAction(JumpBy::create(1.f, Vec2(0, 0), 40.f, 1));
    });
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    // After 0.5 s the second move has finished with its 50, and the hop is at its top of 40. They
    // add up because each action applies its own change to the current position; had one written
    // an absolute position, it would have wiped out the others.
    EXPECT_NEAR(node->getPositionY(), 50.f + 40.f, 1e-3f);  // the hop's top on the moved line
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3f);
    // The hop has come back down and leaves nothing behind; the 50 of the finished move stays.
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);
}

TEST_F(IntervalActions, MoveByKeepsWhatCodeDidMeanwhile) {
    node->setPosition(0, 0);
    start(MoveBy::create(1.f, Vec2(100, 0)));
    tick(30);
    // The node stands at 50 when it is shifted by 1000 and 200. The move adds its remaining 50,
    // which gives 1100 and 200.
    node->setPosition(node->getPosition() + Vec2(1000, 200));
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 1100.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 200.f, 1e-3f);
}

TEST_F(IntervalActions, MoveToOverwritesWhatCodeDidMeanwhile) {
    node->setPosition(0, 0);
    start(MoveTo::create(1.f, Vec2(100, 0)));
    tick(30);
    // Changes both axes, x back to 0 and y to 200. MoveTo works out its position from its own
    // start and target, so the next step replaces both.
    node->setPosition(0, 200);
    tick();
    // One frame is enough for the foreign y to be gone.
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-6f);
    tick(29);
    expectPos(node, 100, 0);
}

// Actions step in the order they were started: the later one is what shows.
TEST_F(IntervalActions, LaterTintAndScaleWinInTheSameFrame) {
    // The node is set before the actions start, so both tints begin from white and both scales
    // from 1.
    node->setColor(Color3B(255, 255, 255));
    node->setScale(1.f);
    inNextFrame([this] {
        node->runAction(TintTo::create(1.f, 255, 0, 0));
        node->runAction(ScaleTo::create(1.f, 3.f));
        node->runAction(TintTo::create(1.f, 0, 0, 255));
        node->runAction(ScaleTo::create(1.f, 0.5f));
    });
    tick(15);
    // A quarter of the way, the blue tint has red and green at 255 - 63.75, rounded to 191. The
    // red tint wrote 255, 191, 191 earlier in the same frame and is covered.
    expectColor(node, 191, 191, 255);
    // The later scale alone: 1 + 0.25 * (0.5 - 1) = 0.875.
    EXPECT_NEAR(node->getScaleX(), 0.875f, 1e-5f);
    tick(45);
    expectColor(node, 0, 0, 255);
    EXPECT_EQ(node->getScaleX(), 0.5f);
}

// The thumbnails: all tint to white and the chosen one to grey in the same
// frame; the grey one started later and wins.
TEST_F(IntervalActions, LaterTintToWinsWhenStartedInTheSameFrame) {
    // The node is grey already, so the grey tint changes nothing by itself. It still has to write
    // its colour in its steps, or the white tint would show through.
    node->setColor(Color3B(150, 150, 150));
    inNextFrame([this] {
        node->runAction(TintTo::create(0.1f, 255, 255, 255));
        node->runAction(TintTo::create(0.1f, 150, 150, 150));
    });
    // 0.1 s are 6 frames, so both tints have ended. They finish in the same frame, where the later
    // one writes last; started the other way round, the node would stay white.
    tick(10);
    expectColor(node, 150, 150, 150);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace plat::test
