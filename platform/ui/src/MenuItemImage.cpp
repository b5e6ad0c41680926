/*
 * Builds menu items from picture names or sprite frames and hands the resulting sprites to the
 * sprite-based item, which does the showing. The creators lead to initWithNormalImage, where the
 * normal picture is required and the other two are optional. The later setters swap one picture
 * each and keep the current one when the new one can't be made.
 */
#include "plat/ui/MenuItemImage.h"

#include "plat/core/Log.h"
#include "plat/render/Sprite.h"

namespace plat {

MenuItemImage* MenuItemImage::create() { return createWith<MenuItemImage>(); }

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, std::string(), Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    return create(normal, selected, disabled, Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const Callback& callback) {
    return create(normal, selected, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Callback& callback) {
    auto* item = new MenuItemImage();
    if (item->initWithNormalImage(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    MenuItemImage* item = create(normal, selected, std::string(), Callback());
    // Set after creation because the shared creator takes a Callback; a null target or selector
    // leaves the item without one.
    if (item) item->setTarget(target, selector);
    return item;
}

// Succeeds without any picture, unlike initWithNormalImage, so pictures can be set afterwards.
bool MenuItemImage::init() { return initWithCallback(nullptr); }

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const Callback& callback) {
    Sprite* n = normal.empty() ? nullptr : Sprite::create(normal);
    // Without a normal picture the item fails and its creator returns null. Only the empty name is
    // logged here.
    if (!n) {
        if (normal.empty()) logModule("ui", "MenuItemImage: empty normal picture name");
        return false;
    }
    // An empty name means no such picture and is not logged; a name that fails to load is logged,
    // and the item is still made with a null in that place.
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    if (!selected.empty() && !s) logModule("ui", "MenuItemImage: selected picture \"%s\" left out", selected.c_str());
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    if (!disabled.empty() && !d) logModule("ui", "MenuItemImage: disabled picture \"%s\" left out", disabled.c_str());
    return initWithNormalSprite(n, s, d, callback);
}

void MenuItemImage::setNormalImage(const std::string& file) {
    // A failed load leaves the slot as it was, so a wrong name can't blank the item.
    if (Sprite* s = Sprite::create(file)) setNormalImage(s);
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    if (Sprite* s = Sprite::create(file)) setSelectedImage(s);
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    if (Sprite* s = Sprite::create(file)) setDisabledImage(s);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // A null frame counts as a failed one: nothing changes. It therefore can't be used to clear a
    // picture.
    if (Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setNormalImage(s);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setSelectedImage(s);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setDisabledImage(s);
}

}  // namespace plat
