// Skeleton runtime speed: reading and first pose of a 60-bone skeleton, and
// one frame's update of ten skeletons playing a curved animation on every
// bone (what a busy screen asks every frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "plat/core/Log.h"
#include "plat/skeleton/AnimationState.h"
#include "plat/skeleton/Atlas.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/SkeletonJson.h"

namespace {

constexpr int kBones = 60;

// Lays 60 regions of 30 x 20 on a 256 x 256 page, eight to a row at a pitch of 32. Every third one
// is marked rotated and so takes 20 x 30 on the page, which still fits its cell: the last row
// starts at y = 224 and ends at 254 at most.
std::string atlasText() {
    std::string s = "\nparts.png\nsize: 256,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (int i = 0; i < kBones; ++i) {
        s += "part" + std::to_string(i) + "\n  rotate: " + (i % 3 == 0 ? "true" : "false") + "\n  xy: " +
             std::to_string((i % 8) * 32) + ", " + std::to_string((i / 8) * 32) +
             "\n  size: 30, 20\n  orig: 30, 20\n  offset: 0, 0\n  index: -1\n";
    }
    return s;
}

// A tree of 60 bones (each the child of the one three before), a region per
// bone, and an animation rotating, moving and scaling every bone on Bézier
// curves, fading every slot.
std::string skeletonJson() {
    std::string bones = "{\"name\":\"root\"}", slots, skin, timelines, slotTimelines;
    for (int i = 1; i < kBones; ++i) {
        // b1 to b3 hang from the root and b4 from b1, which gives three chains; b59 ends the
        // longest, 20 bones below the root. A parent is always written before its children.
        std::string parent = i <= 3 ? "root" : "b" + std::to_string(i - 3);
        bones += ",{\"name\":\"b" + std::to_string(i) + "\",\"parent\":\"" + parent +
                 "\",\"x\":12,\"y\":3,\"rotation\":" + std::to_string(i * 7 % 90) + ",\"length\":12" +
                 (i % 10 == 0 ? ",\"transform\":\"noScale\"" : "") + "}";
    }
    for (int i = 0; i < kBones; ++i) {
        // Bone 0 is called "root", not "b0", so its slot and timelines must use that name.
        std::string b = i == 0 ? "root" : "b" + std::to_string(i), n = std::to_string(i);
        if (i) {
            slots += ",";
            skin += ",";
            timelines += ",";
            slotTimelines += ",";
        }
        slots += "{\"name\":\"s" + n + "\",\"bone\":\"" + b + "\",\"attachment\":\"part" + n + "\"}";
        skin += "\"s" + n + "\":{\"part" + n + "\":{\"width\":30,\"height\":20,\"rotation\":10}}";
        // Rotation and translation end at 1 s where they began, so the loop has no jump in them.
        // The stepped scale holds 1, 1 until 0.5 s and then switches to 1.1, 0.9 without blending.
        timelines += "\"" + b + "\":{\"rotate\":[{\"angle\":0,\"curve\":0.25,\"c3\":0.75},{\"time\":0.5,\"angle\":20,"
                     "\"curve\":0.25,\"c3\":0.75},{\"time\":1,\"angle\":0}],"
                     "\"translate\":[{\"x\":0,\"y\":0},{\"time\":0.5,\"x\":2,\"y\":1},{\"time\":1,\"x\":0,\"y\":0}],"
                     "\"scale\":[{\"x\":1,\"y\":1,\"curve\":\"stepped\"},{\"time\":0.5,\"x\":1.1,\"y\":0.9}]}";
        slotTimelines += "\"s" + n + "\":{\"color\":[{\"color\":\"ffffffff\"},{\"time\":1,\"color\":\"ffffff80\"}]}";
    }
    return "{\"skeleton\":{\"spine\":\"3.8.99\"},\"bones\":[" + bones + "],\"slots\":[" + slots +
           "],\"skins\":[{\"name\":\"default\",\"attachments\":{" + skin + "}}],\"animations\":{\"move\":{\"bones\":{" +
           timelines + "},\"slots\":{" + slotTimelines + "}}}}";
}

// Holds the generated text and the parsed atlas, so that neither is made inside a timed loop.
struct Fixture {
    std::string json = skeletonJson();
    std::shared_ptr<plat::Atlas> atlas{plat::Atlas::parse(atlasText(), "parts.atlas")};
};

Fixture& fixture() {
    // Built on the first call and shared by both benchmarks; they fetch it before their loops
    // start.
    static Fixture f;
    return f;
}

void BM_LoadAndFirstPose(benchmark::State& state) {
    plat::setLogToStderr(false);
    Fixture& f = fixture();
    for (auto _ : state) {
        // Everything made here also dies within the iteration, so the figure includes tearing down
        // the data, the skeleton and the state.
        std::shared_ptr<plat::SkeletonData> data(plat::SkeletonJson::read(f.json, f.atlas, 1.f, "bench.json"));
        plat::Skeleton skeleton(data);
        plat::AnimationState anim(data);
        anim.setAnimation(0, "move", true);
        // A step of zero leaves the animation at its start; apply() then sets the bones' local
        // pose, from which updateWorldTransform() works out the world one.
        anim.update(0.f);
        anim.apply(skeleton);
        skeleton.updateWorldTransform();
        benchmark::DoNotOptimize(skeleton.getBones().back()->getWorldX());
    }
}
BENCHMARK(BM_LoadAndFirstPose)->Unit(benchmark::kMicrosecond);

void BM_UpdateTenSkeletons(benchmark::State& state) {
    plat::setLogToStderr(false);
    Fixture& f = fixture();
    // One set of data serves all ten skeletons; each has its own pose and animation state.
    std::shared_ptr<plat::SkeletonData> data(plat::SkeletonJson::read(f.json, f.atlas, 1.f, "bench.json"));
    std::vector<std::unique_ptr<plat::Skeleton>> skeletons;
    std::vector<std::unique_ptr<plat::AnimationState>> states;
    for (int i = 0; i < 10; ++i) {
        skeletons.push_back(std::make_unique<plat::Skeleton>(data));
        states.push_back(std::make_unique<plat::AnimationState>(data));
        states.back()->setAnimation(1, "move", true);
        // Offsets run from 0 to 0.9 s within the one-second loop, so the ten sample different
        // points of the curves.
        states.back()->update(0.1f * i);  // out of step with each other
    }
    for (auto _ : state) {
        // One iteration covers all ten skeletons, so the reported time is for the whole group.
        for (int i = 0; i < 10; ++i) {
            states[i]->update(1.f / 60);
            states[i]->apply(*skeletons[i]);
            skeletons[i]->updateWorldTransform();
        }
        benchmark::DoNotOptimize(skeletons[0]->getBones().back()->getWorldX());
    }
}
BENCHMARK(BM_UpdateTenSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
