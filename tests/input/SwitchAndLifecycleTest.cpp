// The global switch, listeners of nodes that come and go, and changes made
// from inside callbacks.

#include "InputTestSupport.h"
#include "plat/scene/EventListenerKeyboard.h"

namespace plat::test {
namespace {

// --- the global switch --------------------------------------------------------------------

TEST_F(InputTest, SwitchOffKeepsTouchesAndKeysFromEveryListener) {
    // The two listeners cover both ways of registering: this one is tied to a node, the key
    // listener below has a fixed priority. The switch must silence both.
    listen(addNode(scene_, 0), "A", true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { calls_.push_back("key"); };
    dispatcher()->addEventListenerWithFixedPriority(keys, -1);

    dispatcher()->setEnabled(false);
    EXPECT_FALSE(dispatcher()->isEnabled());
    // A whole touch is played while the switch is off, so that its down, move and up are each seen
    // to be refused.
    EXPECT_FALSE(in_.touchDownAt(Vec2(5.f, 5.f)));
    EXPECT_FALSE(in_.touchMoveAt(Vec2(6.f, 5.f)));
    EXPECT_FALSE(in_.touchUpAt(Vec2(7.f, 5.f)));
    EXPECT_FALSE(in_.back());
    EXPECT_TRUE(calls_.empty());

    dispatcher()->setEnabled(true);
    // The refused touch must not have left a pointer marked as down, or this tap would be turned
    // away as a second one. A tap has no move, hence "A.began" and "A.ended" only.
    EXPECT_TRUE(in_.tapAt(Vec2(5.f, 5.f)));
    EXPECT_TRUE(in_.back());
    EXPECT_EQ(calls_, (Calls{"A.began", "A.ended", "key"}));
}

// One row of the table: where the switch flips during a touch, and the calls that must come of it.
struct SwitchCase {
    const char* title;
    // When the switch goes off and on, around a down-move-up touch:
    // 0 before the down, 1 after the down, 2 after the move, 3 after the up,
    // -1 never.
    int offAt;
    // With -1 the switch stays off until the test turns it on itself, after the last point.
    int onAt;
    // Includes the closing tap, so each row ends with "A.began", "A.ended". What stands before
    // those two belongs to the interrupted touch.
    Calls expected;
};

// Names the case in test output.
std::ostream& operator<<(std::ostream& os, const SwitchCase& c) { return os << c.title; }

class SwitchDuringTouch : public InputTest, public ::testing::WithParamInterface<SwitchCase> {};

// The touch is cut into steps with a numbered point before, between and after them, and at() flips
// the switch where the case asks for it.
TEST_P(SwitchDuringTouch, ATouchInterruptedByTheSwitchIsDropped) {
    const SwitchCase& c = GetParam();
    listen(addNode(scene_, 0), "A", true);
    // Off is applied before on, so a case naming the same point for both would end up on. A value
    // of -1 matches none of the points 0 to 3.
    auto at = [&](int point) {
        if (c.offAt == point) dispatcher()->setEnabled(false);
        if (c.onAt == point) dispatcher()->setEnabled(true);
    };
    at(0);
    in_.touchDownAt(Vec2(5.f, 5.f));
    at(1);
    in_.touchMoveAt(Vec2(6.f, 5.f));
    at(2);
    in_.touchUpAt(Vec2(7.f, 5.f));
    at(3);
    // The next touch is whole again once the switch is on.
    dispatcher()->setEnabled(true);
    // This tap gets through only if the interrupted touch is no longer held as down; otherwise its
    // pointer would be ignored.
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, c.expected) << c.title;
    EXPECT_FALSE(dispatcher()->isTouchDown());
}

// In the fourth row the switch goes off at 1 and on at 2: the down is logged, the move is lost,
// and the up is dropped too although the switch is on again. In the last row the down itself is
// lost, so the move and up that follow belong to no touch and only the closing tap is heard.
INSTANTIATE_TEST_SUITE_P(
    Switch, SwitchDuringTouch,
    ::testing::Values(
        SwitchCase{"always on", -1, -1, {"A.began", "A.moved", "A.ended", "A.began", "A.ended"}},
        SwitchCase{"off after the down: move and up dropped", 1, -1, {"A.began", "A.began", "A.ended"}},
        SwitchCase{"off after the move: up dropped", 2, -1, {"A.began", "A.moved", "A.began", "A.ended"}},
        SwitchCase{"off and on again before the up: still dropped", 1, 2, {"A.began", "A.began", "A.ended"}},
        SwitchCase{"down while off, on before the up: never delivered", 0, 1, {"A.began", "A.ended"}}));

TEST_F(InputTest, SwitchTurnedOffInsideBeganStopsTheDispatch) {
    // The play button: pressing it switches all input off.
    Node* play = addNode(scene_, 1);
    // This listener would claim the touch if it were asked. It sits lower than the play button, so
    // its silence shows that the dispatch ended midway.
    listen(addNode(scene_, 0), "below", true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        calls_.push_back("play.began");
        dispatcher()->setEnabled(false);
        return false;
    };
    l->onTouchEnded = [this](Touch*, Event*) { calls_.push_back("play.ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, play);
    // True although the switch is already off when the call returns: the play handler did run. The
    // up that follows starts with the switch off and is refused.
    EXPECT_TRUE(in_.touchDownAt(Vec2(5.f, 5.f)));
    EXPECT_FALSE(in_.touchUpAt(Vec2(5.f, 5.f)));
    EXPECT_EQ(calls_, (Calls{"play.began"}));
}

// While it is off, the top listener neither hears nor swallows, so the first tap reaches "low".
// Once it is on again it swallows the second tap, and "low" hears nothing of it.
TEST_F(InputTest, PerListenerSwitchSkipsOnlyThatListener) {
    EventListenerTouchOneByOne* top = listen(addNode(scene_, 1), "top", true, true);
    listen(addNode(scene_, 0), "low", true);
    top->setEnabled(false);
    in_.tapAt(Vec2(5.f, 5.f));
    top->setEnabled(true);
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"low.began", "low.ended", "top.began", "top.ended"}));
}

// --- listeners follow their node's life ----------------------------------------------------------

TEST_F(InputTest, ListenersOfNodesThatAreNotRunningAreSkipped) {
    // The node has no parent yet, so the listener is registered for a node that isn't running.
    Node* n = Node::create();
    n->setContentSize(Size(100.f, 100.f));
    EventListenerTouchOneByOne* l = listen(n, "A", true);
    EXPECT_TRUE(l->isPaused());  // registered before the node runs
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_TRUE(calls_.empty());

    // Joining the running scene is enough to wake the listener; it isn't resumed by hand.
    scene_->addChild(n);
    EXPECT_FALSE(l->isPaused());
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"A.began", "A.ended"}));

    // Taken out without cleanup: kept, but silent until it is back.
    calls_.clear();
    // The parent's reference goes away with the removal. This extra one keeps the node alive until
    // the scene holds it again, which is why release() comes after addChild().
    n->retain();
    n->removeFromParentAndCleanup(false);
    EXPECT_TRUE(l->isRegistered());
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_TRUE(calls_.empty());
    scene_->addChild(n);
    n->release();
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"A.began", "A.ended"}));

    // A paused node's listener is paused too.
    calls_.clear();
    // Two taps, one while paused and one after, must log a single began and ended pair.
    n->pause();
    in_.tapAt(Vec2(5.f, 5.f));
    n->resume();
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"A.began", "A.ended"}));
}

TEST_F(InputTest, CleanupRemovesTheListenersOfTheWholeSubtree) {
    Node* parent = addNode(scene_, 0);
    Node* child = addNode(parent, 0);
    // The references keep both listeners alive after they are unregistered, so that their state
    // can still be read below.
    RefPtr<EventListenerTouchOneByOne> onParent(listen(parent, "P"));
    RefPtr<EventListenerTouchOneByOne> onChild(listen(child, "C"));
    Node* other = addNode(scene_, 0);
    listen(other, "O");

    // Removal with cleanup unregisters the listeners, unlike removeFromParentAndCleanup(false) in
    // the test above, and it does so for the child as well as for the node removed.
    parent->removeFromParent();
    EXPECT_FALSE(onParent->isRegistered());
    EXPECT_FALSE(onChild->isRegistered());
    EXPECT_EQ(onChild->getAssociatedNode(), nullptr);
    in_.tapAt(Vec2(5.f, 5.f));
    // "O" doesn't claim the touch, so it hears the began and no ended.
    EXPECT_EQ(calls_, (Calls{"O.began"}));
    EXPECT_EQ(dispatcher()->getListeners(EventListener::Type::TOUCH_ONE_BY_ONE).size(), 1u);
}

TEST_F(InputTest, ASceneChangeSilencesTheOldSceneAndHearsTheNewOne) {
    listen(addNode(scene_, 0), "old", true);
    Scene* next = Scene::create();
    // The new scene isn't running yet. Its listener must come to life through the scene change
    // alone.
    listen(addNode(next, 0), "new", true);
    Director::getInstance()->replaceScene(next);
    // The replacement takes effect in the next frame, so one has to pass before the tap.
    Director::getInstance()->mainLoop(kFrame);
    ASSERT_EQ(Director::getInstance()->getRunningScene(), next);
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"new.began", "new.ended"}));
}

TEST_F(InputTest, TargetCallsReachTheWholeSubtreeWhenRecursive) {
    Node* parent = addNode(scene_, 0);
    Node* child = addNode(parent, 0);
    listen(parent, "P");
    listen(child, "C");
    // The flag decides how far a call reaches: here the pause takes in the child too.
    dispatcher()->pauseEventListenersForTarget(parent, true);
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_TRUE(calls_.empty());
    // Without the flag only the parent's own listener wakes up. The child's stays paused, so the
    // tap gives "P.began" alone.
    dispatcher()->resumeEventListenersForTarget(parent, false);
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"P.began"}));
    dispatcher()->resumeEventListenersForTarget(parent, true);
    // Removes the parent's listener and spares the child's, which the recursive resume just before
    // has made active again.
    dispatcher()->removeEventListenersForTarget(parent, false);
    calls_.clear();
    in_.tapAt(Vec2(5.f, 5.f));
    EXPECT_EQ(calls_, (Calls{"C.began"}));
}

// --- changes from inside callbacks ---------------------------------------------------------

TEST_F(InputTest, AListenerRemovedDuringDispatchIsNotCalledAgain) {
    Node* top = addNode(scene_, 2);
    Node* mid = addNode(scene_, 1);
    // Kept alive here: the killer removes it on every touch.
    RefPtr<EventListenerTouchOneByOne> low(listen(addNode(scene_, 0), "low", true));
    auto* self = EventListenerTouchOneByOne::create();
    // The callback holds a plain pointer to its own listener. A RefPtr there would make the
    // listener keep itself alive for good.
    self->onTouchBegan = [this, self](Touch*, Event*) {
        calls_.push_back("self.began");
        dispatcher()->removeEventListener(self);  // the dispatcher held the last reference
        return true;                              // a removed listener's claim does not count
    };
    self->onTouchEnded = [this](Touch*, Event*) { calls_.push_back("self.ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(self, top);
    auto* killer = EventListenerTouchOneByOne::create();
    killer->onTouchBegan = [this, low](Touch*, Event*) {
        calls_.push_back("killer.began");
        dispatcher()->removeEventListener(low.get());
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(killer, mid);

    // The frame lets go of the temporary references from create(). Without it, the removal inside
    // the callback would not be the one that drops the last reference, which is the case under
    // test.
    Director::getInstance()->mainLoop(kFrame);  // only the dispatcher keeps them now
    in_.tapAt(Vec2(5.f, 5.f));
    in_.tapAt(Vec2(5.f, 5.f));
    // First tap: self hears it and leaves, the killer takes out "low" before its turn comes, and
    // no "self.ended" follows because the claim is void. Second tap: only the killer is left, and
    // it removes "low" once more, now already unregistered.
    EXPECT_EQ(calls_, (Calls{"self.began", "killer.began", "killer.began"}));
}

TEST_F(InputTest, AListenerAddedDuringDispatchFirstHearsTheNextTouch) {
    Node* low = addNode(scene_, 0);
    bool added = false;
    auto* adder = EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [this, &added](Touch*, Event*) {
        calls_.push_back("adder.began");
        // Without the flag the second tap would add another newcomer as well.
        if (!added) {
            added = true;
            listen(addNode(scene_, 5), "newcomer", false);  // on top of everything
        }
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, low);
    in_.tapAt(Vec2(5.f, 5.f));
    in_.tapAt(Vec2(5.f, 5.f));
    // With z 5 against 0 the newcomer ranks above the adder. It still misses the first tap, during
    // which it was added, and is the first to hear the second.
    EXPECT_EQ(calls_, (Calls{"adder.began", "newcomer.began", "adder.began"}));
}

// Both listeners claim the touch. When one takes its own node away in the middle of a dispatch,
// the other must still get that event and the ones after it.
TEST_F(InputTest, AClaimerMayRemoveItsNodeAndItselfFromItsCallbacks) {
    struct Case {
        const char* title;
        EventTouch::EventCode when;
        Calls expected;
    };
    // The list lives as long as the loop, so the callbacks may hold `c` by reference.
    for (const Case& c : {Case{"in moved", EventTouch::EventCode::MOVED,
                               {"n.began", "other.began", "n.moved", "other.moved", "other.ended"}},
                          Case{"in ended", EventTouch::EventCode::ENDED,
                               {"n.began", "other.began", "n.moved", "other.moved", "n.ended", "other.ended"}}}) {
        // Each case needs a new scene and an empty log, because the one before has removed its
        // node.
        startWithFrame(Size(1024.f, 768.f));
        Node* n = addNode(scene_, 1);
        listen(addNode(scene_, 0), "other", true);
        auto* l = EventListenerTouchOneByOne::create();
        auto removeAt = [this, n, &c](EventTouch::EventCode now, const char* name) {
            // The entry is logged before the removal, and nothing captured is used after it, since
            // the removal lets go of the listener that owns this callback.
            calls_.push_back(name);
            if (now == c.when) n->removeFromParent();  // cleanup drops the listener and the node
        };
        l->onTouchBegan = [this](Touch*, Event*) {
            calls_.push_back("n.began");
            return true;
        };
        l->onTouchMoved = [removeAt](Touch*, Event*) { removeAt(EventTouch::EventCode::MOVED, "n.moved"); };
        l->onTouchEnded = [removeAt](Touch*, Event*) { removeAt(EventTouch::EventCode::ENDED, "n.ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        Director::getInstance()->mainLoop(kFrame);  // the tree and the dispatcher own everything now

        in_.touchDownAt(Vec2(5.f, 5.f));
        in_.touchMoveAt(Vec2(6.f, 5.f));
        in_.touchUpAt(Vec2(7.f, 5.f));
        EXPECT_EQ(calls_, c.expected) << c.title;
        // Only the node of "other" may be left, which shows that the removal really took place.
        EXPECT_EQ(scene_->getChildrenCount(), 1u) << c.title;
    }
}

TEST_F(InputTest, AKeyListenerMayRemoveItselfAndTheOthersGoOn) {
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [this, first](EventKeyboard::KeyCode, Event*) {
        calls_.push_back("first");
        // The listener drops out in the middle of its own release event. "second", one z lower,
        // must still get that event and the next one.
        dispatcher()->removeEventListener(first);
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { calls_.push_back("second"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, addNode(scene_, 1));
    dispatcher()->addEventListenerWithSceneGraphPriority(second, addNode(scene_, 0));
    // As in the touch tests, a frame passes first so that the dispatcher alone keeps the
    // listeners.
    Director::getInstance()->mainLoop(kFrame);
    in_.back();
    in_.back();
    EXPECT_EQ(calls_, (Calls{"first", "second", "second"}));
}

}  // namespace
}  // namespace plat::test
