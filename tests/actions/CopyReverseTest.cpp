/*
 * Runs actions, their clones and their reverses on nodes and compares the state the nodes end in.
 * One table of makers feeds both main tests, so a row added there is checked as a copy and as an
 * undo. A maker is called afresh per test because an action belongs to the run it is used in. The
 * later tests cover what running does not show: the type and rate a reverse comes back with, and
 * the null that actions without a reverse or a copy must give.
 */
#include <functional>
#include <string>

#include "ActionTestSupport.h"
#include "plat/core/Recorder.h"

namespace plat::test {
namespace {

using CopyReverse = ActionTest;

// A snapshot by value, so a state taken before a run can still be compared after the node has
// changed.
struct NodeState {
    Vec2 pos;
    float sx, sy, rot;
    uint8_t opacity;
    Color3B color;
    bool visible;
};

NodeState stateOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor(),
            n->isVisible()};
}

// The start values differ per axis and per channel, so an action that mixed two of them up would
// show. They also leave room for the table's changes: TintBy of -100, 50, 20 takes 200, 100, 50 to
// 100, 150, 70, inside 0 to 255. A channel cut off at a limit could not be restored by the
// reverse.
void prepare(Node* n) {
    n->setPosition(10, 20);
    n->setScale(0.5f, 2.f);
    n->setRotation(30.f);
    n->setOpacity(100);
    n->setColor(Color3B(200, 100, 50));
    n->setVisible(true);
}

// Going there and back in float steps leaves rounding behind, so position, scale and rotation get
// a tolerance. Opacity, colour and visibility are discrete and have to match exactly.
void expectClose(const NodeState& a, const NodeState& b) {
    EXPECT_NEAR(a.pos.x, b.pos.x, 1e-3f);
    EXPECT_NEAR(a.pos.y, b.pos.y, 1e-3f);
    EXPECT_NEAR(a.sx, b.sx, 1e-5f);
    EXPECT_NEAR(a.sy, b.sy, 1e-5f);
    EXPECT_NEAR(a.rot, b.rot, 1e-3f);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.visible, b.visible);
}

using Maker = std::function<FiniteTimeAction*()>;

// A copy does what the original does; a By action (and a sequence of them)
// followed by its reverse leaves the node where it was.
const std::pair<const char*, Maker> kReversible[] = {
    {"MoveBy", [] { return MoveBy::create(0.3f, Vec2(100, -40)); }},
    {"JumpBy", [] { return JumpBy::create(0.3f, Vec2(30, 10), 50.f, 2); }},
    {"ScaleBy", [] { return ScaleBy::create(0.3f, 2.f, 4.f); }},
    {"RotateBy", [] { return RotateBy::create(0.3f, -200.f); }},
    {"TintBy", [] { return TintBy::create(0.3f, -100, 50, 20); }},
    {"Blink", [] { return Blink::create(0.3f, 3); }},
    {"DelayTime", [] { return DelayTime::create(0.3f); }},
    {"Show", [] { return Sequence::create(Hide::create(), Show::create()); }},
    {"Sequence of By", [] {
         // The members last 0.2 + 0.1 + 0.1 = 0.4 s, which with the 0.4 s Spawn is the longest
         // time in the table. The tick counts below depend on it: a longer row needs more ticks in
         // both tests.
         return Sequence::create(MoveBy::create(0.2f, Vec2(50, 0)), RotateBy::create(0.1f, 90.f),
                                 ScaleBy::create(0.1f, 2.f));
     }},
    {"Spawn unequal", [] { return Spawn::create(MoveBy::create(0.4f, Vec2(0, 80)), RotateBy::create(0.1f, 45.f)); }},
    {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(5, 5)), 3); }},
    {"eased", [] { return EaseBackOut::create(MoveBy::create(0.3f, Vec2(-70, 0))); }},
};

TEST_F(CopyReverse, CopiesBehaveLikeTheOriginal) {
    for (const auto& [name, make] : kReversible) {
        SCOPED_TRACE(name);
        FiniteTimeAction* original = make();
        // The clone is taken before the original has run, so it is made from the settings and not
        // from a half-finished run. The cast also proves that the copy is still a finite action,
        // which the duration check needs.
        auto* copy = dynamic_cast<FiniteTimeAction*>(original->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy->typeName(), original->typeName());
        EXPECT_FLOAT_EQ(copy->getDuration(), original->getDuration());
        // Two new nodes per row, prepared alike, keep one row's result out of the next.
        Node* a = Node::create();
        Node* b = Node::create();
        scene->addChild(a);
        scene->addChild(b);
        prepare(a);
        prepare(b);
        a->runAction(original);
        b->runAction(copy);
        // 20 ticks are about 0.33 s at 60 frames a second: the 0.3 s rows are done while the 0.4 s
        // rows are still on their way. The comparison thus catches a copy that differs in mid-run,
        // and the next 20 ticks bring the rest to their end.
        tick(20);
        expectClose(stateOf(a), stateOf(b));
        tick(20);
        expectClose(stateOf(a), stateOf(b));
    }
}

TEST_F(CopyReverse, ReverseUndoes) {
    for (const auto& [name, make] : kReversible) {
        SCOPED_TRACE(name);
        FiniteTimeAction* forward = make();
        // The reverse is made before the forward action starts, so it can rest on the given change
        // alone and not on where the node happened to stand.
        auto* back = dynamic_cast<FiniteTimeAction*>(forward->reverse());
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), forward->getDuration());
        Node* n = Node::create();
        scene->addChild(n);
        prepare(n);
        const NodeState start = stateOf(n);
        // The pair runs as one Sequence, so the reverse starts from the state the forward action
        // ended in. The longest rows need 0.8 s, 48 frames, and 60 ticks cover that.
        n->runAction(Sequence::create(forward, back));
        tick(60);
        // Without this check a pair still running could be compared too early and be blamed for a
        // wrong undo.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        expectClose(stateOf(n), start);
    }
}

// The shorter member of a reversed Spawn runs at its end.
TEST_F(CopyReverse, ReversedSpawnEndsItsMembersTogether) {
    // Forwards the turn takes the first half of the move; reversed it has to wait 0.5 s and take
    // the second half.
    Spawn* back = Spawn::create(MoveBy::create(1.f, Vec2(60, 0)), RotateBy::create(0.5f, 90.f))->reverse();
    ASSERT_NE(back, nullptr);
    node->setPosition(0, 0);
    start(back);
    tick(15);
    // 0.25 s in, the move is running but the turn is not. Had the turn started with the move, it
    // would stand at -45 here.
    EXPECT_EQ(node->getRotation(), 0.f);
    tick(45);
    EXPECT_FLOAT_EQ(node->getRotation(), -90.f);
    EXPECT_NEAR(node->getPositionX(), -60.f, 1e-3f);
}

TEST_F(CopyReverse, ReverseTypes) {
    // These actions are made and reversed but not run, so the zero moves inside the eases do not
    // matter.
    const std::pair<Maker, const char*> cases[] = {
        {[] { return FadeIn::create(1.f); }, "FadeOut"},
        {[] { return FadeOut::create(1.f); }, "FadeIn"},
        {[] { return Show::create(); }, "Hide"},
        {[] { return Hide::create(); }, "Show"},
        {[] { return EaseBackIn::create(MoveBy::create(1.f, Vec2())); }, "EaseBackOut"},
        {[] { return EaseBackOut::create(MoveBy::create(1.f, Vec2())); }, "EaseBackIn"},
        {[] { return EaseBackInOut::create(MoveBy::create(1.f, Vec2())); }, "EaseBackInOut"},
        {[] { return EaseBounceIn::create(MoveBy::create(1.f, Vec2())); }, "EaseBounceOut"},
        {[] { return EaseBounceOut::create(MoveBy::create(1.f, Vec2())); }, "EaseBounceIn"},
        {[] { return EaseBounceInOut::create(MoveBy::create(1.f, Vec2())); }, "EaseBounceInOut"},
        {[] { return EaseSineIn::create(MoveBy::create(1.f, Vec2())); }, "EaseSineOut"},
        {[] { return EaseSineOut::create(MoveBy::create(1.f, Vec2())); }, "EaseSineIn"},
        {[] { return EaseSineInOut::create(MoveBy::create(1.f, Vec2())); }, "EaseSineInOut"},
        {[] { return EaseIn::create(MoveBy::create(1.f, Vec2()), 2.f); }, "EaseIn"},
        {[] { return EaseOut::create(MoveBy::create(1.f, Vec2()), 2.f); }, "EaseOut"},
        {[] { return EaseInOut::create(MoveBy::create(1.f, Vec2()), 2.f); }, "EaseInOut"},
        {[] { return CallFunc::create([] {}); }, "CallFunc"},
        {[] { return RemoveSelf::create(); }, "RemoveSelf"},
        {[] { return RepeatForever::create(RotateBy::create(1.f, 5.f)); }, "RepeatForever"},
    };
    for (const auto& [make, reversedName] : cases) {
        FiniteTimeAction* a = make();
        Action* r = a->reverse();
        ASSERT_NE(r, nullptr) << a->typeName();
        EXPECT_STREQ(r->typeName(), reversedName) << a->typeName();
    }
    // The rate curves undo themselves by inverting the rate, not by changing type: EaseIn raises
    // time to the rate, so 2 becomes 0.5. EaseInOut is symmetric about its middle (0.125 at a
    // quarter, 0.875 at three quarters) and keeps its rate.
    EXPECT_FLOAT_EQ(EaseIn::create(MoveBy::create(1.f, Vec2()), 2.f)->reverse()->getRate(), 0.5f);
    EXPECT_FLOAT_EQ(EaseInOut::create(MoveBy::create(1.f, Vec2()), 2.f)->reverse()->getRate(), 2.f);
}

// Absolute actions have no reverse.
TEST_F(CopyReverse, ToActionsHaveNoReverse) {
    // ScaleBy is in the list for its factor 0: undoing it would need a division by 0. With other
    // factors it does have a reverse, as the table of reversible actions shows.
    const Maker cases[] = {
        [] { return MoveTo::create(1.f, Vec2()); },      [] { return ScaleTo::create(1.f, 2.f); },
        [] { return RotateTo::create(1.f, 2.f); },       [] { return FadeTo::create(1.f, 2); },
        [] { return TintTo::create(1.f, 1, 2, 3); },     [] { return JumpTo::create(1.f, Vec2(), 1.f, 1); },
        [] { return ScaleBy::create(1.f, 0.f); },
    };
    for (const Maker& make : cases) {
        FiniteTimeAction* a = make();
        EXPECT_EQ(a->reverse(), nullptr) << a->typeName();
        // Having no reverse must not stop an action from being copied.
        EXPECT_NE(a->clone(), nullptr) << a->typeName();
    }
    // One member without a reverse makes the whole Sequence give null, rather than a Sequence with
    // that member left out.
    EXPECT_EQ(Sequence::create(MoveBy::create(1.f, Vec2()), MoveTo::create(1.f, Vec2()))->reverse(), nullptr);
}

// The game's own actions cannot be copied through the common interface: a
// composite holding one gives null, with a log line.
TEST_F(CopyReverse, CompositesOfUncopyableMembersGiveNull) {
    ProbeLog log;
    // The log lines are counted at the end, so lines recorded earlier have to go first.
    Recorder::instance().clear();
    const std::function<Action*(FiniteTimeAction*)> wrap[] = {
        [](FiniteTimeAction* p) { return Sequence::create(DelayTime::create(1.f), p); },
        [](FiniteTimeAction* p) { return Spawn::create(DelayTime::create(1.f), p); },
        [](FiniteTimeAction* p) { return Repeat::create(p, 3); },
        [](FiniteTimeAction* p) { return RepeatForever::create(p); },
        [](FiniteTimeAction* p) { return EaseBackOut::create(static_cast<ActionInterval*>(p)); },
    };
    for (const auto& w : wrap) {
        Action* a = w(Probe::create(1.f, &log));
        // The wrapping itself must succeed; the refusal belongs to clone() and reverse().
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->clone(), nullptr) << a->typeName();
        EXPECT_EQ(a->reverse(), nullptr) << a->typeName();
    }
    // Five wrappers, with one refused clone and one refused reverse for each, make 10 lines. A
    // wrapper added above raises the number by two.
    EXPECT_EQ(Recorder::instance().eventsOf("log", "tag", Value("actions")).size(), 10u);
}

}  // namespace
}  // namespace plat::test
