/*
 * Plays one finite action again and again, a set number of times or without end. Time comes in by
 * two ways: advance takes seconds and carries what a finished cycle leaves over into the next one,
 * while update takes a progress value and works out which cycle it falls in. Both count finished
 * cycles in cycles_, and the body is started and stopped anew for each cycle played. After each
 * call into the body they ask whether this run was interrupted, and if so they return without
 * touching more state.
 */
#include "plat/actions/Repeat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

namespace {

constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

// Counts the whole cycles in `remaining` without playing them, keeping the
// last cycle of a limited run to be played.
void skipWholeCycles(double d, uint64_t& cycles, uint64_t limit, double& remaining) {
    // Written as a negated test so that a NaN length is turned away along with zero; fmod and the
    // division below need d above 0.
    if (!(d > 0.0) || remaining < d) return;
    const double rest = std::fmod(remaining, d);
    auto n = static_cast<uint64_t>(std::llround((remaining - rest) / d));
    // Needs cycles < limit, or the unsigned subtraction wraps. The 1 held back is the last cycle,
    // which the caller still plays so that the body reaches its real end.
    const uint64_t room = limit - cycles - 1;
    if (n > room) {
        // With d = 0.5, remaining = 10.2, cycles = 3 and limit = 10, n is 20 but room is 6: cycles
        // becomes 9 and 7.2 seconds stay, of which the last cycle uses 0.5.
        n = room;
        remaining -= static_cast<double>(n) * d;
    } else {
        remaining = rest;
    }
    cycles += n;
}

// Plays cycles of `body` for dt seconds (see Repeat.h). Returns the time left
// over when the cycle numbered `limit` ended in this call, else negative.
template <class Interrupted>
double playCycles(ActionMember& body, Node* target, uint64_t& cycles, uint64_t limit, double dt,
                  double& phase, Interrupted interrupted) {
    // Nothing is left to play, so all the time goes back to the caller unused.
    if (cycles >= limit) return dt;
    double remaining = dt;
    unsigned played = 0;
    for (;;) {
        if (!body.running()) {
            body.start(target);
            if (interrupted()) return -1.0;
        }
        const double before = remaining;
        const double left = body.advance(remaining);
        if (interrupted()) return -1.0;
        if (left < 0.0) {
            // The body is still inside its cycle and has used all the time, so phase grows by it;
            // phase is set back to 0 when a cycle ends.
            phase += remaining;
            return -1.0;
        }
        body.stop();
        if (interrupted()) return -1.0;
        ++cycles;
        phase = 0.0;
        // Tested before the check for cycles without length, so that a limited run of instants
        // still reports its end.
        if (cycles >= limit) return left;
        if (left >= before) return -1.0;  // a cycle that takes no time: one per step
        remaining = left;
        // After this many cycles played in one call the rest are only counted, which bounds the
        // work of a very long step over a very short body.
        if (++played >= Repeat::kMaxCyclesPerStep) skipWholeCycles(body.duration(), cycles, limit, remaining);
    }
}

}  // namespace

// --- Repeat ----------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createWith<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!PLAT_ASSERT(action != nullptr, "Repeat: action must be non-null")) return false;
    body_ = ActionMember(action);
    times_ = times;
    // exactDuration() reads the body and the count, so both have to be set first.
    initWithDuration(static_cast<float>(exactDuration()));
    return true;
}

Repeat* Repeat::clone() const {
    // The cast gives null both when the body returns no copy and when the copy is not a finite
    // action.
    auto* copy = dynamic_cast<FiniteTimeAction*>(body_.action()->clone());
    if (!copy) {
        logModule("actions", "Repeat: body %s cannot be copied", body_.action()->typeName());
        return nullptr;
    }
    return create(copy, times_);
}

Repeat* Repeat::reverse() const {
    auto* rev = dynamic_cast<FiniteTimeAction*>(body_.action()->reverse());
    if (!rev) {
        logModule("actions", "Repeat: body %s cannot be reversed", body_.action()->typeName());
        return nullptr;
    }
    return create(rev, times_);
}

// Multiplied in double, because the float duration given to the base class can lose precision with
// many cycles.
double Repeat::exactDuration() const { return body_.duration() * static_cast<double>(times_); }

void Repeat::startWithTarget(Node* target) {
    CompositeInterval::startWithTarget(target);
    body_.reset();
    cycles_ = 0;
}

double Repeat::advance(double dt) {
    const uint64_t run = run_;
    // A limited run has no use for the time into the cycle, so it is dropped on return.
    double phase = 0.0;
    return playCycles(body_, target_, cycles_, times_, dt, phase, [&] { return interrupted(run); });
}

void Repeat::update(float t) {
    if (times_ == 0 || cycles_ >= times_) return;
    const uint64_t run = run_;
    const double d = body_.duration();
    // Without a length the progress cannot be split into cycles, and the seek offsets below would
    // all be zero.
    if (!(d > 0.0)) {
        // A body that takes no time: one cycle per call once the end is reached.
        if (t < 1.f) return;
        double phase = 0.0;
        playCycles(body_, target_, cycles_, times_, 0.0, phase, [&] { return interrupted(run); });
        return;
    }
    // With 4 times, a 2 second body and t = 0.625 this is 2.5: two cycles are finished and the
    // body is sought to 0.5 * 2 = 1 second.
    const double cyclesIn = static_cast<double>(t) * static_cast<double>(times_);
    uint64_t c = 0;
    // The test for above 0 keeps a negative value out of the unsigned cast. The cap makes t = 1
    // mean the end of the last cycle, not the start of one more: with 4 times, c is 3 and the
    // offset is (4 - 3) * d.
    if (cyclesIn > 0.0) c = std::min(static_cast<uint64_t>(cyclesIn), static_cast<uint64_t>(times_) - 1);
    if (c < cycles_) c = cycles_;  // an eased time running back stays in this cycle

    unsigned played = 0;
    for (;;) {
        if (body_.idle() || body_.over()) {
            body_.start(target_);
            if (interrupted(run)) return;
        }
        if (cycles_ >= c) break;
        // A cycle passed over is still brought to its end before it stops, so its final effect is
        // not lost.
        body_.seek(d);
        if (interrupted(run)) return;
        body_.stop();
        if (interrupted(run)) return;
        ++cycles_;
        // Past the cap the remaining cycles are counted without being played; the next pass starts
        // the body once for cycle c and leaves the loop.
        if (++played >= kMaxCyclesPerStep) cycles_ = c;
    }
    body_.seek((cyclesIn - static_cast<double>(cycles_)) * d);
}

void Repeat::stopMembers() {
    if (body_.running()) body_.stop();
}

// --- RepeatForever -----------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return createWith<RepeatForever>(action); }

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!PLAT_ASSERT(action != nullptr, "RepeatForever: action must be non-null")) return false;
    body_ = ActionMember(action);
    // The duration is 0 because there is no total length to give.
    initWithDuration(0.f);
    return true;
}

RepeatForever* RepeatForever::clone() const {
    auto* copy = dynamic_cast<FiniteTimeAction*>(body_.action()->clone());
    if (!copy) {
        logModule("actions", "RepeatForever: body %s cannot be copied", body_.action()->typeName());
        return nullptr;
    }
    return create(copy);
}

RepeatForever* RepeatForever::reverse() const {
    auto* rev = dynamic_cast<FiniteTimeAction*>(body_.action()->reverse());
    if (!rev) {
        logModule("actions", "RepeatForever: body %s cannot be reversed", body_.action()->typeName());
        return nullptr;
    }
    return create(rev);
}

void RepeatForever::startWithTarget(Node* target) {
    CompositeInterval::startWithTarget(target);
    body_.reset();
    cycles_ = 0;
    phase_ = 0.0;
}

void RepeatForever::step(float dt) {
    CompositeInterval::step(dt);
    // Set after the base class's step, so that elapsed_ holds the time into the current cycle and
    // not the total: 5 seconds into a 2 second body it is 1.
    elapsed_ = static_cast<float>(phase_);
}

double RepeatForever::advance(double dt) {
    const uint64_t run = run_;
    // With the largest uint64_t as the limit the end is not reached in practice, so the result
    // stays negative, which means still running.
    return playCycles(body_, target_, cycles_, kNoLimit, dt, phase_, [&] { return interrupted(run); });
}

void RepeatForever::stopMembers() {
    if (body_.running()) body_.stop();
}

}  // namespace plat
