/*
 * Shows text by rendering it into a texture and drawing that as a tinted quad. Changes to text,
 * font or dimensions measure the content size at once but only mark the texture dirty; getTexture
 * rebuilds it when it is next asked for, normally from draw. Several changes between two draws
 * therefore cost one rendering. The glyphs are stored white, so colour and opacity are applied in
 * draw without a new texture.
 */
#include "plat/ui/Label.h"

#include <cmath>
#include <vector>

#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"

namespace plat {

Label::Label() = default;

Label::~Label() {
    if (texture_) texture_->release();
}

Label* Label::create() { return createWith<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWith<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init() { return init("", fontName_, fontSize_, Size::ZERO, hAlign_, vAlign_); }

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    text_ = text;
    fontName_ = fontName;
    // A bad size leaves fontSize_ at its earlier value, and the label is still created.
    if (PLAT_ASSERT(fontSize > 0.f && std::isfinite(fontSize), "Label: font size must be positive"))
        fontSize_ = fontSize;
    dimensions_ = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    updateContent();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContent();
}

void Label::setSystemFontName(const std::string& name) {
    if (name == fontName_) return;
    fontName_ = name;
    updateContent();
}

void Label::setSystemFontSize(float size) {
    if (!PLAT_ASSERT(size > 0.f && std::isfinite(size), "Label: font size must be positive")) return;
    if (size == fontSize_) return;
    fontSize_ = size;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    // Negative, NaN and infinite sizes all become 0, which means that side follows the measured
    // text.
    Size d(std::isfinite(width) ? std::max(0.f, width) : 0.f, std::isfinite(height) ? std::max(0.f, height) : 0.f);
    if (d == dimensions_) return;
    dimensions_ = d;
    updateContent();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    // Alignment moves the text inside the box without changing the box, so no new measuring is
    // needed here.
    textureDirty_ = true;
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    hAlign_ = h;
    textureDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment v) {
    vAlign_ = v;
    textureDirty_ = true;
}

void Label::updateContent() {
    Size measured = SystemFont::measure(text_, fontName_, fontSize_, dimensions_.width);
    // Each side is chosen separately: dimensions of 200 by 0 with text measured 180 by 48 give a
    // content size of 200 by 48.
    Size size(dimensions_.width > 0.f ? dimensions_.width : measured.width,
              dimensions_.height > 0.f ? dimensions_.height : measured.height);
    setContentSize(size);
    textureDirty_ = true;
}

Texture2D* Label::getTexture() {
    if (!textureDirty_) return texture_;
    // Cleared before the work, so empty text or a failed rendering gives null on later calls too,
    // without another try until something marks the texture dirty again.
    textureDirty_ = false;
    if (texture_) {
        texture_->release();
        texture_ = nullptr;
    }
    if (text_.empty() || contentSize_.width <= 0.f || contentSize_.height <= 0.f) return nullptr;
    // Whole units inside the box, so no ink falls outside it.
    Size box(std::floor(contentSize_.width), std::floor(contentSize_.height));
    TextBitmap bmp = SystemFont::render(text_, fontName_, fontSize_, box, hAlign_, vAlign_);
    if (bmp.width <= 0 || bmp.height <= 0) return nullptr;
    // White glyphs, premultiplied: the tint comes from the quad colour.
    std::vector<uint8_t> rgba(bmp.coverage.size() * 4);
    for (size_t i = 0; i < bmp.coverage.size(); ++i) {
        uint8_t c = bmp.coverage[i];
        rgba[i * 4 + 0] = c;
        rgba[i * 4 + 1] = c;
        rgba[i * 4 + 2] = c;
        rgba[i * 4 + 3] = c;
    }
    texture_ = Texture2D::createWithData(rgba.data(), bmp.width, bmp.height, true);
    // The label holds its own reference, given back at the next rebuild or in the destructor.
    if (texture_) texture_->retain();
    return texture_;
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* tex = getTexture();
    if (!tex) return;
    TextureQuad q;
    q.texture = tex;
    float w = static_cast<float>(tex->getPixelsWide());
    float h = static_cast<float>(tex->getPixelsHigh());
    q.textureRect = Rect(0.f, 0.f, w, h);
    // The bitmap's top row sits at the top of the content box.
    q.quad = Rect(0.f, contentSize_.height - h, w, h);
    const Color3B& dc = getDisplayedColor();
    // Text colour and inherited colour are multiplied and scaled back to 0 to 255: 200 with 128
    // gives 25600 / 255, cut to 100. Opacity is combined the same way.
    q.color = Color3B(static_cast<uint8_t>(textColor_.r * dc.r / 255), static_cast<uint8_t>(textColor_.g * dc.g / 255),
                      static_cast<uint8_t>(textColor_.b * dc.b / 255));
    q.opacity = static_cast<uint8_t>(textColor_.a * getDisplayedOpacity() / 255);
    q.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    renderer.drawTexture(q, transform);
}

}  // namespace plat
