#pragma once
// A running scene at 1024 x 768 and probes: nodes whose touch listeners write
// what they receive into one shared call log.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plat/core/Recorder.h"
#include "plat/input/InputInjector.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Node.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Touch.h"

namespace plat::test {

constexpr float kFrame = 1.f / 60.f;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { startWithFrame(Size(1024.f, 768.f)); }

    void TearDown() override { Director::getInstance()->reset(); }

    // A fresh director state, a GL view of `frame` pixels under the exact-fit
    // 1024 x 768 design, and a running empty scene.
    void startWithFrame(const Size& frame) {
        Director* d = Director::getInstance();
        d->reset();
        GLView* view = GLView::createWithFrameSize("input-test", frame);
        view->setDesignResolutionSize(1024.f, 768.f, ResolutionPolicy::EXACT_FIT);
        d->setOpenGLView(view);
        scene_ = Scene::create();
        d->runWithScene(scene_);
        d->mainLoop(kFrame);
        ASSERT_EQ(d->getRunningScene(), scene_);
        Recorder::instance().clear();
        calls_.clear();
    }

    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    // A 100 x 100 node centred at `pos` under `parent`.
    static Node* addNode(Node* parent, int z, const Vec2& pos = Vec2(512.f, 384.f)) {
        Node* n = Node::create();
        n->setContentSize(Size(100.f, 100.f));
        n->setAnchorPoint(Vec2(0.5f, 0.5f));
        n->setPosition(pos);
        parent->addChild(n, z);
        return n;
    }

    // A listener on `node` that logs "<name>.began" etc. and claims every touch
    // when `claims` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims = false,
                                       bool swallows = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            calls_.push_back(name + ".began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls_.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls_.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls_.push_back(name + ".cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // The "input" events of one op, in order.
    static std::vector<RecordedEvent> inputEvents(const std::string& op) {
        return Recorder::instance().eventsOf("input", "op", Value(op));
    }

    Scene* scene_ = nullptr;
    std::vector<std::string> calls_;
    InputInjector in_;
};

using Calls = std::vector<std::string>;

}  // namespace plat::test
