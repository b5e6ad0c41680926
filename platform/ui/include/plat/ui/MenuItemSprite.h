#pragma once
// MenuItemSprite: a menu item shown by one of up to three picture nodes.
//
//  - The pictures are children of the item, anchored at (0, 0) at the item's
//    origin; the item's content size is the normal picture's.
//  - Enabled and not pressed: the normal picture. Pressed: the selected one
//    (the normal one when there is none). Disabled: the disabled one (the
//    normal one when there is none).
//  - Replacing a picture removes the old node (with cleanup) and shows the
//    new one by the same rule; a null normal picture is refused.

#include "plat/ui/MenuItem.h"

namespace plat {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    const char* typeName() const override { return "MenuItemSprite"; }

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSprite() = default;

protected:
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace plat
