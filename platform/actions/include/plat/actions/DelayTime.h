#pragma once
// DelayTime: waits for its duration and changes nothing. A delay run on its
// own, or the delay at the head of a Sequence, is a running action: tags and
// getNumberOfRunningActions see it while it waits.

#include "plat/scene/Action.h"

namespace plat {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    const char* typeName() const override { return "DelayTime"; }
    DelayTime* clone() const override;
    // A delay reversed is the same delay.
    DelayTime* reverse() const override;
    void update(float) override {}
};

}  // namespace plat
