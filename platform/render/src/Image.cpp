/*
 * Holds a picture as tightly packed 8-bit RGBA rows, with a flag telling whether the colours are
 * already multiplied by alpha. Pixels come from a PNG file, PNG bytes, a raw buffer or a blank
 * size; decoded PNGs start straight, blank pictures count as premultiplied. premultiplyAlpha
 * converts in place, while encodePNG works on a straight copy when alpha is to be written. The
 * init methods set the fields only after their input has passed, so a refused input leaves the
 * object as it was.
 */
#include "plat/render/Image.h"

#include <algorithm>
#include <cstring>

#include "plat/core/Log.h"
#include "plat/render/DecodeFailures.h"
#include "plat/render/PngCodec.h"
#include "plat/storage/FileUtils.h"

namespace plat {

namespace {

// Pixels past this are refused: a corrupt size field must not allocate gigabytes.
constexpr int kMaxSide = 16384;

// The upper limit also bounds the buffer: 16384 * 16384 * 4 bytes is 1 GiB.
bool validSize(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

}  // namespace

Image* Image::createWithImageFile(const std::string& path) {
    return createThrough(&Image::initWithImageFile, path);
}

Image* Image::createWithImageData(const uint8_t* data, size_t length) {
    return createThrough(&Image::initWithImageData, data, length);
}

Image* Image::createWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    return createThrough(&Image::initWithRawData, rgba, width, height, premultiplied);
}

Image* Image::createWithSize(int width, int height) {
    return createThrough(&Image::initWithSize, width, height);
}

bool Image::initWithImageFile(const std::string& path) {
    if (path.empty()) {
        logModule("render", "Image: empty picture name");
        return false;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    std::string bytes;
    if (full.empty() || !FileUtils::readWholeFile(full, bytes)) {
        logModule("render", "Image: cannot find picture \"%s\"", path.c_str());
        return false;
    }
    // A picture that failed once is not decoded again while its bytes stay
    // the same (a screen may ask for it at every use): reported once a run.
    if (DecodeFailures::isKnown(full, bytes)) return false;
    DecodedPng png;
    std::string error;
    if (!decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), png, error)) {
        logModule("render", "Image: cannot read PNG \"%s\": %s", path.c_str(), error.c_str());
        // Filed under the resolved path and the bytes, the same pair isKnown is asked about above.
        DecodeFailures::remember(full, bytes);
        return false;
    }
    width_ = png.width;
    height_ = png.height;
    premultiplied_ = false;
    data_ = std::move(png.rgba);
    return true;
}

// Unlike a file, data from memory is not entered in DecodeFailures: bad data is decoded and logged
// again at each call.
bool Image::initWithImageData(const uint8_t* data, size_t length) {
    DecodedPng png;
    std::string error;
    if (!decodePng(data, length, png, error)) {
        logModule("render", "Image: cannot read PNG data: %s", error.c_str());
        return false;
    }
    width_ = png.width;
    height_ = png.height;
    premultiplied_ = false;
    data_ = std::move(png.rgba);
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || !validSize(width, height)) {
        logModule("render", "Image: bad raw picture %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    // The source must hold width * height * 4 bytes with no padding between rows. They are copied,
    // so the caller keeps its buffer.
    data_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::initWithSize(int width, int height) {
    if (!validSize(width, height)) {
        logModule("render", "Image: bad picture size %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    // All-zero pixels are the same in both forms, so setting the flag spares premultiplyAlpha a
    // pass that would change nothing.
    premultiplied_ = true;
    data_.assign(static_cast<size_t>(width) * height * 4, 0);
    return true;
}

// Scales each colour by alpha / 255, rounded: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
// The flag makes a second call do nothing; without it the colours would darken again.
void Image::premultiplyAlpha() {
    if (premultiplied_) return;
    for (size_t i = 0; i + 3 < data_.size(); i += 4) {
        unsigned a = data_[i + 3];
        for (int c = 0; c < 3; ++c) data_[i + c] = static_cast<uint8_t>((data_[i + c] * a + 127) / 255);
    }
    premultiplied_ = true;
}

// Returns red in the lowest byte and alpha in the highest, or 0 outside the picture. Dividing by
// alpha cannot restore what rounding lost: 100 at alpha 128 gives (25500 + 64) / 128 = 199, though
// premultiplyAlpha makes 100 from 200 too.
uint32_t Image::getPixelStraight(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    uint8_t r = p[0], g = p[1], b = p[2], a = p[3];
    // Alpha 0 would divide by zero, and alpha 255 changes nothing. The cap below is for colours
    // larger than their alpha, which raw input may hold: 200 at alpha 100 would give 510.
    if (premultiplied_ && a != 0 && a != 255) {
        r = static_cast<uint8_t>(std::min(255u, (r * 255u + a / 2) / a));
        g = static_cast<uint8_t>(std::min(255u, (g * 255u + a / 2) / a));
        b = static_cast<uint8_t>(std::min(255u, (b * 255u + a / 2) / a));
    }
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

std::vector<uint8_t> Image::encodePNG(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (data_.empty()) return out;
    const uint8_t* src = data_.data();
    std::vector<uint8_t> straight;
    // Without alpha the stored colours go out as they are, so a premultiplied picture looks as if
    // laid over black.
    if (withAlpha && premultiplied_) {
        straight.resize(data_.size());
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                uint32_t p = getPixelStraight(x, y);
                std::memcpy(straight.data() + (static_cast<size_t>(y) * width_ + x) * 4, &p, 4);
            }
        src = straight.data();
    }
    std::string error;
    if (!encodePng(src, width_, height_, withAlpha, out, error)) {
        logModule("render", "Image: cannot encode PNG: %s", error.c_str());
        out.clear();
    }
    return out;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (path.empty() || data_.empty()) {
        logModule("render", "Image: nothing to save to \"%s\"", path.c_str());
        return false;
    }
    std::vector<uint8_t> png = encodePNG(!isToRGB);
    // Empty means that encoding failed; encodePNG has logged the reason, and no file is written.
    if (png.empty()) return false;
    ValueList extra{{"w", width_}, {"h", height_}, {"channels", isToRGB ? 3 : 4}};
    return FileUtils::getInstance()->writeDataToFile(png, path, extra);
}

}  // namespace plat
