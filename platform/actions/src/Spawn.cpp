/*
 * Plays several finite actions at the same time on one node and lasts as long as the longest of
 * them. Members are visited in list order on every step, each is started on its first visit, and
 * one that is over is skipped until the next start resets them all. Both advance, which takes
 * seconds, and update, which takes progress, return as soon as a member's call has interrupted the
 * run.
 */
#include "plat/actions/Spawn.h"

#include <algorithm>

#include "plat/actions/DelayTime.h"
#include "plat/actions/Sequence.h"
#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    total_ = 0.0;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            // A null in the last place is dropped without a log line, so a pair with a null second
            // action simply has one member.
            if (i + 1 != actions.size()) logModule("actions", "Spawn: null member %zu skipped", i);
            continue;
        }
        members_.emplace_back(actions[i]);
        // The longest member sets the length: 1 and 3 seconds give 3, not 4.
        total_ = std::max(total_, members_.back().duration());
    }
    initWithDuration(static_cast<float>(total_));
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const ActionMember& m : members_) {
        auto* copy = dynamic_cast<FiniteTimeAction*>(m.action()->clone());
        if (!copy) {
            logModule("actions", "Spawn: member %s cannot be copied", m.action()->typeName());
            return nullptr;
        }
        copies.push_back(copy);
    }
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const ActionMember& m : members_) {
        auto* rev = dynamic_cast<FiniteTimeAction*>(m.action()->reverse());
        if (!rev) {
            logModule("actions", "Spawn: member %s cannot be reversed", m.action()->typeName());
            return nullptr;
        }
        const double wait = total_ - m.duration();
        // A shorter member ended early, so its reverse has to begin late. With lengths 1 and 3 the
        // short one ran from 0 to 1; reversed, it waits 2 seconds and runs from 2 to 3, so all
        // members finish together.
        if (wait > 0.0) rev = Sequence::create(DelayTime::create(static_cast<float>(wait)), rev);
        reversed.push_back(rev);
    }
    return create(reversed);
}

FiniteTimeAction* Spawn::getActionAt(size_t i) const {
    return i < members_.size() ? members_[i].action() : nullptr;
}

// The group is over only when every member is, so a single endless one keeps it going.
bool Spawn::isEndless() const {
    for (const ActionMember& m : members_)
        if (m.endless()) return true;
    return false;
}

void Spawn::startWithTarget(Node* target) {
    CompositeInterval::startWithTarget(target);
    for (ActionMember& m : members_) m.reset();
}

double Spawn::advance(double dt) {
    const uint64_t run = run_;
    bool allOver = true;
    // The member that ends last leaves the least time over.
    double left = dt;
    for (ActionMember& m : members_) {
        if (m.over()) continue;
        if (m.idle()) {
            m.start(target_);
            if (interrupted(run)) return -1.0;
        }
        // Each member gets the full dt, as they run side by side and do not share the time.
        const double memberLeft = m.advance(dt);
        if (interrupted(run)) return -1.0;
        if (memberLeft < 0.0) {
            allOver = false;
            continue;
        }
        m.stop();
        if (interrupted(run)) return -1.0;
        // With lengths 1 and 3 and dt = 5, the members leave 4 and 2 seconds; the group ended with
        // the later one, so 2 is returned.
        left = std::min(left, memberLeft);
    }
    return allOver ? left : -1.0;
}

void Spawn::update(float t) {
    const uint64_t run = run_;
    const double T = static_cast<double>(t) * total_;
    for (ActionMember& m : members_) {
        if (m.over()) continue;
        if (m.idle()) {
            m.start(target_);
            if (interrupted(run)) return;
        }
        const double d = m.duration();
        // Members as long as the group are not stopped here, so they can still follow if an eased
        // progress runs back. Shorter ones and instants stop at their end and stay there.
        const bool shorter = d <= 0.0 || d < total_;
        if (shorter && T >= d) {
            // Sought to its own length and not to T, which may already lie beyond it.
            m.seek(d);
            if (interrupted(run)) return;
            m.stop();
        } else {
            m.seek(T);
        }
        if (interrupted(run)) return;
    }
}

void Spawn::stopMembers() {
    for (ActionMember& m : members_)
        if (m.running()) m.stop();
}

}  // namespace plat
