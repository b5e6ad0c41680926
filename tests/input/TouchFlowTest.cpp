// The life of one touch: claims, one pointer at a time, locations, the
// exact-fit conversion from view pixels to design units, and the clock of
// what a touch starts.

#include "InputTestSupport.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"

namespace plat::test {
namespace {

// None of the three swallows, so the began goes through them all from top to bottom. What follows
// goes only to the one that returned true.
TEST_F(InputTest, MovedEndedAndCancelledReachOnlyTheClaimer) {
    listen(addNode(scene_, 2), "onlooker", false);
    listen(addNode(scene_, 1), "claimer", true);
    listen(addNode(scene_, 0), "below", false);

    // The nodes cover 462 to 562 across and 334 to 434 up, so (10, 10) lies outside them, yet each
    // listener hears the began. The dispatcher does no hit test; that is left to the callbacks.
    in_.touchDownAt(Vec2(10.f, 10.f));
    in_.touchMoveAt(Vec2(20.f, 10.f));
    in_.touchUpAt(Vec2(30.f, 10.f));
    in_.touchDownAt(Vec2(10.f, 10.f));
    in_.touchCancel();
    EXPECT_EQ(calls_, (Calls{"onlooker.began", "claimer.began", "below.began", "claimer.moved", "claimer.ended",
                             "onlooker.began", "claimer.began", "below.began", "claimer.cancelled"}));
    // Both ways of ending a touch were used above, an up and a cancel, and neither may leave the
    // pointer held.
    EXPECT_FALSE(dispatcher()->isTouchDown());
}

TEST_F(InputTest, MovesWithoutATouchDownGoNowhere) {
    listen(addNode(scene_, 0), "A", true);
    // A listener that would claim is waiting, but without a down there is no touch to move, end or
    // cancel, so each call returns false.
    EXPECT_FALSE(in_.touchMove(5.f, 5.f));
    EXPECT_FALSE(in_.touchUp(5.f, 5.f));
    EXPECT_FALSE(in_.touchCancel());
    EXPECT_TRUE(calls_.empty());
}

// --- one touch at a time -------------------------------------------------------------------

enum class Op { DOWN, MOVE, UP, CANCEL };

// One injected event: what is done, with which pointer, and the result the injector must return
// for it.
struct Step {
    Op op;
    int pointer;
    bool delivered;
};

// A script of steps. Each step's result is checked on the way, the log only at the end.
struct PointerCase {
    const char* title;
    std::vector<Step> steps;
    Calls expected;
};

// Names the case in test output.
std::ostream& operator<<(std::ostream& os, const PointerCase& c) { return os << c.title; }

// Each case runs as a test of its own, with a new scene from the fixture's SetUp.
class OnePointer : public InputTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(OnePointer, ASecondPointerIsIgnoredWhileOneIsDown) {
    const PointerCase& c = GetParam();
    listen(addNode(scene_, 0), "A", true);
    size_t i = 0;
    for (const Step& s : c.steps) {
        bool got = false;
        // The positions are fixed per kind of step, as the log holds names only. What a case
        // varies is the pointer and the order.
        switch (s.op) {
            case Op::DOWN: got = in_.touchDown(100.f, 100.f, s.pointer); break;
            case Op::MOVE: got = in_.touchMove(110.f, 100.f, s.pointer); break;
            case Op::UP: got = in_.touchUp(120.f, 100.f, s.pointer); break;
            case Op::CANCEL: got = in_.touchCancel(s.pointer); break;
        }
        // A mismatch doesn't end the test, so the remaining steps still run, and the step number
        // tells which result was wrong.
        EXPECT_EQ(got, s.delivered) << c.title << ", step " << i;
        ++i;
    }
    EXPECT_EQ(calls_, c.expected) << c.title;
}

// A pointer refused at its down is not taken up later: in the third case pointer 1 still gets
// false after pointer 0 has lifted. For a cancel, -1 stands for whichever pointer is down, so in
// the last case it ends the touch of pointer 3, and a second -1 finds nothing to cancel.
INSTANTIATE_TEST_SUITE_P(
    Pointers, OnePointer,
    ::testing::Values(
        PointerCase{"second pointer down, move and up while the first is down",
                    {{Op::DOWN, 0, true},
                     {Op::DOWN, 1, false},
                     {Op::MOVE, 1, false},
                     {Op::MOVE, 0, true},
                     {Op::UP, 1, false},
                     {Op::UP, 0, true}},
                    {"A.began", "A.moved", "A.ended"}},
        PointerCase{"the second pointer works once the first is up",
                    {{Op::DOWN, 0, true}, {Op::UP, 0, true}, {Op::DOWN, 1, true}, {Op::UP, 1, true}},
                    {"A.began", "A.ended", "A.began", "A.ended"}},
        PointerCase{"a second pointer that went down during the first stays ignored after it",
                    {{Op::DOWN, 0, true}, {Op::DOWN, 1, false}, {Op::UP, 0, true}, {Op::MOVE, 1, false},
                     {Op::UP, 1, false}},
                    {"A.began", "A.ended"}},
        PointerCase{"the same pointer going down twice keeps the first touch",
                    {{Op::DOWN, 0, true}, {Op::DOWN, 0, false}, {Op::UP, 0, true}},
                    {"A.began", "A.ended"}},
        PointerCase{"a cancel of another pointer leaves the touch alone",
                    {{Op::DOWN, 3, true}, {Op::CANCEL, 0, false}, {Op::MOVE, 3, true}, {Op::CANCEL, 3, true}},
                    {"A.began", "A.moved", "A.cancelled"}},
        PointerCase{"a cancel without a pointer id cancels the touch that is down",
                    {{Op::DOWN, 3, true}, {Op::CANCEL, -1, true}, {Op::CANCEL, -1, false}, {Op::UP, 3, false}},
                    {"A.began", "A.cancelled"}}));

// --- locations ---------------------------------------------------------------------------

TEST_F(InputTest, TouchKeepsStartPreviousAndCurrentLocations) {
    // What the touch reports is copied at each phase, so later events can't alter what was seen
    // earlier.
    struct Seen {
        // The "view" members are in view pixels with y pointing down, the others in design units
        // with y pointing up.
        Vec2 view, previousView, startView, gl, previous, start, delta;
        int id;
    };
    std::vector<Seen> seen;
    auto* l = EventListenerTouchOneByOne::create();
    auto note = [&seen](Touch* t) {
        seen.push_back({t->getLocationInView(), t->getPreviousLocationInView(), t->getStartLocationInView(),
                        t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta(),
                        t->getID()});
    };
    l->onTouchBegan = [note](Touch* t, Event*) {
        note(t);
        // The claim is needed here: without it neither the move nor the up would reach this
        // listener.
        return true;
    };
    l->onTouchMoved = [note](Touch* t, Event*) { note(t); };
    l->onTouchEnded = [note](Touch* t, Event*) { note(t); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);

    in_.touchDown(100.f, 100.f, 7);
    in_.touchMove(110.f, 90.f, 7);
    in_.touchUp(130.f, 80.f, 7);
    ASSERT_EQ(seen.size(), 3u);

    EXPECT_EQ(seen[0].view, Vec2(100.f, 100.f));
    // At the down there is no earlier point, so the previous location equals the current one and
    // the delta is zero.
    EXPECT_EQ(seen[0].previousView, Vec2(100.f, 100.f));
    // The frame has the size of the design, so only y changes: 768 - 100 = 668.
    EXPECT_EQ(seen[0].gl, Vec2(100.f, 668.f));
    EXPECT_EQ(seen[0].delta, Vec2(0.f, 0.f));

    EXPECT_EQ(seen[1].previousView, Vec2(100.f, 100.f));
    // 768 - 90 = 678. The view y went down by 10, so the design y went up by 10.
    EXPECT_EQ(seen[1].gl, Vec2(110.f, 678.f));
    EXPECT_EQ(seen[1].delta, Vec2(10.f, 10.f));  // y up: the finger moved up the screen

    EXPECT_EQ(seen[2].view, Vec2(130.f, 80.f));
    // The previous location is that of the move, not of the down, while the start stays where the
    // touch began. The delta runs from (110, 678) to (130, 688), which is (20, 10).
    EXPECT_EQ(seen[2].previous, Vec2(110.f, 678.f));
    EXPECT_EQ(seen[2].startView, Vec2(100.f, 100.f));
    EXPECT_EQ(seen[2].start, Vec2(100.f, 668.f));
    EXPECT_EQ(seen[2].delta, Vec2(20.f, 10.f));
    EXPECT_EQ(seen[2].id, 7);
}

// A point in view pixels of the given frame and the design point it must become.
struct ConversionCase {
    Size frame;
    Vec2 view;
    Vec2 design;
};

// The design point is left out, as frame and view point are enough to tell the cases apart.
std::ostream& operator<<(std::ostream& os, const ConversionCase& c) {
    return os << c.frame.width << "x" << c.frame.height << " view (" << c.view.x << ", " << c.view.y << ")";
}

class ExactFit : public InputTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ExactFit, ViewPixelsMapOntoTheDesignPerAxis) {
    const ConversionCase& c = GetParam();
    // SetUp has already started a 1024 x 768 frame. This replaces it together with scene_, so the
    // listener has to be added afterwards.
    startWithFrame(c.frame);
    // The design size stays the same whatever the frame is; only the scale of each axis changes.
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(1024.f, 768.f));

    Vec2 got;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&got](Touch* t, Event*) {
        got = t->getLocation();
        // Nothing is claimed, so the up doesn't reach this listener and `got` keeps the location
        // of the down.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);

    in_.touchDown(c.view.x, c.view.y);
    in_.touchUp(c.view.x, c.view.y);
    // The scale 800/768 has no exact binary form, so a small tolerance is needed.
    EXPECT_NEAR(got.x, c.design.x, 1e-3f);
    EXPECT_NEAR(got.y, c.design.y, 1e-3f);

    // Design coordinates go to the same pixels and come back as they were.
    Vec2 view = InputInjector::designToView(c.design);
    EXPECT_NEAR(view.x, c.view.x, 1e-3f);
    EXPECT_NEAR(view.y, c.view.y, 1e-3f);
    in_.touchDownAt(c.design);
    in_.touchUpAt(c.design);
    EXPECT_NEAR(got.x, c.design.x, 1e-3f);
    EXPECT_NEAR(got.y, c.design.y, 1e-3f);
}

// Each axis is divided by its own scale and y is then flipped. For the last row, 125 / 1.25 = 100
// across, and 100 / (800/768) = 96 down from the top, so y is 768 - 96 = 672. The view corner (0,
// 0) becomes the design's top left, (0, 768).
INSTANTIATE_TEST_SUITE_P(
    Frames, ExactFit,
    ::testing::Values(
        // 2048 x 1536: both axes 2 pixels per unit.
        ConversionCase{Size(2048.f, 1536.f), Vec2(0.f, 0.f), Vec2(0.f, 768.f)},
        ConversionCase{Size(2048.f, 1536.f), Vec2(2048.f, 1536.f), Vec2(1024.f, 0.f)},
        ConversionCase{Size(2048.f, 1536.f), Vec2(1024.f, 768.f), Vec2(512.f, 384.f)},
        ConversionCase{Size(2048.f, 1536.f), Vec2(200.f, 1000.f), Vec2(100.f, 268.f)},
        // 1280 x 800: 1.25 pixels per unit across, 800/768 down.
        ConversionCase{Size(1280.f, 800.f), Vec2(0.f, 0.f), Vec2(0.f, 768.f)},
        ConversionCase{Size(1280.f, 800.f), Vec2(1280.f, 800.f), Vec2(1024.f, 0.f)},
        ConversionCase{Size(1280.f, 800.f), Vec2(640.f, 400.f), Vec2(512.f, 384.f)},
        ConversionCase{Size(1280.f, 800.f), Vec2(125.f, 100.f), Vec2(100.f, 672.f)}));

TEST_F(InputTest, DesignTapsHitTheSameButtonOnEveryFrame) {
    for (Size frame : {Size(1024.f, 768.f), Size(2048.f, 1536.f), Size(1280.f, 800.f)}) {
        startWithFrame(frame);
        // The button is 100 x 100 around (880, 691), so it covers 830 to 930 across and 641 to 741
        // up. The point (929, 740) is inside, while (931, 740) is outside by x alone.
        Node* button = addNode(scene_, 0, Vec2(880.f, 691.f));
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, button](Touch* t, Event*) {
            // The bounding box is in the coordinates of the button's parent, the scene, so the
            // touch is converted to the scene's space and not to the button's own.
            bool hit = button->getBoundingBox().containsPoint(scene_->convertToNodeSpace(t->getLocation()));
            calls_.push_back(hit ? "hit" : "miss");
            return hit;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
        in_.tapAt(Vec2(929.f, 740.f));  // just inside the top right corner
        in_.tapAt(Vec2(931.f, 740.f));  // just outside
        EXPECT_EQ(calls_, (Calls{"hit", "miss"})) << frame.width << "x" << frame.height;
    }
}

// A touch read in a node's own space goes through the frame mapping and every
// ancestor: here a parent moved by (100, 50) and a child turned 90 degrees
// clockwise and doubled about its centre at (412, 334) in the parent. A point
// 20 right and 10 up of that centre is (-5, 10) from the child's anchor.
TEST_F(InputTest, TouchLocationInNodeSpaceFollowsTheFrameAndEveryAncestor) {
    for (Size frame : {Size(1024.f, 768.f), Size(2048.f, 1536.f), Size(1280.f, 800.f)}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        startWithFrame(frame);
        Node* parent = Node::create();
        parent->setPosition(Vec2(100.f, 50.f));
        scene_->addChild(parent);
        // With the parent at (100, 50), the child's centre lies at (512, 384) in the scene, and
        // the tap at (532, 394) is 20 right and 10 up of it.
        Node* child = addNode(parent, 0, Vec2(412.f, 334.f));
        child->setRotation(90.f);
        child->setScale(2.f);
        Vec2 inNode, inNodeAR;
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&](Touch* t, Event*) {
            inNode = child->convertTouchToNodeSpace(t);
            inNodeAR = child->convertTouchToNodeSpaceAR(t);
            return false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, child);
        in_.tapAt(Vec2(532.f, 394.f));
        // Undoing the clockwise quarter turn makes (20, 10) into (-10, 20), and undoing the scale
        // of 2 halves that to (-5, 10).
        EXPECT_NEAR(inNodeAR.x, -5.f, 1e-3f);
        EXPECT_NEAR(inNodeAR.y, 10.f, 1e-3f);
        // Without "AR" the point is measured from the child's lower left corner, so the anchor's
        // (50, 50) is added: (-5 + 50, 10 + 50) = (45, 60).
        EXPECT_NEAR(inNode.x, 45.f, 1e-3f);
        EXPECT_NEAR(inNode.y, 60.f, 1e-3f);
    }
    // No touch: the caller's mistake is reported and the origin comes back.
    Recorder::instance().clear();
    // The assertion report is provoked on purpose, so it is kept off stderr. The setting isn't
    // tied to this test and is turned back on right after the call.
    setLogToStderr(false);
    EXPECT_EQ(scene_->convertTouchToNodeSpace(nullptr), Vec2::ZERO);
    setLogToStderr(true);
    EXPECT_EQ(Recorder::instance().eventsOf("log").size(), 2u) << "the two lines of the assertion report";
}

// A sequence that a touch starts between frames counts from the time the
// touch is stamped with (the next frame's): its delay ends a whole delay
// later, as a timer scheduled by the same touch fires.
TEST_F(InputTest, AnActionStartedByATouchCountsFromTheTouchsFrame) {
    Node* button = addNode(scene_, 0);
    std::vector<double> actionAt, timerAt;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        auto mark = [](std::vector<double>& at) { at.push_back(Recorder::instance().time()); };
        button->runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create([&] { mark(actionAt); })));
        // The timer has the same delay and is started by the same touch, which makes it the
        // yardstick for the sequence.
        button->scheduleOnce([&](float) { mark(timerAt); }, 0.15f, "probe");
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    Director::getInstance()->mainLoop(kFrame);
    ASSERT_TRUE(in_.touchDownAt(Vec2(512.f, 384.f)));
    const std::vector<RecordedEvent> downs = inputEvents("touch");
    // The recorded down supplies the start time for the check below, so there must be exactly one.
    ASSERT_EQ(downs.size(), 1u);
    // 20 frames are about 0.33 s, well past the 0.15 s delay.
    for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop(kFrame);
    ASSERT_EQ(actionAt.size(), 1u);
    // At 60 frames a second 0.15 s is 9 frames and 0.133 s is 8, so an action started one frame
    // too early would show up here.
    EXPECT_NEAR(actionAt[0] - downs[0].time, 0.15, 1e-9) << "not 0.133: the frame before the touch is not counted";
    // Both callbacks read the same clock, so firing in the same frame gives equal times and no
    // tolerance is needed.
    EXPECT_EQ(actionAt, timerAt);
}

}  // namespace
}  // namespace plat::test
