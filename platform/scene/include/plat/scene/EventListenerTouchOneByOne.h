#pragma once
// EventListenerTouchOneByOne: the touch listener.
//
//  - onTouchBegan (required) is asked when a touch goes down; returning true
//    claims the touch. Several listeners may claim the same touch.
//  - onTouchMoved, onTouchEnded and onTouchCancelled (optional) go only to
//    the listeners that claimed the touch, in the order they claimed it.
//  - Swallowing (setSwallowTouches(true)): once this listener claims a touch,
//    no lower listener is asked about it. A listener that does not claim the
//    touch never swallows it.

#include <functional>

#include "plat/scene/EventListener.h"

namespace plat {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    // Public so that the create pattern can allocate; use create().
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    bool swallow_ = false;
};

}  // namespace plat
