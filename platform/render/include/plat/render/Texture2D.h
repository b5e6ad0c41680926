#pragma once
// Texture2D: pixels a sprite draws from, reference-counted on their own.
//
// Pixels are RGBA8 packed in a uint32_t per pixel (byte order r, g, b, a in
// memory, so r is the low byte), rows top first, colours premultiplied by
// alpha (a picture is premultiplied when it is loaded). One pixel is one unit
// of content size. A sprite retains its texture, so a texture removed from the
// cache stays valid for every sprite that still shows it.
//
// Sampling (done by the renderer): bilinear by default ("antialias"), nearest
// with setAliasTexParameters(); coordinates past the edge clamp to the edge
// texels.

#include <cstdint>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

class Image;

class Texture2D : public Ref {
public:
    // Formats a render texture can be made with. Pixels are always kept as
    // RGBA8; RGB888 only makes the alpha opaque.
    enum class PixelFormat { RGBA8888, RGB888, DEFAULT = RGBA8888 };

    static Texture2D* createWithImage(Image* image);
    // w x h pixels from RGBA8 bytes (rows top first); `premultiplied` says
    // whether the colours already are.
    static Texture2D* createWithData(const uint8_t* rgba, int width, int height, bool premultiplied);
    // A transparent black texture of w x h pixels (render targets).
    static Texture2D* createEmpty(int width, int height);

    bool initWithImage(Image* image);
    bool initWithData(const uint8_t* rgba, int width, int height, bool premultiplied);
    bool initEmpty(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return true; }

    const uint32_t* getPixels() const { return pixels_.data(); }
    // Pixels to write into (render targets). From the first call on the
    // texture no longer counts as opaque: what is written is not looked at.
    uint32_t* getMutablePixels() {
        written_ = true;
        return pixels_.data();
    }
    // Every texel's alpha is 255: worked out once when the pixels are given
    // (initWithData); never true for an empty texture or once its pixels
    // have been handed out for writing. The renderer skips what such a
    // picture hides.
    bool isOpaque() const { return opaque_ && !written_; }
    // Straight-alpha RGBA8 bytes of the whole texture (tests, saving).
    std::vector<uint8_t> copyStraightRGBA() const;

    void setAntiAliasTexParameters() { linear_ = true; }
    void setAliasTexParameters() { linear_ = false; }
    bool isLinearFiltered() const { return linear_; }

    // The cache key (full path) the texture was loaded from; empty otherwise.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& p) { path_ = p; }

    Texture2D() = default;
    ~Texture2D() override;

    // Live textures in the process (tests).
    static long liveTextureCount();

private:
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    bool opaque_ = false;
    bool written_ = false;
    std::string path_;
    std::vector<uint32_t> pixels_;
};

}  // namespace plat
