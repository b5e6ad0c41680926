/*
 * Plays finite actions one after another on the same node. Each member's start time is stored
 * beside it, and current_ marks the one being played. Driven by seconds, advance hands the time a
 * finished member leaves over to the next; driven by progress, update looks up the member for that
 * time and catches up with those in between, or steps back. Members can end the run from inside a
 * call, so both ways ask interrupted() after each one before they go on.
 */
#include "plat/actions/Sequence.h"

#include "plat/core/Log.h"
#include "plat/scene/Node.h"

namespace plat {

namespace {

// Copies (or reverses) every member; null with a log line when one cannot be.
template <class Fn>
bool transformMembers(const Sequence& seq, const char* what, Fn fn,
                      std::vector<FiniteTimeAction*>& out) {
    for (size_t i = 0; i < seq.getActionCount(); ++i) {
        FiniteTimeAction* member = seq.getActionAt(i);
        // Null covers a member that gives no copy as well as one whose copy is not finite. The
        // output list may then be partly filled, and the callers drop it.
        auto* copy = dynamic_cast<FiniteTimeAction*>(fn(member));
        if (!copy) {
            logModule("actions", "Sequence: member %zu (%s) cannot be %s", i, member->typeName(), what);
            return false;
        }
        out.push_back(copy);
    }
    return true;
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    starts_.clear();
    total_ = 0.0;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            // A trailing null is the old list terminator.
            if (i + 1 != actions.size()) logModule("actions", "Sequence: null member %zu skipped", i);
            // Indexes in members_ and starts_ count only what is kept, so after a skipped null
            // they differ from the positions in the given list.
            continue;
        }
        members_.emplace_back(actions[i]);
        // Stored before the length is added, so it is the sum of the earlier members: lengths 1, 2
        // and 0.5 give the starts 0, 1 and 3 and a total of 3.5.
        starts_.push_back(total_);
        total_ += members_.back().duration();
    }
    initWithDuration(static_cast<float>(total_));
    return true;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!transformMembers(*this, "copied", [](FiniteTimeAction* a) { return a->clone(); }, copies))
        return nullptr;
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!transformMembers(*this, "reversed", [](FiniteTimeAction* a) { return a->reverse(); }, reversed))
        return nullptr;
    // Reversing each member is not enough, the order has to turn as well: A then B becomes
    // reversed B then reversed A.
    return create(std::vector<FiniteTimeAction*>(reversed.rbegin(), reversed.rend()));
}

FiniteTimeAction* Sequence::getActionAt(size_t i) const {
    return i < members_.size() ? members_[i].action() : nullptr;
}

// One endless member is enough, since those after it are not reached.
bool Sequence::isEndless() const {
    for (const ActionMember& m : members_)
        if (m.endless()) return true;
    return false;
}

void Sequence::startWithTarget(Node* target) {
    CompositeInterval::startWithTarget(target);
    for (ActionMember& m : members_) m.reset();
    current_ = 0;
}

double Sequence::advance(double dt) {
    const uint64_t run = run_;
    double remaining = dt;
    while (current_ < members_.size()) {
        ActionMember& m = members_[current_];
        // A member is started only when its turn comes, so it sees the node as the earlier ones
        // left it.
        if (m.idle()) {
            m.start(target_);
            if (interrupted(run)) return -1.0;
        }
        const double left = m.advance(remaining);
        if (interrupted(run) || left < 0.0) return -1.0;
        m.stop();
        if (interrupted(run)) return -1.0;
        ++current_;
        // With lengths 1 and 2 and dt = 1.5, the first member leaves 0.5, which the second plays
        // in the same call. An empty sequence gives back all of dt.
        remaining = left;
    }
    return remaining;
}

size_t Sequence::memberAt(double T) const {
    size_t k = 0;
    // Takes the last member whose start is not after T. With lengths 1, 0 and 2 the starts are 0,
    // 1 and 1, so T = 1 picks the third, and update runs the instant in the middle as one passed
    // over. A T below 0 gives the first member.
    for (size_t i = 0; i < starts_.size(); ++i)
        if (starts_[i] <= T) k = i;
    return k;
}

void Sequence::update(float t) {
    if (members_.empty()) return;
    const uint64_t run = run_;
    const double T = static_cast<double>(t) * total_;
    const size_t k = memberAt(T);
    // current_ is one past the end once all members have finished; the empty case has returned
    // above, so the subtraction cannot wrap.
    if (current_ >= members_.size()) current_ = members_.size() - 1;

    // Forward: the members passed over play their end and stop.
    while (current_ < k) {
        ActionMember& m = members_[current_];
        // A member can be passed over without having begun. With three lengths of 1 and a jump
        // from 0 to T = 2.5, the second is started, sought to its end and stopped here, and the
        // third is then sought to 0.5.
        if (m.idle()) {
            m.start(target_);
            if (interrupted(run)) return;
        }
        if (m.running()) {
            m.seek(m.duration());
            if (interrupted(run)) return;
            m.stop();
            if (interrupted(run)) return;
        }
        ++current_;
    }
    // Backward over a boundary: the earlier member plays again.
    if (current_ > k) {
        members_[current_].stop();
        if (interrupted(run)) return;
        current_ = k;
        // Makes the member idle, so that the code below starts it again and does not take it for
        // one that is over.
        members_[k].reset();
    }

    ActionMember& m = members_[current_];
    if (m.over()) return;  // an instant already run
    if (m.idle()) {
        m.start(target_);
        if (interrupted(run)) return;
    }
    m.seek(T - starts_[current_]);
    if (interrupted(run)) return;
    if (m.duration() <= 0.0) m.stop();  // instants run once
}

void Sequence::stopMembers() {
    for (ActionMember& m : members_)
        if (m.running()) m.stop();
}

}  // namespace plat
