/*
 * Checks how animation entries on numbered tracks start, queue, end and replace each other, and
 * what they leave on the skeleton. The fixture loads one hero file, ties a skeleton and a state to
 * it, and plays time in fixed steps that update the state, apply it and then compute world
 * transforms. Tests read the result from the current entry, from bones and slots, from listener
 * calls, or from the shared recorder and log. Those two are shared between tests, so they are
 * emptied before each one.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "plat/skeleton/AnimationState.h"
#include "plat/skeleton/Skeleton.h"

using namespace plat;

namespace {

// Durations in the fixture: idle 1, short 0.5, rotate 1, events 1, fade 2.
class AnimationStateTest : public ::testing::Test {
protected:
    // QueueTiming calls this once more per row, so the skeleton and the state are replaced rather
    // than reused. The recorder is cleared last because loading writes to it too, and tests
    // compare exact entry counts.
    void SetUp() override {
        skeltest::quiet();
        data = skeltest::load("hero-3.8.json", "hero-legacy.atlas");
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        state->setTraceName("hero-3.8.json");
        Recorder::instance().clear();  // the reader's notes on skipped parts
    }
    // Frames of dt seconds, each updated and applied as the node does.
    void run(float seconds, float dt = 0.125f) {
        // The small margin keeps rounding in the summed time from adding a frame. Steps of 0.125
        // are exact in binary, so run(1) is 8 frames; run(0) plays none, and a length between
        // steps rounds up.
        for (float t = 0; t < seconds - 1e-6f; t += dt) frame(dt);
    }
    // The order matters: time moves first, then the pose is written to the bones, and only then
    // can world transforms be computed from it.
    void frame(float dt) {
        state->update(dt);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
    }
    std::string current(int track = 1) const {
        TrackEntry* e = state->getCurrent(track);
        return e ? e->getAnimationName() : "<none>";
    }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

// When the queued entry takes over, and how much of it has played.
TEST_F(AnimationStateTest, QueueTiming) {
    struct Case {
        const char* why;
        bool firstLoops;
        float runBefore;  // seconds played before the add
        float delay;
        float switchAt;   // track time of the first entry when the second starts
    };
    // A positive delay counts from the start of the first entry. Zero or less counts from its end,
    // or from the end of the cycle it is in: -0.25 on a one-second entry gives 0.75, and an add at
    // 1.25 s into a loop gives 2.
    const Case cases[] = {
        {"non-looping, delay 0: at its end", false, 0.f, 0.f, 1.f},
        {"non-looping, delay 0, added late: at once", false, 1.5f, 0.f, 1.5f},
        {"non-looping, delay 0.25: from its start", false, 0.f, 0.25f, 0.25f},
        {"non-looping, delay -0.25: before its end", false, 0.f, -0.25f, 0.75f},
        {"looping, delay 0: end of the first cycle", true, 0.f, 0.f, 1.f},
        {"looping, delay 0, added in cycle 2: end of cycle 2", true, 1.25f, 0.f, 2.f},
        {"looping, delay 1.5: in its second cycle", true, 0.f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        state->setAnimation(1, "idle", c.firstLoops);
        run(c.runBefore);
        TrackEntry* next = state->addAnimation(1, "short", false, c.delay);
        ASSERT_TRUE(next);
        EXPECT_EQ(state->getCurrent(1)->getNext(), next);
        // Zero for the entry added late, which takes the else branch: even a frame of no length
        // has to make the switch.
        const float untilSwitch = c.switchAt - c.runBefore;
        // Just before: still the first entry.
        if (untilSwitch > 0.05f) {
            // Stops one small step before the switch. For the row added at 1.25 s, 0.75 s remain:
            // 11 steps of 0.0625, then one more that lands on the switch.
            run(untilSwitch - 0.0625f, 0.0625f);
            EXPECT_EQ(current(), "idle");
            frame(0.0625f);
        } else {
            frame(untilSwitch > 0 ? untilSwitch : 0.f);
        }
        // Then the second, with the time past the switch carried into it.
        EXPECT_EQ(current(), "short");
        EXPECT_EQ(state->getCurrent(1), next);
        // The steps land exactly on the switch, so no time is left over to carry into the new
        // entry.
        EXPECT_NEAR(next->getTrackTime(), 0.f, 1e-4f);
        frame(0.125f);
        EXPECT_NEAR(next->getTrackTime(), 0.125f, 1e-4f);
    }
}

// A looping entry queued behind a looping one plays one cycle.
TEST_F(AnimationStateTest, QueuedLoopPlaysOneCycle) {
    state->setAnimation(1, "idle", true);
    state->addAnimation(1, "idle", true, 0);
    state->addAnimation(1, "short", false, 0);
    // Both loops have the same name, so only the total tells them apart: they fill 0 to 1 s and 1
    // to 2 s. At 1.875 s the second still plays; at 2.125 s "short" is 0.125 s in.
    run(1.875f);
    EXPECT_EQ(current(), "idle");
    run(0.25f);
    EXPECT_EQ(current(), "short");
    EXPECT_NEAR(state->getCurrent(1)->getTrackTime(), 0.125f, 1e-4f);
}

TEST_F(AnimationStateTest, EndedEntryStaysCurrentWithItsLastPose) {
    TrackEntry* e = state->setAnimation(1, "short", false);
    run(2.f);
    ASSERT_EQ(state->getCurrent(1), e);
    EXPECT_TRUE(e->isComplete());
    EXPECT_EQ(e->getNext(), nullptr);
    // Track time runs on past the end, while animation time stops at the 0.5 s duration and so
    // holds the last key.
    EXPECT_FLOAT_EQ(e->getTrackTime(), 2.f);
    EXPECT_FLOAT_EQ(e->getAnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(skeleton->findBone("hip")->getY(), 25.f);  // its last key
}

TEST_F(AnimationStateTest, SetDropsTheQueue) {
    std::vector<std::string> disposed;
    state->setListener([&](TrackEntry* e, AnimationState::EventType t, const SkeletonEvent*) {
        if (t == AnimationState::DISPOSE) disposed.push_back(e->getAnimationName());
    });
    state->setAnimation(1, "idle", true);
    state->addAnimation(1, "short", false, 0);
    state->addAnimation(1, "rotate", false, 0);
    run(0.25f);
    TrackEntry* e = state->setAnimation(1, "walk", false);
    EXPECT_EQ(state->getCurrent(1), e);
    EXPECT_EQ(e->getNext(), nullptr);
    // The queued entries go first, in queue order, and the one that was playing goes last.
    EXPECT_EQ(disposed, (std::vector<std::string>{"short", "rotate", "idle"}));
    // Long enough for a dropped entry to show up if it were still queued.
    run(3.f);
    EXPECT_EQ(current(), "walk");
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackActsAsSet) {
    TrackEntry* e = state->addAnimation(2, "rotate", true, 0);
    EXPECT_EQ(state->getCurrent(2), e);
    run(0.5f);
    // "rotate" adds 90 degrees over its second to the hip's setup angle of 30, so halfway it
    // stands at 30 + 45 = 75.
    EXPECT_NEAR(skeleton->findBone("hip")->getRotation(), 75.f, 1e-3f);

    // With a delay it waits, unposed, before it starts.
    TrackEntry* w = state->addAnimation(3, "short", false, 0.5f);
    EXPECT_EQ(state->getCurrent(3), w);
    run(0.25f);
    EXPECT_FLOAT_EQ(w->getTrackTime(), 0.f);
    // 0.25 s of the delay is still to run, so of this half second only the other 0.25 s counts as
    // played.
    run(0.5f);
    EXPECT_FLOAT_EQ(w->getTrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, ClearTrackAndClearTracks) {
    state->setAnimation(1, "rotate", true);
    state->setAnimation(3, "idle", true);
    state->addAnimation(3, "short", false, 0);
    run(0.5f);
    // Only tracks in use are listed, in rising order and without the gap at 2. The queued entry
    // adds no index of its own.
    EXPECT_EQ(state->getTrackIndices(), (std::vector<int>{1, 3}));
    state->clearTrack(1);
    EXPECT_EQ(state->getCurrent(1), nullptr);
    EXPECT_EQ(current(3), "idle");
    run(0.25f);
    // Clearing leaves the pose as it was last applied.
    EXPECT_NEAR(skeleton->findBone("hip")->getRotation(), 75.f, 1e-3f);
    state->clearTracks();
    EXPECT_TRUE(state->getTrackIndices().empty());
    EXPECT_EQ(state->getCurrent(3), nullptr);
    // Frames must also run with no track left.
    run(0.5f);
    state->clearTrack(7);  // nothing there: harmless
}

TEST_F(AnimationStateTest, UnknownNameLogsAndChangesNothing) {
    TrackEntry* e = state->setAnimation(1, "idle", true);
    // Names are matched by case. Each of the three refused calls logs once, and neither the
    // playing entry nor its queue changes.
    EXPECT_EQ(state->setAnimation(1, "Idle", true), nullptr);
    EXPECT_EQ(state->addAnimation(1, "nope", false, 0), nullptr);
    EXPECT_EQ(state->setAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(state->getCurrent(1), e);
    EXPECT_EQ(e->getNext(), nullptr);
    EXPECT_EQ(skeltest::skeletonLogs().size(), 3u);
}

TEST_F(AnimationStateTest, EveryChangeIsRecorded) {
    state->setAnimation(1, "idle", true);
    state->addAnimation(1, "short", false, 0.5f);
    state->setAnimation(2, "nope", false);
    state->clearTrack(1);
    state->clearTracks();
    auto ev = Recorder::instance().eventsOf("skeleton");
    ASSERT_EQ(ev.size(), 5u);
    // Compared from the "k" field on, so whatever the line holds before it does not matter.
    EXPECT_EQ(ev[0].toJsonLine().substr(ev[0].toJsonLine().find("\"k\"")),
              R"("k":"skeleton","op":"set","node":"hero-3.8.json","track":1,"name":"idle","loop":true})");
    EXPECT_EQ(ev[1].get("op").asString(), "add");
    EXPECT_FLOAT_EQ(ev[1].get("delay").asFloat(), 0.5f);
    EXPECT_FALSE(ev[1].get("loop").asBool());
    EXPECT_EQ(ev[2].get("name").asString(), "nope");
    // A request for an unknown name is recorded as well, marked as not found, even though the
    // track stays as it was.
    EXPECT_FALSE(ev[2].get("found").asBool());
    EXPECT_EQ(ev[3].get("op").asString(), "clear");
    EXPECT_EQ(ev[3].get("track").asInt(), 1);
    EXPECT_EQ(ev[4].get("op").asString(), "clearAll");
    // Clearing all tracks names none, so the field is absent rather than zero.
    EXPECT_FALSE(ev[4].has("track"));
}

TEST_F(AnimationStateTest, ListenersSeeStartCompleteEventsAndEnd) {
    std::vector<std::string> seen;
    state->setListener([&](TrackEntry* e, AnimationState::EventType t, const SkeletonEvent* ev) {
        // Indexed by the enum value, so the order here has to follow AnimationState::EventType.
        static const char* names[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
        std::string s = std::string(names[t]) + ":" + e->getAnimationName();
        if (ev) s += ":" + std::to_string(ev->intValue);
        seen.push_back(s);
    });
    state->setAnimation(1, "events", true);  // "hit" at 0.5 (int 3) and 1.0 (int 7)
    // Two full cycles and a quarter of a third, which holds no event. An event on the last key
    // comes before the "complete" of its cycle, and the replaced entry is ended and disposed of
    // before the new one starts.
    run(2.25f);
    state->setAnimation(1, "short", false);
    const std::vector<std::string> expect = {
        "start:events",     "event:events:3",  "event:events:7", "complete:events", "event:events:3",
        "event:events:7",   "complete:events", "interrupt:events", "end:events",    "dispose:events",
        "start:short",
    };
    EXPECT_EQ(seen, expect);
}

TEST_F(AnimationStateTest, SlotAlphaWrittenByTheGameIsKept) {
    Slot* cut = skeleton->findSlot("body cuts/_0003_01");
    state->setAnimation(1, "rotate", true);
    // "rotate" does not key this slot's colour, so 16 frames of applying it must leave the written
    // value alone.
    cut->getColor().a = 0.f;
    run(2.f);
    EXPECT_FLOAT_EQ(cut->getColor().a, 0.f);

    // An animation that keys the colour wins while it plays...
    state->setAnimation(1, "fade", false);
    run(1.5f);
    EXPECT_NEAR(cut->getColor().a, 0.25f, 1e-3f);
    // ...and what it keyed goes back to the setup pose when it is replaced.
    state->setAnimation(1, "rotate", true);
    frame(0.125f);
    // The value returned to is the setup colour, not the 0 that was written before the fade.
    EXPECT_FLOAT_EQ(cut->getColor().a, 128.f / 255);
}

TEST_F(AnimationStateTest, HigherTracksWinAndReplacedPropertiesReset) {
    state->setAnimation(0, "rotate", false);
    state->setAnimation(1, "bezier", false);
    run(1.f);
    EXPECT_NEAR(skeleton->findBone("hip")->getRotation(), 130.f, 1e-3f);  // track 1's
    state->setAnimation(1, "idle", false);
    // A frame of no length is enough to drop what the replaced entry had keyed.
    frame(0.f);
    // 30 + 90, the end of "rotate" on the lower track, which shows again once track 1 no longer
    // keys the angle.
    EXPECT_NEAR(skeleton->findBone("hip")->getRotation(), 120.f, 1e-3f);  // track 0 still keys it

    state->setAnimation(0, "stepped", false);
    run(1.f);
    EXPECT_FLOAT_EQ(skeleton->findBone("hip")->getRotation(), 30.f);  // nothing keys it: setup
    // Setup x of 10 plus the 10 from the last translate key.
    EXPECT_FLOAT_EQ(skeleton->findBone("hip")->getX(), 20.f);
}

TEST_F(AnimationStateTest, TimeScales) {
    TrackEntry* e = state->setAnimation(1, "idle", true);
    e->setTimeScale(2.f);
    state->setTimeScale(0.5f);
    run(1.f);
    // The two scales multiply: 1 s x 0.5 x 2 = 1 s.
    EXPECT_FLOAT_EQ(e->getTrackTime(), 1.f);
}

}  // namespace
