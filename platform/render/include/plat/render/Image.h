#pragma once
// Image: an RGBA8 picture in memory (row 0 is the top row), read from and
// written to PNG.
//
// Pixels are 4 bytes each in the order r, g, b, a. An image knows whether its
// colours are premultiplied by alpha: pictures read from PNG files are not;
// pictures read back from a render texture or the frame are.
//
// Bad input (missing file, truncated or corrupt PNG) logs one line with the
// module name "render" and leaves no image (init fails, create gives null).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/core/Ref.h"

namespace plat {

class Image : public Ref {
public:
    enum class Format { PNG, UNKNOWN };

    // A picture from a PNG file (absolute path, or a name resolved through the
    // asset and writable folders where file utilities are present). A file
    // that does not decode is logged once and remembered for the run: asked
    // for again with the same contents it fails at once, silently.
    static Image* createWithImageFile(const std::string& path);
    // A picture from PNG bytes in memory.
    static Image* createWithImageData(const uint8_t* data, size_t length);
    // A picture of w x h pixels from raw RGBA8 rows (top row first).
    static Image* createWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied);
    // A transparent black picture of w x h pixels.
    static Image* createWithSize(int width, int height);

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const uint8_t* data, size_t length);
    bool initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied);
    bool initWithSize(int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // width * height * 4 bytes, rows top first.
    uint8_t* getData() { return data_.data(); }
    const uint8_t* getData() const { return data_.data(); }
    size_t getDataLen() const { return data_.size(); }
    const std::vector<uint8_t>& pixels() const { return data_; }

    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void setPremultipliedAlpha(bool p) { premultiplied_ = p; }
    // Premultiplies the colours in place (nothing when already premultiplied).
    void premultiplyAlpha();
    // The pixel at (x, y) (y from the top), straight (not premultiplied) colours.
    uint32_t getPixelStraight(int x, int y) const;

    // PNG bytes: RGBA when `withAlpha`, else RGB. Premultiplied colours are
    // un-premultiplied for RGBA; RGB keeps the colours as composited over
    // black (premultiplied values), alpha dropped. Empty on failure.
    std::vector<uint8_t> encodePNG(bool withAlpha) const;

    // Writes a PNG to `path`: an absolute path, or a name in the writable
    // folder. `isToRGB` drops the alpha channel. Returns success; a failure
    // logs one line. A successful write records a "file" event
    // (op "write", path relative to the writable folder, w, h, channels, sha256).
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

    Image() = default;

private:
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    std::vector<uint8_t> data_;
};

}  // namespace plat
