#pragma once
// Pictures for the render and ui tests: packed RGBA pixels, pictures made in
// the test from a function of (x, y), solid textures, frames rendered from a
// node, and log events by tag.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plat/core/Recorder.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"

namespace plat::test {

constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
inline uint32_t R(uint32_t p) { return p & 0xFF; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint32_t B(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint32_t A(uint32_t p) { return p >> 24; }

// A picture of straight colours from a function of (x, y), y from the top.
inline std::vector<uint8_t> makePixels(int w, int h, const std::function<uint32_t(int, int)>& f) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = f(x, y);
            uint8_t* o = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            o[0] = static_cast<uint8_t>(R(p));
            o[1] = static_cast<uint8_t>(G(p));
            o[2] = static_cast<uint8_t>(B(p));
            o[3] = static_cast<uint8_t>(A(p));
        }
    return out;
}

inline Texture2D* makeTexture(int w, int h, const std::function<uint32_t(int, int)>& f) {
    std::vector<uint8_t> px = makePixels(w, h, f);
    return Texture2D::createWithData(px.data(), w, h, false);
}

inline Texture2D* solidTexture(int w, int h, uint32_t color) {
    return makeTexture(w, h, [color](int, int) { return color; });
}

struct Frame {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // (x, y) with y from the top row.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // The same with y counted up from the bottom row (scene coordinates).
    uint32_t atUp(int x, int y) const { return at(x, h - 1 - y); }
    bool inked(int x, int yUp) const {
        uint32_t p = atUp(x, yUp);
        return R(p) != 0 || G(p) != 0 || B(p) != 0;
    }
};

// `root` drawn into w x h pixels; the design size defaults to w x h (one
// design unit per pixel), the clear colour to opaque black.
inline Frame renderNode(Node* root, int w, int h, Size design = Size(), uint32_t clear = rgba(0, 0, 0, 255)) {
    if (design.width == 0.f) design = Size(static_cast<float>(w), static_cast<float>(h));
    Frame f;
    f.w = w;
    f.h = h;
    f.px.assign(static_cast<size_t>(w) * h, 0);
    Renderer::getInstance()->renderFrame(root, f.px.data(), w, h, design,
                                         Color4B(static_cast<uint8_t>(R(clear)), static_cast<uint8_t>(G(clear)),
                                                 static_cast<uint8_t>(B(clear)), static_cast<uint8_t>(A(clear))));
    return f;
}

inline std::vector<RecordedEvent> logsTagged(const std::string& tag) {
    return Recorder::instance().eventsOf("log", "tag", Value(tag));
}

}  // namespace plat::test
