// Keys, accelerometer readings, and what the recorder is told about input.

#include "InputTestSupport.h"
#include "plat/scene/EventListenerAcceleration.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/Layer.h"

namespace plat::test {
namespace {

// The expectations below spell the back key as a plain 6, in strings such as "activity.pressed 6"
// and in keyPress(6). If the enum value moved, the build would stop here with a clear message.
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) == 6, "the back key is 6");

// A keyboard listener on `node` logging "<name>.pressed <code>" / "<name>.released <code>".
EventListenerKeyboard* keyProbe(Node* node, const std::string& name, Calls& calls, bool stops = false) {
    auto* l = EventListenerKeyboard::create();
    // The name is copied because the parameter may refer to a temporary string that dies when
    // keyProbe returns. The log is held by reference, so it must outlive the listener; the tests
    // pass the fixture's calls_.
    l->onKeyPressed = [name, &calls](EventKeyboard::KeyCode code, Event*) {
        calls.push_back(name + ".pressed " + std::to_string(static_cast<int>(code)));
    };
    l->onKeyReleased = [name, &calls, stops](EventKeyboard::KeyCode code, Event* e) {
        calls.push_back(name + ".released " + std::to_string(static_cast<int>(code)));
        // Only the release handler stops the event. With `stops` set, a press still travels on to
        // the listeners below.
        if (stops) e->stopPropagation();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
}

// The activity's key listener is registered first but expected second, so the order must come from
// the scene graph and not from registration.
TEST_F(InputTest, BackKeyReachesEveryKeyListenerInPriorityOrder) {
    // The night-garden case: an overlay on top takes touches, the activity
    // underneath still answers the back key.
    Node* activity = addNode(scene_, 0);
    // A child with a positive z is drawn after its parent, which puts the overlay ahead of the
    // activity in scene graph priority.
    Node* overlay = addNode(activity, 80);
    // This listener claims and swallows touches. It must have no effect on keys, so no "overlay."
    // entry may turn up in the log.
    listen(overlay, "overlay", true, true);
    keyProbe(activity, "activity", calls_);
    keyProbe(overlay, "overlayKeys", calls_);

    // One back() is a press followed by a release. The press goes through both listeners before
    // the release starts, which gives four entries and not two pairs per listener.
    EXPECT_TRUE(in_.back());
    EXPECT_EQ(calls_, (Calls{"overlayKeys.pressed 6", "activity.pressed 6", "overlayKeys.released 6",
                             "activity.released 6"}));

    calls_.clear();
    EXPECT_TRUE(in_.key(123));  // any code passes through unchanged
    EXPECT_EQ(calls_, (Calls{"overlayKeys.pressed 123", "activity.pressed 123", "overlayKeys.released 123",
                             "activity.released 123"}));
}

// Three listeners are lined up by z: the first is switched off, the second stops the event, and
// the third must therefore stay silent.
TEST_F(InputTest, KeyListenersCanStopPropagationAndBeSwitchedOff) {
    EventListenerKeyboard* top = keyProbe(addNode(scene_, 2), "top", calls_);
    keyProbe(addNode(scene_, 1), "stopper", calls_, true);
    keyProbe(addNode(scene_, 0), "low", calls_);
    top->setEnabled(false);
    // A stopped event still counts as delivered, because one handler did run.
    EXPECT_TRUE(in_.keyRelease(EventKeyboard::KeyCode::KEY_BACK));
    EXPECT_EQ(calls_, (Calls{"stopper.released 6"}));
}

TEST_F(InputTest, AKeyNobodyHandlesIsNotDelivered) {
    auto* releaseOnly = EventListenerKeyboard::create();
    releaseOnly->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { calls_.push_back("released"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(releaseOnly, scene_);
    // The listener is registered and enabled but has no pressed handler, so the result is false.
    // The return value tells whether a handler ran, not whether a listener exists.
    EXPECT_FALSE(in_.keyPress(6));
    EXPECT_TRUE(in_.keyRelease(6));
    EXPECT_EQ(calls_, (Calls{"released"}));
}

TEST_F(InputTest, AccelerationReachesListenersWithItsValues) {
    std::vector<Acceleration> seen;
    // The reading is copied out of the event, so the checks below don't depend on how long the
    // dispatched object lives.
    auto* l = EventListenerAcceleration::create([&seen](Acceleration* a, Event*) { seen.push_back(*a); });
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);

    EXPECT_TRUE(in_.acceleration(0.25, -0.5, 1.0, 3.5));
    ASSERT_EQ(seen.size(), 1u);
    // Exact comparison works here because 0.25, -0.5, 1.0 and 3.5 all have exact binary forms.
    EXPECT_EQ(seen[0].x, 0.25);
    EXPECT_EQ(seen[0].y, -0.5);
    EXPECT_EQ(seen[0].z, 1.0);
    EXPECT_EQ(seen[0].timestamp, 3.5);

    // The two switches are tried one at a time: first the global one with the listener on, then
    // the listener's own with the global one back on. Both readings must be lost, so `seen` stays
    // at one entry.
    dispatcher()->setEnabled(false);
    EXPECT_FALSE(in_.acceleration(1, 1, 1));
    dispatcher()->setEnabled(true);
    l->setEnabled(false);
    EXPECT_FALSE(in_.acceleration(1, 1, 1));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InputTest, DispatchEventHandsOverKeysButNotTouches) {
    keyProbe(scene_, "keys", calls_);
    // The false makes this a release, as the expected "keys.released 6" shows.
    EventKeyboard key(EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_TRUE(dispatcher()->dispatchEvent(&key));
    EventTouch touch(EventTouch::EventCode::BEGAN, nullptr);
    EXPECT_FALSE(dispatcher()->dispatchEvent(&touch));
    EXPECT_EQ(calls_, (Calls{"keys.released 6"}));
    EXPECT_TRUE(inputEvents("key").empty());  // only injected input is recorded
}

// --- the recorder ------------------------------------------------------------------------

TEST_F(InputTest, SwitchChangesAreRecordedOnce) {
    // Three calls give two records, since the second false changes nothing.
    dispatcher()->setEnabled(false);
    dispatcher()->setEnabled(false);
    dispatcher()->setEnabled(true);
    std::vector<RecordedEvent> ev = inputEvents("dispatcher");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].get("on"), Value(false));
    EXPECT_EQ(ev[1].get("on"), Value(true));
}

TEST_F(InputTest, ListenerSwitchChangesNameTheNode) {
    Layer* screen = Layer::create();
    // The record names the node by its class name. This one is set by hand, while the plain node
    // further down is expected to report "Node".
    screen->setClassName("LevelScreen");
    scene_->addChild(screen);
    EventListenerTouchOneByOne* game = listen(screen, "map");
    EventListenerTouchOneByOne* plain = listen(addNode(scene_, 0), "plain");
    auto* keys = EventListenerKeyboard::create();
    // A fixed-priority listener is bound to no node, so this covers a record that has none to
    // name.
    dispatcher()->addEventListenerWithFixedPriority(keys, 1);

    game->setEnabled(false);
    // Repeats the current state and must leave no record: five setEnabled calls, four expected
    // rows.
    game->setEnabled(false);
    game->setEnabled(true);
    plain->setEnabled(false);
    keys->setEnabled(false);

    struct Expect {
        bool on;
        const char* node;
        const char* type;
    };
    const std::vector<Expect> expected{{false, "LevelScreen", "touch"},
                                       {true, "LevelScreen", "touch"},
                                       {false, "Node", "touch"},
                                       {false, "", "keyboard"}};
    std::vector<RecordedEvent> ev = inputEvents("listener");
    // The sizes must match before the loop runs, because it uses the index of one list on the
    // other.
    ASSERT_EQ(ev.size(), expected.size());
    for (size_t i = 0; i < ev.size(); ++i) {
        EXPECT_EQ(ev[i].get("on"), Value(expected[i].on)) << i;
        EXPECT_EQ(ev[i].get("node"), Value(expected[i].node)) << i;
        EXPECT_EQ(ev[i].get("type"), Value(expected[i].type)) << i;
    }
}

TEST_F(InputTest, EveryInjectedTouchAndKeyIsRecordedWithItsDelivery) {
    listen(addNode(scene_, 0), "A", true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](EventKeyboard::KeyCode, Event*) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);

    in_.touchDownAt(Vec2(100.f, 200.f));
    in_.touchDownAt(Vec2(300.f, 300.f), 1);  // second pointer: ignored
    in_.touchMoveAt(Vec2(110.f, 200.f));
    in_.touchUpAt(Vec2(120.f, 200.f));
    // With the switch off, the next down and cancel reach nobody but are still recorded, with
    // delivered false.
    dispatcher()->setEnabled(false);
    in_.touchDownAt(Vec2(100.f, 200.f));
    // No pointer or position is passed, yet the record is expected to show id 0 and (100, 200),
    // those of the down just before it, although that down was not delivered.
    in_.touchCancel();
    dispatcher()->setEnabled(true);
    in_.keyPress(6);
    in_.keyRelease(6);

    struct Expect {
        const char* phase;
        int id;
        float x, y;
        bool delivered;
        int claimed;  // -1: no such field
    };
    // The second pointer's down is the second row: it is recorded in its place with delivered and
    // claimed both false, and the touch of pointer 0 goes on around it.
    const std::vector<Expect> touches{{"began", 0, 100.f, 200.f, true, 1},   {"began", 1, 300.f, 300.f, false, 0},
                                      {"moved", 0, 110.f, 200.f, true, -1},  {"ended", 0, 120.f, 200.f, true, -1},
                                      {"began", 0, 100.f, 200.f, false, 0},  {"cancelled", 0, 100.f, 200.f, false, -1}};
    std::vector<RecordedEvent> ev = inputEvents("touch");
    ASSERT_EQ(ev.size(), touches.size());
    for (size_t i = 0; i < ev.size(); ++i) {
        const Expect& e = touches[i];
        EXPECT_EQ(ev[i].get("phase"), Value(e.phase)) << i;
        EXPECT_EQ(ev[i].get("id"), Value(e.id)) << i;
        // The recorded x and y are the design coordinates given to the *At calls. The comparison
        // leaves room for float rounding.
        EXPECT_FLOAT_EQ(ev[i].get("x").asFloat(), e.x) << i;
        EXPECT_FLOAT_EQ(ev[i].get("y").asFloat(), e.y) << i;
        EXPECT_EQ(ev[i].get("delivered"), Value(e.delivered)) << i;
        // Only "began" records carry the claim. For the other phases the field must be absent,
        // which is not the same as false.
        if (e.claimed < 0) {
            EXPECT_FALSE(ev[i].has("claimed")) << i;
        } else {
            EXPECT_EQ(ev[i].get("claimed"), Value(e.claimed == 1)) << i;
        }
    }

    std::vector<RecordedEvent> k = inputEvents("key");
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].get("phase"), Value("pressed"));
    EXPECT_EQ(k[0].get("code"), Value(6));
    EXPECT_EQ(k[0].get("delivered"), Value(false));  // the listener has no pressed handler
    EXPECT_EQ(k[1].get("phase"), Value("released"));
    EXPECT_EQ(k[1].get("delivered"), Value(true));
    // This also pins the order of the fields in the written line. Being a substring search, it
    // leaves open what stands before "k" and after the code.
    EXPECT_NE(k[1].toJsonLine().find("\"k\":\"input\",\"op\":\"key\",\"phase\":\"released\",\"code\":6"),
              std::string::npos);
}

}  // namespace
}  // namespace plat::test
