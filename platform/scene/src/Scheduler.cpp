#include "plat/scene/Scheduler.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "FrameGap.h"
#include "plat/core/Log.h"

namespace plat {

// --- selector names ------------------------------------------------------------

namespace {

// Member-function pointers cannot be hashed; their bytes can.
std::string selectorKey(SEL_SCHEDULE sel) {
    std::string key(sizeof sel, '\0');
    std::memcpy(&key[0], &sel, sizeof sel);
    return key;
}

struct SelectorNames {
    std::mutex mutex;
    std::map<std::string, std::string> names;
};

SelectorNames& selectorNames() {
    static SelectorNames* n = new SelectorNames();  // never destroyed: used from destructors
    return *n;
}

}  // namespace

SEL_SCHEDULE registerSelectorName(SEL_SCHEDULE sel, const char* name) {
    if (!name) return sel;
    SelectorNames& n = selectorNames();
    std::lock_guard<std::mutex> lock(n.mutex);
    auto& slot = n.names[selectorKey(sel)];
    if (slot.empty()) slot = name;
    return sel;
}

std::string selectorName(SEL_SCHEDULE sel) {
    SelectorNames& n = selectorNames();
    std::lock_guard<std::mutex> lock(n.mutex);
    auto it = n.names.find(selectorKey(sel));
    return it == n.names.end() ? std::string("selector") : it->second;
}

// --- entries -------------------------------------------------------------------

namespace {

struct Timer {
    void* target = nullptr;
    Ref* refTarget = nullptr;  // member timers: retained while the callback runs
    SEL_SCHEDULE selector = nullptr;
    Scheduler::Callback callback;
    std::string key;  // lambda timers
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    uint64_t timesExecuted = 0;
    uint32_t repeat = 0;
    bool forever = false;
    bool useDelay = false;
    bool removed = false;
    uint64_t addedInUpdate = 0;  // serial of the update it was added during, 0 if none
    uint64_t aheadOfUpdate = 0;  // serial of the update whose dt predates it, 0 if none

    bool isMember() const { return refTarget != nullptr; }
    bool lastCallDone() const { return !forever && timesExecuted > repeat; }
};

struct UpdateEntry {
    Node* target = nullptr;
    bool removed = false;
    uint64_t addedInUpdate = 0;
};

using TimerPtr = std::shared_ptr<Timer>;
using UpdatePtr = std::shared_ptr<UpdateEntry>;

}  // namespace

struct Scheduler::Impl {
    std::function<void(float)> systemUpdater;

    std::vector<UpdatePtr> updates;  // in scheduling order
    std::unordered_map<const void*, UpdatePtr> updateByTarget;

    std::vector<TimerPtr> timers;  // in scheduling order
    std::unordered_map<const void*, std::vector<TimerPtr>> timersByTarget;

    std::unordered_set<const void*> paused;

    detail::FrameGap gap;  // numbers the updates; what starts between frames
    bool dirty = false;  // removed entries wait in the vectors

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;

    bool isPaused(const void* t) const { return paused.count(t) != 0; }

    TimerPtr findMember(SEL_SCHEDULE sel, const void* target) const {
        auto it = timersByTarget.find(target);
        if (it == timersByTarget.end()) return nullptr;
        for (const TimerPtr& t : it->second)
            if (t->isMember() && t->selector == sel) return t;
        return nullptr;
    }

    TimerPtr findKey(const std::string& key, const void* target) const {
        auto it = timersByTarget.find(target);
        if (it == timersByTarget.end()) return nullptr;
        for (const TimerPtr& t : it->second)
            if (!t->isMember() && t->key == key) return t;
        return nullptr;
    }

    void addTimer(const TimerPtr& t) {
        t->addedInUpdate = gap.running();
        // Scheduled at the time the next update reaches: its dt is not ours.
        t->aheadOfUpdate = gap.aheadOf();
        timers.push_back(t);
        timersByTarget[t->target].push_back(t);
    }

    void removeTimer(const TimerPtr& t) {
        if (t->removed) return;
        t->removed = true;
        dirty = true;
        auto it = timersByTarget.find(t->target);
        if (it != timersByTarget.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), t), v.end());
            if (v.empty()) timersByTarget.erase(it);
        }
        // The callback object may be the one running now: the update loop
        // holds its own reference, so dropping ours here is safe.
    }

    void removeUpdate(const void* target) {
        auto it = updateByTarget.find(target);
        if (it == updateByTarget.end()) return;
        it->second->removed = true;
        updateByTarget.erase(it);
        dirty = true;
    }

    void compact() {
        if (!dirty || gap.running() != 0) return;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const TimerPtr& t) { return t->removed; }),
                     timers.end());
        updates.erase(std::remove_if(updates.begin(), updates.end(), [](const UpdatePtr& u) { return u->removed; }),
                      updates.end());
        dirty = false;
    }

    // Runs one callback of `t`; the target stays alive during the call.
    void trigger(const TimerPtr& t, float dt) {
        if (t->isMember()) {
            RefPtr<Ref> keep(t->refTarget);
            (t->refTarget->*(t->selector))(dt);
        } else if (t->callback) {
            // Copy: the callback may unschedule (and so destroy) its own timer's
            // function object; `t` itself is held by the caller.
            Scheduler::Callback cb = t->callback;
            cb(dt);
        }
    }

    // Counts the call about to be made; a timer making its last call leaves
    // the tables first, so the callback can schedule it again afresh.
    void fire(const TimerPtr& t, double dtArg) {
        ++t->timesExecuted;
        if (t->lastCallDone()) removeTimer(t);
        trigger(t, static_cast<float>(dtArg));
    }

    void advance(const TimerPtr& t, float dt) {
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed < t->delay) return;
            t->elapsed -= t->delay;
            t->useDelay = false;
            fire(t, t->delay);
            if (t->removed) return;
            if (t->interval <= 0.0) {
                t->elapsed = 0.0;
                return;
            }
        }
        // Interval 0: once per update, with the time since the last call.
        if (t->interval <= 0.0) {
            double since = t->elapsed;
            t->elapsed = 0.0;
            fire(t, since);
            return;
        }
        // Otherwise as many calls as fit, so a long frame loses none.
        while (t->elapsed >= t->interval) {
            t->elapsed -= t->interval;
            fire(t, t->interval);
            if (t->removed) return;
        }
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::setSystemUpdater(std::function<void(float)> fn) { impl_->systemUpdater = std::move(fn); }

// --- per-frame updates ---------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!PLAT_ASSERT(target != nullptr, "Argument target must be non-nullptr")) return;
    if (paused) impl_->paused.insert(target);
    if (impl_->updateByTarget.count(target)) return;
    auto e = std::make_shared<UpdateEntry>();
    e->target = target;
    e->addedInUpdate = impl_->gap.running();
    impl_->updates.push_back(e);
    impl_->updateByTarget[target] = e;
}

void Scheduler::unscheduleUpdate(Node* target) { impl_->removeUpdate(target); }

bool Scheduler::isUpdateScheduled(const Node* target) const { return impl_->updateByTarget.count(target) != 0; }

// --- timers --------------------------------------------------------------------

namespace {
double sanitizeSeconds(float s, const char* what) {
    if (!(s >= 0.f)) {  // negative or NaN
        logModule("scene", "schedule: %s %f is not a time; 0 used", what, static_cast<double>(s));
        return 0.0;
    }
    return s;
}

// A timer of either kind with its clock fields set; the caller names what it
// calls.
TimerPtr newTimer(void* target, float interval, unsigned repeat, float delay) {
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->interval = sanitizeSeconds(interval, "interval");
    t->delay = sanitizeSeconds(delay, "delay");
    t->useDelay = t->delay > 0.0;
    t->repeat = repeat;
    t->forever = repeat == Scheduler::REPEAT_FOREVER;
    return t;
}
}  // namespace

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!PLAT_ASSERT(target != nullptr && selector != nullptr, "Argument selector and target must be non-nullptr"))
        return;
    if (paused) impl_->paused.insert(target);
    if (TimerPtr existing = impl_->findMember(selector, target)) {
        // Already scheduled: only the interval changes (a pending one-shot
        // keeps its first delay and firing time).
        existing->interval = sanitizeSeconds(interval, "interval");
        return;
    }
    TimerPtr t = newTimer(target, interval, repeat, delay);
    t->refTarget = target;
    t->selector = selector;
    impl_->addTimer(t);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (!target || !selector) return;
    if (TimerPtr t = impl_->findMember(selector, target)) impl_->removeTimer(t);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return impl_->findMember(selector, target) != nullptr;
}

void Scheduler::schedule(const Callback& cb, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!PLAT_ASSERT(target != nullptr && cb, "Argument callback and target must be non-nullptr")) return;
    if (!PLAT_ASSERT(!key.empty(), "key should not be empty!")) return;
    if (paused) impl_->paused.insert(target);
    if (TimerPtr existing = impl_->findKey(key, target)) {
        existing->interval = sanitizeSeconds(interval, "interval");
        return;
    }
    TimerPtr t = newTimer(target, interval, repeat, delay);
    t->callback = cb;
    t->key = key;
    impl_->addTimer(t);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (!target) return;
    if (TimerPtr t = impl_->findKey(key, target)) impl_->removeTimer(t);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return impl_->findKey(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (!target) return;
    auto it = impl_->timersByTarget.find(target);
    if (it != impl_->timersByTarget.end()) {
        std::vector<TimerPtr> list = it->second;
        for (const TimerPtr& t : list) impl_->removeTimer(t);
    }
    impl_->removeUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (const TimerPtr& t : impl_->timers) t->removed = true;
    for (const UpdatePtr& u : impl_->updates) u->removed = true;
    impl_->timersByTarget.clear();
    impl_->updateByTarget.clear();
    impl_->paused.clear();
    impl_->gap.forgetAll();
    impl_->dirty = true;
    impl_->compact();
}

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(const_cast<void*>(target));
    impl_->paused.erase(target);
    impl_->gap.forget(target);
}

// --- pausing -------------------------------------------------------------------

void Scheduler::pauseTarget(void* target) {
    if (!target) return;
    Impl& m = *impl_;
    if (m.paused.insert(target).second) m.gap.notePause(target);
}

void Scheduler::resumeTarget(void* target) {
    Impl& m = *impl_;
    if (m.paused.erase(target) == 0) return;
    // Resumed at the next update's time (a node entering from input): that
    // update's dt passed while it was paused.
    const uint64_t ahead = m.gap.resumedAheadOf(target);
    if (ahead == 0) return;
    auto it = m.timersByTarget.find(target);
    if (it == m.timersByTarget.end()) return;
    for (const TimerPtr& t : it->second) t->aheadOfUpdate = ahead;
}

bool Scheduler::isTargetPaused(const void* target) const { return impl_->isPaused(target); }

// --- the frame -----------------------------------------------------------------

void Scheduler::update(float dt) {
    Impl& m = *impl_;
    if (m.gap.running() != 0) {
        logModule("scene", "Scheduler::update called from inside an update; ignored");
        return;
    }
    m.compact();
    const uint64_t serial = m.gap.beginUpdate();

    if (m.systemUpdater) m.systemUpdater(dt);

    // Per-frame updates. Index loops: entries added now are appended and
    // skipped by their serial; removed ones are flagged and skipped.
    for (size_t i = 0; i < m.updates.size(); ++i) {
        UpdatePtr e = m.updates[i];
        if (e->removed || e->addedInUpdate == serial || m.isPaused(e->target)) continue;
        RefPtr<Node> keep(e->target);
        e->target->update(dt);
    }

    for (size_t i = 0; i < m.timers.size(); ++i) {
        TimerPtr t = m.timers[i];
        if (t->removed || t->addedInUpdate == serial || m.isPaused(t->target)) continue;
        m.advance(t, t->aheadOfUpdate == serial ? 0.f : dt);
    }

    m.gap.endUpdate();
    m.compact();
}

void Scheduler::markFrameEnd() { impl_->gap.markFrameEnd(); }

// --- the main-thread queue -----------------------------------------------------

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->queue.push_back(std::move(fn));
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(impl_->queueMutex);
        batch.swap(impl_->queue);
    }
    // Work queued by these functions runs next frame.
    for (auto& fn : batch) fn();
}

void Scheduler::discardQueuedFunctions() {
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->queue.clear();
}

// --- dumps ---------------------------------------------------------------------

std::vector<Scheduler::TimerInfo> Scheduler::pendingTimers() const {
    std::vector<TimerInfo> out;
    for (const TimerPtr& t : impl_->timers) {
        if (t->removed) continue;
        double left = t->useDelay ? t->delay - t->elapsed : t->interval - t->elapsed;
        if (left < 0.0) left = 0.0;
        out.push_back({t->target, t->isMember() ? selectorName(t->selector) : t->key, static_cast<float>(left)});
    }
    return out;
}

size_t Scheduler::getTimerCount() const {
    size_t n = 0;
    for (const TimerPtr& t : impl_->timers)
        if (!t->removed) ++n;
    return n;
}

}  // namespace plat
