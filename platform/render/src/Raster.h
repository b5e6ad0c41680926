#pragma once
// The rasteriser behind Renderer (internal to the render module).
//
// A command is a convex polygon in target pixels (y down) filled with either
// a texture mapped by an affine map from target pixels to texels, or a solid
// colour; then blended into the target. Pixels are RGBA8 packed r-first,
// premultiplied.

#include <cstdint>
#include <vector>

#include "plat/core/Color.h"
#include "plat/core/Ref.h"
#include "plat/render/Texture2D.h"

namespace plat {
namespace raster {

struct Command {
    enum class Kind : uint8_t { CLEAR, TEXTURED, SOLID };
    Kind kind = Kind::SOLID;
    // Polygon (convex, 3 or 4 vertices) in target pixels.
    int vertexCount = 0;
    double vx[4] = {0, 0, 0, 0};
    double vy[4] = {0, 0, 0, 0};
    // Pixel box it may touch, clipped to the target (half-open).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Target pixel (x, y) -> texel space: s = sa x + sc y + sx, t = ta x + tc y + ty.
    double sa = 0, sc = 0, sx = 0, ta = 0, tc = 0, ty = 0;
    RefPtr<Texture2D> texture;
    bool linear = true;
    // Textured: premultiplied modulation colour; solid / clear: the colour.
    uint32_t color = 0xFFFFFFFFu;
    // Per-pixel colour (triangles with differing vertex colours): channel
    // value (0..255, premultiplied when textured) = c0 + cdx x + cdy y.
    bool gouraud = false;
    float c0[4] = {0, 0, 0, 0}, cdx[4] = {0, 0, 0, 0}, cdy[4] = {0, 0, 0, 0};
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The hue program: rgb' = hue x rgb (row-major, as the shader applies
    // it), a' = a * hueAlpha; on the texel, no vertex colour.
    bool hue = false;
    float hueMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float hueAlpha = 1.f;
};

// Draws `commands` in order into the w x h target.
void drawCommands(uint32_t* pixels, int width, int height, const std::vector<Command>& commands);

// Kernels (exposed for tests and the benchmark).
// dst = src + dst * (255 - src.a) / 255, per channel, saturated.
void blendSourceOver(uint32_t* dst, const uint32_t* src, int n);
// Any glBlendFunc pair.
void blendGeneric(uint32_t* dst, const uint32_t* src, int n, const BlendFunc& blend);
// Bilinear texels for n pixels: 16.16 texel coordinates s, t of the first
// pixel's centre and their steps per pixel; simd = false takes the scalar
// path, which the vector ones match bit for bit.
void fetchBilinearSpan(const Texture2D& tex, int64_t s, int64_t t, int64_t ds, int64_t dt, int n, uint32_t* out,
                       bool simd);
// Each band of rows starts at the last command that overwrites the whole
// band whatever lies under it (a clear; an opaque picture or colour whose
// blend then ignores the destination); what it hides is not drawn. On by
// default; the pixels are the same either way.
void setOcclusionCulling(bool on);
bool occlusionCulling();
// Commands left out so, one for each band they were left out of, since the
// process started (tests).
uint64_t hiddenCommandCount();
// Threads that draw bands of large targets next to the calling thread
// (default: up to 3, fewer on small machines; 0 draws on the caller only).
void setHelperThreads(int n);
int helperThreads();
// The helper threads alive now: setHelperThreads grows the pool or retires
// threads from it at once.
int runningHelperThreads();
// Which SIMD level the kernels use ("avx2", "sse2").
const char* simdLevel();

}  // namespace raster
}  // namespace plat
