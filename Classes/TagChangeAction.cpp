/*
 * Carries one number to the node it is started on and writes it there as the tag in the start step
 * itself, leaving update() nothing to do.
 */
#include "TagChangeAction.h"

#include "plat/scene/Node.h"

TagChangeAction* TagChangeAction::create(const unsigned int& tag) {
    auto* action = new TagChangeAction();
    if (action->init(tag)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool TagChangeAction::init(const unsigned int& tag) {
    if (!initWithDuration(0.f)) return false;
    tagValue = tag;
    return true;
}

void TagChangeAction::startWithTarget(plat::Node* target) {
    plat::ActionInterval::startWithTarget(target);
    // A stored 4294967295 arrives as tag -1.
    if (target) target->setTag(static_cast<int>(tagValue));
}
