// One 1024 x 768 frame of 50 premultiplied-alpha sprites drawn source-over
// with bilinear filtering: 17 full-screen pictures and 33 of 128 x 128, every
// third small one rotated by 30 degrees and scaled by 1.3.
//
// Arguments: the number of pictures the full-screen sprites take turns over
// (1 keeps its 3 MB of texels in the last-level cache, 2 may not), and the
// renderer's helper threads (0: the calling thread draws everything).
// The small sprites take turns over two more pictures. Two sets of pictures: "Mixed" is what game art looks like
// (opaque shapes, transparent surroundings, soft edges); "Translucent" makes
// every texel partly transparent, so no opaque or empty shortcut applies.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"
#include "plat/scene/Node.h"

namespace {

using plat::Sprite;
using plat::Texture2D;

uint32_t pack(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// Straight-alpha picture; Texture2D premultiplies it.
Texture2D* picture(int w, int h, int seed, bool translucent) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = (x * 255 / w + seed * 40) & 255, g = (y * 255 / h + seed * 70) & 255, b = (seed * 90) & 255;
            int a;
            if (translucent) {
                a = 64 + ((x + y + seed * 13) % 128);
            } else {
                // Blobs: opaque inside, soft rims, transparent outside.
                double cx = w * (0.3 + 0.1 * (seed % 4)), cy = h * (0.4 + 0.05 * (seed % 3));
                double d = std::hypot(x - cx, y - cy) / (0.35 * std::min(w, h));
                a = d < 0.8 ? 255 : (d < 1.0 ? static_cast<int>((1.0 - d) / 0.2 * 255) : 0);
            }
            px[static_cast<size_t>(y) * w + x] = pack(r, g, b, a);
        }
    Texture2D* t = new Texture2D();
    t->initWithData(reinterpret_cast<const uint8_t*>(px.data()), w, h, false);
    return t;
}

struct Scene50 {
    plat::Node* root = nullptr;
    std::vector<Texture2D*> textures;

    Scene50(bool translucent, int fullScreenPictures) {
        root = new plat::Node();
        root->init();
        for (int i = 0; i < 2; ++i) textures.push_back(picture(128, 128, 5 + i, translucent));
        for (int i = 0; i < fullScreenPictures; ++i) textures.push_back(picture(1024, 768, i, translucent));
        for (int i = 0; i < 17; ++i) {
            Sprite* s = Sprite::createWithTexture(textures[static_cast<size_t>(2 + i % fullScreenPictures)]);
            s->setPosition(512, 384);
            root->addChild(s);
        }
        for (int i = 0; i < 33; ++i) {
            Sprite* s = Sprite::createWithTexture(textures[static_cast<size_t>(i % 2)]);
            s->setPosition(static_cast<float>(96 + (i % 8) * 120), static_cast<float>(96 + (i / 8) * 140));
            if (i % 3 == 2) {
                s->setRotation(30.f);
                s->setScale(1.3f);
            }
            root->addChild(s);
        }
        plat::AutoreleasePool::current().drain();
    }
    ~Scene50() {
        root->release();
        for (Texture2D* t : textures) t->release();
    }
};

void renderFrames(benchmark::State& state, bool translucent) {
    Scene50 scene(translucent, static_cast<int>(state.range(0)));
    int before = plat::Renderer::getHelperThreads();
    plat::Renderer::setHelperThreads(static_cast<int>(state.range(1)));
    std::vector<uint32_t> frame(1024 * 768);
    plat::Renderer renderer;
    for (auto _ : state) {
        renderer.renderFrame(scene.root, frame.data(), 1024, 768, plat::Size(1024, 768));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    plat::Renderer::setHelperThreads(before);
}

// One helper after three: the pool is first run on three helpers, then set
// to one; the figure should match a pool that was always one helper.
void BM_RenderFrame50TranslucentOneAfterThree(benchmark::State& state) {
    Scene50 scene(true, static_cast<int>(state.range(0)));
    int before = plat::Renderer::getHelperThreads();
    std::vector<uint32_t> frame(1024 * 768);
    plat::Renderer renderer;
    plat::Renderer::setHelperThreads(3);
    renderer.renderFrame(scene.root, frame.data(), 1024, 768, plat::Size(1024, 768));
    plat::Renderer::setHelperThreads(1);
    for (auto _ : state) {
        renderer.renderFrame(scene.root, frame.data(), 1024, 768, plat::Size(1024, 768));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    plat::Renderer::setHelperThreads(before);
}

void BM_RenderFrame50Mixed(benchmark::State& state) { renderFrames(state, false); }
void BM_RenderFrame50Translucent(benchmark::State& state) { renderFrames(state, true); }

BENCHMARK(BM_RenderFrame50Mixed)
    ->ArgNames({"pictures", "helpers"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderFrame50Translucent)
    ->ArgNames({"pictures", "helpers"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderFrame50TranslucentOneAfterThree)
    ->ArgName("pictures")
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
