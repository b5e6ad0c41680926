#pragma once
// Shared pieces of the action tests: a fixture with a running scene on the
// test clock, and a probe action that records what is done to it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ProbeAction.h"
#include "StartInFrame.h"
#include "plat/actions/Actions.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/scene/ActionManager.h"
#include "plat/scene/Director.h"
#include "plat/scene/Node.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"

namespace plat::test {

// A scene run by the director and one running node in it. Actions run on
// `node` step on every tick(); those that count their steps are started
// inside a frame (start()).
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestClock::setUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestClock::tick();  // the first scene is entered at the frame boundary
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { TestClock::tearDown(); }

    static void tick(int frames = 1) { TestClock::tick(frames); }
    // One frame of an arbitrary length.
    static void frame(float dt) { Director::getInstance()->mainLoop(dt); }
    // `a` run on `node` inside the next frame (see StartInFrame.h): each
    // tick or frame after it is one step of its own length.
    template <class A>
    A* start(A* a) {
        return startInFrame(node, a);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

// The interval probe under the name these tests use.
using Probe = ProbeAction;

// An instant action of the game's kind (duration 0, derived from the
// interval base), doing its work when started.
class StartProbe : public ActionInterval {
public:
    static StartProbe* create(ProbeLog* log) {
        auto* p = new StartProbe();
        p->initWithDuration(0.f);
        p->log_ = log;
        p->autorelease();
        return p;
    }
    const char* typeName() const override { return "StartProbe"; }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        ++log_->starts;
    }
    void stop() override {
        ++log_->stops;
        ActionInterval::stop();
    }

private:
    ProbeLog* log_ = nullptr;
};

}  // namespace plat::test
