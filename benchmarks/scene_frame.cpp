// One frame of a busy screen: 500 nodes, each moved by its own action, run
// through Director::mainLoop(1/60) (scheduler, action manager, scene step,
// pool drain).

#include <benchmark/benchmark.h>

#include "plat/scene/Action.h"
#include "plat/scene/Director.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"

namespace {

// Moves its target around a small circle, forever in practice.
class Orbit : public plat::ActionInterval {
public:
    static Orbit* create(float duration) {
        auto* a = new Orbit();
        a->initWithDuration(duration);
        a->autorelease();
        return a;
    }
    void startWithTarget(plat::Node* t) override {
        ActionInterval::startWithTarget(t);
        origin_ = t->getPosition();
    }
    void update(float t) override { getTarget()->setPosition(origin_ + plat::Vec2(t * 10.f, t * 5.f)); }

private:
    plat::Vec2 origin_;
};

void BM_SceneFrame500Actions(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    plat::TestClock::setUp();
    plat::Director* d = plat::Director::getInstance();
    plat::Scene* scene = plat::Scene::create();
    plat::Layer* layer = plat::Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < nodes; ++i) {
        plat::Node* n = plat::Node::create();
        n->setPosition(static_cast<float>(i % 40) * 25.f, static_cast<float>(i / 40) * 25.f);
        layer->addChild(n, i % 7);
        n->runAction(Orbit::create(1.0e6f));
    }
    d->runWithScene(scene);
    d->mainLoop(plat::TestClock::kFrame);
    for (auto _ : state) d->mainLoop(plat::TestClock::kFrame);
    state.SetItemsProcessed(state.iterations() * nodes);
    plat::TestClock::tearDown();
}
BENCHMARK(BM_SceneFrame500Actions)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
