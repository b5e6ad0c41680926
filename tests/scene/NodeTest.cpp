// The node tree: order, hierarchy, lifecycle, transforms and colour.

#include <cmath>
#include <string>
#include <vector>

#include "SceneTestFixture.h"
#include "plat/core/Recorder.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"

namespace plat::test {
namespace {

using NodeTest = SceneTest;

// Reads the children in the order the parent stores them, so a single comparison against a list of
// names checks both which children are present and how they are sorted.
std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

Node* named(const std::string& n) {
    Node* node = Node::create();
    node->setName(n);
    return node;
}

// --- order -----------------------------------------------------------------------

struct ZCase {
    const char* what;
    std::vector<std::pair<std::string, int>> adds;  // name, z, in order of addition
    std::vector<std::string> expected;
};

// Covers insertion with both keys at work. In the last case b and d share z 0 and come first in
// the order they were added, then a and c with z 1 follow, giving b, d, a, c.
TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    const std::vector<ZCase> cases = {
        {"equal z keeps arrival order", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {"lower z first", {{"a", 5}, {"b", -1}, {"c", 2}}, {"b", "c", "a"}},
        {"ties inside a z group keep arrival", {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}}, {"b", "d", "a", "c"}},
    };
    for (const ZCase& c : cases) {
        Node* parent = Node::create();
        for (const auto& [n, z] : c.adds) parent->addChild(named(n), z);
        EXPECT_EQ(namesOf(parent), c.expected) << c.what;
    }
}

TEST_F(NodeTest, ZChangeAtRunTimeGoesOnTopOfTheNewGroup) {
    Node* parent = Node::create();
    Node* a = named("a");
    Node* b = named("b");
    Node* c = named("c");
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    parent->addChild(c, 2);
    ASSERT_EQ(namesOf(parent), (std::vector<std::string>{"a", "b", "c"}));

    a->setLocalZOrder(2);  // joins c's group, above it
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
    c->setLocalZOrder(2);  // same z: not a change, keeps its place
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
    // Alone in the lowest group, a moves to the front, ahead of b at 1 and c at 2. The names now
    // match the starting list, so the z value is read back below to tell the two states apart.
    a->setLocalZOrder(-3);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->getLocalZOrder(), -3);
}

// --- hierarchy -------------------------------------------------------------------

TEST_F(NodeTest, AddChildRefusesNullAndSecondParent) {
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* child = Node::create();
    p1->addChild(nullptr);
    p1->addChild(child, 0, 7);
    p2->addChild(child);
    EXPECT_EQ(p1->getChildrenCount(), 1u);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    EXPECT_EQ(p1->getChildByTag(7), child);
    EXPECT_EQ(child->getParent(), p1);
    // The lookup matches the whole log text, so any change to the wording of the message fails
    // this test.
    EXPECT_FALSE(Recorder::instance().eventsOf("log", "text", Value("Assert failed: child already added. It can't be added again")).empty());
}

TEST_F(NodeTest, AddChildRefusesLoops) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    leaf->addChild(root);  // root has no parent, but is leaf's ancestor
    // A node is refused as its own child as well. The count of 1 further down is leaf alone; an
    // accepted loop would leave a recursive walk down the tree without an end.
    mid->addChild(mid);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    EXPECT_EQ(mid->getChildrenCount(), 1u);
    EXPECT_EQ(mid->getChildByName(""), nullptr) << "unnamed children are not found by name";
}

TEST_F(NodeTest, TagFitsTheFullThirtyTwoBitPattern) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // The pattern is above the largest positive int, so the tag is negative as an int. Casting it
    // back to unsigned must give the same bits, which shows that no part of the value was cut off
    // or treated as a special negative.
    const int tag = static_cast<int>(0xFADEFADEu);
    parent->addChild(child, 2, tag);
    EXPECT_EQ(parent->getChildByTag(tag), child);
    EXPECT_EQ(static_cast<unsigned>(child->getTag()), 0xFADEFADEu);
}

struct RemoveCase {
    const char* what;
    bool cleanup;
    bool timersKept;
};

TEST_F(NodeTest, RemoveWithAndWithoutCleanup) {
    const std::vector<RemoveCase> cases = {
        {"without cleanup, timers and actions wait", false, true},
        {"with cleanup, they are gone", true, false},
    };
    for (const RemoveCase& c : cases) {
        // Every case starts from a fresh clock and its own scene. The tick further down lets the
        // scene enter before the child is added, so the child is running at once and its timer can
        // fire on the next tick.
        TestClock::setUp();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestClock::tick();
        // This reference keeps the child alive while it has no parent. Without it the removal
        // would drop the last owner and the checks after it would read a destroyed node.
        RefPtr<Node> child(Node::create());
        scene->addChild(child.get());
        int fired = 0;
        // The log sits in a deque, where adding at the end leaves references to earlier elements
        // valid, so the second case does not disturb the log of the first.
        ProbeLog& log = newLog();
        child->schedule([&](float) { ++fired; }, 0.f, Node::REPEAT_FOREVER, 0.f, "t");
        // Ten seconds is far longer than the handful of frames in a case, so the action cannot end
        // by itself and a recorded stop can only come from the cleanup.
        child->runAction(ProbeAction::create(10.f, &log));
        TestClock::tick();
        ASSERT_EQ(fired, 1) << c.what;

        child->removeFromParentAndCleanup(c.cleanup);
        EXPECT_FALSE(child->isRunning());
        TestClock::tick(3);
        EXPECT_EQ(fired, 1) << c.what << ": a removed node is paused";
        EXPECT_EQ(child->isScheduled("t"), c.timersKept) << c.what;
        EXPECT_EQ(child->getNumberOfRunningActions(), c.timersKept ? 1u : 0u) << c.what;
        EXPECT_EQ(log.stops, c.timersKept ? 0 : 1) << c.what;

        // With the timer kept, the next tick takes the count from 1 to 2. After a cleanup there is
        // nothing left to resume, so it stays at 1.
        scene->addChild(child.get());
        TestClock::tick();
        EXPECT_EQ(fired, c.timersKept ? 2 : 1) << c.what << ": re-added node resumes";
        // The plain removal also cleans up, so the kept timer goes here. Its lambda refers to
        // `fired`, which ends with this pass of the loop.
        child->removeFromParent();
    }
}

// Records lifecycle calls of every node into one shared list.
class LifeNode : public Node {
public:
    // The list is only borrowed and must outlive the node's last lifecycle call. The pointer is
    // null until it is set here, so no hook may run before that.
    static LifeNode* create(const std::string& n, std::vector<std::string>* out) {
        auto* node = createWith<LifeNode>();
        node->setName(n);
        node->out_ = out;
        return node;
    }
    void onEnter() override {
        // Recorded before the base call, because the base call is what passes the event on to the
        // children. That puts the parent's entry ahead of the child's; the other hooks keep the
        // same order.
        out_->push_back(getName() + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        out_->push_back(getName() + ".didFinish");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        out_->push_back(getName() + ".didStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        out_->push_back(getName() + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        out_->push_back(getName() + ".cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* out_ = nullptr;
};

// Each phase covers the whole subtree before the next one begins: both nodes enter before either
// one finishes its transition. Removal likewise runs didStart, exit and cleanup as three separate
// passes.
TEST_F(NodeTest, LifecycleRunsRecursivelyInOrder) {
    std::vector<std::string> calls;
    Scene* scene = Scene::create();
    LifeNode* parent = LifeNode::create("p", &calls);
    parent->addChild(LifeNode::create("c", &calls));
    scene->addChild(parent);
    Director::getInstance()->runWithScene(scene);
    TestClock::tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.enter", "c.enter", "p.didFinish", "c.didFinish"}));
    EXPECT_TRUE(parent->isRunning());

    calls.clear();
    parent->removeFromParent();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.didStart", "c.didStart", "p.exit", "c.exit", "p.cleanup", "c.cleanup"}));
}

TEST_F(NodeTest, AddingToARunningParentEntersTheChild) {
    std::vector<std::string> calls;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestClock::tick();
    // No tick follows, so both hooks have to run inside addChild itself.
    scene->addChild(LifeNode::create("late", &calls));
    EXPECT_EQ(calls, (std::vector<std::string>{"late.enter", "late.didFinish"}));
    // The fixture's TearDown calls this once more after the test body, so a second call in a row
    // has to be harmless.
    TestClock::tearDown();  // before `calls` goes
}

TEST_F(NodeTest, NodeRemovesItselfInsideItsOwnTimer) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestClock::tick();
    // Counted once the scene is running and before the node exists, so coming back to this number
    // means the node and whatever its timer held are gone.
    long before = Ref::liveCount();
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    // The node is captured as a raw pointer, which adds no reference. The callback therefore does
    // not keep the node alive, and the scheduler has to do so during the call.
    n->scheduleOnce([n, &calls](float) {
        ++calls;
        n->removeFromParent();  // the last owner goes; n must survive to the end of the call
        n->setPosition(1.f, 2.f);
    }, 0.f, "bye");
    TestClock::tick(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), before);
}

// --- transforms ------------------------------------------------------------------

struct BoxCase {
    const char* what;
    Vec2 pos, anchor;
    Size size;
    float sx, sy, rot;
    Rect expected;
};

// In the scaling case 100 x 50 becomes 200 x 25 around the anchor at (100, 100), so the corner is
// 100 - 100 = 0 and 100 - 12.5 = 87.5. A mirrored node spans -10 to 0, and its box still reports a
// positive width of 10.
TEST_F(NodeTest, BoundingBoxUnderAnchorScaleAndRotation) {
    const std::vector<BoxCase> cases = {
        {"plain, anchor at corner", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
        {"scale about the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
        {"rotation 90 swaps the sides", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, {75, 50, 50, 100}},
        {"rotation 45 grows the box", {0, 0}, {0.5f, 0.5f}, {10, 10}, 1, 1, 45,
         {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
        {"scale 0 leaves a point", {30, 40}, {0.5f, 0.5f}, {10, 10}, 0, 0, 0, {30, 40, 0, 0}},
        {"negative scale mirrors", {0, 0}, {0, 0}, {10, 20}, -1, 1, 0, {-10, 0, 10, 20}},
    };
    for (const BoxCase& c : cases) {
        Node* n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.pos);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        n->setVisible(false);  // invisible nodes have a box too
        Rect r = n->getBoundingBox();
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-3) << c.what;
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-3) << c.what;
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3) << c.what;
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3) << c.what;
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    Node* n = Node::create();
    n->setRotation(90.f);
    Vec2 p = n->convertToWorldSpace(Vec2(10, 0));  // +x turns to -y when clockwise, y up
    EXPECT_NEAR(p.x, 0.f, 1e-4);
    EXPECT_NEAR(p.y, -10.f, 1e-4);
}

TEST_F(NodeTest, ConvertBetweenSpacesThroughEveryAncestor) {
    Scene* scene = Scene::create();
    scene->setScaleY(0.5f);
    // The anchor's y of 1 puts the pivot on the top edge, so a height y becomes 768 - (768 - y) *
    // 0.5; 100 maps to 434. The x scale stays 1, so x passes through unchanged.
    scene->setAnchorPoint(Vec2(0.5f, 1.f));  // banner rule: shrink from the top
    Node* a = Node::create();
    a->setPosition(100, 100);
    a->setScale(2.f);
    Node* b = Node::create();
    b->setPosition(10, 10);
    b->setContentSize(Size(20, 20));
    b->setAnchorPoint(Vec2(0.5f, 0.5f));
    scene->addChild(a);
    a->addChild(b);

    struct Case {
        Vec2 local, world;
    };
    // world = scene(a(b(p))): b's corner sits at 10 - 10 = 0 in a, scaled by 2 and moved 100,
    // then y is squeezed towards the top edge 768.
    const std::vector<Case> cases = {
        {{0, 0}, {100, 768 - (768 - 100) * 0.5f}},
        {{10, 10}, {120, 768 - (768 - 120) * 0.5f}},
        {{20, 0}, {140, 768 - (768 - 100) * 0.5f}},
    };
    for (const Case& c : cases) {
        Vec2 w = b->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3);
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        // Going back through the inverse must return the starting point, which catches an ancestor
        // that is applied in one direction only.
        Vec2 back = b->convertToNodeSpace(w);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
    // The AR variant measures from the anchor point instead of the corner. Local (10, 10) is the
    // middle of the 20 x 20 box, where the anchor lies, so the result is zero.
    Vec2 ar = b->convertToNodeSpaceAR(b->convertToWorldSpace(Vec2(10, 10)));
    EXPECT_NEAR(ar.x, 0.f, 1e-3);
    EXPECT_NEAR(ar.y, 0.f, 1e-3);
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheAnchorForPositionButPivotOnIt) {
    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    // The element type is spelled out because a bare braced list of two different pointer types
    // gives the loop nothing to deduce.
    for (Node* n : std::vector<Node*>{layer, scene}) {
        EXPECT_EQ(n->getContentSize(), Size(1024, 768)) << n->typeName();
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f)) << n->typeName();
        // If the anchor shifted the position as it does for plain nodes, the corner would be at
        // (-512, -384) instead of the origin.
        Rect r = n->getBoundingBox();
        EXPECT_EQ(r, Rect(0, 0, 1024, 768)) << n->typeName() << ": corner at the position";
        // The width becomes 1024 * 0.8 = 819.2, and the lost 204.8 is split evenly between the two
        // sides, which moves the left edge to 102.4.
        n->setScaleX(0.8f);  // the screens' squeeze: about the centre
        r = n->getBoundingBox();
        EXPECT_NEAR(r.origin.x, 102.4f, 1e-3) << n->typeName();
        EXPECT_NEAR(r.size.width, 819.2f, 1e-3) << n->typeName();
    }
}

// --- colour ----------------------------------------------------------------------

class ColorProbe : public Node {
public:
    static ColorProbe* create() { return createWith<ColorProbe>(); }
    void updateColor() override { ++calls; }
    int calls = 0;
};

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromCascadingParents) {
    Node* parent = Node::create();
    ColorProbe* child = ColorProbe::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200) << "plain nodes do not cascade";

    // The calls so far are noted first, since the setters above may already have run the hook.
    // Only an increase is required, not an exact number.
    int before = child->calls;
    parent->setCascadeOpacityEnabled(true);
    // Integer division cuts the result down: 25600 / 255 gives 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_GT(child->calls, before) << "the hook runs on every change";
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    EXPECT_EQ(child->getOpacity(), 200) << "the child's own value stays";
    // The parent's opacity is still 0 here, so the child's return to 200 shows that switching the
    // cascade off recalculates the child at once.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(100, 255, 255));
    // Each channel is multiplied by itself: 100 * 255 / 255 = 100, 255 * 128 / 255 = 128, and 255
    // * 0 = 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 128, 0));

    // A grandchild under a cascading child sees the product.
    child->setCascadeOpacityEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    // The parent was left at 0, which would hide everything below it. At 255 it has no effect, so
    // the grandchild's 200 comes from the child alone.
    parent->setOpacity(255);
    ColorProbe* grand = ColorProbe::create();
    child->addChild(grand);
    grand->setOpacity(255);
    EXPECT_EQ(grand->getDisplayedOpacity(), 200);
}

}  // namespace
}  // namespace plat::test
