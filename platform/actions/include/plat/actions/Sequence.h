#pragma once
// Sequence: runs its members one after the other.
//
//  - Any number of members: create(a, b, c), create({a, b}), create(vector).
//    Null members are skipped (a trailing null, as ported code writes it,
//    silently; any other with a log line). An empty Sequence ends in its
//    first step.
//  - The duration is the sum of the members' durations. A member reached in
//    a step gets the time left over by the one before it, so a Sequence of
//    1 s members ends in the step that reaches 1 s in total.
//  - Members of duration 0 (instants, the game's instant actions) start, run
//    and stop at the moment the Sequence reaches them, several in one step if
//    they follow each other; a Sequence made only of instants runs them all in
//    its first step and ends there.
//  - A member starts when it is reached (so a MoveBy measures from where the
//    node is then; the first member in the Sequence's first step, not when
//    the Sequence is run) and stops in the step in which it ends; stopping
//    the Sequence stops the member that is running, and nothing else.
//  - A member may stop or restart the Sequence, or remove its node, from
//    inside its work (a CallFunc): the Sequence goes no further.
//  - Under an easing (update(t)) the members are reached by the eased time;
//    members passed over run their end on the way, and an eased time past the
//    ends drives the first or last member beyond its range. An eased time that
//    runs back over a member boundary restarts the earlier member.
//  - clone() copies every member and reverse() reverses them in reverse order;
//    both give null when a member cannot be copied or reversed (the game's
//    own actions), with a log line.

#include <type_traits>
#include <vector>

#include "plat/actions/CompositeInterval.h"

namespace plat {

class Sequence : public CompositeInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions,
              class = std::enable_if_t<(std::is_convertible_v<Actions, FiniteTimeAction*> && ...)>>
    static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);

    const char* typeName() const override { return "Sequence"; }
    Sequence* clone() const override;
    Sequence* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    double advance(double dt) override;
    double exactDuration() const override { return total_; }
    bool isEndless() const override;

    size_t getActionCount() const { return members_.size(); }
    FiniteTimeAction* getActionAt(size_t i) const;
    // Index of the member being played (getActionCount() once all have run).
    size_t getCurrentIndex() const { return current_; }

protected:
    void stopMembers() override;

private:
    // The member that eased time T falls in (the last one starting at or
    // before T; 0 before the start).
    size_t memberAt(double T) const;

    std::vector<ActionMember> members_;
    std::vector<double> starts_;
    double total_ = 0.0;
    size_t current_ = 0;
};

}  // namespace plat
