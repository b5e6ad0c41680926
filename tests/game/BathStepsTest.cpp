// The tool sequence: what one move or one frame does to an item in each
// step, progress across a lift, the rinse under a resting finger, the
// shower's ceiling, wrong tools and pulsing icons, the step end's lock and
// reaction, the perfume's script and the tooth brush's way out.
#include "BathTestSupport.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "plat/scene/TransitionFade.h"
#include "plat/ui/ParticleSystem.h"

namespace bathtest {
namespace {

// Adds a finger that stays down between calls, so a test can stop one move or one frame short of
// an item's end and look. hold, then moves or bare ticks, then lift is the order that works, since
// moveOnce and lift read the point that hold stores.
class BathStepsTest : public BathTest {
protected:
    // Down on `tool`'s icon, the finger then over the item (box A on it).
    void hold(int tool, const plat::Node* item) {
        // The press takes a frame at the icon. The item is not touched yet: finger_ just records
        // where the next move will go, so the moves counted afterwards are exactly those made over
        // the item.
        down(iconPoint(tool));
        finger_ = world(fingerOver(tool, item));
    }
    // One move of the held finger, a unit to and fro so that every move moves.
    void moveOnce() {
        // The point goes to the input as it is, while down and lift pass through a script line
        // that rounds to whole units. moves_ runs on across holds, so the offset keeps alternating
        // 0, 1, 0, 1 even after a lift.
        input_.touchMoveAt(finger_ + Vec2(static_cast<float>(moves_++ % 2), 0));
        TestClock::tick();
    }
    void lift() { up(finger_); }

    Vec2 finger_;
    int moves_ = 0;
};

// What drives an item's progress: a touch move for most tools, a passing frame for the soap rinse,
// which needs no further moves once the finger is there.
enum class Unit { kMoves, kFrames };

// One row per kind of progress. Checking the opacity one unit short of the end as well as at it
// pins both the size of a step and the jump that finishes the item.
struct ItemCase {
    const char* name;
    size_t request;  // position in kRequestOrder
    int tool;
    char kind;  // 'd' drop, 'f' foam spot, 'h' hair foam
    int index;
    Unit unit;
    int count;   // moves or frames that finish the item
    int before;  // its opacity one short of that
    int after;   // and when finished
};

// The numbers follow from the step sizes. Wetting adds 20 a move, so nine moves give 180 and the
// tenth goes straight to 255. Soap and shampoo add 10, giving 190 after nineteen. The soap rinse
// takes 1 a frame, 255 - 205 = 50, and the next frame clears it. The hair rinse takes 5 a move,
// 255 - 47 * 5 = 20, and the 48th clears it.
const ItemCase kItemCases[] = {
    {"ten moves wet a dry drop", 0, kShower, 'd', 12, Unit::kMoves, 10, 180, 255},
    {"ten moves wet a drop on the hand", 0, kShower, 'd', 5, Unit::kMoves, 10, 180, 255},
    {"twenty soap moves foam a spot", 1, kSoap, 'f', 3, Unit::kMoves, 20, 190, 255},
    {"twenty soap moves fill a face counter", 1, kSoap, 'f', 7, Unit::kMoves, 20, 190, 255},
    {"206 frames rinse a spot", 2, kShower, 'f', 1, Unit::kFrames, 206, 50, 0},
    {"twenty shampoo moves foam the hair", 3, kShampoo, 'h', 2, Unit::kMoves, 20, 190, 255},
    {"48 shower moves rinse the hair", 4, kShower, 'h', 1, Unit::kMoves, 48, 20, 0},
    {"one towel touch wipes a drop", 6, kTowel, 'd', 19, Unit::kMoves, 1, 255, 0},
};

TEST_F(BathStepsTest, MovesAndFramesToFinishAnItemInEachStep) {
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.name);
        // Each row needs a game launched afresh. The first TearDown closes what the test framework
        // set up before the body, and the last SetUp is closed by the framework afterwards, so the
        // pairs stay balanced.
        TearDown();
        SetUp();
        openBath();
        playUpTo(c.request);
        const plat::Node* item = c.kind == 'd'   ? bath_->getDrop(c.index)
                                 : c.kind == 'f' ? bath_->getFoamSpot(c.index)
                                                 : bath_->getHairFoam(c.index);
        hold(c.tool, item);
        EXPECT_TRUE(bath_->isToolHeld());
        if (c.unit == Unit::kMoves) {
            // For the towel's count of 1 this loop makes no move, so the check below sees the
            // untouched 255.
            for (int i = 0; i < c.count - 1; ++i) moveOnce();
            EXPECT_EQ(item->getOpacity(), c.before);
            EXPECT_EQ(bath_->getStepCounter(), 0) << "not counted yet";
            moveOnce();
        } else {
            // A single move brings the finger over the spot, and the frames after it do the rest.
            // There is no tick in between, so the frames counted start right at the move.
            input_.touchMoveAt(finger_);
            TestClock::tick(c.count - 1);
            EXPECT_EQ(item->getOpacity(), c.before);
            EXPECT_EQ(bath_->getStepCounter(), 0);
            TestClock::tick();
        }
        EXPECT_EQ(item->getOpacity(), c.after);
        EXPECT_TRUE(logged("counter_var====1"));
        lift();
    }
}

TEST_F(BathStepsTest, LettingGoKeepsTheProgressAndShowsTheRequestAgain) {
    openBath();
    SkeletonSprite* nose = bath_->getDrop(12);
    hold(kShower, nose);
    EXPECT_EQ(count(audioFiles("effect"), "shower.mp3"), 1);
    EXPECT_FALSE(bath_->getToolIcon(kShower)->isVisible());
    EXPECT_TRUE(bath_->getToolPicture(kShower)->isVisible());
    EXPECT_FLOAT_EQ(bath_->getThinkingIcon()->getScaleX(), 0.f) << "the request hides while the tool is held";
    for (int i = 0; i < 5; ++i) moveOnce();
    EXPECT_FALSE(bath_->getMenuLayer()->isVisible());
    lift();
    // Five moves of 20 each, kept through the lift.
    EXPECT_EQ(nose->getOpacity(), 100);
    EXPECT_FALSE(bath_->isToolHeld());
    EXPECT_EQ(bath_->getCurrentTool(), 0);
    EXPECT_TRUE(bath_->getToolIcon(kShower)->isVisible());
    EXPECT_FALSE(bath_->getToolPicture(kShower)->isVisible());
    EXPECT_EQ(bath_->getToolIcon(kShower)->getPosition(), kIconHomes[kShower - 1]);
    EXPECT_TRUE(bath_->getMenuLayer()->isVisible());
    EXPECT_FLOAT_EQ(bath_->getThinkingIcon()->getScaleX(), 1.0f) << "shown again, at 1.0";
    EXPECT_FLOAT_EQ(bath_->getThinkingBubble()->getScaleX(), 2.5f);
    EXPECT_EQ(plat::Recorder::instance().eventsOf("audio", "op", plat::Value("stop")).empty(), false);
    // finger_ is a world point, while the lift logs the touch in the bath layer's coordinates, so
    // it is converted before the expected text is built.
    const Vec2 at = bath_->convertToNodeSpace(finger_);
    EXPECT_TRUE(logged(plat::formatString("Vec2(POSX*%.0f,POSY*%.0f)", at.x, at.y)));
    bool json = false;
    // rfind with position 0 matches at the start of the text alone, so what follows the prefix is
    // left open.
    for (const auto& t : logTexts()) json = json || t.rfind("json=== POSX*", 0) == 0;
    EXPECT_TRUE(json);

    // The drop goes on from 100: four moves bring it to 180 and the fifth finishes it, ten in
    // total as in an unbroken hold.
    hold(kShower, nose);
    for (int i = 0; i < 5; ++i) moveOnce();
    EXPECT_EQ(nose->getOpacity(), 255) << "five more finish it";
    lift();
}

TEST_F(BathStepsTest, TheRinseGoesOnWhileTheFingerRestsAndStopsAtTheLift) {
    openBath();
    playUpTo(2);
    SkeletonSprite* spot = bath_->getFoamSpot(1);
    hold(kShower, spot);
    input_.touchMoveAt(finger_);
    // Read before any tick, so the enlarged box has to come from the move itself.
    EXPECT_FLOAT_EQ(bath_->getHitBoxB()->getScaleX(), BathView::kRinseBoxScale);
    TestClock::tick(100);
    EXPECT_EQ(spot->getOpacity(), 155) << "one step a frame, with no move";
    EXPECT_EQ(bath_->getDirtPatch(1)->getOpacity(), 155);
    EXPECT_TRUE(logged(" img_durt_body[1]===155"));
    lift();
    // A whole second without a finger: a rinse still running would have taken another 60 off the
    // opacity.
    TestClock::tick(60);
    EXPECT_EQ(spot->getOpacity(), 155) << "the lift stops it at once";
    EXPECT_FLOAT_EQ(bath_->getHitBoxB()->getScaleX(), BathView::kRinseBoxScale) << "the box stays large";

    hold(kShower, spot);
    input_.touchMoveAt(finger_);
    // From 155, 105 frames leave 50 and the 106th clears the spot. With the 100 before the lift
    // that is the same 206 as in one go.
    TestClock::tick(106);
    EXPECT_EQ(spot->getOpacity(), 0);
    EXPECT_EQ(bath_->getDirtPatch(1)->getOpacity(), 0);
    // The patches count from 1 and the slot names from 0, so patch 1 is kDirtSlots[0].
    EXPECT_EQ(bath_->slotAlpha(kDirtSlots[0].c_str()), 0.f);
    lift();
}

TEST_F(BathStepsTest, ATapOnTheThoughtBouncesItAndStopsItsBlinking) {
    openBath();
    plat::Sprite* icon = bath_->getThinkingIcon();
    plat::Sprite* bubble = bath_->getThinkingBubble();
    // Emptied here so that the sounds counted below come from this tap and not from the launch.
    plat::Recorder::instance().clear();
    const Vec2 at = hubtest::centreOf(icon);
    input_.touchDownAt(at);
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    TestClock::tick(13);  // the tap's own frame, then 0.2 s
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(bubble->getScaleX(), 2.2f);
    input_.touchUpAt(at);
    TestClock::tickSeconds(0.25);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(bubble->getScaleX(), 2.5f);
    // A blinking that was merely paused or still repeating would show up as a running action, even
    // with the scale back at its normal value.
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u) << "no more blinking";
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(bath_->isToolHeld());
    // Picking the tool and letting go shows them blinking again.
    rub(kShower, bath_->getDrop(1), 1);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 1u);
}

TEST_F(BathStepsTest, ShampooMovesLogTheirLevels) {
    openBath();
    playUpTo(3);
    // Two moves at 10 each give the level 20 in both log lines. They are a frame apart, well
    // inside the clip's 2.19 s, so the second move must not start it again.
    rub(kShampoo, bath_->getHairFoam(1), 2);
    EXPECT_TRUE(logged("temp_shapoo[1] = 20.000000,get-== 20"));
    EXPECT_TRUE(logged("temp_shapoo[i] = 20.000000"));
    EXPECT_EQ(count(audioFiles("effect"), "Shampoo Spray.mp3"), 1) << "one clip per 2.19 s";
}

TEST_F(BathStepsTest, HeldHighTheShowerFollowsOnlyX) {
    openBath();
    down(iconPoint(kShower));
    move(world(Vec2(300, 400)));
    plat::Sprite* shower = bath_->getToolPicture(kShower);
    // The tolerance of 1 covers the rounding to whole world units that move makes when it writes
    // its script line.
    EXPECT_NEAR(shower->getPositionX(), 300, 1.0);
    EXPECT_NEAR(shower->getPositionY(), 400, 1.0);
    move(world(Vec2(350, 600)));
    EXPECT_NEAR(shower->getPositionX(), 350, 1.0);
    EXPECT_NEAR(shower->getPositionY(), 400, 1.0) << "it stops rising";
    // The boxes go with the shower, not with the finger: box A is at 350 + 130 and 400 + 100,
    // where the height is the one the shower stopped at and not the finger's 600.
    EXPECT_NEAR(bath_->getHitBoxA()->getPositionX(), 480, 1.0);
    EXPECT_NEAR(bath_->getHitBoxA()->getPositionY(), 500, 1.0);
    EXPECT_NEAR(bath_->getHitBoxB()->getPositionX(), 530, 1.0);
    EXPECT_NEAR(bath_->getHitBoxB()->getPositionY(), 400, 1.0);
    // 499 is just below the limit of 500, so the height follows the finger again and box A rises
    // with it to 599.
    move(world(Vec2(360, 499)));
    EXPECT_NEAR(shower->getPositionY(), 499, 1.0);
    EXPECT_NEAR(bath_->getHitBoxA()->getPositionY(), 599, 1.0);
    up(world(Vec2(360, 499)));
}

TEST_F(BathStepsTest, AWrongToolFlashesAndAPulsingIconIsIgnored) {
    openBath();
    plat::Recorder::instance().clear();
    exec("tap " + point(iconPoint(kSoap)));
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    EXPECT_EQ(audioFiles("effect").size(), 1u) << "the tap sound only";
    EXPECT_EQ(bath_->getWrongFlash()->getPosition(), kIconHomes[kSoap - 1]);
    EXPECT_GT(bath_->getToolIcon(kSoap)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(bath_->isToolHeld());
    // The tapped tool is remembered as current even though it was refused, so getCurrentTool alone
    // does not tell whether something is held; isToolHeld does.
    EXPECT_EQ(bath_->getCurrentTool(), kSoap);
    // A second tap while the icon pulses changes nothing.
    exec("tap " + point(iconPoint(kSoap)));
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
    TestClock::tickSeconds(0.6);
    EXPECT_EQ(bath_->getWrongFlash()->getOpacity(), 0) << "the flash is over in 0.6 s";
    EXPECT_EQ(bath_->getToolIcon(kSoap)->getNumberOfRunningActions(), 0u);
    // Nothing is held: a drag with the wrong tool does nothing.
    drag(iconPoint(kSoap), world(fingerOver(kSoap, bath_->getFoamSpot(1))), 10);
    EXPECT_EQ(bath_->getFoamSpot(1)->getOpacity(), 0);
    // The drag's press comes after the pulse has ended, so it counts as a new tap and adds the
    // second sound.
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 2);
}

TEST_F(BathStepsTest, AStepEndPraisesBurstsAsksForTheNextToolAndLocksInputFor1_5s) {
    openBath();
    plat::Recorder::instance().clear();
    // Without the wait for the lock, playRequest returns right after the step end, while input is
    // still off.
    ASSERT_TRUE(playRequest(false));
    EXPECT_FALSE(inputOn());
    // Soaping and rinsing the soap share this stage value; the requested tool is what tells them
    // apart.
    EXPECT_EQ(bath_->getBathStage(), kRinseSoap);
    EXPECT_EQ(bath_->getRequestedTool(), kSoap);
    EXPECT_EQ(bath_->getStepCounter(), 0);
    EXPECT_EQ(bath_->getParticleLayer()->getBurstPosition(), Vec2(536, 513));
    const std::string reaction = currentAnimation();
    EXPECT_TRUE(reaction == "Happy" || reaction == "Laugh") << reaction;
    // The clip is picked from a set, so the test adds up the matches: exactly one of the eight may
    // have been played.
    int praise = 0;
    for (const auto& f : audioFiles("effect"))
        for (const char* clip : {"Amazing Job.mp3", "Fantastic.mp3", "Marvelous.mp3", "That was perfect.mp3", "Wow.mp3",
                                 "Very Good.mp3", "Wonderful.mp3", "Super cool.mp3"})
            praise += f == clip;
    EXPECT_EQ(praise, 1);
    // The looping shower sound is stopped by the step end itself.
    const auto showers = plat::Recorder::instance().eventsOf("audio", "file", plat::Value("shower.mp3"));
    ASSERT_FALSE(showers.empty());
    // Several drags may each have started the sound, so the last one's id is looked up among the
    // stops.
    const auto id = showers.back().get("id").asInt64();
    bool stopped = false;
    for (const auto& e : plat::Recorder::instance().eventsOf("audio", "op", plat::Value("stop")))
        stopped = stopped || e.get("id").asInt64() == id;
    EXPECT_TRUE(stopped);

    // The switch goes off at the step end and on again 1.5 s later.
    TestClock::tickUntil([] { return inputOn(); }, 200);
    int64_t off = -1, on = -1;
    for (const auto& e : plat::Recorder::instance().eventsOf("input", "op", plat::Value("dispatcher"))) {
        // off keeps the first switch-off and on the last switch-on, so the difference spans the
        // whole lock. 1.5 s is 90 frames, and the tolerance of 0.02 s allows about one frame
        // either way.
        if (!e.get("on").asBool() && off < 0) off = e.frame;
        if (e.get("on").asBool()) on = e.frame;
    }
    ASSERT_GE(off, 0);
    EXPECT_NEAR(static_cast<double>(on - off) / 60.0, 1.5, 0.02);
    EXPECT_EQ(count(audioFiles("effect"), "PARTICLE 1.mp3"), 1);
}

TEST_F(BathStepsTest, ThePerfumeSwingsWith15PuffsAndLocksInputUntil1_5sAfter) {
    openBath();
    playUpTo(5);
    plat::Recorder::instance().clear();
    const plat::Rect r = kPerfumeRectangle;
    down(iconPoint(kPerfume));
    // The centre of the rectangle, (546, 561) in the layer. Reaching it starts the script within
    // this one move: the bottle leaves the hand and input goes off while the finger is still down.
    move(world(Vec2(r.getMidX(), r.getMidY())));
    const int64_t start = TestClock::frame();
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(bath_->isToolHeld());
    EXPECT_TRUE(bath_->getMenuLayer()->isVisible());
    EXPECT_EQ(queuedNames(character()->getCurrent(1)).size(), 5u);
    EXPECT_EQ(currentAnimation(), "Prefume");
    up(world(Vec2(r.getMidX(), r.getMidY())));

    plat::Sprite* bottle = bath_->getToolPicture(kPerfume);
    // The two waits, 8.9 s and then 0.4 s more, bracket the swing's end at 9.0 s.
    TestClock::tickSeconds(8.9);
    EXPECT_EQ(bath_->getRequestedTool(), kPerfume) << "still swinging";
    TestClock::tickSeconds(0.4);
    EXPECT_EQ(bath_->getRequestedTool(), kTowel) << "the swing's end is the step end";
    EXPECT_FALSE(bottle->isVisible());
    EXPECT_EQ(bottle->getPosition(), kIconHomes[kPerfume - 1]);
    TestClock::tickSeconds(0.2);  // past 9.15 s: all puffs out
    // The puffs are counted as children of the bottle, which is hidden by now but still holds
    // those whose 0.05 s are long over.
    int puffs = 0;
    for (plat::Node* c : bottle->getChildren())
        if (auto* p = dynamic_cast<plat::ParticleSystem*>(c)) {
            ++puffs;
            EXPECT_EQ(p->getFile(), "spare.plist");
            EXPECT_EQ(p->getLocalZOrder(), -1);
            EXPECT_FLOAT_EQ(p->getScaleX(), -1.f);
            EXPECT_FLOAT_EQ(p->getDuration(), 0.05f);
            EXPECT_EQ(p->getPositionType(), plat::ParticleSystem::PositionType::GROUPED);
        }
    EXPECT_EQ(puffs, 15);
    EXPECT_EQ(count(audioFiles("effect"), "spray.mp3"), 15);
    EXPECT_EQ(count(audioFiles("effect"), "Wow Lovely Fregrance.mp3"), 1);
    EXPECT_FALSE(inputOn());
    TestClock::tickUntil([] { return inputOn(); }, 200);
    // 9.0 s of swinging and the step end's 1.5 s lock make 10.5 s, within three frames.
    EXPECT_NEAR(static_cast<double>(TestClock::frame() - start) / 60.0, 10.5, 0.05);
    EXPECT_EQ(bath_->getParticleLayer()->getBurstPosition(), Vec2(536, 513));
}

TEST_F(BathStepsTest, TheToothBrushLocksInputAndFadesToBrushingASecondLater) {
    openBath();
    playUpTo(7);
    plat::Recorder::instance().clear();
    exec("tap " + point(iconPoint(kToothBrush)));
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(logged("hi"));
    EXPECT_EQ(count(audioFiles("effect"), "Let's brush my teeth.mp3"), 1);
    EXPECT_GT(bath_->getToolIcon(kToothBrush)->getNumberOfRunningActions(), 0u);
    TestClock::tickSeconds(0.9);
    EXPECT_FALSE(inTransition());
    // Together with the tap's frames this is about 1.07 s after the press. The fade runs from 1.0
    // s to 1.1 s, so the check falls inside it; a much longer wait would miss it.
    TestClock::tickSeconds(0.15);
    ASSERT_TRUE(inTransition());
    EXPECT_EQ(sceneChanges().back(), "TransitionFade->Brush_view");
    // During a change of scene the running scene is the transition itself, which is why its type
    // and duration can be read here.
    auto* fade = dynamic_cast<plat::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);
    EXPECT_TRUE(runUntilScreen("Brush_view", 1.0));
}

}  // namespace
}  // namespace bathtest
