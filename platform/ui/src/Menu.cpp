/*
 * A layer that tracks one touch over its MenuItem children and activates the item under it on
 * release. The state is WAITING or TRACKING_TOUCH: a touch that begins on a usable item starts
 * tracking, moves change the selected item, and an end, a cancel or leaving the scene returns to
 * WAITING. selectedItem_ keeps a reference to the highlighted item and may be empty while
 * tracking, when the touch is off every item.
 */
#include "plat/ui/Menu.h"

#include <algorithm>

#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "plat/ui/MenuItem.h"
#include "TouchForwarding.h"

namespace plat {

namespace {

// A node hit tests as nothing when it or an ancestor is squeezed flat.
bool hasNonZeroScaleInTree(const Node* n) {
    for (; n; n = n->getParent())
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    return true;
}

}  // namespace

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// A menu released without cleanup must not leave its listener behind.
Menu::~Menu() { detail::releaseTouchForwarding(this, listener_); }

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    enabled_ = true;
    state_ = State::WAITING;
    selectedItem_.reset();
    Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2.f, win.height / 2.f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);

    int z = 0;
    // Null entries are skipped and use no z value: an item, a null and another item get z 0 and 1.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);

    listener_ = detail::forwardTouches(this);
    return true;
}

bool Menu::visibleWithAncestors() const { return isVisibleInTree(); }

MenuItem* Menu::getItemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Searched from the end of the child list, so where items overlap the later child wins.
    // Children that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isEnabled() || !item->isVisibleInTree() || !hasNonZeroScaleInTree(item)) continue;
        Vec2 local = item->convertToNodeSpace(worldPoint);
        Rect r(Vec2::ZERO, item->getContentSize());
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // Refusing touches outside WAITING keeps a second finger from taking over the selection.
    if (state_ != State::WAITING || !enabled_ || !visibleWithAncestors()) return false;
    MenuItem* item = getItemAt(touch->getLocation());
    if (!item) return false;
    selectedItem_.reset(item);
    state_ = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    MenuItem* current = getItemAt(touch->getLocation());
    if (current == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become empty, yet tracking goes on: sliding back onto an item selects it again.
    selectedItem_.reset(current);
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    // Activating an item may remove the menu or the item, so both are held until this method
    // returns. The state is reset first, so that code run by the item finds the menu ready for a
    // new touch.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_.reset();
    state_ = State::WAITING;
    if (item) {
        item->unselected();
        // An item taken out of the menu during the touch is unselected but not activated.
        if (item->getParent() == this) item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    state_ = State::WAITING;
}

void Menu::onExit() {
    // Without this reset, leaving in the middle of a touch could keep the menu in TRACKING_TOUCH,
    // and onTouchBegan would then refuse new touches.
    if (state_ == State::TRACKING_TOUCH) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_.reset();
        state_ = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starts at -padding because the loop adds one padding too many. Two items 40 high with
    // padding 10 give -10 + 50 + 50 = 90, so y starts at 45 and the positions are 25 and -25,
    // centred on the menu's origin.
    float height = -padding;
    for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* c : getChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0.f, y - h / 2.f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    // Runs left to right: widths of 60 and 100 with padding 20 total 180, so x starts at -90 and
    // the positions are -60 and 40.
    float x = -width / 2.f;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2.f, 0.f));
        x += w + padding;
    }
}

}  // namespace plat
