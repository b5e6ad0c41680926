#pragma once
// Shared pieces of the scene tests: a fixture on TestClock and small actions
// that record what the manager does to them.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Ref.h"
#include "plat/scene/Action.h"
#include "plat/scene/Node.h"
#include "plat/scene/TestClock.h"

namespace plat::test {

// Counts its calls; optional hooks run inside update and stop.
struct ProbeLog {
    int starts = 0;
    int updates = 0;
    int stops = 0;
    std::vector<float> ts;
};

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


class ProbeAction : public ActionInterval {
public:
    static ProbeAction* create(float duration, ProbeLog* log) {
        auto* a = new ProbeAction();
        a->initWithDuration(duration);
        a->log_ = log;
        a->autorelease();
        return a;
    }
    const char* typeName() const override { return "ProbeAction"; }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        ++log_->starts;
    }
    void update(float t) override {
        ++log_->updates;
        log_->ts.push_back(t);
        if (onUpdate) onUpdate(this, t);
    }
    void stop() override {
        ++log_->stops;
        if (onStop) onStop(this);
        ActionInterval::stop();
    }
    std::function<void(ProbeAction*, float)> onUpdate;
    std::function<void(ProbeAction*)> onStop;

private:
    ProbeLog* log_ = nullptr;
};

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
