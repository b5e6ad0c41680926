/*
 * Creates an action that hands its stored number to the target the moment it starts; update() has
 * nothing left to do.
 */
#include "GlobalZOrderAction.h"

#include "plat/scene/Node.h"

GlobalZOrderAction* GlobalZOrderAction::create(const unsigned int& zOrder) {
    auto* action = new GlobalZOrderAction();
    if (action->init(zOrder)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool GlobalZOrderAction::init(const unsigned int& zOrder) {
    if (!initWithDuration(0.f)) return false;
    zOrderValue = zOrder;
    return true;
}

void GlobalZOrderAction::startWithTarget(plat::Node* target) {
    plat::ActionInterval::startWithTarget(target);
    // Float holds whole numbers exactly only up to 16777216; 16777217 would arrive as 16777216.
    if (target) target->setGlobalZOrder(static_cast<float>(zOrderValue));
}
