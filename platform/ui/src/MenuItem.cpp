/*
 * Keeps the state of a menu entry: a callback, an enabled flag and a selected flag, set up by
 * initWithCallback after Node::init. setTarget wraps an object and a member function into that
 * same callback, and activate runs it unless the item is disabled.
 */
#include "plat/ui/MenuItem.h"

namespace plat {

MenuItem* MenuItem::create() { return createWith<MenuItem>(); }

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    if (!target || !selector) {
        callback_ = nullptr;
        return;
    }
    callback_ = [target, selector](Ref* sender) { (target->*selector)(sender); };
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to this item, so one is held until it
    // returns.
    RefPtr<MenuItem> keep(this);
    Callback cb = callback_;  // the callback may replace itself
    cb(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
    // The corner in the parent's space: position (100, 50) with anchor offset (20, 10) gives (80,
    // 40).
    Vec2 a = getAnchorPointInPoints();
    return Rect(position_.x - a.x, position_.y - a.y, contentSize_.width, contentSize_.height);
}

}  // namespace plat
