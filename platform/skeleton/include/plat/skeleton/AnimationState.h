#pragma once
// AnimationState: numbered tracks of animations over one skeleton's data.
//
// Each track has one current entry and a queue behind it (TrackEntry::next).
// update(dt) advances the tracks; apply(skeleton) poses the skeleton, tracks
// from low to high numbers (a higher track wins where both key a property).
// Before an animation's first key, track 0 puts the property to the setup
// pose; higher tracks leave it as it is.
//
//  - setAnimation(track, name, loop): the animation becomes current at once,
//    at time 0; the old current entry and its whole queue are dropped.
//  - addAnimation(track, name, loop, delay): queued behind the track's last
//    entry. delay > 0: it starts that many seconds (of the previous entry's
//    track time) after the previous entry starts. delay <= 0: it starts when
//    the previous entry ends, plus delay: a non-looping one at the end of its
//    duration (at once if it already ended), a looping one at the end of the
//    loop cycle it is in when the call is made (a queued looping entry: after
//    one cycle). On an empty track it acts as set; a positive delay then
//    holds the entry (current, unposed) for that many seconds.
//  - The queued entry takes over in the update in which the previous entry's
//    track time reaches its start; the time left over carries into it.
//  - A non-looping entry that has ended stays current with its last pose.
//  - clearTrack(track) / clearTracks(): the entries go; the pose stays as it
//    was last applied.
//  - Mix durations are 0: changes are immediate. When a new entry replaces
//    one that was posed, properties the old animation keyed and no current
//    animation keys go back to the setup pose (as a zero-length mix does).
//  - An unknown animation name logs one line ("skeleton"), the first time
//    that name is asked for, and changes nothing (null is returned). A negative track logs and changes nothing.
//
// Listeners see START (an entry became current), INTERRUPT (replaced before
// leaving), END (left its track), COMPLETE (reached its end; a loop: each
// cycle), DISPOSE (gone; also for queued entries dropped unplayed) and EVENT
// (an event key with lastTime < keyTime <= time; the first window of an entry
// includes time 0; a loop that wraps fires to the end, then from 0). They run
// after the state's own bookkeeping and may call back into the state.
//
// With a trace name set (the skeleton node sets its JSON file name), every
// set, add and clear is recorded: kind "skeleton", op "set" | "add" |
// "clear" | "clearAll", "node", "track", "name", "loop", "delay" where they
// apply, and "found": false for an unknown name.

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "plat/skeleton/TrackEntry.h"

namespace plat {

class AnimationClip;
class Skeleton;
class SkeletonData;
struct SkeletonEvent;

class AnimationState {
public:
    enum EventType { START = 0, INTERRUPT, END, COMPLETE, DISPOSE, EVENT };
    using Listener = std::function<void(TrackEntry*, EventType, const SkeletonEvent*)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* setAnimation(int track, const AnimationClip* animation, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int track, const AnimationClip* animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // The current entry of a track, or null.
    TrackEntry* getCurrent(int track) const;
    // Numbers of the tracks that have a current entry, ascending.
    std::vector<int> getTrackIndices() const;

    void update(float dt);
    // Poses the skeleton; false when no track posed anything.
    bool apply(Skeleton& skeleton);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    void setListener(Listener l) { listener_ = std::move(l); }
    void setTraceName(const std::string& name) { traceName_ = name; }
    const std::string& getTraceName() const { return traceName_; }
    const SkeletonData& getData() const { return *data_; }

private:
    struct Track {
        TrackEntry* current = nullptr;
        // Properties keyed by entries that left the track after being posed;
        // reset at the next apply unless some current animation keys them.
        std::vector<uint32_t> pendingResets;
    };
    struct Queued {
        TrackEntry* entry;
        EventType type;
        const SkeletonEvent* event;
    };

    const AnimationClip* lookUp(const std::string& name, const char* op, int track, bool loop, float delay);
    void record(const char* op, int track, const std::string* name, bool loop, const float* delay,
                bool found);
    TrackEntry* newEntry(int track, const AnimationClip* animation, bool loop);
    void setCurrent(Track& t, TrackEntry* entry, bool interrupt);
    void disposeQueue(TrackEntry* from);
    void retire(TrackEntry* entry);
    void fireWindow(TrackEntry* e, double from, double to, bool closing);
    void queueEvent(TrackEntry* e, EventType type, const SkeletonEvent* ev = nullptr);
    void drain();

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::set<std::string> reportedMissing_;  // animation names logged as missing
    std::vector<Queued> queue_;
    std::vector<TrackEntry*> retired_;  // freed at the next update
    bool draining_ = false;
    float timeScale_ = 1.f;
    Listener listener_;
    std::string traceName_;
};

}  // namespace plat
