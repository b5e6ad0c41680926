#include "plat/scene/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "FrameGap.h"
#include "plat/core/Log.h"
#include "plat/scene/Action.h"
#include "plat/scene/Node.h"

namespace plat {

namespace {

struct Slot {
    Action* action = nullptr;  // retained; null once removed
    uint64_t addedInUpdate = 0;
    uint64_t aheadOfUpdate = 0;  // the update whose dt predates its start, 0 if none
};

struct TargetEntry {
    Node* target = nullptr;  // retained while the entry lives
    std::vector<Slot> slots;  // in start order
    bool dead = false;  // left the table; freed when no update is running
    size_t live = 0;
};

}  // namespace

struct ActionManager::Impl {
    std::vector<TargetEntry*> order;  // targets in the order they got their first action
    std::unordered_map<const Node*, TargetEntry*> byTarget;
    std::unordered_set<const Action*> running;  // every live action, for duplicate checks
    std::unordered_set<const Node*> paused;
    detail::FrameGap gap;  // numbers the updates; what starts between frames
    int busy = 0;  // nesting of calls that walk the tables; compaction waits for 0
    bool dirty = false;

    // Held by every call that walks entries, so none is freed under it.
    struct Busy {
        Impl& m;
        explicit Busy(Impl& im) : m(im) { ++m.busy; }
        ~Busy() {
            if (--m.busy == 0) m.compact();
        }
    };

    TargetEntry* find(const Node* t) const {
        auto it = byTarget.find(t);
        return it == byTarget.end() ? nullptr : it->second;
    }

    // Takes the action out of its slot, stops it once and releases it.
    void removeSlot(TargetEntry* e, size_t i) {
        Action* a = e->slots[i].action;
        if (!a) return;
        e->slots[i].action = nullptr;
        --e->live;
        running.erase(a);
        dirty = true;
        a->stopOnce();
        a->release();
        if (e->live == 0) dropEntry(e);
    }

    // The entry leaves the table at once (a new action for the target makes
    // a new entry); its memory and the target's reference go in compact().
    void dropEntry(TargetEntry* e) {
        if (e->dead) return;
        e->dead = true;
        auto it = byTarget.find(e->target);
        if (it != byTarget.end() && it->second == e) byTarget.erase(it);
        dirty = true;
    }

    void compact() {
        if (!dirty || gap.running() != 0 || busy != 0) return;
        dirty = false;
        Busy guard(*this);
        std::vector<TargetEntry*> dead;
        auto keepEnd = std::stable_partition(order.begin(), order.end(), [](TargetEntry* e) { return !e->dead; });
        dead.assign(keepEnd, order.end());
        order.erase(keepEnd, order.end());
        for (TargetEntry* e : order) {
            e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(), [](const Slot& s) { return !s.action; }),
                           e->slots.end());
        }
        // Releasing a target may destroy it, and its destructor may call back
        // into the manager: the tables are consistent by now.
        for (TargetEntry* e : dead) {
            Node* t = e->target;
            delete e;
            t->release();
        }
    }

    void locate(const Action* a, TargetEntry*& entry, size_t& index) const {
        entry = nullptr;
        Node* t = a->getOriginalTarget();
        TargetEntry* e = find(t);
        if (!e) return;
        for (size_t i = 0; i < e->slots.size(); ++i) {
            if (e->slots[i].action == a) {
                entry = e;
                index = i;
                return;
            }
        }
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!PLAT_ASSERT(action != nullptr, "action can't be nullptr!")) return;
    if (!PLAT_ASSERT(target != nullptr, "target can't be nullptr!")) return;
    Impl& m = *impl_;
    if (!PLAT_ASSERT(m.running.count(action) == 0, "action already running")) return;
    if (paused) m.paused.insert(target);
    TargetEntry* e = m.find(target);
    if (!e) {
        e = new TargetEntry();
        e->target = target;
        target->retain();
        m.order.push_back(e);
        m.byTarget[target] = e;
    }
    Impl::Busy busy(m);
    action->retain();
    // Started between frames, at the next update's time: that update's dt
    // passed before it.
    e->slots.push_back({action, m.gap.running(), m.gap.aheadOf()});
    ++e->live;
    m.running.insert(action);
    // Started at once; stepped from the next update on (or the current
    // one's successor, when added during an update).
    RefPtr<Action> keep(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Impl::Busy busy(*impl_);
    TargetEntry* e = nullptr;
    size_t i = 0;
    impl_->locate(action, e, i);
    if (e) impl_->removeSlot(e, i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!PLAT_ASSERT(tag != Action::INVALID_TAG, "Invalid tag value!")) return;
    Impl::Busy busy(*impl_);
    TargetEntry* e = impl_->find(target);
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        Action* a = e->slots[i].action;
        if (a && a->getTag() == tag) {
            impl_->removeSlot(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Impl::Busy busy(*impl_);
    TargetEntry* e = impl_->find(target);
    if (!e) return;
    // Only the actions there now: a stop() that starts new actions on the
    // target keeps those.
    RefPtr<Node> keep(target);
    size_t n = e->slots.size();
    for (size_t i = 0; i < n && !e->dead; ++i) impl_->removeSlot(e, i);
}

void ActionManager::removeAllActions() {
    Impl::Busy busy(*impl_);
    std::vector<Node*> targets;
    for (TargetEntry* e : impl_->order)
        if (!e->dead) targets.push_back(e->target);
    for (Node* t : targets) t->retain();
    for (Node* t : targets) {
        removeAllActionsFromTarget(t);
        t->release();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    TargetEntry* e = impl_->find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->slots)
        if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* e = impl_->find(target);
    return e ? e->live : 0;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> out;
    if (TargetEntry* e = impl_->find(target))
        for (const Slot& s : e->slots)
            if (s.action) out.push_back(s.action);
    return out;
}

size_t ActionManager::getNumberOfTargets() const { return impl_->byTarget.size(); }

void ActionManager::pauseTarget(Node* target) {
    if (target && impl_->paused.insert(target).second) impl_->gap.notePause(target);
}

void ActionManager::resumeTarget(Node* target) {
    Impl& m = *impl_;
    if (m.paused.erase(target) == 0) return;
    // Resumed at the next update's time (a node entering from input): that
    // update's dt passed while it was paused.
    const uint64_t ahead = m.gap.resumedAheadOf(target);
    if (ahead == 0) return;
    if (TargetEntry* e = m.find(target))
        for (Slot& s : e->slots) s.aheadOfUpdate = ahead;
}

bool ActionManager::isTargetPaused(const Node* target) const { return impl_->paused.count(target) != 0; }

void ActionManager::forgetTarget(const Node* target) {
    impl_->paused.erase(target);
    impl_->gap.forget(target);
}

void ActionManager::markFrameEnd() { impl_->gap.markFrameEnd(); }

void ActionManager::update(float dt) {
    Impl& m = *impl_;
    if (m.gap.running() != 0) {
        logModule("scene", "ActionManager::update called from inside an update; ignored");
        return;
    }
    m.compact();
    const uint64_t serial = m.gap.beginUpdate();
    Impl::Busy busy(m);

    // Index loops: entries and slots added now are appended (and skipped by
    // their serial); removed ones are nulled or flagged, never erased here.
    for (size_t ti = 0; ti < m.order.size(); ++ti) {
        TargetEntry* e = m.order[ti];
        if (e->dead || m.paused.count(e->target)) continue;
        // The target may lose its last other owner during a step.
        RefPtr<Node> keepTarget(e->target);
        for (size_t i = 0; i < e->slots.size(); ++i) {
            if (e->dead) break;
            Slot s = e->slots[i];
            if (!s.action || s.addedInUpdate == serial) continue;
            if (m.paused.count(e->target)) break;  // paused by an earlier step
            RefPtr<Action> keep(s.action);
            s.action->step(s.aheadOfUpdate == serial ? 0.f : dt);
            // Removed during its own step (stopped, or the target cleaned up)?
            if (e->dead || e->slots[i].action != s.action) continue;
            if (s.action->isDone()) m.removeSlot(e, i);
        }
    }

    m.gap.endUpdate();  // the guard compacts on leaving
}

}  // namespace plat
