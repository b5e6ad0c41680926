#pragma once
// The touch listener a menu and a control each keep: one finger, swallowing,
// forwarding the four phases to the owner's onTouch* members, registered at
// the owner's scene-graph priority. The owner holds the one reference and
// gives it back with releaseTouchForwarding() when it goes, so a layer
// released without cleanup leaves no listener behind.

#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Node.h"

namespace plat::detail {

template <class Owner>
EventListenerTouchOneByOne* forwardTouches(Owner* owner) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [owner](Touch* t, Event* e) { return owner->onTouchBegan(t, e); };
    listener->onTouchMoved = [owner](Touch* t, Event* e) { owner->onTouchMoved(t, e); };
    listener->onTouchEnded = [owner](Touch* t, Event* e) { owner->onTouchEnded(t, e); };
    listener->onTouchCancelled = [owner](Touch* t, Event* e) { owner->onTouchCancelled(t, e); };
    if (EventDispatcher* d = owner->getEventDispatcher()) d->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

inline void releaseTouchForwarding(Node* owner, EventListenerTouchOneByOne* listener) {
    if (!listener) return;
    if (listener->isRegistered())
        if (EventDispatcher* d = owner->getEventDispatcher()) d->removeEventListener(listener);
    listener->release();
}

}  // namespace plat::detail
