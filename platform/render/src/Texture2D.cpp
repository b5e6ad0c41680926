/*
 * Holds a picture as one 32-bit word per pixel, with colour already multiplied by alpha. The
 * create functions hand an init method and its arguments to one shared helper. initWithImage
 * forwards the image's pixels to initWithData, which copies them, premultiplies if needed and
 * notes whether the result is fully opaque; copyStraightRGBA divides the alpha back out.
 */
#include "plat/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "plat/core/Log.h"
#include "plat/render/Image.h"

// Bytes r, g, b, a are copied straight into words, so the shifts below find red in the low byte
// and alpha in the top one only on this byte order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are packed r-first in little-endian words");

namespace plat {

namespace {
std::atomic<long> gLiveTextures{0};
constexpr int kMaxSide = 16384;
}  // namespace

Texture2D::~Texture2D() { --gLiveTextures; }

long Texture2D::liveTextureCount() { return gLiveTextures.load(); }

Texture2D* Texture2D::createWithImage(Image* image) {
    return createThrough(&Texture2D::initWithImage, image);
}

Texture2D* Texture2D::createWithData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    return createThrough(&Texture2D::initWithData, rgba, width, height, premultiplied);
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    return createThrough(&Texture2D::initEmpty, width, height);
}

bool Texture2D::initWithImage(Image* image) {
    // A bad height or null pixel data is left for initWithData to refuse.
    if (!image || image->getWidth() <= 0) {
        logModule("render", "Texture2D: no image");
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight(), image->hasPremultipliedAlpha());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logModule("render", "Texture2D: bad data %dx%d", width, height);
        return false;
    }
    // Tested before the resize: a texture that already has pixels is being reloaded and must not
    // be counted twice.
    if (pixels_.empty()) ++gLiveTextures;
    width_ = width;
    height_ = height;
    size_t n = static_cast<size_t>(width) * height;
    pixels_.resize(n);
    // The source must hold width * height * 4 bytes with no padding between rows.
    std::memcpy(pixels_.data(), rgba, n * 4);
    if (!premultiplied) {
        for (uint32_t& p : pixels_) {
            uint32_t a = p >> 24;
            if (a == 255) continue;
            if (a == 0) {
                p = 0;
                continue;
            }
            // Adding 127 rounds to nearest: red 200 at alpha 128 gives 25727 / 255 = 100.
            uint32_t r = ((p & 0xFF) * a + 127) / 255;
            uint32_t g = (((p >> 8) & 0xFF) * a + 127) / 255;
            uint32_t b = (((p >> 16) & 0xFF) * a + 127) / 255;
            p = r | (g << 8) | (b << 16) | (a << 24);
        }
    }
    opaque_ = std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 255; });
    return true;
}

bool Texture2D::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logModule("render", "Texture2D: bad size %dx%d", width, height);
        return false;
    }
    if (pixels_.empty()) ++gLiveTextures;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, 0u);
    opaque_ = false;
    return true;
}

std::vector<uint8_t> Texture2D::copyStraightRGBA() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        uint32_t p = pixels_[i];
        uint32_t a = p >> 24;
        uint8_t* o = out.data() + i * 4;
        // Colour is gone at alpha 0, and the division below would be by zero.
        if (a == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            uint32_t v = (p >> (8 * c)) & 0xFF;
            // Rounding loses a little: 100 at alpha 128 comes back as 199, not 200. The cap
            // matters for data passed in as premultiplied with a colour above its alpha, such as
            // 200 at alpha 100, which would give 510.
            o[c] = static_cast<uint8_t>(a == 255 ? v : std::min<uint32_t>(255, (v * 255 + a / 2) / a));
        }
        o[3] = static_cast<uint8_t>(a);
    }
    return out;
}

}  // namespace plat
