/*
 * Looks up the parts of a loaded skeleton by name and lists its animations. The searches are
 * linear and return the first match, so among repeated names the earliest wins. Bones and slots
 * are also found by index, since other data refers to them that way.
 */
#include "plat/skeleton/SkeletonData.h"

namespace plat {

const BoneData* SkeletonData::findBone(const std::string& name) const {
    int i = findBoneIndex(name);
    // Points into the vector, so the pointer holds only until bones is next changed.
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

// Returns -1 for an unknown name; the JSON reader relies on this to detect bad references.
int SkeletonData::findBoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    int i = findSlotIndex(name);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& s : skins) {
        if (s->getName() == name) return s.get();
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& e : events) {
        if (e->name == name) return e.get();
    }
    return nullptr;
}

AnimationClip* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations) {
        if (a->getName() == name) return a.get();
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::getAnimationNames() const {
    std::vector<std::string> out;
    for (const auto& a : animations) out.push_back(a->getName());
    return out;
}

// Runs parallel to getAnimationNames: entry i of both belongs to the same clip.
std::vector<float> SkeletonData::getAnimationDurations() const {
    std::vector<float> out;
    for (const auto& a : animations) out.push_back(a->getDuration());
    return out;
}

// An unknown name gives 0, just as an empty clip does.
float SkeletonData::getAnimationDuration(const std::string& name) const {
    const AnimationClip* a = findAnimation(name);
    return a ? a->getDuration() : 0.f;
}

}  // namespace plat
