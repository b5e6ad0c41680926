#pragma once
// Spawn: runs its members at the same time.
//
//  - Any number of members: create(a, b, c), create({a, b}), create(vector);
//    null members are skipped as in Sequence.
//  - Members may differ in length: the Spawn lasts as long as the longest,
//    and each shorter member ends (update(1), stop) in the step that reaches
//    its own duration. Members step in the order given, so where two set the
//    same property the later one wins.
//  - The members start in the Spawn's first step (not when it is run).
//    Stopping the Spawn stops the members still running.
//  - Under an easing (update(t)) every member sees the same eased time in
//    seconds: a shorter member ends when that time reaches its length, the
//    longest is driven beyond its range where the easing overshoots.
//  - reverse() reverses every member and puts a DelayTime before each shorter
//    one, so that the reversed members all end together.

#include <type_traits>
#include <vector>

#include "plat/actions/CompositeInterval.h"

namespace plat {

class Spawn : public CompositeInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions,
              class = std::enable_if_t<(std::is_convertible_v<Actions, FiniteTimeAction*> && ...)>>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);

    const char* typeName() const override { return "Spawn"; }
    Spawn* clone() const override;
    Spawn* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    double advance(double dt) override;
    double exactDuration() const override { return total_; }
    bool isEndless() const override;

    size_t getActionCount() const { return members_.size(); }
    FiniteTimeAction* getActionAt(size_t i) const;

protected:
    void stopMembers() override;

private:
    std::vector<ActionMember> members_;
    double total_ = 0.0;
};

}  // namespace plat
