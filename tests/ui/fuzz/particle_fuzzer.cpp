// libFuzzer target: particle descriptions. Any bytes are read as a property
// list; a dictionary becomes a particle system (its numbers, and its embedded
// texture: base64 of gzip- or zlib-compressed or plain PNG data), which then
// runs for a few steps of every length and is drawn into a small target, so
// whatever a description holds is safe to build, play and draw.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/render/Renderer.h"
#include "plat/storage/PlistReader.h"
#include "plat/ui/ParticleSystem.h"

#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietForFuzzing();
    std::string why;
    plat::Value root = plat::PlistReader::parse(reinterpret_cast<const char*>(data), size, &why);
    if (root.getType() != plat::Value::Type::MAP) return 0;

    auto* system = new plat::ParticleSystem();
    if (system->initWithDictionary(root.asMap(), "")) {
        system->setPosition(plat::Vec2(32.f, 32.f));
        for (float dt : {0.f, 1.f / 60.f, 1.f / 60.f, 0.5f, 3.f, 1.f / 60.f}) system->update(dt);
        if (system->getParticleCount() < 0) std::abort();
        // 1. Drawn into a 64 x 64 target, y up from its bottom.
        std::vector<uint32_t> pixels(64 * 64, 0);
        plat::AffineTransform proj{1.f, 0.f, 0.f, -1.f, 0.f, 64.f};
        plat::Renderer* r = plat::Renderer::getInstance();
        r->pushTarget(pixels.data(), 64, 64, proj);
        r->visit(system, proj);
        r->popTarget();
        // 2. Reset and stopped, as the game's celebration layer does.
        system->resetSystem();
        system->update(1.f / 60.f);
        system->stopSystem();
        system->update(10.f);
    }
    system->release();
    plat::AutoreleasePool::current().drain();
    return 0;
}
