#pragma once
// A probe for the scene and action tests: an interval action of the game's
// kind (only start, update and stop) that counts its calls into a ProbeLog,
// with optional hooks run inside start, update and stop.

#include <functional>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/scene/Action.h"
#include "plat/scene/Node.h"

namespace plat::test {

// What a probe saw.
struct ProbeLog {
    int starts = 0;
    int updates = 0;
    int stops = 0;
    std::vector<float> ts;
    float last() const { return ts.empty() ? -1.f : ts.back(); }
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
        if (onStart) onStart(this);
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
    std::function<void(ProbeAction*)> onStart;
    std::function<void(ProbeAction*, float)> onUpdate;
    std::function<void(ProbeAction*)> onStop;

private:
    ProbeLog* log_ = nullptr;
};

}  // namespace plat::test
