#pragma once
// Blink: switches a node's visibility `times` times over its duration. Each
// of the `times` equal slices shows the node hidden in its first half and
// visible in its second; when the Blink ends or is stopped the node gets back
// the visibility it had when the Blink started. A count of 0 is refused
// (assertion report, null).

#include "plat/scene/Action.h"

namespace plat {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int times);
    bool init(float duration, unsigned int times);

    const char* typeName() const override { return "Blink"; }
    Blink* clone() const override;
    // A blink reversed is the same blink.
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    unsigned int times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace plat
