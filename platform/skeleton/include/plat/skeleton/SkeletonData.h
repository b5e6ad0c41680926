#pragma once
// SkeletonData: everything a skeleton file describes, shared by every
// skeleton made from it. Immutable once read.
//
// Animations are kept in file order, with repeated names kept as separate
// animations; findAnimation returns the first exact (case-sensitive) match.

#include <memory>
#include <string>
#include <vector>

#include "plat/skeleton/AnimationClip.h"
#include "plat/skeleton/Atlas.h"
#include "plat/skeleton/BoneData.h"
#include "plat/skeleton/EventData.h"
#include "plat/skeleton/Skin.h"
#include "plat/skeleton/SlotData.h"

namespace plat {

class SkeletonData {
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    // "3.8.99" as written in the file ("" when absent), and its first two numbers.
    std::string version;
    int versionMajor = 3, versionMinor = 8;
    std::string hash;
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // setup-pose bounds (× scale)
    float scale = 1.f;                                   // data scale it was read with

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;            // skins[0] is "default" when present
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<AnimationClip>> animations;  // file order, duplicates kept
    std::shared_ptr<Atlas> atlas;                        // regions the attachments use

    const BoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    Skin* getDefaultSkin() const { return defaultSkin; }
    const EventData* findEvent(const std::string& name) const;
    // First animation of that exact name, or null.
    AnimationClip* findAnimation(const std::string& name) const;
    // Names and durations in file order (duplicates kept).
    std::vector<std::string> getAnimationNames() const;
    std::vector<float> getAnimationDurations() const;
    // Duration of the first animation of that name, 0 when there is none.
    float getAnimationDuration(const std::string& name) const;

    Skin* defaultSkin = nullptr;
};

}  // namespace plat
