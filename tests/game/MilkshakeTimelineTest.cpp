// The milkshake steps' content and what follows a drop or the switch: the
// blender scene, the slide-ins, the levels that fill, the frame animations,
// the bursts, the sounds and the hand-over of each step's time line, the
// mixer's switch, and the four milkshakes played through one after another.
#include "FoodHoney.h"
#include "MilkshakeTestSupport.h"
#include "plat/ui/ProgressTimer.h"

namespace milkshaketest {
namespace {

// The fixture drives real steps on the test clock. A test opens a step, samples its nodes before
// or after the slide-ins, and then completes it with finishStep, whose return is time zero for the
// step's time line. The tick lengths that follow add up from there. A view pointer is good only
// until the hand-over, so later checks read globals or fetch the view again.
class MilkshakeTimelineTest : public MilkshakeTest {
protected:
    // The ASSERT leaves only this helper, not the calling test, so a null level is reported here
    // and the caller runs on to its next line.
    static void expectLevel(const plat::ProgressTimer* level, float percentage) {
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getType(), plat::ProgressTimer::Type::BAR);
        // A midpoint y of 0 pins the bar to its bottom edge, and the change rate (0, 1) lets only
        // the height follow the percentage. The midpoint's x of 1 has no effect while the width
        // does not change.
        EXPECT_EQ(level->getMidpoint(), Vec2(1, 0)) << "fills from the bottom up";
        EXPECT_EQ(level->getBarChangeRate(), Vec2(0, 1));
        EXPECT_FLOAT_EQ(level->getPercentage(), percentage);
    }
};

// These steps have the blender standing in place as soon as they open, so everything is read
// without a tick. Step 3 differs: there the cup slides in from x 1700.
TEST_F(MilkshakeTimelineTest, TheBlenderScene) {
    for (int n : {4, 15, 5, 6}) {
        FoodView* f = openStep(n);
        SCOPED_TRACE(foodKindName(f->getStep().kind));
        EXPECT_EQ(f->background->getPictureName(), "FV_BV_BG.png");
        EXPECT_EQ(f->cupBack->getPictureName(), "FV_MV_blender_cup-Back.png");
        EXPECT_EQ(f->cupBack->getPosition(), Vec2(503, 313));
        EXPECT_EQ(f->cupFront->getPosition(), Vec2(503, 313));
        EXPECT_EQ(f->cupBack->getLocalZOrder(), 0);
        // The front of the cup is drawn over its back (0) and over the lid (1), so whatever has an
        // order below 3 looks as if it were inside the cup.
        EXPECT_EQ(f->cupFront->getLocalZOrder(), 3);
        // The level is a child of the cup's back and moves with it. Its position is therefore in
        // the cup's own coordinates, an offset from the middle of the picture, not a point on the
        // screen.
        ASSERT_EQ(f->milkLevel->getParent(), f->cupBack);
        const plat::Size cup = f->cupBack->getContentSize();
        EXPECT_EQ(f->milkLevel->getPosition(), Vec2(cup.width / 2 + 13.5f, cup.height / 2 + 23));
        expectLevel(f->milkLevel, 100);
        ASSERT_EQ(f->blenderShadow->getParent(), f->cupBack);
        // A negative order draws a child before its parent, which puts the shadow behind the cup.
        EXPECT_EQ(f->blenderShadow->getLocalZOrder(), -1);
        EXPECT_EQ(f->lid->getPictureName(), "FV_MV_blender_lid Use.png");
        EXPECT_EQ(f->lid->getLocalZOrder(), 1);
        EXPECT_EQ(f->markers[1]->getPosition(), Vec2(511, 442));
        EXPECT_EQ(f->markers[1]->getPictureName(), "round-dindication.png");
    }
}

// Positions read straight after openStep are the starting points of the slides. Those read after a
// tick are the resting places, sampled 0.05 s after the slide ends, so exact equality holds.
TEST_F(MilkshakeTimelineTest, ContentPerStep) {
    // Pieces carry the step number; the lid waits out of sight.
    for (int n : {4, 10, 17, 23}) {
        SCOPED_TRACE(n);
        FoodView* f = openStep(n);
        EXPECT_EQ(f->piece->getPictureName(), plat::formatString("FV_CV_Chocolate-Piece_%d.png", n));
        EXPECT_EQ(f->piece->getPosition(), Vec2(-335, 213));
        // The lid is no part of this step's gesture, so it is parked 700 to the right of its place
        // in the lid step, at x 1545.
        EXPECT_EQ(f->lid->getPosition(), Vec2(845 + 700, 204)) << "out of sight on the right";
        TestClock::tickSeconds(1.75);
        EXPECT_EQ(f->piece->getPosition(), Vec2(205, 213)) << "slid in by 1.7 s";
    }
    FoodView* f = openStep(15);
    EXPECT_EQ(f->honeyBarrel->getPosition(), Vec2(148, 317));
    EXPECT_EQ(f->honeyDrop->getPosition(), Vec2(148, 327));
    EXPECT_EQ(f->piece, nullptr);
    TestClock::tickSeconds(1.0);
    // The scale is in the middle of a pulse and is sampled on a frame, hence the tolerance instead
    // of an exact value.
    EXPECT_NEAR(f->honeyDrop->getScaleX(), 0.85f, 0.01f) << "it breathes";

    f = openStep(3);
    EXPECT_EQ(f->milkPacket->getPosition(), Vec2(-320, 248));
    // The position marks a point 30 % up the packet. At rest at y 248, a picture 260 high spans y
    // 170 to 430 at scale 1, so the grab point (266, 300) in gestureFor lies on it. A change of
    // anchor or resting place has to keep that true.
    EXPECT_EQ(f->milkPacket->getAnchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_EQ(f->cupBack->getPosition(), Vec2(1700, 313));
    // This step fills the cup, so the level starts at 0, while the blender steps checked above
    // start with it at 100.
    expectLevel(f->milkLevel, 0);
    ASSERT_EQ(f->packetShadow->getParent(), f->milkPacket);
    EXPECT_FALSE(f->milkPour->isVisible());
    EXPECT_EQ(f->milkPour->getLocalZOrder(), 2);
    TestClock::tickSeconds(1.95);
    EXPECT_EQ(f->milkPacket->getPosition(), Vec2(266, 248));
    EXPECT_EQ(f->cupBack->getPosition(), Vec2(503, 313));
    EXPECT_EQ(f->cupFront->getPosition(), Vec2(503, 313));

    f = openStep(5);
    // Here the lid is the item to drag, so it starts nearer, at x 1400, and slides 555 to the
    // left. The pieces steps leave it at 1545.
    EXPECT_EQ(f->lid->getPosition(), Vec2(1400, 204));
    TestClock::tickSeconds(1.75);
    EXPECT_EQ(f->lid->getPosition(), Vec2(845, 204));

    f = openStep(12);
    EXPECT_EQ(f->lid->getPosition(), Vec2(520, 439)) << "on the cup";
    // The lid already sits on the cup, so there is no drop target to mark. The arrow shows the
    // child where to touch instead.
    EXPECT_FALSE(f->markers[1]->isVisible());
    EXPECT_EQ(f->arrow->getPosition(), Vec2(744, 283));
    EXPECT_EQ(f->arrow->getScaleX(), 1.0f);
    EXPECT_TRUE(f->arrow->getActionByTag(kScaleInOutTag)) << "the arrow pulses";

    for (int n : {7, 20}) {
        SCOPED_TRACE(n);
        f = openStep(n);
        EXPECT_EQ(f->jug->getPictureName(), plat::formatString("JugAnimation_%d_1.png", n));
        EXPECT_EQ(f->jug->getPosition(), Vec2(1333, 220));
        EXPECT_EQ(f->jug->getAnchorPoint(), Vec2(0.5f, 0.05f));
        // The jug opens level with the front of the glass and goes down to 2 only after the drop,
        // which TheJugPours checks. The stream at 3 lies between those two orders.
        EXPECT_EQ(f->jug->getLocalZOrder(), 4);
        ASSERT_EQ(f->jugShadow->getParent(), f->jug);
        expectLevel(f->juiceLevel, 0);
        EXPECT_EQ(f->juiceLevel->getSprite()->getPictureName(), plat::formatString("JuiceGlass_%d.png", n));
        EXPECT_EQ(f->glassFront->getLocalZOrder(), 4);
        EXPECT_EQ(f->jugStream->getLocalZOrder(), 3);
        EXPECT_FALSE(f->jugStream->isVisible());
        TestClock::tickSeconds(1.55);
        EXPECT_EQ(f->jug->getPosition(), Vec2(833, 220));
    }
}

// The two samples, at 1.35 s and 1.45 s, bracket the moment of the sound. The rows with 0 plays
// make sure that steps 15 and 6 open without it.
TEST_F(MilkshakeTimelineTest, ObjectInSoundAt14Seconds) {
    const struct {
        int step;
        int plays;
    } cases[] = {{3, 1}, {4, 1}, {5, 1}, {7, 1}, {15, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        openStep(c.step);
        TestClock::tickSeconds(1.35);
        EXPECT_EQ(effects("OBJECT IN.mp3"), 0);
        TestClock::tickSeconds(0.1);
        EXPECT_EQ(effects("OBJECT IN.mp3"), c.plays);
    }
}

// After the drop (or the switch): the burst and the hand-over come at the
// times of the step's time line.
TEST_F(MilkshakeTimelineTest, BurstAndHandOverTimes) {
    // The times count from the drop or the touch on the switch. Burst and hand-over are each
    // bracketed by 0.05 s on both sides, so a changed delay in a step's time line has to be
    // changed here too.
    const struct {
        int step;
        float burst;
        Vec2 at;
        float handOver;
    } cases[] = {
        {3, 1.55f, Vec2(522, 399), 2.45f}, {4, 0.55f, Vec2(519, 342), 1.0f}, {15, 0.55f, Vec2(519, 342), 1.0f},
        {5, 0.4f, Vec2(520, 439), 1.0f},   {6, 3.5f, Vec2(518, 340), 4.8f}, {7, 3.1f, Vec2(512, 384), 4.0f},
        {26, 3.1f, Vec2(512, 384), 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // openSettled clears the recorder, so the bursts and scene changes counted below belong to
        // this step alone.
        FoodView* f = openSettled(c.step);
        finishStep();
        // The burst's place is set at the drop itself, well before the burst is heard, so it can
        // be read without a tick.
        EXPECT_EQ(f->particleLayer->getBurstPosition(), c.at);
        TestClock::tickSeconds(c.burst - 0.05);
        EXPECT_EQ(bursts(), 0);
        TestClock::tickSeconds(0.1);
        EXPECT_EQ(bursts(), 1);
        // The ticks add up to 0.05 s before the hand-over. For step 3 the samples fall at 1.5,
        // 1.6, 2.4 and 2.5 s around a burst at 1.55 and a hand-over at 2.45.
        TestClock::tickSeconds(c.handOver - c.burst - 0.1);
        EXPECT_EQ(Var_FoodView, c.step);
        EXPECT_EQ(runningScreen(), "FoodView");
        TestClock::tickSeconds(0.1);
        EXPECT_EQ(Var_FoodView, c.step + 1) << "the next step is built";
        EXPECT_EQ(changesTo("TransitionFade->FoodView"), 1);
    }
}

// Added up from the drop, the samples are at 0.2, 0.3, 0.4, 0.9, 1.5, 1.75, 1.85 and 2.35 s. The
// last comes before the hand-over at 2.45 s, so f is still the running step throughout.
TEST_F(MilkshakeTimelineTest, MilkPours) {
    FoodView* f = openSettled(3);
    finishStep();
    TestClock::tickSeconds(0.2);
    EXPECT_FALSE(f->milkPour->isVisible());
    EXPECT_FLOAT_EQ(f->milkLevel->getPercentage(), 0);
    TestClock::tickSeconds(0.1);
    EXPECT_TRUE(f->milkPour->isVisible());
    // The pour flows: its two pictures take turns.
    const std::string a = f->milkPour->getPictureName();
    TestClock::tickSeconds(0.1);
    EXPECT_NE(f->milkPour->getPictureName(), a);
    TestClock::tickSeconds(0.5);
    // At 0.9 s the cup is partly filled. The wide band proves a gradual fill without fixing its
    // exact course.
    EXPECT_GT(f->milkLevel->getPercentage(), 30);
    EXPECT_LT(f->milkLevel->getPercentage(), 70);
    EXPECT_EQ(effects("milk pour.mp3"), 1) << "from 0.4 s";
    TestClock::tickSeconds(0.6);  // 1.5 s
    EXPECT_FLOAT_EQ(f->milkLevel->getPercentage(), 100);
    EXPECT_FALSE(f->milkPour->isVisible());
    TestClock::tickSeconds(0.25);
    EXPECT_FLOAT_EQ(f->milkPacket->getRotation(), 0) << "upright after 1.7 s";
    EXPECT_EQ(effects("OBJECT OUT.mp3"), 0);
    TestClock::tickSeconds(0.1);
    EXPECT_EQ(effects("OBJECT OUT.mp3"), 1) << "from 1.8 s";
    TestClock::tickSeconds(0.5);
    EXPECT_LT(f->milkPacket->getPositionX(), 266) << "on its way out to the left";
}

// Each sound starts exactly its delay after the drop or the switch (the
// frame the touch is stamped with), and the burst with it; no sound comes a
// frame early.
TEST_F(MilkshakeTimelineTest, SoundsAfterTheDrop) {
    const struct {
        int step;
        const char* sound;
        double after;
    } cases[] = {{3, "milk pour.mp3", 0.4},           {3, "OBJECT OUT.mp3", 1.8},
                 {3, "PARTICLE 1.mp3", 1.55},          {4, "ingredient put.mp3", 0.3},
                 {15, "ingredient put.mp3", 0.3},      {5, "Mixer lid close.mp3", 0.2},
                 {6, "mixer on off.mp3", 0.0},         {6, "Mixer Run sound.mp3", 0.15},
                 {6, "PARTICLE 1.mp3", 3.5},           {7, "juice pour in glass.mp3", 1.1},
                 {7, "OBJECT OUT.mp3", 2.7},           {7, "PARTICLE 1.mp3", 3.1},
                 {26, "juice pour in glass.mp3", 1.1}, {26, "OBJECT OUT.mp3", 2.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::formatString("%d %s", c.step, c.sound));
        openSettled(c.step);
        // finishStep returns the recorder's time of the drop, or of the touch down for the mixer.
        // Subtracting it from an event's time gives the sound's true delay, whatever frames the
        // gesture itself used.
        const double at = finishStep();
        TestClock::tickSeconds(c.after + 0.1);
        std::vector<double> times;
        for (const plat::RecordedEvent& e : plat::Recorder::instance().eventsOf("audio", "op", plat::Value("effect")))
            if (e.get("file").asString() == c.sound) times.push_back(e.time - at);
        // Exactly one play must fall between the clearing and 0.1 s after the expected time. This
        // also keeps times[0] from being read on an empty list.
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times[0], c.after, 1e-6);  // well inside a frame
    }
}

// The switch relies on the step's busy flag, not on locked input, to ignore further taps. The drag
// steps have their input off once the item has dropped.
TEST_F(MilkshakeTimelineTest, TheMixer) {
    FoodView* f = openSettled(19);
    // A touch beside the switch does nothing.
    const plat::Rect s(483, 151, 80, 80);  // the blender's switch
    // The switch spans x 483 to 563, so this touch at x 565 misses it by 2.
    tapLayer(Vec2(s.getMaxX() + 2, s.getMidY()));
    EXPECT_TRUE(f->arrow->isVisible());
    EXPECT_FALSE(f->isBusy());
    EXPECT_EQ(effects("mixer on off.mp3"), 0);

    tapLayer(Vec2(s.getMidX(), s.getMidY()));
    EXPECT_FALSE(f->arrow->isVisible());
    EXPECT_TRUE(f->isBusy());
    EXPECT_TRUE(inputOn()) << "the switch does not lock input";
    EXPECT_TRUE(f->menuLayer->isVisible());
    // The milk level is emptied in the same moment as the juice sprite appears, so the animation
    // takes its place in the cup.
    EXPECT_FLOAT_EQ(f->milkLevel->getPercentage(), 0);
    EXPECT_EQ(effects("mixer on off.mp3"), 1);
    auto juices = spritesShowing("FV_CV_19_JuiceAni_1.png");
    ASSERT_EQ(juices.size(), 1u);
    plat::Sprite* juice = juices[0];
    EXPECT_EQ(juice->getPosition(), Vec2(518, 340));
    EXPECT_EQ(juice->getLocalZOrder(), 0);
    EXPECT_LT(juice->getLocalZOrder(), f->cupFront->getLocalZOrder());

    // A second tap: busy, ignored.
    tapLayer(Vec2(s.getMidX(), s.getMidY()));
    EXPECT_EQ(effects("mixer on off.mp3"), 1);
    EXPECT_EQ(spritesShowing("FV_CV_19_JuiceAni_1.png").size(), 1u);

    // The frames: the second after 0.18 + 0.38 s, the sixth kept from 2.08 s.
    TestClock::tickSeconds(0.6);
    // Pictures change every 0.38 s after the first 0.18 s, so the sixth comes five intervals in:
    // 0.18 + 5 x 0.38 = 2.08 s.
    EXPECT_EQ(juice->getPictureName(), "FV_CV_19_JuiceAni_2.png");
    TestClock::tickSeconds(2.0);
    EXPECT_EQ(juice->getPictureName(), "FV_CV_19_JuiceAni_6.png");
    TestClock::tickSeconds(1.0);
    EXPECT_EQ(juice->getPictureName(), "FV_CV_19_JuiceAni_6.png") << "it keeps its last frame";
    EXPECT_TRUE(f->isBusy()) << "busy until the step is replaced";
    // The hand-over at 4.8 s cuts the running sound.
    TestClock::tickSeconds(1.25);
    // The ticks since the tap now add up to at least 4.85 s, past the hand-over. The old view is
    // replaced, so only globals and the recorder are read from here on.
    EXPECT_EQ(Var_FoodView, 20);
    EXPECT_FALSE(hubtest::audioFiles("stopAll").empty());
}

TEST_F(MilkshakeTimelineTest, TheJugPours) {
    FoodView* f = openSettled(13);
    finishStep();
    TestClock::tickSeconds(0.35);
    // At 2 the jug is behind both the stream (3) and the front of the glass (4), so the juice is
    // drawn over the jug and seen through the glass.
    EXPECT_EQ(f->jug->getLocalZOrder(), 2);
    EXPECT_LT(f->jug->getLocalZOrder(), f->glassFront->getLocalZOrder());
    TestClock::tickSeconds(0.1);  // 0.45: the pour's first frame
    EXPECT_EQ(f->jug->getPictureName(), "JugAnimation_13_1.png");
    TestClock::tickSeconds(0.8);  // 1.25
    EXPECT_TRUE(f->jugStream->isVisible());
    EXPECT_EQ(f->jug->getPictureName(), "JugAnimation_13_3.png");
    const std::string stream = f->jugStream->getPictureName();
    TestClock::tickSeconds(0.1);
    EXPECT_NE(f->jugStream->getPictureName(), stream) << "the stream flows";
    EXPECT_GT(f->juiceLevel->getPercentage(), 0);
    EXPECT_LT(f->juiceLevel->getPercentage(), 100);
    TestClock::tickSeconds(0.7);  // 2.05
    // The stream is hidden only when the glass is full, so 2.05 s shows both ends of the pour at
    // once.
    EXPECT_FALSE(f->jugStream->isVisible());
    EXPECT_FLOAT_EQ(f->juiceLevel->getPercentage(), 100);
    TestClock::tickSeconds(0.4);  // 2.45: the last frame, tipping over
    EXPECT_EQ(f->jug->getPictureName(), "JugAnimation_13_5.png");
    EXPECT_GT(f->jug->getRotation(), 0);
    TestClock::tickSeconds(0.5);  // 2.95: away to the right
    EXPECT_FLOAT_EQ(f->jug->getRotation(), 90);
    EXPECT_GT(f->jug->getPositionX(), 681);
}

// Steps 3 to 26 played as a child plays them, each hand-over building the
// next step, to the completion step.
TEST_F(MilkshakeTimelineTest, FourMilkshakesToTheCompletionStep) {
    openStep(3);
    for (int n = 3; n <= 26; ++n) {
        SCOPED_TRACE(n);
        // A hand-over first runs a fade. Waiting for the screen and then for the transition to end
        // makes sure food() is the new step and takes touches before the gesture starts.
        ASSERT_TRUE(runUntilScreen("FoodView"));
        TestClock::tickUntil([] { return !inTransition(); });
        ASSERT_EQ(food()->getStep().number, n);
        TestClock::tickSeconds(2.0);
        // gestureFor has no points for cutting and would return zeros, so finishStep cannot play
        // this kind.
        if (food()->getStep().kind == FoodKind::Cutting) {
            // Cutting is its own step; hand it over as its 20th cut would.
            food()->scheduleOnce(schedule_selector(FoodView::View_Complete), 0.5f);
        } else {
            finishStep();
            ASSERT_TRUE(food()->isScheduled(schedule_selector(FoodView::View_Complete)));
        }
        // The longest time line, the mixer's, hands over 4.8 s after its touch, so 5 s covers
        // every kind of step played here.
        TestClock::tickSeconds(5.0);
    }
    ASSERT_TRUE(runUntilScreen("FoodView"));
    EXPECT_EQ(food()->getStep().kind, FoodKind::Completion);
    EXPECT_EQ(Var_FoodView, 27);
}

}  // namespace
}  // namespace milkshaketest
