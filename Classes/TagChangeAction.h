#pragma once
// TagChangeAction: sets its target's tag from inside an action sequence
// (the unsigned number taken as a signed int, so 0xFADEFADE keeps its bit
// pattern).
// An instant action (duration 0): inside a sequence it acts once, when the
// sequence reaches it. The number is taken by const reference so that
// literals bind; the action keeps its own copy.

#include "plat/scene/Action.h"

class TagChangeAction : public plat::ActionInterval {
public:
    // Null when initialisation fails.
    static TagChangeAction* create(const unsigned int& tag);
    bool init(const unsigned int& tag);

    const char* typeName() const override { return "TagChangeAction"; }

    void startWithTarget(plat::Node* target) override;
    void update(float) override {}

    // Despite its name: the address of the stored number (nothing calls it).
    const unsigned int* getFileName() const { return &tagValue; }

    TagChangeAction() = default;

private:
    unsigned int tagValue = 0;
};
