#pragma once
// Shared pieces of the scene tests: a fixture on TestClock and small actions
// that record what the manager does to them.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ProbeAction.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/core/Ref.h"
#include "plat/scene/Action.h"
#include "plat/scene/Director.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Node.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"

namespace plat::test {

inline Director* director() { return Director::getInstance(); }

// A scene whose screen layer carries a game class name.
inline Scene* screen(const std::string& cls) {
    Scene* s = Scene::create();
    Layer* l = Layer::create();
    l->setClassName(cls);
    s->addChild(l);
    return s;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestClock::setUp();
        liveAtStart_ = Ref::liveCount();
    }
    void TearDown() override { TestClock::tearDown(); }

    // Objects made by the test and still alive after a reset and a drain.
    long leakedSinceStart() {
        Director::getInstance()->reset();
        return Ref::liveCount() - liveAtStart_;
    }

    // Keeps an autoreleased object alive past the frame's pool drain, until
    // the end of the test.
    template <class T>
    T* keep(T* obj) {
        kept_.emplace_back(obj);
        return obj;
    }

    // A log that outlives the actions writing to it (freed after TearDown).
    ProbeLog& newLog() { return logs_.emplace_back(); }

    long liveAtStart_ = 0;
    std::deque<ProbeLog> logs_;
    std::vector<RefPtr<Ref>> kept_;
};

// The places work can start from, for tests of when it starts counting:
// input between frames (stamped with the next frame), queued host work, a
// timer, an action's end, a scene's entry. `from` arranges for `go` to run
// from there with the node that should own the work; `carrier` logs the
// action that carries the "action's end" case.
using StartWork = std::function<void(Node* owner)>;
struct StartOrigin {
    const char* what;
    bool insideAFrame;
    std::function<void(Node* node, const StartWork&)> from;
};

inline std::vector<StartOrigin> startOrigins(ProbeLog& carrier) {
    struct Entering : Scene {
        StartWork go;
        void onEnter() override {
            Scene::onEnter();
            go(this);
        }
    };
    return {
        {"input between frames", false, [](Node* n, const StartWork& go) { go(n); }},
        {"queued host callback", false,
         [](Node* n, const StartWork& go) {
             Director::getInstance()->getScheduler()->performFunctionInMainThread([n, go] { go(n); });
         }},
        {"a timer", true,
         [](Node* n, const StartWork& go) {
             n->scheduleOnce([n, go](float) { go(n); }, 0.1f, "origin");
         }},
        {"an action's end", true,
         [&carrier](Node* n, const StartWork& go) {
             ProbeAction* a = ProbeAction::create(0.2f, &carrier);
             a->onStop = [n, go](ProbeAction*) { go(n); };
             n->runAction(a);
         }},
        {"a scene's entry", true,
         [](Node*, const StartWork& go) {
             auto* next = new Entering();
             next->init();
             next->autorelease();
             next->go = go;
             Director::getInstance()->replaceScene(next);
         }},
    };
}

// Sets the target's x to a value on every update (for "later action wins").
class SetXAction : public ActionInterval {
public:
    static SetXAction* create(float duration, float x) {
        auto* a = new SetXAction();
        a->initWithDuration(duration);
        a->x_ = x;
        a->autorelease();
        return a;
    }
    void update(float) override { getTarget()->setPositionX(x_); }

private:
    float x_ = 0.f;
};

}  // namespace plat::test
