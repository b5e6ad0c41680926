#pragma once
// MenuItemImage: a MenuItemSprite whose pictures are sprites made from files
// or sprite frames.
//
//  - create(normal, selected[, disabled], callback): an empty selected or
//    disabled name means none. A normal picture that cannot be read gives
//    null (the image reader logged why); a selected or disabled one that
//    cannot be read is left out with one log line.
//  - setNormalImage(file) and the other file setters replace a picture by a
//    new sprite of the file (a file that cannot be read leaves the item as
//    it was); the sprite-frame setters do the same from a frame.

#include <string>

#include "plat/ui/MenuItemSprite.h"

namespace plat {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const Callback& callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);

    bool init() override;
    bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const Callback& callback);

    const char* typeName() const override { return "MenuItemImage"; }

    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    MenuItemImage() = default;
};

}  // namespace plat
