/*
 * Stores keyframes in parallel arrays, one time and one curve per frame plus a payload that
 * depends on the kind, and interpolates the numeric ones. evaluate() finds the frame with
 * frameAt(), then holds, blends linearly or calls bezierAt(). Frames must be added in ascending
 * time, because the lookup is a binary search.
 */
#include "plat/skeleton/Timeline.h"

#include <algorithm>
#include <cmath>

namespace plat {

int Timeline::channelsOf(Type type) {
    switch (type) {
        case Type::TRANSLATE: case Type::SCALE: case Type::SHEAR: return 2;
        case Type::RGBA: return 4;
        case Type::RGB: return 3;
        case Type::RGBA2: return 7;
        case Type::RGB2: return 6;
        case Type::ATTACHMENT: case Type::DRAW_ORDER: case Type::EVENT: return 0;
        default: return 1;
    }
}

Timeline::Timeline(Type type, int target) : type_(type), target_(target), channels_(channelsOf(type)) {}

void Timeline::addFrame(float time, const float* values) {
    times_.push_back(time);
    // Reads channels_ floats; channel c of frame i lands at i * channels_ + c.
    values_.insert(values_.end(), values, values + channels_);
    curves_.push_back(Curve::LINEAR);
}

void Timeline::addAttachmentFrame(float time, bool hasName, const std::string& name) {
    times_.push_back(time);
    curves_.push_back(Curve::STEPPED);
    names_.push_back(name);
    hasName_.push_back(hasName ? 1 : 0);
}

void Timeline::addDrawOrderFrame(float time, std::vector<int> order) {
    times_.push_back(time);
    curves_.push_back(Curve::STEPPED);
    drawOrders_.push_back(std::move(order));
}

void Timeline::addEventFrame(const SkeletonEvent& event) {
    times_.push_back(event.time);
    curves_.push_back(Curve::STEPPED);
    events_.push_back(event);
}

void Timeline::setCurve(size_t frame, Curve curve) {
    if (frame < curves_.size()) curves_[frame] = curve;
}

// Shapes the segment from this frame to the next. Control points are absolute times and values,
// not fractions of the segment.
void Timeline::setBezier(size_t frame, int channel, float cx1, float cy1, float cx2, float cy2) {
    if (frame >= curves_.size() || channel < 0 || channel >= channels_) return;
    if (bezier_.empty()) bezier_.assign(curves_.size() * channels_ * 4, 0.f);
    // Frames added since the last call need room too.
    if (bezier_.size() < curves_.size() * channels_ * 4) bezier_.resize(curves_.size() * channels_ * 4, 0.f);
    // Four floats per channel: with 2 channels, frame 2, channel 1 starts at (2 * 2 + 1) * 4 = 20.
    float* p = &bezier_[(frame * channels_ + channel) * 4];
    p[0] = cx1; p[1] = cy1; p[2] = cx2; p[3] = cy2;
    // The curve kind is shared by the whole frame, so each channel needs its own call; one left
    // out keeps zero control points.
    curves_[frame] = Curve::BEZIER;
}

int Timeline::frameAt(float time) const {
    if (times_.empty() || time < times_[0]) return -1;
    // Finds the first later frame and steps back one: with times 0, 1, 2, time 1 gives frame 1. Of
    // equal times the last wins.
    auto it = std::upper_bound(times_.begin(), times_.end(), time);
    return static_cast<int>(it - times_.begin()) - 1;
}

float Timeline::bezierAt(float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1,
                         float time) {
    if (t1 <= t0) return v1;
    // Keep the time curve monotonic: control times inside the segment.
    cx1 = std::min(std::max(cx1, t0), t1);
    cx2 = std::min(std::max(cx2, t0), t1);
    auto cubic = [](float p0, float p1, float p2, float p3, float s) {
        float r = 1.f - s;
        return r * r * r * p0 + 3.f * r * r * s * p1 + 3.f * r * s * s * p2 + s * s * s * p3;
    };
    auto slope = [](float p0, float p1, float p2, float p3, float s) {
        float r = 1.f - s;
        return 3.f * r * r * (p1 - p0) + 6.f * r * s * (p2 - p1) + 3.f * s * s * (p3 - p2);
    };
    const float tolerance = (t1 - t0) * 1e-6f;
    // Newton's method from the linear guess; bisection where it strays.
    float s = (time - t0) / (t1 - t0);
    bool solved = false;
    for (int i = 0; i < 8; ++i) {
        float err = cubic(t0, cx1, cx2, t1, s) - time;
        if (std::fabs(err) <= tolerance) {
            solved = true;
            break;
        }
        float dx = slope(t0, cx1, cx2, t1, s);
        // Dividing by a nearly flat slope would throw s far outside the segment.
        if (std::fabs(dx) < 1e-6f) break;
        s -= err / dx;
        if (s < 0.f || s > 1.f) break;
    }
    if (!solved) {
        float lo = 0.f, hi = 1.f;
        // Halving works because the clamped time curve never falls; 24 rounds narrow s to about
        // 6e-8.
        for (int i = 0; i < 24; ++i) {
            s = (lo + hi) * 0.5f;
            if (cubic(t0, cx1, cx2, t1, s) < time) lo = s;
            else hi = s;
        }
        s = (lo + hi) * 0.5f;
    }
    // The s solved on the time curve is applied to the value curve, whose control values are not
    // clamped and may overshoot v0 and v1.
    return cubic(v0, cy1, cy2, v1, s);
}

float Timeline::evaluate(int channel, float time) const {
    int f = frameAt(time);
    if (f < 0) f = 0;
    const size_t i = static_cast<size_t>(f);
    const float v0 = getValue(i, channel);
    if (i + 1 >= times_.size()) return v0;
    const float t0 = times_[i], t1 = times_[i + 1];
    const float v1 = getValue(i + 1, channel);
    switch (curves_[i]) {
        case Curve::STEPPED: return v0;
        case Curve::LINEAR: {
            if (t1 <= t0) return v1;
            float p = (time - t0) / (t1 - t0);
            // From 10 at time 1 to 20 at time 3, time 1.5 gives p = 0.25 and 12.5.
            return v0 + (v1 - v0) * p;
        }
        case Curve::BEZIER: {
            const float* c = &bezier_[(i * channels_ + channel) * 4];
            return bezierAt(t0, v0, c[0], c[1], c[2], c[3], t1, v1, time);
        }
    }
    return v0;
}

}  // namespace plat
