#pragma once
// Label: text in a system font (see SystemFont for matching, fallback,
// shaping and layout); its size is the shaped text's.
//
//  - The content size is the measured text (so it shrinks with the font
//    size), or the dimensions where they are set (a zero component keeps the
//    measured one); with a dimension width the text wraps between words.
//    It is updated at once by every setter, so getContentSize() right after
//    setString() or setSystemFontSize() gives the new size.
//  - The glyphs are rasterised into a texture the first time the label is
//    drawn after a change, and drawn like a sprite covering the content box
//    from its bottom-left corner: every inked pixel lies inside the box.
//  - Colour: glyphs are drawn in the text colour (setTextColor, white by
//    default) times the displayed colour and opacity (setColor and
//    setOpacity, cascaded from the parent). Labels cascade opacity and
//    colour to their children.
//  - Anchor (0.5, 0.5), as the engine's labels have.
//  - An empty text or an unusable font gives a 0-wide label that draws
//    nothing (the height stays one line).

#include <string>

#include "plat/core/Color.h"
#include "plat/scene/Node.h"
#include "plat/ui/SystemFont.h"

namespace plat {

class Texture2D;

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);
    ~Label() override;

    const char* typeName() const override { return "Label"; }

    // Pins every label to one font file (tests); "" restores name matching.
    static void setFontFileOverride(const std::string& path) { SystemFont::setFontFileOverride(path); }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return fontName_; }
    // The font file the name resolves to now.
    std::string getFontFile() const { return SystemFont::findFontFile(fontName_); }
    // Sizes <= 0 or not finite are refused with the assertion report.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }

    // The rasterised text (made now if it is out of date); null when there
    // is nothing to draw.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    Label();

private:
    void updateContent();

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    Texture2D* texture_ = nullptr;
    bool textureDirty_ = true;
};

}  // namespace plat
