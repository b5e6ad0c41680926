/*
 * Gives a node an off-screen picture that can be drawn into and then shown like a sprite. begin()
 * makes the texture's pixels the Renderer's current target, so clear() and visit() land there
 * until end() restores the previous one. The drawing is only queued in between, so the pixels are
 * complete for newImage(), saveToFile() and draw() after end() has flushed it.
 */
#include "plat/render/RenderTexture.h"

#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"

namespace plat {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    RenderTexture* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(width, height, format)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format) {
    if (width <= 0 || height <= 0) {
        logModule("render", "RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    if (!Node::init()) return false;
    Texture2D* tex = new Texture2D();
    if (!tex->initEmpty(width, height)) {
        delete tex;
        return false;
    }
    // From here on the destructor releases the texture, so a later failure just returns false and
    // lets create() delete the object.
    texture_ = tex;
    format_ = format;
    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_) return false;
    // The sprite arrives autoreleased and is not added as a child, so this reference is what keeps
    // it alive.
    sprite_->retain();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    if (format_ == Texture2D::PixelFormat::RGB888) clear(0, 0, 0, 1);
    return true;
}

RenderTexture::~RenderTexture() {
    if (drawing_) end();
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

int RenderTexture::getPixelsWide() const { return texture_ ? texture_->getPixelsWide() : 0; }
int RenderTexture::getPixelsHigh() const { return texture_ ? texture_->getPixelsHigh() : 0; }

void RenderTexture::begin() {
    if (!texture_) return;
    if (!PLAT_ASSERT(!drawing_, "RenderTexture::begin while already drawing")) return;
    // The height feeds the y flip below: with h = 100, y = 0 maps to the bottom edge at 100 and y
    // = 100 to the top edge at 0.
    int h = texture_->getPixelsHigh();
    // Units are pixels, y up from the texture's bottom row.
    AffineTransform proj{1.f, 0.f, 0.f, -1.f, 0.f, static_cast<float>(h)};
    retain();  // stays alive until end()
    Renderer::getInstance()->pushTarget(texture_->getMutablePixels(), texture_->getPixelsWide(), h, proj);
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // begin() leaves drawing_ false when there is no texture.
    if (!drawing_) return;
    clear(r, g, b, a);
}

void RenderTexture::visit(Node* node) {
    if (!PLAT_ASSERT(drawing_, "RenderTexture::visit outside begin/end")) return;
    Renderer::getInstance()->visitInTarget(node);
}

void RenderTexture::end() {
    if (!drawing_) return;
    // popTarget() writes the queued commands into the texture. The release must come last, since
    // it may drop the final reference and destroy this object.
    drawing_ = false;
    Renderer::getInstance()->popTarget();
    release();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!texture_) return;
    // An RGB888 texture has no transparency to show, so its clears are forced opaque.
    if (format_ == Texture2D::PixelFormat::RGB888) a = 1.f;
    if (drawing_) {
        Renderer::getInstance()->clear(Color4F(r, g, b, a));
        return;
    }
    // Outside a pass the clear opens and closes one of its own, which also flushes it at once.
    begin();
    Renderer::getInstance()->clear(Color4F(r, g, b, a));
    end();
}

Image* RenderTexture::newImage(bool) const {
    if (!texture_) return nullptr;
    Image* img = new Image();
    if (!img->initWithRawData(reinterpret_cast<const uint8_t*>(texture_->getPixels()), texture_->getPixelsWide(),
                              texture_->getPixelsHigh(), true)) {
        delete img;
        return nullptr;
    }
    return img;
}

bool RenderTexture::saveToFile(const std::string& path, Image::Format format, bool isRGBA) const {
    if (format != Image::Format::PNG) {
        logModule("render", "RenderTexture: only PNG can be saved (\"%s\")", path.c_str());
        return false;
    }
    // The image belongs to this call and is released below whether or not the save works.
    Image* img = newImage();
    if (!img) return false;
    bool ok = img->saveToFile(path, !isRGBA);
    img->release();
    return ok;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_) return;
    TextureQuad q = sprite_->makeQuad();
    q.quad = Rect(0, 0, contentSize_.width, contentSize_.height);
    q.color = displayedColor_;
    // Both opacities multiply on a 0 to 255 scale: 128 and 128 give 16384 / 255 = 64.
    q.opacity = static_cast<uint8_t>(displayedOpacity_ * sprite_->getDisplayedOpacity() / 255);
    renderer.drawTexture(q, transform);
}

}  // namespace plat
