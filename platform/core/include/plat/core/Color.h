/*
 * Plain value types for colours and blend modes. The byte colours default to opaque white and
 * convert towards more detail: Color3B plus an alpha makes a Color4B, and both can become a
 * Color4F with channels divided by 255. The named constants are only declared here, because a
 * class is still incomplete inside its own body; Geometry.cpp defines them.
 */
#pragma once
// Colours: bytes (Color3B, Color4B) and floats 0..1 (Color4F).

#include <cstdint>

namespace plat {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t ar, uint8_t ag, uint8_t ab) : r(ar), g(ag), b(ab) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, TRANSPARENT_BLACK;
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    // Explicit, so bytes never turn into floats unnoticed. Byte 51 becomes 0.2 and 255 becomes 1.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // Only the colour bytes are scaled; the alpha is already a float and is taken as it is.
    constexpr Color4F(const Color3B& c, float aa) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(aa) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// GL blend factors, with GL's numeric values (particle descriptions store them).
enum class BlendFactor : int {
    ZERO = 0,
    ONE = 1,
    SRC_COLOR = 0x0300,
    ONE_MINUS_SRC_COLOR = 0x0301,
    SRC_ALPHA = 0x0302,
    ONE_MINUS_SRC_ALPHA = 0x0303,
    DST_ALPHA = 0x0304,
    ONE_MINUS_DST_ALPHA = 0x0305,
    DST_COLOR = 0x0306,
    ONE_MINUS_DST_COLOR = 0x0307,
};

// The blended result is source * src + destination * dst. With the defaults, a premultiplied
// source of 0.5 at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
struct BlendFunc {
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Premultiplied source over destination: the default for textures.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // Keeps the destination in full and adds the source weighted by its alpha, so overlaps grow
    // brighter.
    static const BlendFunc ADDITIVE;
    // (ZERO, ZERO): clears what it covers.
    static const BlendFunc DISABLE_CLEAR;
};

}  // namespace plat
