#pragma once
// ProgressTo: moves a ProgressTimer's percentage from where it is when the
// action starts to `percent` over the duration (linearly). On a target that
// is not a progress timer it reports the mistake and changes nothing.

#include "plat/scene/Action.h"

namespace plat {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);

    const char* typeName() const override { return "ProgressTo"; }
    ProgressTo* clone() const override;
    // Not reversible (the start depends on the target): null.
    ProgressTo* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getFrom() const { return from_; }
    float getTo() const { return to_; }

    ProgressTo() = default;

private:
    float to_ = 0.f;
    float from_ = 0.f;
};

}  // namespace plat
