/*
 * Runs actions of zero duration and checks when their work happens: not when they are started but
 * in the step of the following tick. The table covers actions that change a property of the node.
 * The other tests deal with callbacks and with removal of the node while its own actions are being
 * stepped, where the order of effects and the node's lifetime matter.
 */
#include <functional>

#include "ActionTestSupport.h"

namespace plat::test {
namespace {

using InstantActions = ActionTest;

struct InstantCase {
    const char* typeName;
    // Puts the node in a state where the check fails, so that a pass proves the action did
    // something.
    std::function<void(Node*)> setUp;
    std::function<ActionInstant*()> make;
    std::function<bool(const Node*)> done;
};

// The rows share one node, so a row must set up what it needs and not rely on the row before.
const InstantCase kInstants[] = {
    {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
     [](const Node* n) { return n->isVisible(); }},
    {"Hide", [](Node* n) { n->setVisible(true); }, [] { return Hide::create(); },
     [](const Node* n) { return !n->isVisible(); }},
    {"ToggleVisibility", [](Node* n) { n->setVisible(true); }, [] { return ToggleVisibility::create(); },
     [](const Node* n) { return !n->isVisible(); }},
    {"Place", [](Node* n) { n->setPosition(1, 2); }, [] { return Place::create(Vec2(1024.f, 0.f)); },
     [](const Node* n) { return n->getPosition() == Vec2(1024.f, 0.f); }},
};

TEST_F(InstantActions, DoTheirWorkInTheirOneStep) {
    for (const InstantCase& c : kInstants) {
        SCOPED_TRACE(c.typeName);
        c.setUp(node);
        ActionInstant* a = c.make();
        EXPECT_STREQ(a->typeName(), c.typeName);
        EXPECT_EQ(a->getDuration(), 0.f);
        node->runAction(a);
        EXPECT_FALSE(c.done(node));  // started, not stepped yet
        tick();
        EXPECT_TRUE(c.done(node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(InstantActions, CallFuncRunsOnceAndCallFuncNGetsTheNode) {
    int calls = 0;
    Node* seen = nullptr;
    node->runAction(CallFunc::create([&] { ++calls; }));
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    node->runAction(CallFunc::create(nullptr));  // harmless
    // More ticks than needed, to show that the callback is not run again.
    tick(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The node may be removed (and lose its last owner) inside the call: it stays
// usable until the call returns, and nothing after it in the Sequence runs.
TEST_F(InstantActions, CallFuncThatRemovesItsOwnNode) {
    int after = 0;
    int tagInside = 0;
    node->setTag(42);
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                         n->removeFromParent();
                                         tagInside = n->getTag();
                                     }),
                                     CallFunc::create([&] { ++after; }), MoveBy::create(1.f, Vec2(1, 1))));
    // Cleared so that nothing below uses the pointer once the removal has released the node.
    node = nullptr;  // the scene held the only reference
    tick(10);
    EXPECT_EQ(tagInside, 42);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Long enough for the 1 s move to have run if it had survived the removal.
    tick(60);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfTargets(), 0u);
}

TEST_F(InstantActions, RemoveSelfRemovesAndStopsWhatFollows) {
    // Removal drops the scene's reference; this one keeps the node alive for the checks below.
    RefPtr<Node> held(node);
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; })));
    // A 10 s move cannot end by itself within 5 ticks, so the zero count below comes from the
    // cleanup.
    node->runAction(MoveBy::create(10.f, Vec2(100, 0)));
    tick(5);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);  // cleanup stopped the move too
}

TEST_F(InstantActions, RemoveSelfWithoutCleanupLeavesTheOtherActions) {
    RefPtr<Node> held(node);
    node->runAction(MoveBy::create(10.f, Vec2(100, 0)));
    node->runAction(RemoveSelf::create(false));
    tick();
    EXPECT_EQ(node->getParent(), nullptr);
    // The one left is the move; the RemoveSelf has finished.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Actions that a callback starts on its own node step from the next frame.
TEST_F(InstantActions, CallFuncMayRunNewActionsOnItsNode) {
    node->setPosition(0, 0);
    node->runAction(CallFuncN::create([](Node* n) { n->runAction(MoveBy::create(1.f, Vec2(60, 0))); }));
    tick();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The move is already counted as running but has not stepped, so it needs 60 further ticks.
    EXPECT_EQ(node->getPositionX(), 0.f);
    tick(60);
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-4f);
}

}  // namespace
}  // namespace plat::test
