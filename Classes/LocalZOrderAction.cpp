/*
 * Applies the stored number as the target's z order once, in startWithTarget, so the change
 * happens when the action starts and a null target is skipped; init only keeps the number.
 */
#include "LocalZOrderAction.h"

#include "plat/scene/Node.h"

LocalZOrderAction* LocalZOrderAction::create(const unsigned int& zOrder) {
    auto* action = new LocalZOrderAction();
    if (action->init(zOrder)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool LocalZOrderAction::init(const unsigned int& zOrder) {
    if (!initWithDuration(0.f)) return false;
    zOrderValue = zOrder;
    return true;
}

void LocalZOrderAction::startWithTarget(plat::Node* target) {
    plat::ActionInterval::startWithTarget(target);
    if (target) target->setLocalZOrder(static_cast<int>(zOrderValue));
}
