#pragma once
// Menu: a layer that presses its menu items with one touch listener.
//
// Geometry: a layer (window-sized, anchor ignored for position) placed by
// default at the window centre, as the engine's menus are, so an item at
// (0, 0) shows in the middle of the window. Items are its direct children.
//
// Touches (one swallowing one-by-one listener with the menu's scene-graph
// priority):
//  - Began: claimed only when the menu is enabled, visible with all its
//    ancestors, and the touch lies over an item that is enabled, visible with
//    all its ancestors, and whose x and y scales, and those of all its
//    ancestors, are non-zero. Items are tried topmost first (reverse drawing
//    order). The hit test is done in the item's own space: the touch is
//    taken into the item's coordinates (through every rotated, scaled or
//    moved ancestor) and tested against (0, 0, content size), edges
//    inclusive. The item under the finger shows its selected picture.
//  - Moved: the pressed item follows the finger (the old one is released,
//    the one under the finger, if any, pressed).
//  - Ended: the pressed item is released and its callback fires with the
//    item. A touch that ends over no item fires nothing, nor does one whose
//    item was taken out of the menu while pressed.
//  - Cancelled, or the menu leaving the stage: the pressed item is released
//    without firing.
// A claimed touch reaches no listener below the menu; an unclaimed one goes
// on down.
//
// Menus cascade opacity and colour to their items.

#include <vector>

#include "plat/scene/Layer.h"
#include "plat/ui/MenuItem.h"

namespace plat {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // The items in order; null entries are skipped (a trailing nullptr, as
    // older code writes, is fine).
    template <class... Items>
    static Menu* create(MenuItem* item, Items... more) {
        return createWithArray({item, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    const char* typeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    // Lays the items out in a column (top to bottom) or a row (left to
    // right) centred on the menu's origin, `padding` apart.
    void alignItemsVertically(float padding = 5.f);
    void alignItemsHorizontally(float padding = 5.f);

    // The item a touch at `worldPoint` (GL coordinates) would press, by the
    // rules above; null when none.
    MenuItem* getItemAt(const Vec2& worldPoint) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;

    EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    Menu() = default;

private:
    bool visibleWithAncestors() const;

    bool enabled_ = true;
    State state_ = State::WAITING;
    // Kept alive while pressed: the game may remove it meanwhile.
    RefPtr<MenuItem> selectedItem_;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace plat
