// Who is asked first: reverse drawing order, swallowing, fixed priorities,
// and hit tests that stay with the listeners.

#include <map>

#include "InputTestSupport.h"
#include "plat/core/Geometry.h"
#include "plat/scene/EventListenerAcceleration.h"

namespace plat::test {
namespace {

// One row of a test tree. A parent has to be listed before its children, since the test looks it
// up by name and an unknown name throws.
struct NodeSpec {
    const char* name;
    const char* parent;  // "scene", or an earlier node's name; "" puts the listener on the scene itself
    // Like globalZ, ignored in a row with an empty parent, because such a row creates no node.
    int z;
    float globalZ;
};

struct OrderCase {
    const char* title;
    std::vector<NodeSpec> tree;  // added in this order
    Calls expected;              // began calls, top first
};

// Names the case in test output.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << c.title; }

class DispatchOrder : public InputTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrder, ListenersAreAskedInReverseDrawingOrder) {
    const OrderCase& c = GetParam();
    std::map<std::string, Node*> nodes{{"scene", scene_}};
    for (const NodeSpec& s : c.tree) {
        // The listener goes on the scene itself. The row's name is not stored in the map, so no
        // later row can use it as a parent.
        if (std::string(s.parent).empty()) {
            listen(scene_, s.name);
            continue;
        }
        // Nodes are added in table order, which matters for equal z: the later sibling is drawn
        // later and so is asked earlier.
        Node* n = addNode(nodes.at(s.parent), s.z);
        n->setGlobalZOrder(s.globalZ);
        nodes[s.name] = n;
        listen(n, s.name);
    }
    EXPECT_TRUE(in_.tapAt(Vec2(512.f, 384.f)));
    EXPECT_EQ(calls_, c.expected) << c.title;
}

// To predict a case, write down the drawing order and reverse it. For P with children N (-1), Q
// (1) and R (0), negative children are drawn before the parent and the others after it: N, P, R,
// Q. The touch is therefore offered to Q, R, P, N. A local z only ranks siblings: A1 at z 5 inside
// A still lies below B, because B is drawn after the whole subtree of A. A higher global z
// overrides all of this.
INSTANTIATE_TEST_SUITE_P(
    Trees, DispatchOrder,
    ::testing::Values(
        OrderCase{"later siblings first", {{"A", "scene", 0, 0}, {"B", "scene", 0, 0}, {"C", "scene", 0, 0}},
                  {"C.began", "B.began", "A.began"}},
        OrderCase{"higher z first whatever the arrival",
                  {{"A", "scene", 2, 0}, {"B", "scene", 0, 0}, {"C", "scene", 1, 0}},
                  {"A.began", "C.began", "B.began"}},
        OrderCase{"children above their parent, negative z below it",
                  {{"P", "scene", 0, 0}, {"N", "P", -1, 0}, {"Q", "P", 1, 0}, {"R", "P", 0, 0}},
                  {"Q.began", "R.began", "P.began", "N.began"}},
        OrderCase{"a later sibling's subtree covers an earlier sibling's deep child",
                  {{"A", "scene", 0, 0}, {"A1", "A", 5, 0}, {"B", "scene", 0, 0}},
                  {"B.began", "A1.began", "A.began"}},
        OrderCase{"negative z child of the scene lies below the scene's other subtrees",
                  {{"P", "scene", 0, 0}, {"N", "P", -1, 0}, {"N1", "N", 0, 0}, {"Q", "scene", -1, 0}},
                  {"P.began", "N1.began", "N.began", "Q.began"}},
        OrderCase{"the scene's own listener is below its children of z >= 0",
                  {{"S", "", 0, 0}, {"A", "scene", 0, 0}, {"N", "scene", -3, 0}},
                  {"A.began", "S.began", "N.began"}},
        OrderCase{"a higher global z goes above any local z",
                  {{"A", "scene", 5, 0}, {"B", "scene", 0, 1}, {"C", "scene", 9, 0}},
                  {"B.began", "C.began", "A.began"}},
        OrderCase{"a deep popup at a huge z covers everything",
                  {{"Layer", "scene", 0, 0},
                   {"Button", "Layer", 1, 0},
                   {"Popup", "Layer", 10000000, 0},
                   {"PopupItem", "Popup", 0, 0},
                   {"Overlay", "scene", -1, 0}},
                  {"PopupItem.began", "Popup.began", "Button.began", "Layer.began", "Overlay.began"}}));

TEST_F(InputTest, ChangingZOrderAtRunTimeReordersAtOnce) {
    Node* a = addNode(scene_, 0);
    Node* b = addNode(scene_, 0);
    listen(a, "A");
    listen(b, "B");
    in_.tapAt(Vec2(10.f, 10.f));
    // Both have z 0, so the one added later is on top.
    EXPECT_EQ(calls_, (Calls{"B.began", "A.began"}));

    calls_.clear();
    a->setLocalZOrder(3);
    in_.tapAt(Vec2(10.f, 10.f));
    EXPECT_EQ(calls_, (Calls{"A.began", "B.began"}));

    // Back to z 0: a change of z counts as a new arrival, so A now lies on
    // top of its group; B setting the z it already has changes nothing.
    calls_.clear();
    a->setLocalZOrder(0);
    b->setLocalZOrder(0);
    in_.tapAt(Vec2(10.f, 10.f));
    EXPECT_EQ(calls_, (Calls{"A.began", "B.began"}));

    // Re-parenting moves the listener with its node.
    calls_.clear();
    Node* holder = addNode(scene_, -1);
    // The parent's reference goes away with the removal, so the test holds its own until the node
    // has its new parent.
    RefPtr<Node> keep(a);
    // No cleanup, because the node is being moved and not discarded. Its listener is expected to
    // work again under the new parent without being added a second time.
    a->removeFromParentAndCleanup(false);
    holder->addChild(a);
    in_.tapAt(Vec2(10.f, 10.f));
    // The local z of A is still 0, but its parent lies at -1, so the whole subtree is drawn before
    // B and asked after it.
    EXPECT_EQ(calls_, (Calls{"B.began", "A.began"}));
}

TEST_F(InputTest, SeveralListenersOfOneNodeAreAskedInTheOrderAdded) {
    Node* n = addNode(scene_, 0);
    listen(n, "first");
    listen(n, "second");
    in_.tapAt(Vec2(10.f, 10.f));
    // Within one node the order is that of registration, not the reverse as it is between
    // siblings.
    EXPECT_EQ(calls_, (Calls{"first.began", "second.began"}));
}

// --- swallowing ------------------------------------------------------------------------

struct Probe {
    const char* name;
    // What the began callback returns. Only a listener that claims hears the later moves and the
    // end of that touch.
    bool claims;
    // Takes effect only together with a claim: a listener that declines lets the touch through
    // even if this is set.
    bool swallows;
};

struct SwallowCase {
    const char* title;
    std::vector<Probe> probes;  // top first
    Calls expected;             // a full touch: down, move, up
};

// Names the case in test output.
std::ostream& operator<<(std::ostream& os, const SwallowCase& c) { return os << c.title; }

class Swallow : public InputTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(Swallow, ClaimedTouchesFollowTheClaimersAndSwallowingStopsTheRest) {
    const SwallowCase& c = GetParam();
    // Siblings at decreasing z, so the first probe is on top.
    int z = static_cast<int>(c.probes.size());
    // Three probes get z 3, 2 and 1. With equal z the last one added would be on top, and the
    // table would have to be read from the bottom up.
    for (const Probe& p : c.probes) listen(addNode(scene_, z--), p.name, p.claims, p.swallows);

    // Down, move and up are sent one by one so that the expected calls include the moved step.
    in_.touchDownAt(Vec2(500.f, 400.f));
    in_.touchMoveAt(Vec2(505.f, 400.f));
    in_.touchUpAt(Vec2(510.f, 400.f));
    EXPECT_EQ(calls_, c.expected) << c.title;
}

// In the second case top claims without swallowing, so mid is asked as well; mid claims and
// swallows, so low never hears the touch. The move and the end then go to both claimers, top
// first. In the third case top and mid decline, so their swallow flags have no effect and low gets
// the whole touch.
INSTANTIATE_TEST_SUITE_P(
    Claims, Swallow,
    ::testing::Values(
        SwallowCase{"a swallowing claimer on top hides the touch from the rest",
                    {{"top", true, true}, {"mid", true, true}, {"low", true, false}},
                    {"top.began", "top.moved", "top.ended"}},
        SwallowCase{"a claimer that does not swallow lets lower listeners claim too",
                    {{"top", true, false}, {"mid", true, true}, {"low", true, false}},
                    {"top.began", "mid.began", "top.moved", "mid.moved", "top.ended", "mid.ended"}},
        SwallowCase{"a swallowing listener that declines swallows nothing",
                    {{"top", false, true}, {"mid", false, true}, {"low", true, true}},
                    {"top.began", "mid.began", "low.began", "low.moved", "low.ended"}},
        SwallowCase{"nobody claims: only began is heard",
                    {{"top", false, false}, {"low", false, true}},
                    {"top.began", "low.began"}},
        SwallowCase{"every listener claims without swallowing (the album overlay case)",
                    {{"album", true, false}, {"scene", true, false}},
                    {"album.began", "scene.began", "album.moved", "scene.moved", "album.ended",
                     "scene.ended"}}));

TEST_F(InputTest, StopPropagationInBeganKeepsLowerListenersOut) {
    Node* top = addNode(scene_, 1);
    // This listener would claim the touch if asked, so a missing "low.began" shows that it was
    // never reached.
    listen(addNode(scene_, 0), "low", true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event* e) {
        calls_.push_back("top.began");
        e->stopPropagation();
        // Declining rules out swallowing as the cause: only the stopped event can keep the lower
        // listener out.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, top);
    in_.tapAt(Vec2(1.f, 1.f));
    EXPECT_EQ(calls_, (Calls{"top.began"}));
}

TEST_F(InputTest, CurrentTargetIsTheListenersNode) {
    Node* n = addNode(scene_, 0);
    Node* seen = nullptr;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&seen](Touch*, Event* e) {
        // The target is read inside the callback, while the event is being delivered to this
        // listener.
        seen = e->getCurrentTarget();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    in_.tapAt(Vec2(1.f, 1.f));
    EXPECT_EQ(seen, n);
}

// --- fixed priorities ---------------------------------------------------------------------

TEST_F(InputTest, FixedPrioritiesSurroundTheSceneGraph) {
    auto fixed = [this](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        // The name is captured by value because the listener keeps the callback after this helper
        // has returned, when the reference parameter is no longer valid.
        l->onTouchBegan = [this, name](Touch*, Event* e) {
            calls_.push_back(name);
            // A listener with a fixed priority belongs to no node, so the event has no current
            // target for it.
            EXPECT_EQ(e->getCurrentTarget(), nullptr);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    // Registered out of order on purpose: the result has to come from the priorities. Negative
    // ones run before the scene graph, lowest first, and positive ones after it.
    fixed("late", 5);
    fixed("early", -1);
    EventListenerTouchOneByOne* earliest = fixed("earliest", -7);
    auto* graph = EventListenerTouchOneByOne::create();
    graph->onTouchBegan = [this](Touch*, Event*) {
        calls_.push_back("graph");
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(graph, addNode(scene_, 0));

    in_.tapAt(Vec2(1.f, 1.f));
    EXPECT_EQ(calls_, (Calls{"earliest", "early", "graph", "late"}));

    calls_.clear();
    // Moving from -7 to 9 takes the listener from the front of the order to behind the scene graph
    // and behind priority 5.
    dispatcher()->setPriority(earliest, 9);
    in_.tapAt(Vec2(1.f, 1.f));
    EXPECT_EQ(calls_, (Calls{"early", "graph", "late", "earliest"}));
}

TEST_F(InputTest, RefusedRegistrationsLeaveNothingRegistered) {
    auto* noBegan = EventListenerTouchOneByOne::create();
    // A touch listener without a began callback is refused, as nothing could decide whether it
    // claims a touch.
    dispatcher()->addEventListenerWithSceneGraphPriority(noBegan, scene_);
    EXPECT_FALSE(noBegan->isRegistered());

    auto* zero = EventListenerTouchOneByOne::create();
    zero->onTouchBegan = [](Touch*, Event*) { return true; };
    // Priority 0 stands for the scene graph and cannot be given as a fixed one.
    dispatcher()->addEventListenerWithFixedPriority(zero, 0);
    EXPECT_FALSE(zero->isRegistered());

    dispatcher()->addEventListenerWithSceneGraphPriority(zero, nullptr);
    dispatcher()->addEventListenerWithSceneGraphPriority(nullptr, scene_);
    EXPECT_FALSE(zero->isRegistered());

    dispatcher()->addEventListenerWithSceneGraphPriority(zero, scene_);
    dispatcher()->addEventListenerWithSceneGraphPriority(zero, scene_);  // twice: refused
    // Only the first valid call counts. A refused registration that had been stored after all
    // would raise this number.
    EXPECT_EQ(dispatcher()->getListeners(EventListener::Type::TOUCH_ONE_BY_ONE).size(), 1u);
    EXPECT_FALSE(EventListenerAcceleration::create(nullptr));
}

// --- hit tests are the listeners' own ----------------------------------------------------------

// A button as the game writes one: claims a touch inside its bounding box
// (in the parent's space), if it is visible.
EventListenerTouchOneByOne* gameButton(Node* button, const std::string& name, Calls& calls) {
    auto* l = EventListenerTouchOneByOne::create();
    // A hit is both claimed and swallowed, so buttons below are not even asked. A miss returns
    // false and lets the touch go on down.
    l->setSwallowTouches(true);
    // The node is held as a plain pointer and the call list by reference, so both have to live as
    // long as touches can reach this listener.
    l->onTouchBegan = [button, name, &calls](Touch* touch, Event*) {
        // Recorded before the hit test, so the list tells a button that was asked and missed from
        // one that was never asked.
        calls.push_back(name + ".asked");
        // The bounding box is in the parent's space, so the touch is converted with the parent and
        // not with the button. The button must therefore have a parent.
        Vec2 p = button->getParent()->convertToNodeSpace(touch->getLocation());
        bool hit = button->isVisible() && button->getBoundingBox().containsPoint(p);
        if (hit) calls.push_back(name + ".hit");
        return hit;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    return l;
}

struct HitCase {
    const char* title;
    bool topVisible;
    float topScale;
    Vec2 tap;
    Calls expected;
};

// Names the case in test output.
std::ostream& operator<<(std::ostream& os, const HitCase& c) { return os << c.title; }

class HiddenAndZeroScale : public InputTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HiddenAndZeroScale, EveryListenerIsAskedAndButtonsTestThemselves) {
    const HitCase& c = GetParam();
    // Both buttons share one position and the second has the higher z, so whether the bottom one
    // is asked depends only on the top one's own test.
    Node* bottom = addNode(scene_, 0, Vec2(500.f, 400.f));
    Node* top = addNode(scene_, 1, Vec2(500.f, 400.f));
    top->setVisible(c.topVisible);
    top->setScale(c.topScale);
    gameButton(bottom, "bottom", calls_);
    gameButton(top, "top", calls_);
    in_.tapAt(c.tap);
    EXPECT_EQ(calls_, c.expected) << c.title;
}

// The dispatcher offers the touch to hidden and zero-scale nodes too, which is why "top.asked"
// opens every list. At scale 0 the box shrinks to the point (500, 400): a tap at (520, 410) misses
// it, while a tap exactly on the point hits, because edges count as inside. At scale 1 the box
// reaches 50 to the right and up, so (550, 450) is its corner and still a hit.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HiddenAndZeroScale,
    ::testing::Values(
        HitCase{"a visible top button takes the tap", true, 1.f, Vec2(520.f, 410.f),
                {"top.asked", "top.hit"}},
        HitCase{"a hidden top button is asked but passes", false, 1.f, Vec2(520.f, 410.f),
                {"top.asked", "bottom.asked", "bottom.hit"}},
        HitCase{"a zero-scale button misses a tap off its position", true, 0.f, Vec2(520.f, 410.f),
                {"top.asked", "bottom.asked", "bottom.hit"}},
        HitCase{"a zero-scale button's box is its position, edges inclusive", true, 0.f, Vec2(500.f, 400.f),
                {"top.asked", "top.hit"}},
        HitCase{"a tap outside both is asked of both", true, 1.f, Vec2(900.f, 100.f),
                {"top.asked", "bottom.asked"}},
        HitCase{"the box's edge counts as inside", true, 1.f, Vec2(550.f, 450.f), {"top.asked", "top.hit"}}));

}  // namespace
}  // namespace plat::test
