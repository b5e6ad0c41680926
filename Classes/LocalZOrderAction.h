#pragma once
// LocalZOrderAction: sets its target's local z order from inside an action
// sequence (the unsigned number taken as a signed int). The parent re-sorts
// its children, as for any z-order change.
// An instant action (duration 0): inside a sequence it acts once, when the
// sequence reaches it. The number is taken by const reference so that
// literals bind; the action keeps its own copy.

#include "plat/scene/Action.h"

class LocalZOrderAction : public plat::ActionInterval {
public:
    // Null when initialisation fails.
    static LocalZOrderAction* create(const unsigned int& zOrder);
    bool init(const unsigned int& zOrder);

    const char* typeName() const override { return "LocalZOrderAction"; }

    void startWithTarget(plat::Node* target) override;
    void update(float) override {}

    // Despite its name: the address of the stored number (nothing calls it).
    const unsigned int* getFileName() const { return &zOrderValue; }

    LocalZOrderAction() = default;

private:
    unsigned int zOrderValue = 0;
};
