// One particle system at the centre of a 1024 x 768 frame, after one second
// of emission: what its frame costs to simulate (BM_ParticleUpdate: one
// update of 1/60 s) and to draw (BM_ParticleDraw: the frame drawn with
// Renderer::renderFrame; argument: the renderer's helper threads).
//
// Descriptions: "honest" is the placeholder pack's (60 particles of about 24
// units); "hostile" is legal but as heavy as a description can be (100000
// particles, emission 1e9 a second, lifespan 1000 s, size 2000), "many_small"
// the same count at size 2.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"
#include "plat/scene/Node.h"
#include "plat/ui/ParticleSystem.h"

namespace {

struct Description {
    const char* name;
    int maxParticles;
    double emissionRate;  // < 0: from the count and the lifespan
    double lifespan;
    double startSize;
    double finishSize;
};

const Description kDescriptions[] = {
    {"honest", 60, -1, 0.8, 24, 4},
    {"hostile", 100000, 1e9, 1000, 2000, 2000},
    {"many_small", 100000, 1e9, 1000, 2, 2},
};

plat::Texture2D* star() {
    static plat::Texture2D* t = [] {
        std::vector<uint32_t> px(16 * 16, 0xC0FFFFFFu);
        auto* tex = new plat::Texture2D();
        tex->initWithData(reinterpret_cast<const uint8_t*>(px.data()), 16, 16, false);
        return tex;
    }();
    return t;
}

// A root holding the system, one second into its emission.
plat::Node* sceneOf(const Description& d) {
    plat::setLogToStderr(false);
    plat::ValueMap m{{"maxParticles", d.maxParticles},   {"particleLifespan", d.lifespan},
                     {"particleLifespanVariance", 0.2},  {"angleVariance", 180.0},
                     {"speed", 220.0},                   {"speedVariance", 60.0},
                     {"gravityy", -300.0},               {"sourcePositionVariancex", 10.0},
                     {"sourcePositionVariancey", 10.0},  {"startParticleSize", d.startSize},
                     {"startParticleSizeVariance", 8.0}, {"finishParticleSize", d.finishSize},
                     {"startColorRed", 1.0},             {"startColorGreen", 0.9},
                     {"startColorBlue", 0.3},            {"startColorAlpha", 1.0},
                     {"finishColorRed", 1.0},            {"finishColorAlpha", 0.5},
                     {"blendFuncSource", 770},           {"blendFuncDestination", 1}};
    if (d.emissionRate >= 0) m["emissionRate"] = d.emissionRate;
    auto* root = new plat::Node();
    root->init();
    auto* system = new plat::ParticleSystem();
    system->initWithDictionary(m, "");
    system->setTexture(star());
    system->setPosition(plat::Vec2(512, 384));
    root->addChild(system);
    system->release();
    root->onEnter();
    for (int i = 0; i < 60; ++i) system->update(1.f / 60.f);
    return root;
}

void BM_ParticleDraw(benchmark::State& state, const Description* d) {
    plat::Node* root = sceneOf(*d);
    int before = plat::Renderer::getHelperThreads();
    plat::Renderer::setHelperThreads(static_cast<int>(state.range(0)));
    std::vector<uint32_t> pixels(1024 * 768);
    plat::Renderer* renderer = plat::Renderer::getInstance();
    for (auto _ : state) {
        renderer->renderFrame(root, pixels.data(), 1024, 768, plat::Size(1024, 768));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    plat::Renderer::setHelperThreads(before);
    root->onExit();
    root->release();
    plat::AutoreleasePool::current().drain();
}

void BM_ParticleUpdate(benchmark::State& state, const Description* d) {
    plat::Node* root = sceneOf(*d);
    auto* system = static_cast<plat::ParticleSystem*>(root->getChildren().front());
    for (auto _ : state) system->update(1.f / 60.f);
    root->onExit();
    root->release();
    plat::AutoreleasePool::current().drain();
}

}  // namespace

int main(int argc, char** argv) {
    for (const Description& d : kDescriptions) {
        benchmark::RegisterBenchmark((std::string("BM_ParticleDraw/") + d.name).c_str(), BM_ParticleDraw, &d)
            ->ArgName("helpers")
            ->Arg(0)
            ->Arg(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_ParticleUpdate/") + d.name).c_str(), BM_ParticleUpdate, &d)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
