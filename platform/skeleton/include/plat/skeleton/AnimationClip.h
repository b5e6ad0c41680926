#pragma once
// AnimationClip: a named set of timelines.
//
// Its duration is the largest key time over all its timelines, those the
// runtime does not play (deform, constraints) included, so durations match
// the editor's.
//
// apply(skeleton, time) poses the skeleton at `time` (seconds into the
// animation, already wrapped for loops):
//  - rotate: local rotation = setup + value (3.x keys turn the shorter way
//    between keys and the result is kept within setup ± 180; 4.x values are
//    interpolated as they are);
//  - translate: setup + value; scale: setup × value; shear: setup + value;
//  - colours: the keyed channels as they are (colour, alpha, dark colour);
//  - attachment: the key's attachment (skin, then "default"); null key: none;
//  - draw order: the key's order.
// Before the first key of a timeline the property is put to the setup pose
// when `setupBeforeFirst` is set (AnimationState does so on track 0), else
// left as it is. A property that no timeline keys is never touched: slot colours the
// game wrote stay.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plat/skeleton/Timeline.h"

namespace plat {

class Skeleton;

class AnimationClip {
public:
    // Property ids: what a timeline changes (kind << 24 | bone or slot index).
    enum Property : uint32_t {
        BONE_ROTATE = 1, BONE_X, BONE_Y, BONE_SCALE_X, BONE_SCALE_Y, BONE_SHEAR_X, BONE_SHEAR_Y,
        SLOT_RGB, SLOT_ALPHA, SLOT_DARK, SLOT_ATTACHMENT, DRAW_ORDER,
    };
    static uint32_t propertyId(Property kind, int index) {
        return (static_cast<uint32_t>(kind) << 24) | (static_cast<uint32_t>(index) & 0xFFFFFFu);
    }

    AnimationClip(std::string name, bool version3) : name_(std::move(name)), version3_(version3) {}

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return timelines_; }
    void addTimeline(std::unique_ptr<Timeline> timeline);
    // The event timeline, or null.
    const Timeline* getEventTimeline() const { return events_; }

    void apply(Skeleton& skeleton, float time, bool setupBeforeFirst) const;

    // Sorted ids of every property the animation keys.
    const std::vector<uint32_t>& getProperties() const { return properties_; }
    bool keys(uint32_t property) const;
    // Puts one property back to the setup pose.
    static void resetProperty(Skeleton& skeleton, uint32_t property);

private:
    std::string name_;
    bool version3_;
    float duration_ = 0.f;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    const Timeline* events_ = nullptr;
    std::vector<uint32_t> properties_;
};

}  // namespace plat
