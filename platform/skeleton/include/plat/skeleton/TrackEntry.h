#pragma once
// TrackEntry: one animation played (or queued) on a track of an
// AnimationState.
//
// Track time counts seconds since the entry became current (after its delay,
// for an entry started on an empty track with a delay). The animation time
// is start + fmod(trackTime, end - start) for a looping entry and
// min(start + trackTime, end) otherwise: a non-looping entry that has ended
// holds its last pose and STAYS CURRENT (its track time keeps growing) until
// something replaces it or the track is cleared. isComplete() tells that it
// has played through at least once.
//
// Entries belong to their AnimationState. One that leaves its track stays
// readable until the state's next update(), so a pointer taken from
// getCurrent() is good for the rest of the frame, not longer.

#include <functional>
#include <string>

namespace plat {

class AnimationClip;
class AnimationState;
struct SkeletonEvent;

class TrackEntry {
public:
    const AnimationClip* getAnimation() const { return animation_; }
    // Name of the animation (shorthand for getAnimation()->getName()).
    const std::string& getAnimationName() const;
    int getTrackIndex() const { return trackIndex_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // For a queued entry: its start, in seconds of the previous entry's track
    // time. For a current entry: seconds still to wait before it plays.
    float getDelay() const { return static_cast<float>(delay_); }
    float getTrackTime() const { return static_cast<float>(trackTime_); }
    void setTrackTime(float t) { trackTime_ = t; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    float getAnimationStart() const { return animationStart_; }
    float getAnimationEnd() const { return animationEnd_; }
    void setAnimationEnd(float e) { animationEnd_ = e; }
    // Seconds into the animation that the pose shows (see above).
    float getAnimationTime() const;
    // Mixing (cross-fading) is not done: every change is immediate.
    float getMixDuration() const { return 0.f; }
    // The entry queued behind this one, or null.
    TrackEntry* getNext() const { return next_; }
    // Played through to its end at least once (a loop: one cycle).
    bool isComplete() const;
    bool isCurrent() const { return current_; }

    // Called for this entry's own events, after the state's listener.
    using Listener = std::function<void(TrackEntry*, int eventType, const SkeletonEvent*)>;
    void setListener(Listener l) { listener_ = std::move(l); }

private:
    friend class AnimationState;
    TrackEntry() = default;

    const AnimationClip* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    double delay_ = 0;
    double trackTime_ = 0;
    float timeScale_ = 1.f;
    float animationStart_ = 0.f;
    float animationEnd_ = 0.f;
    TrackEntry* next_ = nullptr;
    bool current_ = false;
    bool applied_ = false;        // posed at least once
    bool eventsStarted_ = false;  // the first event window includes time 0
    Listener listener_;
};

}  // namespace plat
