// The milkshake drag steps: pick-up and drop on and off each step's target,
// during the slide-ins, the first-pick-up voices, the menu during a drag, a
// cancelled drag, and the input lock after a drop.
#include "MilkshakeTestSupport.h"

namespace milkshaketest {
namespace {

const int kDragSteps[] = {3, 4, 15, 5, 7};  // milk, pieces, honey, lid, glass

class MilkshakeDragTest : public MilkshakeTest {};

TEST_F(MilkshakeDragTest, DropOnTarget) {
    for (int n : kDragSteps) {
        FoodView* f = openSettled(n);
        SCOPED_TRACE(foodKindName(f->getStep().kind));
        plat::Sprite* item = heldItem(*f);
        const Gesture g = gestureFor(*f);

        down(g.grab);
        EXPECT_EQ(f->dragState, 1);
        EXPECT_EQ(item->getLocalZOrder(), FoodView::kHeldZOrder);
        EXPECT_FALSE(f->menuLayer->isVisible()) << "the menu hides during a drag";
        EXPECT_EQ(effects("tap button.mp3"), 1);
        for (int i = 1; i <= 6; ++i) {
            TestClock::tick();
            move(g.grab + (g.onTarget - g.grab) * (i / 6.0f));
            if (f->dragState != 1) break;
        }
        const bool milk = f->getStep().kind == FoodKind::Milk;
        EXPECT_EQ(f->dragState, milk ? 0 : 2) << "the drop is tested while moving";
        EXPECT_TRUE(f->menuLayer->isVisible());
        EXPECT_FALSE(inputOn()) << "input off until the next step";
        EXPECT_FALSE(f->markers[1]->isVisible());
        EXPECT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
        EXPECT_EQ(effects("Tool back.mp3"), 0);

        // The touch's end never reaches the step; the back key neither.
        up(g.onTarget);
        back();
        TestClock::tickSeconds(0.7);
        EXPECT_EQ(runningScreen(), "FoodView");
        EXPECT_EQ(Var_FoodView, n);
    }
}

TEST_F(MilkshakeDragTest, WhereEachItemEndsUp) {
    const struct {
        int step;
        float after;
        Vec2 at;
        int z;
    } cases[] = {
        {3, 0.25f, Vec2(311, 416), 1},   // the packet over the mouth, behind the cup front
        {4, 0.65f, Vec2(519, 342), 1},   // the piece in the cup
        {15, 0.65f, Vec2(519, 342), 1},  // the honey in the cup
        {5, 0.35f, Vec2(520, 439), 25},  // the lid on the cup, still at the held z
        {7, 0.35f, Vec2(681, 365), 2},   // the jug beside the glass, behind its front
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FoodView* f = openSettled(c.step);
        finishStep();
        TestClock::tickSeconds(c.after);
        plat::Sprite* item = heldItem(*f);
        EXPECT_NEAR(item->getPositionX(), c.at.x, 0.01f);
        EXPECT_NEAR(item->getPositionY(), c.at.y, 0.01f);
        EXPECT_EQ(item->getLocalZOrder(), c.z);
    }
}

TEST_F(MilkshakeDragTest, ReleaseOffTargetGoesHome) {
    for (int n : kDragSteps) {
        FoodView* f = openSettled(n);
        SCOPED_TRACE(foodKindName(f->getStep().kind));
        plat::Sprite* item = heldItem(*f);
        const Vec2 home = item->getPosition();
        const int restZ = item->getLocalZOrder();
        releaseOff();
        EXPECT_EQ(f->dragState, 0);
        EXPECT_TRUE(f->menuLayer->isVisible());
        EXPECT_TRUE(f->markers[1]->isVisible());
        EXPECT_FALSE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
        EXPECT_EQ(effects("Tool back.mp3"), 1);
        EXPECT_FALSE(inputOn());
        TestClock::tickSeconds(0.48);
        EXPECT_EQ(item->getPosition(), home);
        EXPECT_EQ(item->getLocalZOrder(), restZ) << "its own z order again";
        TestClock::tickSeconds(0.05);
        EXPECT_TRUE(inputOn()) << "0.5 s lock";
        // And it can be taken again, this time to the target.
        TestClock::tickSeconds(0.1);
        finishStep();
        EXPECT_TRUE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
    }
}

TEST_F(MilkshakeDragTest, PacketAndJugShadowsAndTilt) {
    FoodView* f = openSettled(3);
    const Gesture g = gestureFor(*f);
    down(g.grab);
    EXPECT_FALSE(f->packetShadow->isVisible());
    TestClock::tickSeconds(0.35);
    EXPECT_FLOAT_EQ(f->milkPacket->getRotation(), FoodMilk::kTilt);
    move(g.offTarget);
    TestClock::tick();
    up(g.offTarget);
    TestClock::tickSeconds(0.3);
    EXPECT_FLOAT_EQ(f->milkPacket->getRotation(), 0.f) << "upright again";
    EXPECT_FALSE(f->packetShadow->isVisible());
    TestClock::tickSeconds(0.15);
    EXPECT_TRUE(f->packetShadow->isVisible()) << "the shadow back after 0.4 s";

    f = openSettled(7);
    releaseOff();
    EXPECT_FALSE(f->jugShadow->isVisible());
    TestClock::tickSeconds(0.35);
    EXPECT_FALSE(f->jugShadow->isVisible());
    TestClock::tickSeconds(0.1);
    EXPECT_TRUE(f->jugShadow->isVisible());
}

// The packet and the jug cannot be taken while they slide in; the piece,
// the honey and the lid can.
TEST_F(MilkshakeDragTest, PickUpDuringTheSlideIn) {
    const struct {
        int step;
        bool takes;
    } cases[] = {{3, false}, {7, false}, {4, true}, {15, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FoodView* f = openStep(c.step);
        TestClock::tickSeconds(1.15);
        plat::Sprite* item = heldItem(*f);
        ASSERT_FALSE(f->isBusy());
        if (c.step != 15) {
            EXPECT_GT(item->getNumberOfRunningActions(), 0) << "still sliding in";
        }
        const Vec2 at = middle(item);
        // The glass step's grip is fixed where the jug will rest.
        down(c.step == 7 ? gestureFor(*f).grab : at);
        EXPECT_EQ(f->dragState, c.takes ? 1 : 0);
        EXPECT_EQ(effects("tap button.mp3"), c.takes ? 1 : 0);
        up(c.step == 7 ? gestureFor(*f).grab : at);
    }
}

TEST_F(MilkshakeDragTest, LidTakenDuringItsSlideIsPlacedOnlyAfterIt) {
    FoodView* f = openStep(5);
    TestClock::tickSeconds(1.1);
    ASSERT_GT(f->lid->getNumberOfRunningActions(), 0);
    down(middle(f->lid));
    ASSERT_EQ(f->dragState, 1);
    const Vec2 over = gestureFor(*f).onTarget;
    for (int i = 0; i < 20; ++i) {
        move(over);
        TestClock::tick();
    }
    // The finger is held over the marker, the slide still runs (until 1.7 s).
    EXPECT_EQ(f->dragState, 1);
    TestClock::tickSeconds(0.4);
    ASSERT_EQ(f->lid->getNumberOfRunningActions(), 0);
    EXPECT_EQ(f->dragState, 1) << "no move since the slide ended";
    move(over);
    EXPECT_EQ(f->dragState, 2);
}

TEST_F(MilkshakeDragTest, FirstPickUpVoices) {
    const struct {
        int step;
        uint32_t coin;
        const char* voice;  // "" none
        bool stopsAll;
    } cases[] = {
        {3, 0, "Pore some milk.mp3", true},        {21, 0, "Pore some milk.mp3", true},
        {4, 0, "", false},                         {10, 0, "Add the fruits.mp3", false},
        {23, 0, "Add the fruits.mp3", false},      {15, 0, "", false},
        {5, 0, "Close the lead.mp3", false},       {7, 0, "Pore it into a Glass.mp3", true},
        {13, 1, "Serve it in a Glass.mp3", true},  {26, 2, "Pore it into a Glass.mp3", true},
    };
    const char* all[] = {"Pore some milk.mp3", "Add the fruits.mp3", "Close the lead.mp3", "Pore it into a Glass.mp3",
                         "Serve it in a Glass.mp3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        openSettled(c.step);
        GameRandom::setSecondSource([&c] { return c.coin; });
        // Twice off the target: the voice comes with the first pick-up only.
        for (int round = 0; round < 2; ++round) {
            releaseOff();
            TestClock::tickSeconds(0.6);
        }
        int spoken = 0;
        for (const char* v : all) spoken += effects(v);
        EXPECT_EQ(spoken, c.voice[0] ? 1 : 0);
        if (c.voice[0]) {
            EXPECT_EQ(effects(c.voice), 1);
        }
        EXPECT_EQ(stopAlls(), c.stopsAll ? 1 : 0);
        EXPECT_EQ(effects("tap button.mp3"), 2);
        GameRandom::setSecondSource(nullptr);
    }
}

TEST_F(MilkshakeDragTest, TheMilkVoiceCutsTheOpeningVoice) {
    openStep(3);
    TestClock::tickSeconds(1.05);
    ASSERT_EQ(effects("Let's make some yummy milk shake.mp3"), 1);
    TestClock::tickSeconds(0.95);
    down(gestureFor(*food()).grab);
    const auto ops = hubtest::audioFiles("stopAll");
    EXPECT_EQ(ops.size(), 1u);
    EXPECT_EQ(effects("Pore some milk.mp3"), 1);
}

TEST_F(MilkshakeDragTest, CancelledDragGoesHomeAndIsNeverADrop) {
    for (int n : kDragSteps) {
        FoodView* f = openSettled(n);
        SCOPED_TRACE(foodKindName(f->getStep().kind));
        plat::Sprite* item = heldItem(*f);
        const Vec2 home = item->getPosition();
        const Gesture g = gestureFor(*f);
        down(g.grab);
        TestClock::tick();
        input_.touchCancel();
        EXPECT_EQ(f->dragState, 0);
        EXPECT_TRUE(f->menuLayer->isVisible());
        EXPECT_FALSE(f->isScheduled(schedule_selector(FoodView::View_Complete)));
        EXPECT_EQ(effects("Tool back.mp3"), 1);
        TestClock::tickSeconds(0.6);
        EXPECT_EQ(item->getPosition(), home);
    }
}

TEST_F(MilkshakeDragTest, NothingIsTakenWhileBusyOrAwayFromTheItem) {
    for (int n : kDragSteps) {
        FoodView* f = openStep(n);
        SCOPED_TRACE(foodKindName(f->getStep().kind));
        TestClock::tickSeconds(0.9);
        down(gestureFor(*f).grab);
        EXPECT_EQ(f->dragState, 0) << "busy";
        up(gestureFor(*f).grab);
        TestClock::tickSeconds(1.2);
        tapLayer(Vec2(980, 700));
        EXPECT_EQ(f->dragState, 0);
        EXPECT_EQ(effects("tap button.mp3"), 0);
    }
}

}  // namespace
}  // namespace milkshaketest

namespace milkshaketest {
namespace {

class MilkshakeDropZoneTest : public MilkshakeTest {
protected:
    // Holds the step's item, its tilt or lift done, and moves the finger
    // straight to `finger`: the drop is tested at that one move.
    bool dropsAt(const Vec2& finger) {
        down(gestureFor(*food()).grab);
        TestClock::tickSeconds(0.35);
        move(finger);
        return food()->dragState != 1;
    }
};

// Each step has its own zone: the blender's mouth for the packet, a
// rectangle around the finger against the one over the glass for the jug.
TEST_F(MilkshakeDropZoneTest, FixedZonesByStep) {
    const struct {
        int step;
        Vec2 finger;
        bool drops;
        const char* why;
    } cases[] = {
        {3, Vec2(511, 290), false, "the packet over the marker, below the mouth"},
        {3, Vec2(511, 330), true, "the tilted packet reaches into the mouth"},
        {3, Vec2(250, 450), false, "left of the mouth"},
        {7, Vec2(650, 400), false, "the jug's picture meets the zone, the finger's reach does not"},
        {7, Vec2(637, 400), true, "the finger's reach meets the zone"},
        {7, Vec2(518, 230), false, "the reach ends below the zone"},
        {7, Vec2(518, 240), true, "the reach meets it from below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("step %d at (%.0f, %.0f): %s", c.step, c.finger.x, c.finger.y, c.why));
        openSettled(c.step);
        EXPECT_EQ(dropsAt(c.finger), c.drops);
        up(c.finger);
    }
}

// The piece, the honey and the lid drop on marker 1's box as it is at that
// moment: a point beside its resting size misses, and the same point hits
// once the pulse has grown it.
TEST_F(MilkshakeDropZoneTest, MarkerBoxFollowsThePulse) {
    const struct {
        int step;
        float halfWidth;  // of the held item
    } cases[] = {{10, 60}, {15, 45}, {24, 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FoodView* f = openSettled(c.step);  // 2.0 s: the marker rests at 0.2 until 2.6 s
        const Vec2 beside(511 + 20 + c.halfWidth + 10, 442 - milkshake::kHangAbove);
        EXPECT_FALSE(dropsAt(beside)) << "the marker at rest";
        TestClock::tickSeconds(0.9);  // 3.25 s: grown to 0.4 and turning
        move(beside);
        EXPECT_EQ(f->dragState, 2) << "the grown marker";
        up(beside);
    }
}

}  // namespace
}  // namespace milkshaketest
