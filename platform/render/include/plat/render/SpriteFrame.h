#pragma once
// SpriteFrame: a rectangle of a texture (pixels, top-left origin), optionally
// rotated in an atlas, with the trimmed offset and original size. A frame
// made from a file name loads its texture through the cache when first asked.

#include <string>

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    // The texture (loaded on first use for frames made from a file; null when
    // the file cannot be read).
    Texture2D* getTexture();
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return filename_; }

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& r) { rect_ = r; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    SpriteFrame* clone() const;

    SpriteFrame() = default;
    ~SpriteFrame() override;

private:
    Texture2D* texture_ = nullptr;
    std::string filename_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace plat
