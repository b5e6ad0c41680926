// The character's reactions and voices: the idle watcher and its clips, the
// body loops, praise and its hold-off, the prompts, the rub-sound throttle,
// and the face bubbles and dirt patches that follow the counters.
#include <algorithm>
#include <cmath>

#include "BathTestSupport.h"
#include "GameRandom.h"

namespace bathtest {
namespace {

// praiseCount compares the played files with these names, so their order affects no count. It does
// agree with the fixed draw of 3 in the praise test, where the clip at index 3, "That was
// perfect.mp3", is expected.
const char* const kPraise[] = {"Amazing Job.mp3", "Fantastic.mp3", "Marvelous.mp3",  "That was perfect.mp3",
                               "Wow.mp3",         "Very Good.mp3", "Wonderful.mp3",  "Super cool.mp3"};

// Each comparison yields 0 or 1 and is added to the total, so a clip played twice counts twice.
// The count runs over the recorded effects, which is why the praise test clears the recorder
// before its first call.
int praiseCount() {
    int n = 0;
    for (const auto& f : audioFiles("effect"))
        for (const char* clip : kPraise) n += f == clip;
    return n;
}

class BathVoicesTest : public BathTest {
protected:
    // The source goes before the base teardown. A test may install a lambda that refers to its own
    // local case table, and the framework runs this after the test body has returned, when that
    // table no longer exists.
    void TearDown() override {
        GameRandom::setPrimarySource(nullptr);
        BathTest::TearDown();
    }
    // The ids of the effects of `file` that were started, and of those stopped.
    static std::vector<int64_t> ids(const std::string& op, const std::string& file = "") {
        std::vector<int64_t> out;
        // An empty file name matches every event of the operation. The search for stops relies on
        // this: it passes no name and compares ids instead.
        for (const auto& e : plat::Recorder::instance().eventsOf("audio", "op", plat::Value(op)))
            if (file.empty() || e.get("file").asString() == file) out.push_back(e.get("id").asInt64());
        return out;
    }
};

TEST_F(BathVoicesTest, PraiseIsHeldOff1_8sAndABlockedCallDoesNotExtendIt) {
    openBath();
    plat::Recorder::instance().clear();
    // A constant draw makes the clip predictable: the low three bits of 3 are 3, which stands for
    // the fourth praise clip.
    GameRandom::setPrimarySource([] { return 3u; });
    bath_->vocal();
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_EQ(count(audioFiles("effect"), "That was perfect.mp3"), 1) << "the lowest three bits pick the clip";
    EXPECT_TRUE(bath_->isPraiseLocked());
    // The blocked calls come at 1.0 s and 1.75 s. If either restarted the hold, the lock would
    // last until 2.8 s or 3.55 s and the check at 1.85 s would fail.
    TestClock::tickSeconds(1.0);
    bath_->vocal();
    EXPECT_EQ(praiseCount(), 1) << "blocked";
    TestClock::tickSeconds(0.75);
    bath_->vocal();
    EXPECT_EQ(praiseCount(), 1) << "1.75 s after the clip";
    // 1.0 + 0.75 + 0.1 gives 1.85 s since the first clip, just past the 1.8 s hold.
    TestClock::tickSeconds(0.1);
    EXPECT_FALSE(bath_->isPraiseLocked()) << "1.8 s after the clip, not after the blocked call";
    bath_->vocal();
    EXPECT_EQ(praiseCount(), 2);
}

TEST_F(BathVoicesTest, PromptsPlayOnceEvenWhenTheToolIsPickedAgain) {
    openBath();
    plat::Recorder::instance().clear();
    const SkeletonSprite* nose = bath_->getDrop(12);
    rub(kShower, nose, 2);
    rub(kShower, nose, 2);
    // Either of the two shower prompts may be the one that plays, so their counts are added. The
    // sum must be 1 after two separate rubs with the same tool.
    EXPECT_EQ(count(audioFiles("effect"), "It's shower time") + count(audioFiles("effect"), "Now shower me up.mp3"), 1);
    ASSERT_TRUE(playRequest());
    rub(kSoap, bath_->getFoamSpot(1), 2);
    rub(kSoap, bath_->getFoamSpot(1), 2);
    EXPECT_EQ(count(audioFiles("effect"), "Help me choose a Soap.mp3"), 1);
    ASSERT_TRUE(playRequest());
    // The next shower step has its own prompt.
    rub(kShower, bath_->getFoamSpot(1), 1);
    // The recorder has not been cleared since the first shower step, so 2 means one prompt from
    // that step and one from this.
    EXPECT_EQ(count(audioFiles("effect"), "It's shower time") + count(audioFiles("effect"), "Now shower me up.mp3"), 2);
}

TEST_F(BathVoicesTest, AThreeSecondSoapRubStartsAtMostThreeClipsEachCutAfterItsHold) {
    openBath();
    playUpTo(1);
    plat::Recorder::instance().clear();
    // Four spots in turn, a move every fourth frame for 3 s: never all done.
    down(iconPoint(kSoap));
    // 180 frames in steps of 4 make 45 moves. Spot 1 gets 12 of them and spots 2 to 4 get 11 each,
    // few enough that the soap is still the requested tool afterwards.
    for (int frame = 0, k = 0; frame < 180; frame += 4, ++k) {
        input_.touchMoveAt(world(fingerOver(kSoap, bath_->getFoamSpot(1 + k % 4))) + Vec2(static_cast<float>(k % 2), 0));
        TestClock::tick(4);
    }
    EXPECT_EQ(bath_->getRequestedTool(), kSoap) << "the step is not over";
    const auto started = ids("effect", "soap rub.mp3");
    // With a hold of 1.3 s, starts fall near 0, 1.3 and 2.6 s, so three fit into the 3 s of
    // rubbing.
    EXPECT_EQ(started.size(), 3u);
    // The wait is longer than one hold, so the third clip, begun near 2.6 s, also reaches its stop
    // before the events are read.
    TestClock::tickSeconds(1.4);  // the finger rests: no rubbing, no new clip
    EXPECT_EQ(ids("effect", "soap rub.mp3").size(), 3u);
    // Each start is stopped by its id 1.3 s later (the clip is longer).
    auto all = plat::Recorder::instance().eventsOf("audio");
    for (int64_t id : started) {
        // Both frames start at -1. A clip that was never stopped then gives a difference of zero
        // or less and fails the check below, and the test on stopFrame keeps the first stop if an
        // id is stopped more than once.
        int64_t startFrame = -1, stopFrame = -1;
        for (const auto& e : all) {
            if (e.get("id").asInt64() != id) continue;
            if (e.get("op").asString() == "effect") startFrame = e.frame;
            if (e.get("op").asString() == "stop" && stopFrame < 0) stopFrame = e.frame;
        }
        // The tolerance of 0.05 s is three frames at 60 frames a second.
        EXPECT_NEAR(static_cast<double>(stopFrame - startFrame) / 60.0, 1.3, 0.05) << id;
    }
    input_.touchUpAt(world(fingerOver(kSoap, bath_->getFoamSpot(1))));
}

TEST_F(BathVoicesTest, TheIdleWatcherVoicesTheReactionsItQueues) {
    struct Case {
        uint32_t draw;
        const char* reaction;
        const char* clip;
    } cases[] = {{2, "Happy", "happy.mp3"}, {1, "Laugh", "laugh.mp3"}, {0, "Lookaround", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaction);
        // The fixture is rebuilt by hand so that each case has a fresh bath and a new idle count.
        // The calls stay paired: this first TearDown closes the framework's SetUp, and the
        // framework's TearDown closes the last SetUp here.
        TearDown();
        SetUp();
        openBath(0);
        // The fixed draw is installed after the bath is open, so it governs the watcher's choice
        // and not what happens during opening.
        GameRandom::setPrimarySource([&c] { return c.draw; });
        plat::Recorder::instance().clear();
        // Five "Idle" loops of 1.6 s come first.
        TestClock::tickSeconds(5 * 1.6 - 0.1);
        EXPECT_EQ(currentAnimation(), "Idle");
        TestClock::tickSeconds(0.2);
        EXPECT_EQ(currentAnimation(), c.reaction);
        EXPECT_EQ(queuedNames(character()->getCurrent(1)),
                  (std::vector<std::string>{c.reaction, "Idle_EB", "Idle*"}));
        const auto effects = audioFiles("effect");
        // Adding both voices also catches a wrong one: "Lookaround" must give 0, and for the other
        // two a total of 1 with the expected clip at 1 leaves none for the other.
        EXPECT_EQ(count(effects, "happy.mp3") + count(effects, "laugh.mp3"), c.clip ? 1 : 0);
        if (c.clip) {
            EXPECT_EQ(count(effects, c.clip), 1);
        }
    }
}

TEST_F(BathVoicesTest, AStepEndsHappyClipIsRestartedByTheWatcher) {
    openBath();
    GameRandom::setPrimarySource([] { return 0u; });  // coin 0: "Happy"
    ASSERT_TRUE(playRequest(false));
    TestClock::tick();
    EXPECT_EQ(currentAnimation(), "Happy");
    const auto happy = ids("effect", "happy.mp3");
    // One start belongs to the end of the step and one to the watcher, which picks "Happy" a frame
    // later. The ids tell the two apart, so the check below can ask for a stop of the first in
    // particular.
    ASSERT_EQ(happy.size(), 2u);
    const auto stops = ids("stop");
    EXPECT_NE(std::find(stops.begin(), stops.end(), happy[0]), stops.end()) << "the first is stopped for the second";
}

TEST_F(BathVoicesTest, TheShowerLoopFollowsTheBodyRectangle) {
    openBath();
    const plat::Rect r = kShowerRectangle;
    const Vec2 inside = world(Vec2(r.getMidX(), r.getMidY()));
    // This point lies 100 units beyond the right edge at the same height, so the horizontal
    // position alone decides whether the loop runs.
    const Vec2 outside = world(Vec2(r.getMaxX() + 100, r.getMidY()));
    down(iconPoint(kShower));
    move(inside);
    EXPECT_TRUE(bath_->isBodyAnimationOn());
    EXPECT_EQ(queuedNames(character()->getCurrent(1)),
              (std::vector<std::string>{"Shower_Step_1", "Shower_Step_2_EB", "Shower_Step_2*"}));
    // The watcher is unscheduled while the body loop runs and scheduled again when it ends, so no
    // idle reaction is queued into the loop.
    EXPECT_FALSE(bath_->isScheduled(schedule_selector(BathView::rand_animation)));
    EXPECT_TRUE(logged("shwor_animton"));
    move(inside + Vec2(3, 3));
    EXPECT_EQ(currentAnimation(), "Shower_Step_1") << "the loop keeps playing";
    move(outside);
    EXPECT_FALSE(bath_->isBodyAnimationOn());
    EXPECT_EQ(queuedNames(character()->getCurrent(1)),
              (std::vector<std::string>{"Shower_Step_3", "Idle", "Idle_EB"}));
    EXPECT_TRUE(bath_->isScheduled(schedule_selector(BathView::rand_animation)));
    EXPECT_TRUE(logged("shwor_animton_false"));
    move(inside);
    EXPECT_EQ(currentAnimation(), "Shower_Step_1");
    // Lifting the finger inside the rectangle must queue the same ending as moving out of it.
    up(inside);
    EXPECT_FALSE(bath_->isBodyAnimationOn());
    EXPECT_EQ(queuedNames(character()->getCurrent(1)),
              (std::vector<std::string>{"Shower_Step_3", "Idle", "Idle_EB"}));

    // The soap's loop, after the wetting, ends the same way at the lift.
    ASSERT_TRUE(playRequest());
    const plat::Rect s = kSoapRectangle;
    const Vec2 onBody = world(Vec2(s.getMidX(), s.getMidY()));
    down(iconPoint(kSoap));
    move(onBody);
    EXPECT_EQ(queuedNames(character()->getCurrent(1)),
              (std::vector<std::string>{"Soap_Step_2*", "Soap_Step_2_EB", "Soap_Step_2*"}));
    EXPECT_TRUE(logged("shwor_Soap"));
    up(onBody);
    EXPECT_EQ(currentAnimation(), "Shower_Step_3");
}

TEST_F(BathVoicesTest, FaceBubblesAndDirtPatchesFollowTheirCounters) {
    openBath();
    playUpTo(1);
    // Face spot 7 drives the bubble at index 0, while dirt patch 7 below belongs to slot index 6:
    // the node getters count from 1 and the slot arrays from 0.
    const char* bubble = kFaceBubbleSlots[0].c_str();
    down(iconPoint(kSoap));
    const Vec2 onFace = world(fingerOver(kSoap, bath_->getFoamSpot(7)));
    // Faint at the first two soap moves over face spot 7, full from the third.
    const float soaped[] = {10 / 255.f, 30 / 255.f, 1.f, 1.f};
    for (int i = 0; i < 4; ++i) {
        move(onFace + Vec2(static_cast<float>(i % 2), 0));
        EXPECT_NEAR(bath_->slotAlpha(bubble), soaped[i], 1e-5) << "move " << i + 1;
    }
    EXPECT_FALSE(bath_->getFoamSpot(7)->isVisible()) << "the face spots only drive the bubbles";
    up(onFace);
    ASSERT_TRUE(playRequest());

    // The rinse: above 0.9 a slot follows its counter, then it vanishes.
    SkeletonSprite* spot = bath_->getFoamSpot(7);
    down(iconPoint(kShower));
    input_.touchMoveAt(world(fingerOver(kShower, spot)));
    const char* patch = kDirtSlots[6].c_str();
    struct Frame {
        int frames;
        float bubble, patch;
    } frames[] = {{1, 254 / 255.f, 254 / 255.f}, {26, 229 / 255.f, 229 / 255.f}, {27, 0.f, 0.f}, {100, 0.f, 0.f}};
    int ran = 0;
    for (const auto& f : frames) {
        // The frame numbers in the table are totals, so only the difference is ticked: 1, then 25,
        // 1 and 73. The counters lose one a frame, from 255 to 254 after 1 frame and 229 after 26.
        // As 229 / 255 is about 0.898, the first value under 0.9, the slot is expected at 0 one
        // frame later.
        TestClock::tick(f.frames - ran);
        ran = f.frames;
        EXPECT_NEAR(bath_->slotAlpha(bubble), f.bubble, 1e-5) << f.frames;
        EXPECT_NEAR(bath_->slotAlpha(patch), f.patch, 1e-5) << f.frames;
    }
    // The patch's own counter runs on after its slot has vanished: 255 - 100 frames = 155.
    EXPECT_EQ(bath_->getDirtPatch(7)->getOpacity(), 155);
    up(world(fingerOver(kShower, spot)));
}

TEST_F(BathVoicesTest, HairBubblesEndAt200And255thsAndVanishAtTheFirstRinse) {
    openBath();
    playUpTo(3);
    const char* bubble = kFaceBubbleSlots[0].c_str();
    EXPECT_EQ(bath_->slotAlpha(bubble), 0.f) << "rinsed off with the soap";
    // The last argument leaves the finger down, so the bubble is read during the rub and the lift
    // follows as a separate call.
    rub(kShampoo, bath_->getHairFoam(1), 1, false);
    EXPECT_NEAR(bath_->slotAlpha(bubble), 10 / 255.f, 1e-5);
    up(world(fingerOver(kShampoo, bath_->getHairFoam(1))));
    ASSERT_TRUE(playRequest(false));
    EXPECT_NEAR(bath_->slotAlpha(bubble), 200 / 255.f, 1e-5);
    TestClock::tickSeconds(1.6);
    rub(kShower, bath_->getHairFoam(1), 1, false);
    EXPECT_EQ(bath_->slotAlpha(bubble), 0.f);
    // The foam is still at 250 when the bubble is already at 0, so during this rinse the bubble
    // does not follow the foam's counter.
    EXPECT_EQ(bath_->getHairFoam(1)->getOpacity(), 250);
    up(world(fingerOver(kShower, bath_->getHairFoam(1))));
}

}  // namespace
}  // namespace bathtest
