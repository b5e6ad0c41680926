/*
 * Shows one of up to three child nodes, depending on whether the item is enabled and selected. The
 * picture setters go through replaceImage, which keeps the child list and the slot in step, and
 * then updateImagesVisibility picks the node to show. State changes run the base class method
 * first, because the choice reads the flags it sets.
 */
#include "plat/ui/MenuItemSprite.h"

#include "plat/core/Log.h"

namespace plat {

namespace {
// Tags of the picture children.
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, Callback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    MenuItemSprite* item = create(normal, selected, nullptr, Callback());
    if (item) item->setTarget(target, selector);
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!PLAT_ASSERT(normal != nullptr, "MenuItemSprite: the normal picture must not be null")) return false;
    // Must precede the setters: it runs Node::init, and they add children to this node.
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to the member, so assigning it changes the item itself. A null image
// empties the slot and removes its child.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        if (image->getParent() && image->getParent() != this) {
            PLAT_ASSERT(false, "MenuItemSprite: the picture already has a parent");
            return;
        }
        if (!image->getParent()) addChild(image, 0, tag);
        // Anchor and position at zero put the picture's lower left corner on the item's origin,
        // whatever anchor it had before.
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
    }
    Node* old = slot;
    // The slot is changed before the removal, which may free the old node, so it never points to a
    // freed picture.
    slot = image;
    if (old) removeChild(old, true);
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!PLAT_ASSERT(image != nullptr, "MenuItemSprite: the normal picture must not be null")) return;
    replaceImage(normal_, image, kNormalTag);
    // The normal picture alone sets the item's size, and with it what rect() returns; the other
    // two may be larger or smaller without changing it.
    setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal picture is the fallback. A disabled item without a disabled picture shows it even
    // while selected_ is true, and so does a selected item without a selected picture. Since
    // selected_ survives disabling, enabling the item again can bring the selected picture back.
    Node* shown = normal_;
    if (!enabled_ && disabled_) shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

}  // namespace plat
