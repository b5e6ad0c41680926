#pragma once
// The time between a frame's end and the next update, shared by the
// scheduler and the action manager so that timers and actions follow one
// rule. Once a frame has ended the clock already reads the next update's
// time: whatever starts then (input between frames, work queued from other
// threads) starts at that time, so the next update's dt, which passed before
// it, is not its own. Each owner numbers its updates; something started in
// the gap notes the serial of the update whose dt predates it, and is
// advanced by 0 in that update.
//
// A target resumed in the gap (a node entering from input) likewise starts
// at the next update's time, unless it was paused in the same gap: that
// pause lasted no time, and the dt is still its own.

#include <cstdint>
#include <unordered_set>

namespace plat::detail {

class FrameGap {
public:
    // The director's frame has ended: the gap opens.
    void markFrameEnd() { open_ = true; }

    // An update starts (the gap closes); returns its serial.
    uint64_t beginUpdate() {
        open_ = false;
        gapPaused_.clear();
        running_ = ++last_;
        return running_;
    }
    void endUpdate() { running_ = 0; }
    // The serial of the running update, 0 outside one.
    uint64_t running() const { return running_; }

    // The update whose dt predates something started now; 0 when none (inside
    // an update, or before the first frame's end).
    uint64_t aheadOf() const { return running_ == 0 && open_ ? last_ + 1 : 0; }

    // `target` was newly paused now.
    void notePause(const void* target) {
        if (aheadOf() != 0) gapPaused_.insert(target);
    }
    // `target`, paused before, is resumed now: the update whose dt it must
    // not count, or 0.
    uint64_t resumedAheadOf(const void* target) {
        const bool pausedInThisGap = gapPaused_.erase(target) != 0;
        return pausedInThisGap ? 0 : aheadOf();
    }
    void forget(const void* target) { gapPaused_.erase(target); }
    void forgetAll() { gapPaused_.clear(); }

private:
    uint64_t running_ = 0;
    uint64_t last_ = 0;
    bool open_ = false;
    std::unordered_set<const void*> gapPaused_;  // paused since the gap opened
};

}  // namespace plat::detail
