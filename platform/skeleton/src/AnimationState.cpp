/*
 * Plays clips on numbered tracks, each with a current entry and a linked queue behind it. update()
 * moves time on, hands over to queued entries and collects notifications; apply() then writes the
 * current entries' poses to a skeleton. Changes queue their notifications and drain() delivers
 * them once the tracks are consistent, so listeners may call back in. Entries that leave a track
 * are parked in retired_ and deleted by a later update(), because queued notifications and callers
 * may still point to them. Properties posed by a replaced entry wait in the track's pendingResets
 * for the next apply().
 */
#include "plat/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/skeleton/AnimationClip.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/SkeletonData.h"

namespace plat {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// A live entry is on a track's chain or in retired_, not both, since retire() cuts next_ and its
// callers detach the entry. Nothing is deleted twice, and listeners are not called.
AnimationState::~AnimationState() {
    for (auto& kv : tracks_) {
        for (TrackEntry* e = kv.second.current; e;) {
            TrackEntry* n = e->next_;
            delete e;
            e = n;
        }
    }
    for (TrackEntry* e : retired_) delete e;
}

// --- recording and look-up ---------------------------------------------------------

void AnimationState::record(const char* op, int track, const std::string* name, bool loop, const float* delay,
                            bool found) {
    // Nothing is recorded for a state without a trace name.
    if (traceName_.empty()) return;
    ValueList f{{"op", op}, {"node", traceName_}};
    if (track >= 0) f.emplace_back("track", track);
    if (name) {
        f.emplace_back("name", *name);
        f.emplace_back("loop", loop);
    }
    if (delay) f.emplace_back("delay", *delay);
    if (!found) f.emplace_back("found", false);
    Recorder::instance().record("skeleton", std::move(f));
}

const AnimationClip* AnimationState::lookUp(const std::string& name, const char* op, int track, bool loop, float delay) {
    const AnimationClip* a = data_->findAnimation(name);
    if (!a) {
        // Once per name: a skeleton that failed to load is asked every frame.
        if (reportedMissing_.insert(name).second)
            logModule("skeleton", "%s: no animation \"%s\" (%s on track %d ignored; not reported again)",
                      traceName_.empty() ? "skeleton" : traceName_.c_str(), name.c_str(), op, track);
        // Unlike the log line, this is recorded on every failed request. The delay is included for
        // "add" only.
        record(op, track, &name, loop, std::string(op) == "add" ? &delay : nullptr, false);
    }
    return a;
}

// --- changes ---------------------------------------------------------------------------

TrackEntry* AnimationState::newEntry(int track, const AnimationClip* animation, bool loop) {
    // The end is copied from the clip, so setAnimationEnd() changes this one playing and not the
    // shared animation.
    auto* e = new TrackEntry();
    e->animation_ = animation;
    e->trackIndex_ = track;
    e->loop_ = loop;
    e->animationEnd_ = animation->getDuration();
    return e;
}

// Only stores the notification; a listener called at this point could see a track halfway through
// a change.
void AnimationState::queueEvent(TrackEntry* e, EventType type, const SkeletonEvent* ev) { queue_.push_back({e, type, ev}); }

// Clears next_, so a caller that still needs the rest of the chain must take it first.
void AnimationState::retire(TrackEntry* e) {
    e->current_ = false;
    e->next_ = nullptr;
    retired_.push_back(e);
}

// These entries never became current, so they get DISPOSE without START or END.
void AnimationState::disposeQueue(TrackEntry* from) {
    while (from) {
        TrackEntry* n = from->next_;
        queueEvent(from, DISPOSE);
        retire(from);
        from = n;
    }
}

// Notifications go out as INTERRUPT, END and DISPOSE for the old entry, then START for the new
// one. The caller must have dealt with the old entry's queue beforehand, as retire() drops the
// link to it.
void AnimationState::setCurrent(Track& t, TrackEntry* entry, bool interrupt) {
    if (TrackEntry* old = t.current) {
        // What the old animation posed goes back to setup unless something keys it
        // (an entry never posed leaves the earlier pending resets as they are).
        if (old->applied_) {
            const auto& props = old->animation_->getProperties();
            // Appended, not assigned: several changes may happen between two apply() calls, and
            // each posed entry's properties must be kept.
            t.pendingResets.insert(t.pendingResets.end(), props.begin(), props.end());
        }
        if (interrupt) queueEvent(old, INTERRUPT);
        queueEvent(old, END);
        queueEvent(old, DISPOSE);
        retire(old);
    }
    t.current = entry;
    entry->current_ = true;
    queueEvent(entry, START);
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) {
        logModule("skeleton", "%s: setAnimation on track %d ignored", traceName_.c_str(), track);
        return nullptr;
    }
    const AnimationClip* a = lookUp(name, "set", track, loop, 0.f);
    return a ? setAnimation(track, a, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int track, const AnimationClip* animation, bool loop) {
    if (track < 0 || !animation) return nullptr;
    record("set", track, &animation->getName(), loop, nullptr, true);
    Track& t = tracks_[track];
    if (t.current) {
        // Whatever was queued is dropped too; the new entry starts with an empty queue.
        disposeQueue(t.current->next_);
        t.current->next_ = nullptr;
    }
    TrackEntry* e = newEntry(track, animation, loop);
    setCurrent(t, e, true);
    // Comes last because a listener may change or clear this track, after which t must not be
    // used. The entry returned is still readable even if a listener has replaced it.
    drain();
    return e;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (track < 0) {
        logModule("skeleton", "%s: addAnimation on track %d ignored", traceName_.c_str(), track);
        return nullptr;
    }
    const AnimationClip* a = lookUp(name, "add", track, loop, delay);
    return a ? addAnimation(track, a, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int track, const AnimationClip* animation, bool loop, float delay) {
    if (track < 0 || !animation) return nullptr;
    record("add", track, &animation->getName(), loop, &delay, true);
    Track& t = tracks_[track];
    TrackEntry* last = t.current;
    while (last && last->next_) last = last->next_;
    TrackEntry* e = newEntry(track, animation, loop);
    if (!last) {
        // On an empty track the entry becomes current, and START is sent, at once even with a
        // delay; update() then counts the delay down. The delay is set before drain() so that
        // listeners can read it.
        setCurrent(t, e, true);
        e->delay_ = delay > 0 ? delay : 0;
        drain();
        return e;
    }
    double start = delay;
    // A positive delay is taken as is, in the previous entry's track time. Zero or less counts
    // from its end: a 2 s loop at 5 s with delay -0.5 gives 2 * (1 + 2) - 0.5 = 5.5. A non-looping
    // entry already past its end counts from its present time.
    if (delay <= 0) {
        // From the end of the previous entry (for a loop: of the cycle it is in).
        const double dur = static_cast<double>(last->animationEnd_) - last->animationStart_;
        if (dur > 0) {
            if (last->loop_) start += dur * (1.0 + std::floor(last->trackTime_ / dur));
            else start += std::max(dur, last->trackTime_);
        } else {
            start += last->trackTime_;
        }
    }
    e->delay_ = start;
    last->next_ = e;
    return e;
}

// The pose stays on the skeleton: erasing the track also drops its pending resets, and none are
// added for the entry removed.
void AnimationState::clearTrack(int track) {
    record("clear", track, nullptr, false, nullptr, true);
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    if (TrackEntry* cur = it->second.current) {
        disposeQueue(cur->next_);
        queueEvent(cur, END);
        queueEvent(cur, DISPOSE);
        retire(cur);
    }
    tracks_.erase(it);
    drain();
}

void AnimationState::clearTracks() {
    record("clearAll", -1, nullptr, false, nullptr, true);
    for (auto& kv : tracks_) {
        if (TrackEntry* cur = kv.second.current) {
            disposeQueue(cur->next_);
            queueEvent(cur, END);
            queueEvent(cur, DISPOSE);
            retire(cur);
        }
    }
    // Emptied before drain(), so animations that listeners start from here on are kept.
    tracks_.clear();
    drain();
}

// May return an entry that is still waiting out its delay.
TrackEntry* AnimationState::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::vector<int> AnimationState::getTrackIndices() const {
    std::vector<int> out;
    for (const auto& kv : tracks_) {
        if (kv.second.current) out.push_back(kv.first);
    }
    return out;
}

// --- time ------------------------------------------------------------------------------

void AnimationState::fireWindow(TrackEntry* e, double from, double to, bool closing) {
    // Time running backwards fires nothing.
    if (to < from) return;
    const bool inclusive = !e->eventsStarted_;
    e->eventsStarted_ = true;
    const Timeline* events = e->animation_->getEventTimeline();
    const double dur = static_cast<double>(e->animationEnd_) - e->animationStart_;
    auto fire = [&](double lo, double hi, bool incl) {
        if (!events) return;
        for (const SkeletonEvent& ev : events->getEvents()) {
            const double t = ev.time;
            if ((t > lo || (incl && t >= lo)) && t <= hi) queueEvent(e, EVENT, &ev);
        }
    };
    // An animation without length fires its events at 0 and completes once, in its first window.
    if (dur <= 0) {
        if (inclusive) {
            fire(0, 0, true);
            queueEvent(e, COMPLETE);
        }
        return;
    }
    if (!e->loop_) {
        fire(from, std::min(to, dur), inclusive);
        // True only in the window that crosses the end, so an entry holding its last pose does not
        // complete again.
        if (from < dur && to >= dur) queueEvent(e, COMPLETE);
        return;
    }
    // Goes cycle by cycle. With a 1 s loop, 0.75 to 2.25 covers (0.75, 1], then [0, 1], then [0,
    // 0.25], and queues two COMPLETEs.
    const double k0 = std::floor(from / dur), k1 = std::floor(to / dur);
    // A huge step fires at most a few hundred cycles' worth.
    for (double k = k0; k <= k1 && k < k0 + 256; k += 1) {
        const double base = k * dur;
        // A loop handed over at exactly 2.0 s of 1 s cycles would otherwise fire the events at
        // time 0 of a third cycle that is not played.
        if (closing && k > k0 && to - base <= 0) break;  // the next cycle does not start here
        const double lo = k == k0 ? from - base : 0.0;
        fire(lo, std::min(to - base, dur), k == k0 ? inclusive : true);
        if (base + dur <= to && base + dur > from) queueEvent(e, COMPLETE);
    }
}

void AnimationState::update(float dt) {
    // When a listener calls update(), the outer drain() may still hold notifications for retired
    // entries, so deletion waits for a later update.
    if (!draining_) {
        for (TrackEntry* e : retired_) delete e;
        retired_.clear();
    }
    const double step = static_cast<double>(dt) * timeScale_;
    for (auto& kv : tracks_) {
        Track& t = kv.second;
        TrackEntry* e = t.current;
        if (!e) continue;
        double d = step * e->timeScale_;
        // Only the part of the step beyond the delay is played: 0.1 left and a step of 0.25 give
        // 0.15.
        if (e->delay_ > 0) {
            e->delay_ -= d;
            if (e->delay_ > 0) continue;
            d = -e->delay_;
            e->delay_ = 0;
        }
        double target = e->trackTime_ + d;
        // Hand over to queued entries whose start has been reached; the time
        // left over carries into them.
        while (e->next_ && target >= e->next_->delay_) {
            TrackEntry* n = e->next_;
            // The queued start may already lie behind the current time, for instance after a
            // strongly negative delay; track time must not go back.
            const double start = std::max(n->delay_, e->trackTime_);
            fireWindow(e, e->trackTime_, start, true);
            double leftover = target - start;
            // Converts the rest of the step from the old entry's time scale to the new one's: 0.2
            // left at scale 2 is 0.1 at scale 1. A scale of 0 has no real time to recover, hence
            // the test before dividing.
            leftover = e->timeScale_ == 0 ? 0.0 : leftover / e->timeScale_ * n->timeScale_;
            e->trackTime_ = start;
            // Detached before setCurrent() retires the old entry.
            e->next_ = nullptr;
            // For a current entry delay_ means time still to wait, so the queued start must be
            // cleared or apply() would skip it.
            n->delay_ = 0;
            setCurrent(t, n, true);
            e = n;
            target = leftover;
        }
        fireWindow(e, e->trackTime_, target, false);
        e->trackTime_ = target;
    }
    // Listeners run after every track has moved, which also keeps them from changing tracks_
    // during the loop above.
    drain();
}

// Resets come first and poses second, so a reset cannot wipe out what a current entry writes.
// Returns whether any entry posed; resets alone do not count.
bool AnimationState::apply(Skeleton& skeleton) {
    auto keyedNow = [&](uint32_t p) {
        for (const auto& kv : tracks_) {
            const TrackEntry* c = kv.second.current;
            // Entries still waiting out a delay do not pose, so they do not hold back a reset.
            if (c && c->delay_ <= 0 && c->animation_->keys(p)) return true;
        }
        return false;
    };
    for (auto& kv : tracks_) {
        Track& t = kv.second;
        for (uint32_t p : t.pendingResets) {
            if (!keyedNow(p)) AnimationClip::resetProperty(skeleton, p);
        }
        t.pendingResets.clear();
    }
    bool any = false;
    for (auto& kv : tracks_) {
        TrackEntry* e = kv.second.current;
        if (!e || e->delay_ > 0) continue;
        // Only track 0 restores setup values before a timeline's first key; other tracks leave the
        // property as they find it.
        e->animation_->apply(skeleton, e->getAnimationTime(), kv.first == 0);
        e->applied_ = true;
        any = true;
    }
    return any;
}

void AnimationState::drain() {
    // A nested call returns at once; the outer loop picks up what was queued meanwhile, so order
    // is preserved.
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Copied, and walked by index, because a listener may append to queue_ and move its
        // storage.
        const Queued q = queue_[i];
        if (listener_) listener_(q.entry, q.type, q.event);
        if (q.entry->listener_) q.entry->listener_(q.entry, static_cast<int>(q.type), q.event);
    }
    queue_.clear();
    draining_ = false;
}

}  // namespace plat
