#pragma once
// ProgressFromTo: sets a ProgressTimer's percentage from `from` to `to` over
// the duration (linearly), whatever it was before. Its reverse runs from `to`
// back to `from`. On a target that is not a progress timer it reports the
// mistake and changes nothing.

#include "plat/scene/Action.h"

namespace plat {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    const char* typeName() const override { return "ProgressFromTo"; }
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

    ProgressFromTo() = default;

private:
    float from_ = 0.f;
    float to_ = 0.f;
};

}  // namespace plat
