#pragma once
// Timeline: the keys of one animated property of one bone or slot (or the
// draw order, or the events) and how to interpolate between them.
//
// Every curve encoding of the file formats (3.5-3.7 normalised arrays, 3.8
// `curve` + c2..c4, 4.x absolute per-channel arrays) is turned by the reader
// into one of: LINEAR, STEPPED (hold the key's value until the next key) or
// BEZIER with absolute control points (time in seconds, value in the
// channel's units) per channel. A Bézier segment is evaluated by solving
// Bx(s) = t for s, then taking By(s).
//
// Values are stored as the file gives them (relative to the setup pose where
// the format says so); AnimationClip::apply turns them into the pose.

#include <cstdint>
#include <string>
#include <vector>

#include "plat/skeleton/EventData.h"

namespace plat {

class Timeline {
public:
    enum class Type {
        ROTATE, TRANSLATE, TRANSLATE_X, TRANSLATE_Y, SCALE, SCALE_X, SCALE_Y, SHEAR, SHEAR_X, SHEAR_Y,
        RGBA, RGB, ALPHA, RGBA2, RGB2,  // slot colours (…2: light and dark)
        ATTACHMENT, DRAW_ORDER, EVENT,
    };
    enum class Curve : uint8_t { LINEAR, STEPPED, BEZIER };

    // target: bone index for bone timelines, slot index for slot timelines.
    Timeline(Type type, int target);

    Type getType() const { return type_; }
    int getTarget() const { return target_; }
    int getChannels() const { return channels_; }
    size_t getFrameCount() const { return times_.size(); }
    float getFrameTime(size_t frame) const { return times_[frame]; }
    float getLastTime() const { return times_.empty() ? 0.f : times_.back(); }
    static int channelsOf(Type type);
    bool isBoneTimeline() const { return type_ <= Type::SHEAR_Y; }
    bool isSlotTimeline() const { return type_ >= Type::RGBA && type_ <= Type::ATTACHMENT; }

    // --- building (the reader) ------------------------------------------------
    // A key with `channels` values; its curve to the next key is LINEAR.
    void addFrame(float time, const float* values);
    void addAttachmentFrame(float time, bool hasName, const std::string& name);
    // `order[i]` = setup slot index drawn at place i; empty: setup order.
    void addDrawOrderFrame(float time, std::vector<int> order);
    void addEventFrame(const SkeletonEvent& event);
    void setCurve(size_t frame, Curve curve);
    // Absolute control points of the segment frame -> frame + 1 for a channel.
    void setBezier(size_t frame, int channel, float cx1, float cy1, float cx2, float cy2);
    // Values of a key (channels floats).
    float getValue(size_t frame, int channel) const { return values_[frame * channels_ + channel]; }
    void setValue(size_t frame, int channel, float v) { values_[frame * channels_ + channel] = v; }
    Curve getCurve(size_t frame) const { return curves_[frame]; }

    // --- evaluation -------------------------------------------------------------
    // Index of the last key at or before `time`; -1 before the first key.
    int frameAt(float time) const;
    // Interpolated value of a channel at `time` (at or after the first key).
    float evaluate(int channel, float time) const;
    // The interpolated value of a Bézier segment at `time` (exposed for tests).
    static float bezierAt(float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1,
                          float v1, float time);

    bool hasAttachmentName(size_t frame) const { return hasName_[frame] != 0; }
    const std::string& getAttachmentName(size_t frame) const { return names_[frame]; }
    const std::vector<int>& getDrawOrder(size_t frame) const { return drawOrders_[frame]; }
    const std::vector<SkeletonEvent>& getEvents() const { return events_; }

private:
    Type type_;
    int target_;
    int channels_;
    std::vector<float> times_;
    std::vector<float> values_;
    std::vector<Curve> curves_;
    std::vector<float> bezier_;  // per frame and channel: cx1, cy1, cx2, cy2 (filled lazily)
    std::vector<std::string> names_;
    std::vector<uint8_t> hasName_;
    std::vector<std::vector<int>> drawOrders_;
    std::vector<SkeletonEvent> events_;
};

}  // namespace plat
