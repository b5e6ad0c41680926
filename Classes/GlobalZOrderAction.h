#pragma once
// GlobalZOrderAction: sets its target's global z order from inside an
// action sequence (the unsigned number converted to float). No screen uses it.
// An instant action (duration 0): inside a sequence it acts once, when the
// sequence reaches it. The number is taken by const reference so that
// literals bind; the action keeps its own copy.

#include "plat/scene/Action.h"

class GlobalZOrderAction : public plat::ActionInterval {
public:
    // Null when initialisation fails.
    static GlobalZOrderAction* create(const unsigned int& zOrder);
    bool init(const unsigned int& zOrder);

    const char* typeName() const override { return "GlobalZOrderAction"; }

    void startWithTarget(plat::Node* target) override;
    void update(float) override {}

    // Despite its name: the address of the stored number (nothing calls it).
    const unsigned int* getFileName() const { return &zOrderValue; }

    GlobalZOrderAction() = default;

private:
    unsigned int zOrderValue = 0;
};
