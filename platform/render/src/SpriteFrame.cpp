/*
 * Describes one picture inside a texture: its rectangle, whether it is stored rotated, and how it
 * sat in its untrimmed original. A frame made from a file name loads nothing until getTexture() is
 * first called, while one made from a texture holds a reference from the start.
 */
#include "plat/render/SpriteFrame.h"

#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"

namespace plat {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    // The short form describes an untrimmed, unrotated picture: no offset, and an original size
    // equal to the rectangle's.
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    SpriteFrame* f = new SpriteFrame();
    if (f->initWithTextureFilename(filename, rect, rotated, offset, originalSize)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    SpriteFrame* f = new SpriteFrame();
    if (f->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
    // Only an empty name fails here. A file that cannot be loaded shows up later, as null from
    // getTexture().
    if (filename.empty()) return false;
    filename_ = filename;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) return false;
    // filename_ stays empty, so getTexture() has nothing to load and simply returns this texture.
    setTexture(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

Texture2D* SpriteFrame::getTexture() {
    if (!texture_ && !filename_.empty()) {
        Texture2D* t = TextureCache::getInstance()->addImage(filename_);
        // A failed load is not remembered, so the next call tries again.
        if (t) setTexture(t);
    }
    return texture_;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retain comes before release, as releasing the old texture may destroy it. Passing null to a
    // frame with a file name makes the next getTexture() load again.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = new SpriteFrame();
    f->filename_ = filename_;
    // The copy shares the texture through a reference of its own. If the source has not loaded
    // yet, the copy starts unloaded too and loads by file name when asked.
    f->setTexture(texture_);
    f->rect_ = rect_;
    f->rotated_ = rotated_;
    f->offset_ = offset_;
    f->originalSize_ = originalSize_;
    f->autorelease();
    return f;
}

}  // namespace plat
