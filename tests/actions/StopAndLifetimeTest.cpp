#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace plat::test {
namespace {

using StopOnce = ActionTest;

// Probes nested in every kind of composite; `logs` gets one entry per probe.
struct NestCase {
    const char* name;
    std::function<Action*(std::vector<ProbeLog>& logs)> build;
};

const NestCase kNests[] = {
    {"sequence in sequence",
     [](std::vector<ProbeLog>& l) {
         return Sequence::create(Probe::create(0.1f, &l[0]),
                                 Sequence::create(Probe::create(0.2f, &l[1]), Probe::create(2.f, &l[2])),
                                 Probe::create(1.f, &l[3]));
     }},
    {"sequences in a repeat",
     [](std::vector<ProbeLog>& l) {
         return Repeat::create(Sequence::create(Probe::create(0.1f, &l[0]),
                                                Sequence::create(Probe::create(0.05f, &l[1]), Probe::create(0.3f, &l[2]))),
                               1000);
     }},
    {"spawn of sequences in a repeat for ever",
     [](std::vector<ProbeLog>& l) {
         return RepeatForever::create(Spawn::create(
             Sequence::create(Probe::create(0.1f, &l[0]), Probe::create(0.3f, &l[1])), Probe::create(0.25f, &l[2])));
     }},
    {"eased sequence in a spawn",
     [](std::vector<ProbeLog>& l) {
         return Spawn::create(EaseBackOut::create(Sequence::create(Probe::create(0.2f, &l[0]), Probe::create(1.f, &l[1]))),
                              Sequence::create(DelayTime::create(0.1f), Probe::create(3.f, &l[2])));
     }},
    {"repeat of an ease in a sequence",
     [](std::vector<ProbeLog>& l) {
         return Sequence::create(DelayTime::create(0.05f),
                                 Repeat::create(EaseSineInOut::create(Probe::create(0.15f, &l[0])), 4294967295u));
     }},
};

struct StopPath {
    const char* name;
    std::function<void(Node*, Action*)> stop;
};

const StopPath kPaths[] = {
    {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
    {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(77); }},
    {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
    {"cleanup", [](Node* n, Action*) { n->removeFromParentAndCleanup(true); }},
};

// Every start of every nested probe is matched by exactly one stop, whatever
// ends the outer action mid-flight, and nothing runs afterwards.
TEST_F(StopOnce, EveryNestedMemberStopsOnceOnEveryPath) {
    for (const NestCase& nest : kNests) {
        for (const StopPath& path : kPaths) {
            SCOPED_TRACE(std::string(nest.name) + " / " + path.name);
            std::vector<ProbeLog> logs(4);
            Node* n = Node::create();
            scene->addChild(n);
            RefPtr<Node> held(n);
            Action* a = nest.build(logs);
            a->setTag(77);
            n->runAction(a);
            tick(25);
            int started = 0;
            for (const ProbeLog& log : logs) started += log.starts;
            ASSERT_GT(started, 0);
            path.stop(n, a);
            for (const ProbeLog& log : logs) EXPECT_EQ(log.starts, log.stops);
            std::vector<int> updates;
            for (const ProbeLog& log : logs) updates.push_back(log.updates);
            tick(30);
            for (size_t i = 0; i < logs.size(); ++i) {
                EXPECT_EQ(logs[i].updates, updates[i]) << i;
                EXPECT_EQ(logs[i].starts, logs[i].stops) << i;
            }
            EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
            n->removeFromParent();
        }
    }
}

// Run to their end, the nests that end stop every member once as well.
TEST_F(StopOnce, MembersStopOnceWhenTheirParentsEnd) {
    std::vector<ProbeLog> l(3);
    node->runAction(Repeat::create(
        Spawn::create(Sequence::create(Probe::create(0.1f, &l[0]), EaseBackIn::create(Probe::create(0.2f, &l[1]))),
                      Probe::create(0.05f, &l[2])),
        3));
    tick(60);
    for (const ProbeLog& log : l) {
        EXPECT_EQ(log.starts, 3);
        EXPECT_EQ(log.stops, 3);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A member that stops everything from inside a nested sequence: the outer
// actions go no further and stop once.
TEST_F(StopOnce, StopAllFromInsideANestedMember) {
    ProbeLog before, after, beside;
    int later = 0;
    node->runAction(Repeat::create(Sequence::create(Probe::create(0.1f, &before),
                                                    Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                                                     CallFunc::create([&] { ++later; })),
                                                    Probe::create(0.1f, &after)),
                                   5));
    node->runAction(Probe::create(5.f, &beside));
    tick(20);
    EXPECT_EQ(before.starts, 1);
    EXPECT_EQ(before.stops, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(after.starts, 0);
    EXPECT_EQ(beside.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A member that cleans up its own node while the node has no other owner.
TEST_F(StopOnce, CleanupOfTheNodeFromInsideARepeat) {
    ProbeLog probe;
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(Probe::create(0.1f, &probe), CallFuncN::create([&](Node* n) {
                                                               ++calls;
                                                               n->removeFromParentAndCleanup(true);
                                                           }))));
    node = nullptr;
    tick(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.stops, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// An action of the game's kind that, when started, runs an action of its own
// on its target (as the picture change does): both count as running.
class RunsOnItsTarget : public ActionInterval {
public:
    static RunsOnItsTarget* create(float duration, int* fired) {
        auto* a = new RunsOnItsTarget();
        a->initWithDuration(duration);
        a->fired_ = fired;
        a->autorelease();
        return a;
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        int* fired = fired_;
        // Its own sequence lasts twice as long as the action itself.
        t->runAction(Sequence::create(DelayTime::create(2.f * duration_), CallFunc::create([fired] { ++*fired; })));
    }

private:
    int* fired_ = nullptr;
};

TEST_F(StopOnce, ActionsStartedByACustomActionCount) {
    int fired = 0;
    start(Sequence::create(DelayTime::create(0.1f), RunsOnItsTarget::create(0.5f, &fired)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick(6);  // the custom member is reached
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    tick(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the outer one ended, its own waits
    EXPECT_EQ(fired, 0);
    tick(31);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Stopping every action of the node cancels the one it started.
    node->runAction(Sequence::create(RunsOnItsTarget::create(0.5f, &fired)));
    tick();
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActions();
    tick(60);
    EXPECT_EQ(fired, 1);
}

// Nothing the actions make outlives a director reset.
TEST_F(StopOnce, NothingLeaksFromNestedActions) {
    const long before = Ref::liveCount();
    {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(RepeatForever::create(Sequence::create(EaseBackOut::create(ScaleTo::create(0.2f, 2.f)),
                                                            Spawn::create(FadeOut::create(0.1f), TintTo::create(0.3f, 1, 2, 3)),
                                                            CallFunc::create([] {}))));
        n->runAction(Sequence::create(DelayTime::create(0.3f), RemoveSelf::create()));
        tick(60);
    }
    Director::getInstance()->reset();
    EXPECT_LE(Ref::liveCount(), before - 2);  // the fixture's scene and node went too
}

}  // namespace
}  // namespace plat::test
