/*
 * Base for touchable widgets: a layer that receives touches through a forwarding listener and
 * reports events to registered handlers. Each handler entry carries a bit mask of events and
 * either a target with a member function or a callback. Sending walks the event bits and calls the
 * entries whose mask has them. The listener is set up at the end of init and given back in the
 * destructor.
 */
#include "plat/ui/Control.h"

#include <algorithm>

#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "TouchForwarding.h"

namespace plat {

Control::~Control() { detail::releaseTouchForwarding(this, listener_); }

bool Control::init() {
    if (!Layer::init()) return false;
    // Placed by its anchor, unlike a plain layer.
    setIgnoreAnchorPointForPosition(false);
    enabled_ = true;
    selected_ = false;
    highlighted_ = false;

    listener_ = detail::forwardTouches(this);
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    if (!target || !action) return;
    handlers_.push_back({static_cast<unsigned>(events), target, action, nullptr});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    unsigned mask = static_cast<unsigned>(events);
    for (Entry& e : handlers_) {
        // A null action matches every action of the target. Only the named bits are cleared: an
        // entry for bits 1 and 4 that loses 4 still gets 1, and it is erased once no bit is left.
        if (e.target == target && (!action || e.action == action)) e.events &= ~mask;
    }
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.events == 0; }),
                    handlers_.end());
}

void Control::addCallbackForControlEvents(const Callback& callback, EventType events) {
    if (!callback) return;
    handlers_.push_back({static_cast<unsigned>(events), nullptr, nullptr, callback});
}

void Control::sendActionsForControlEvents(EventType events) {
    // A handler may drop the last outside reference to this control, so one is held until the loop
    // is done.
    RefPtr<Control> keep(this);
    unsigned sent = static_cast<unsigned>(events);
    // A handler may add or remove handlers: work on a copy.
    std::vector<Entry> handlers = handlers_;
    // Each handler call gets a single event: a mask of 5 is sent as 1 and then 4, lowest bit
    // first. The test for 0 ends the loop when the shift runs off the top bit.
    for (unsigned bit = 1; bit != 0 && bit <= sent; bit <<= 1) {
        if (!(sent & bit)) continue;
        for (const Entry& e : handlers) {
            if (!(e.events & bit)) continue;
            if (e.callback) e.callback(this, static_cast<EventType>(bit));
            else (e.target->*e.action)(this, static_cast<EventType>(bit));
        }
    }
}

Vec2 Control::getTouchLocation(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool Control::isTouchInside(Touch* touch) const {
    Rect box(Vec2::ZERO, getContentSize());
    return box.containsPoint(getTouchLocation(touch));
}

bool Control::acceptsTouches() const { return enabled_ && isVisibleInTree(); }

}  // namespace plat
