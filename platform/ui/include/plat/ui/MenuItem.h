#pragma once
// MenuItem: a node a Menu can press. The base has no picture; see
// MenuItemSprite and MenuItemImage.
//
//  - The callback gets the item itself (as Ref*) when a press ends on it.
//    The item is kept alive for the length of the call, so the callback may
//    remove the item or its whole menu.
//  - A disabled item is never pressed and does not fire; enabling and
//    disabling are what Menu hit tests look at, with visibility and scale.
//  - Items cascade opacity and colour to their pictures. Anchor (0.5, 0.5).

#include <functional>

#include "plat/scene/Node.h"

namespace plat {

// Member callback of a menu item: void SomeNode::method(Ref* sender).
using SEL_MenuHandler = void (Ref::*)(Ref*);
#define menu_selector(_SELECTOR) static_cast<::plat::SEL_MenuHandler>(&_SELECTOR)

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool init() override;
    bool initWithCallback(const Callback& callback);

    const char* typeName() const override { return "MenuItem"; }

    void setCallback(const Callback& callback) { callback_ = callback; }
    // A member callback; the target is not retained (it usually owns the menu).
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // Fires the callback when enabled.
    virtual void activate();
    // Pressed / released look (pictures in the subclasses).
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The content rectangle in the parent's space (position less the anchor
    // offset, content size; scale and rotation ignored).
    Rect rect() const;

    MenuItem() = default;

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace plat
