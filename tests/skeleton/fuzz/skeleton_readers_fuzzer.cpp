// libFuzzer target for the skeleton JSON and atlas readers. The first byte
// picks the reader, the rest is the file: even (the seeds use 'J') for JSON,
// read against a small fixed atlas with the regions of the test skeletons;
// odd ('A') for an atlas. Whatever reads is then posed and animated, so the
// data the readers accept is also safe to play.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "plat/skeleton/AnimationState.h"
#include "plat/skeleton/Atlas.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/SkeletonJson.h"

#include "FuzzQuiet.h"

namespace {

const char kAtlas[] =
    "\npage.png\nsize: 64,32\nsquare\n  xy: 0, 0\n  size: 16, 16\nrot\n  rotate: true\n  xy: 16, 0\n"
    "  size: 16, 8\ntrim\n  xy: 32, 0\n  size: 8, 8\n  orig: 16, 12\n  offset: 2, 3\n";

void play(const std::shared_ptr<plat::SkeletonData>& data) {
    plat::Skeleton skeleton(data);
    plat::AnimationState state(data);
    plat::Rect bounds;
    int track = 0;
    for (const auto& a : data->animations) {
        state.setAnimation(track % 3, a.get(), track % 2 == 0);
        state.addAnimation(track % 3, a.get(), false, 0.f);
        for (float dt : {0.f, 0.3f, 1.7f}) {
            state.update(dt);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
            skeleton.getBounds(bounds);
        }
        ++track;
    }
    for (const auto& s : data->skins) skeleton.setSkin(s.get());
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    skeleton.getBounds(bounds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietForFuzzing();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        static std::shared_ptr<plat::Atlas> atlas(plat::Atlas::parse(kAtlas, "fuzz.atlas"));
        std::shared_ptr<plat::SkeletonData> d(plat::SkeletonJson::read(text, atlas, 1.f, "fuzz.json"));
        if (d) play(d);
    } else {
        std::unique_ptr<plat::Atlas> atlas = plat::Atlas::parse(text, "fuzz.atlas");
        if (atlas) {
            for (const auto& r : atlas->regions()) (void)r.regionUV(0.5f, 0.5f);
        }
    }
    return 0;
}
