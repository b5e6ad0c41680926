#pragma once
// Control: the base of the touch controls (the slider). A layer that is
// placed by its anchor like any node, with an enabled flag and events sent
// to registered handlers.
//
//  - Handlers are a target with a member function (the target is not
//    retained: it usually owns the control) or a std::function, each for a
//    set of event types. sendActionsForControlEvents calls, in the order
//    they were added, every handler registered for any of the types sent,
//    with the control as sender; the control is kept alive during the calls.
//  - The control owns one swallowing one-by-one touch listener with its
//    scene-graph priority, calling the virtual onTouch* members. It ignores
//    touches while disabled or not visible (itself or an ancestor).

#include <functional>
#include <vector>

#include "plat/scene/Layer.h"

namespace plat {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Control : public Layer {
public:
    enum class EventType : unsigned {
        TOUCH_DOWN = 1u << 0,
        DRAG_INSIDE = 1u << 1,
        DRAG_OUTSIDE = 1u << 2,
        DRAG_ENTER = 1u << 3,
        DRAG_EXIT = 1u << 4,
        TOUCH_UP_INSIDE = 1u << 5,
        TOUCH_UP_OUTSIDE = 1u << 6,
        TOUCH_CANCEL = 1u << 7,
        VALUE_CHANGED = 1u << 8,
    };
    using Handler = void (Ref::*)(Ref* sender, EventType event);
    using Callback = std::function<void(Ref* sender, EventType event)>;

    bool init() override;
    ~Control() override;

    const char* typeName() const override { return "Control"; }

    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // Removes the handlers of `target` (all of them when action is null) for `events`.
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    void addCallbackForControlEvents(const Callback& callback, EventType events);
    void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }

    // The touch in this control's own space.
    Vec2 getTouchLocation(Touch* touch) const;
    // Whether the touch lies over the control (own space, content box).
    virtual bool isTouchInside(Touch* touch) const;

    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

    EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    Control() = default;

protected:
    // Enabled and visible with every ancestor.
    bool acceptsTouches() const;

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;

private:
    struct Entry {
        unsigned events;
        Ref* target;
        Handler action;
        Callback callback;
    };
    std::vector<Entry> handlers_;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace plat

// Member handler of a control event: void SomeNode::method(Ref*, Control::EventType).
#define cccontrol_selector(_SELECTOR) static_cast<::plat::Control::Handler>(&_SELECTOR)
