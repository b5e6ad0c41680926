#include "Raster.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {
namespace raster {

namespace {

// x * y / 255 rounded, for x, y in 0..255.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

// a + (b - a) * f / 256 on all four channels, f in 0..255 (f = 0 gives a exactly).
inline uint32_t lerpPixel(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t m = 0x00FF00FFu;
    uint32_t g = 256 - f;
    uint32_t rb = (((a & m) * g + (b & m) * f) >> 8) & m;
    uint32_t ag = (((a >> 8) & m) * g + ((b >> 8) & m) * f) & ~m;
    return rb | ag;
}

bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// --- source-over ------------------------------------------------------------

inline uint32_t sourceOverPixel(uint32_t d, uint32_t s) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t r = std::min(255u, (s & 0xFF) + mul255(d & 0xFF, ia));
    uint32_t g = std::min(255u, ((s >> 8) & 0xFF) + mul255((d >> 8) & 0xFF, ia));
    uint32_t b = std::min(255u, ((s >> 16) & 0xFF) + mul255((d >> 16) & 0xFF, ia));
    uint32_t a = std::min(255u, (s >> 24) + mul255(d >> 24, ia));
    return pack(r, g, b, a);
}

void sourceOverSse2(uint32_t* dst, const uint32_t* src, int n) {
    const __m128i maskRB = _mm_set1_epi32(0x00FF00FF);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i c255 = _mm_set1_epi32(255);
    const __m128i c80 = _mm_set1_epi16(0x80);
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i ia = _mm_sub_epi32(c255, _mm_srli_epi32(s, 24));
        ia = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, maskRB), ia);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), ia);
        rb = _mm_add_epi16(rb, c80);
        ag = _mm_add_epi16(ag, c80);
        rb = _mm_srli_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), 8);
        ag = _mm_srli_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), 8);
        __m128i res = _mm_adds_epu8(_mm_or_si128(rb, _mm_slli_epi16(ag, 8)), s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), res);
    }
    for (; i < n; ++i) {
        uint32_t s = src[i];
        if ((s >> 24) == 255) dst[i] = s;
        else if (s) dst[i] = sourceOverPixel(dst[i], s);
    }
}

__attribute__((target("avx2"))) void sourceOverAvx2(uint32_t* dst, const uint32_t* src, int n) {
    const __m256i maskRB = _mm256_set1_epi32(0x00FF00FF);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i c255 = _mm256_set1_epi16(255);
    const __m256i c80 = _mm256_set1_epi16(0x80);
    const __m256i c257 = _mm256_set1_epi16(257);
    // Alpha byte (3) of each pixel into both of its 16-bit halves.
    const __m256i spread = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3, -1,
                                            7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha), alpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, zero)) == -1) continue;
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i ia = _mm256_sub_epi16(c255, _mm256_shuffle_epi8(s, spread));
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(d, maskRB), ia);
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), ia);
        // (x + 128) * 257 >> 16: x / 255 rounded, for x up to 255 * 255.
        rb = _mm256_mulhi_epu16(_mm256_add_epi16(rb, c80), c257);
        ag = _mm256_mulhi_epu16(_mm256_add_epi16(ag, c80), c257);
        __m256i res = _mm256_adds_epu8(_mm256_or_si256(rb, _mm256_slli_epi16(ag, 8)), s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), res);
    }
    if (i < n) sourceOverSse2(dst + i, src + i, n - i);
}

// --- modulation by a premultiplied colour --------------------------------------

inline uint32_t modulatePixel(uint32_t p, uint32_t c) {
    return pack(mul255(p & 0xFF, c & 0xFF), mul255((p >> 8) & 0xFF, (c >> 8) & 0xFF),
                mul255((p >> 16) & 0xFF, (c >> 16) & 0xFF), mul255(p >> 24, c >> 24));
}

void modulateSpan(uint32_t* px, int n, uint32_t c) {
    const __m128i maskRB = _mm_set1_epi32(0x00FF00FF);
    const __m128i c80 = _mm_set1_epi16(0x80);
    const __m128i frb = _mm_set1_epi32(static_cast<int>((c & 0xFF) | (((c >> 16) & 0xFF) << 16)));
    const __m128i fag = _mm_set1_epi32(static_cast<int>(((c >> 8) & 0xFF) | ((c >> 24) << 16)));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(p, maskRB), frb);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(p, 8), fag);
        rb = _mm_add_epi16(rb, c80);
        ag = _mm_add_epi16(ag, c80);
        rb = _mm_srli_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), 8);
        ag = _mm_srli_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
    }
    for (; i < n; ++i) px[i] = modulatePixel(px[i], c);
}

// --- blending with a constant source: dst = k + dst * f / 255 ----------------

void constantOver(uint32_t* dst, int n, uint32_t k, uint32_t f) {
    if (f == 0) {
        std::fill(dst, dst + n, k);
        return;
    }
    const __m128i maskRB = _mm_set1_epi32(0x00FF00FF);
    const __m128i c80 = _mm_set1_epi16(0x80);
    const __m128i fv = _mm_set1_epi16(static_cast<short>(f));
    const __m128i kv = _mm_set1_epi32(static_cast<int>(k));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, maskRB), fv);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), fv);
        rb = _mm_add_epi16(rb, c80);
        ag = _mm_add_epi16(ag, c80);
        rb = _mm_srli_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), 8);
        ag = _mm_srli_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), 8);
        __m128i res = _mm_adds_epu8(_mm_or_si128(rb, _mm_slli_epi16(ag, 8)), kv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), res);
    }
    for (; i < n; ++i) {
        uint32_t d = dst[i];
        dst[i] = pack(std::min(255u, (k & 0xFF) + mul255(d & 0xFF, f)),
                      std::min(255u, ((k >> 8) & 0xFF) + mul255((d >> 8) & 0xFF, f)),
                      std::min(255u, ((k >> 16) & 0xFF) + mul255((d >> 16) & 0xFF, f)),
                      std::min(255u, (k >> 24) + mul255(d >> 24, f)));
    }
}

// --- generic glBlendFunc -------------------------------------------------------

inline uint32_t channel(uint32_t p, int c) { return (p >> (8 * c)) & 0xFF; }

inline uint32_t factor(BlendFactor f, uint32_t s, uint32_t d, int c) {
    switch (f) {
        case BlendFactor::ZERO: return 0;
        case BlendFactor::ONE: return 255;
        case BlendFactor::SRC_COLOR: return channel(s, c);
        case BlendFactor::ONE_MINUS_SRC_COLOR: return 255 - channel(s, c);
        case BlendFactor::SRC_ALPHA: return s >> 24;
        case BlendFactor::ONE_MINUS_SRC_ALPHA: return 255 - (s >> 24);
        case BlendFactor::DST_ALPHA: return d >> 24;
        case BlendFactor::ONE_MINUS_DST_ALPHA: return 255 - (d >> 24);
        case BlendFactor::DST_COLOR: return channel(d, c);
        case BlendFactor::ONE_MINUS_DST_COLOR: return 255 - channel(d, c);
    }
    return 0;
}

// Whether a factor depends on the destination.
bool readsDst(BlendFactor f) {
    return f == BlendFactor::DST_ALPHA || f == BlendFactor::ONE_MINUS_DST_ALPHA || f == BlendFactor::DST_COLOR ||
           f == BlendFactor::ONE_MINUS_DST_COLOR;
}

// Whether a factor is the same on all four channels.
bool uniformFactor(BlendFactor f) {
    return f == BlendFactor::ZERO || f == BlendFactor::ONE || f == BlendFactor::SRC_ALPHA ||
           f == BlendFactor::ONE_MINUS_SRC_ALPHA;
}

// --- texture fetch -------------------------------------------------------------

constexpr int64_t kHalf = 1 << 15;  // 0.5 in 16.16

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline int64_t toFixed(double v) {
    // Far outside any texture, everything clamps to the edge anyway.
    if (v > 1e9) v = 1e9;
    if (v < -1e9) v = -1e9;
    return static_cast<int64_t>(std::llround(v * 65536.0));
}

// Eight pixels at a time with gathers; the same arithmetic as lerpPixel.
__attribute__((target("avx2"))) inline __m256i lerp8(__m256i a, __m256i b, __m256i f) {
    const __m256i m = _mm256_set1_epi32(0x00FF00FF);
    const __m256i c256 = _mm256_set1_epi16(256);
    __m256i g = _mm256_sub_epi16(c256, f);
    __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, m), g),
                                  _mm256_mullo_epi16(_mm256_and_si256(b, m), f));
    __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(a, 8), g),
                                  _mm256_mullo_epi16(_mm256_srli_epi16(b, 8), f));
    return _mm256_or_si256(_mm256_srli_epi16(rb, 8), _mm256_andnot_si256(m, ag));
}

// The texel pairs (x, x + 1) at the eight offsets `at` (int32 lanes):
// lane k of `first` is px[at[k]], of `second` px[at[k] + 1]. Plain 64-bit
// loads: hardware gathers are several times slower on some cores (AMD Zen),
// and one load brings both texels of a pair.
__attribute__((target("avx2"))) inline void loadPairs(const uint32_t* px, __m256i at, __m256i& first,
                                                      __m256i& second) {
    alignas(32) int32_t o[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(o), at);
    auto pair2 = [px](int32_t i, int32_t j) {
        __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + i));
        return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(v), reinterpret_cast<const double*>(px + j)));
    };
    // Lanes (0, 1 | 4, 5) and (2, 3 | 6, 7), so that the in-lane shuffles
    // below leave the pixels in order.
    __m256i a = _mm256_inserti128_si256(_mm256_castsi128_si256(pair2(o[0], o[1])), pair2(o[4], o[5]), 1);
    __m256i b = _mm256_inserti128_si256(_mm256_castsi128_si256(pair2(o[2], o[3])), pair2(o[6], o[7]), 1);
    a = _mm256_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0));  // f0 f1 s0 s1 | f4 f5 s4 s5
    b = _mm256_shuffle_epi32(b, _MM_SHUFFLE(3, 1, 2, 0));  // f2 f3 s2 s3 | f6 f7 s6 s7
    first = _mm256_unpacklo_epi64(a, b);
    second = _mm256_unpackhi_epi64(a, b);
}

// s, t: 16.16 texel coordinates of the first pixel, already minus half a
// texel and within int32 range for the whole span. The texture is at least
// two texels wide.
__attribute__((target("avx2"))) int fetchBilinearAvx2(const Texture2D& tex, int64_t s, int64_t t, int64_t ds,
                                                      int64_t dt, int n, uint32_t* out) {
    const uint32_t* px = tex.getPixels();
    const int w = tex.getPixelsWide(), h = tex.getPixelsHigh();
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i dsv = _mm256_set1_epi32(static_cast<int>(ds)), dtv = _mm256_set1_epi32(static_cast<int>(dt));
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(s)), _mm256_mullo_epi32(lane, dsv));
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(t)), _mm256_mullo_epi32(lane, dtv));
    const __m256i ds8 = _mm256_set1_epi32(static_cast<int>(ds * 8)), dt8 = _mm256_set1_epi32(static_cast<int>(dt * 8));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wmax2 = _mm256_set1_epi32(w - 2), hmax = _mm256_set1_epi32(h - 1);
    const __m256i wv = _mm256_set1_epi32(w);
    const __m256i ff = _mm256_set1_epi32(0xFF);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i ix = _mm256_srai_epi32(sv, 16), iy = _mm256_srai_epi32(tv, 16);
        __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sv, 8), ff);
        __m256i fy = _mm256_and_si256(_mm256_srli_epi32(tv, 8), ff);
        fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        fy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        // Texels x0 = clamp(ix), x1 = clamp(ix + 1) come from the pair at
        // cx = clamp(ix, 0, w - 2): left of the texture both are its first
        // texel, right of it both its second.
        __m256i cx = _mm256_min_epi32(_mm256_max_epi32(ix, zero), wmax2);
        __m256i left = _mm256_cmpgt_epi32(zero, ix), right = _mm256_cmpgt_epi32(ix, wmax2);
        __m256i y0 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(iy, zero), hmax), wv);
        __m256i y1 = _mm256_mullo_epi32(
            _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(iy, _mm256_set1_epi32(1)), zero), hmax), wv);
        __m256i f0, s0;
        loadPairs(px, _mm256_add_epi32(y0, cx), f0, s0);
        __m256i p00 = _mm256_blendv_epi8(f0, s0, right), p01 = _mm256_blendv_epi8(s0, f0, left);
        __m256i r = lerp8(p00, p01, fx);
        // On a texel row (fy = 0, sprites not scaled vertically) the lower
        // row has no weight: the lerp by 0 gives the upper one exactly.
        if (!_mm256_testz_si256(fy, fy)) {
            __m256i f1, s1;
            loadPairs(px, _mm256_add_epi32(y1, cx), f1, s1);
            __m256i p10 = _mm256_blendv_epi8(f1, s1, right), p11 = _mm256_blendv_epi8(s1, f1, left);
            r = lerp8(r, lerp8(p10, p11, fx), fy);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r);
        sv = _mm256_add_epi32(sv, ds8);
        tv = _mm256_add_epi32(tv, dt8);
    }
    return i;
}

// The texel pairs (idx, idx + 1) of row[0..15] (idx in 0..14), as loadPairs
// gives them; hi0 / hi1: which of idx / idx + 1 lie in the upper eight.
__attribute__((target("avx2"))) inline void nearPairs(const uint32_t* row, __m256i idx, __m256i idx1, __m256i hi0,
                                                      __m256i hi1, __m256i& first, __m256i& second) {
    __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
    __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 8));
    first = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, idx), _mm256_permutevar8x32_epi32(hi, idx), hi0);
    second = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, idx1), _mm256_permutevar8x32_epi32(hi, idx1), hi1);
}

// The same for a span along one texel row pair (dt = 0: no rotation): the
// rows and their weight are the span's, only the columns move.
__attribute__((target("avx2"))) int fetchBilinearRowAvx2(const Texture2D& tex, int64_t s, int64_t t, int64_t ds,
                                                         int n, uint32_t* out) {
    const uint32_t* px = tex.getPixels();
    const int w = tex.getPixelsWide(), h = tex.getPixelsHigh();
    const int iy = static_cast<int>(t >> 16);
    const uint32_t* r0 = px + static_cast<size_t>(clampi(iy, 0, h - 1)) * w;
    const uint32_t* r1 = px + static_cast<size_t>(clampi(iy + 1, 0, h - 1)) * w;
    const int fyi = static_cast<int>((t >> 8) & 0xFF);
    const __m256i fy = _mm256_set1_epi16(static_cast<short>(fyi));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i dsv = _mm256_set1_epi32(static_cast<int>(ds));
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(s)), _mm256_mullo_epi32(lane, dsv));
    const __m256i ds8 = _mm256_set1_epi32(static_cast<int>(ds * 8));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wmax2 = _mm256_set1_epi32(w - 2);
    const __m256i ff = _mm256_set1_epi32(0xFF);
    const __m256i one = _mm256_set1_epi32(1), seven = _mm256_set1_epi32(7);
    // Eight pixels reach at most 7 ds + 1 < 15 texels on from the first.
    const bool near = ds > 0 && ds < (int64_t(2) << 16);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i ix = _mm256_srai_epi32(sv, 16);
        __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sv, 8), ff);
        fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        __m256i cx = _mm256_min_epi32(_mm256_max_epi32(ix, zero), wmax2);
        __m256i left = _mm256_cmpgt_epi32(zero, ix), right = _mm256_cmpgt_epi32(ix, wmax2);
        __m256i f0, s0, f1, s1;
        const int cx0 = _mm256_cvtsi256_si32(cx);
        if (near && cx0 + 16 <= w) {
            // Forwards by less than two texels a pixel, the eight pairs lie
            // among the 16 texels from cx0: two loads a row and lane moves.
            __m256i idx = _mm256_sub_epi32(cx, _mm256_set1_epi32(cx0));
            __m256i idx1 = _mm256_add_epi32(idx, one);
            __m256i hi0 = _mm256_cmpgt_epi32(idx, seven), hi1 = _mm256_cmpgt_epi32(idx1, seven);
            nearPairs(r0 + cx0, idx, idx1, hi0, hi1, f0, s0);
            if (fyi) nearPairs(r1 + cx0, idx, idx1, hi0, hi1, f1, s1);
        } else {
            loadPairs(r0, cx, f0, s0);
            if (fyi) loadPairs(r1, cx, f1, s1);
        }
        __m256i r = lerp8(_mm256_blendv_epi8(f0, s0, right), _mm256_blendv_epi8(s0, f0, left), fx);
        if (fyi)
            r = lerp8(r, lerp8(_mm256_blendv_epi8(f1, s1, right), _mm256_blendv_epi8(s1, f1, left), fx), fy);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r);
        sv = _mm256_add_epi32(sv, ds8);
    }
    return i;
}

void fetchBilinear(const Texture2D& tex, int64_t s, int64_t t, int64_t ds, int64_t dt, int n, uint32_t* out,
                   bool simd = true) {
    const uint32_t* px = tex.getPixels();
    const int w = tex.getPixelsWide(), h = tex.getPixelsHigh();
    s -= kHalf;
    t -= kHalf;
    // The vector path keeps coordinates in 32 bits: fine while the whole
    // span stays within +-16384 texels.
    const int64_t lim = int64_t(16384) << 16;
    if (simd && hasAvx2() && n >= 8 && w >= 2) {
        int64_t se = s + ds * n, te = t + dt * n;
        if (std::llabs(s) < lim && std::llabs(t) < lim && std::llabs(se) < lim && std::llabs(te) < lim) {
            int done = dt == 0 ? fetchBilinearRowAvx2(tex, s, t, ds, n, out)
                               : fetchBilinearAvx2(tex, s, t, ds, dt, n, out);
            s += ds * done;
            t += dt * done;
            out += done;
            n -= done;
        }
    }
    if (dt == 0) {
        // One pair of rows for the whole span (no rotation).
        int iy = static_cast<int>(t >> 16);
        uint32_t fy = static_cast<uint32_t>((t >> 8) & 0xFF);
        const uint32_t* r0 = px + static_cast<size_t>(clampi(iy, 0, h - 1)) * w;
        const uint32_t* r1 = px + static_cast<size_t>(clampi(iy + 1, 0, h - 1)) * w;
        for (int i = 0; i < n; ++i, s += ds) {
            int ix = static_cast<int>(s >> 16);
            uint32_t fx = static_cast<uint32_t>((s >> 8) & 0xFF);
            int x0 = clampi(ix, 0, w - 1), x1 = clampi(ix + 1, 0, w - 1);
            uint32_t top = lerpPixel(r0[x0], r0[x1], fx);
            out[i] = fy ? lerpPixel(top, lerpPixel(r1[x0], r1[x1], fx), fy) : top;
        }
        return;
    }
    for (int i = 0; i < n; ++i, s += ds, t += dt) {
        int ix = static_cast<int>(s >> 16), iy = static_cast<int>(t >> 16);
        uint32_t fx = static_cast<uint32_t>((s >> 8) & 0xFF), fy = static_cast<uint32_t>((t >> 8) & 0xFF);
        int x0 = clampi(ix, 0, w - 1), x1 = clampi(ix + 1, 0, w - 1);
        const uint32_t* r0 = px + static_cast<size_t>(clampi(iy, 0, h - 1)) * w;
        const uint32_t* r1 = px + static_cast<size_t>(clampi(iy + 1, 0, h - 1)) * w;
        out[i] = lerpPixel(lerpPixel(r0[x0], r0[x1], fx), lerpPixel(r1[x0], r1[x1], fx), fy);
    }
}

void fetchNearest(const Texture2D& tex, int64_t s, int64_t t, int64_t ds, int64_t dt, int n, uint32_t* out) {
    const uint32_t* px = tex.getPixels();
    const int w = tex.getPixelsWide(), h = tex.getPixelsHigh();
    for (int i = 0; i < n; ++i, s += ds, t += dt) {
        int ix = clampi(static_cast<int>(s >> 16), 0, w - 1), iy = clampi(static_cast<int>(t >> 16), 0, h - 1);
        out[i] = px[static_cast<size_t>(iy) * w + ix];
    }
}

inline uint32_t toByte(float v) {
    if (!(v > 0.f)) return 0;  // NaN too
    if (v >= 1.f) return 255;
    return static_cast<uint32_t>(v * 255.f + 0.5f);
}

void applyHue(uint32_t* px, int n, const float* m, float alpha) {
    const float k = 1.f / 255.f;
    for (int i = 0; i < n; ++i) {
        uint32_t p = px[i];
        float r = (p & 0xFF) * k, g = ((p >> 8) & 0xFF) * k, b = ((p >> 16) & 0xFF) * k, a = (p >> 24) * k;
        px[i] = pack(toByte(m[0] * r + m[1] * g + m[2] * b), toByte(m[3] * r + m[4] * g + m[5] * b),
                     toByte(m[6] * r + m[7] * g + m[8] * b), toByte(a * alpha));
    }
}

// Per-pixel colours of a gouraud command: multiplies `px` (textured) or fills it.
void applyGouraud(const Command& c, uint32_t* px, int n, int x, int y, bool textured) {
    const float xc = static_cast<float>(x) + 0.5f, yc = static_cast<float>(y) + 0.5f;
    float v[4], dv[4];
    for (int ch = 0; ch < 4; ++ch) {
        v[ch] = c.c0[ch] + c.cdx[ch] * xc + c.cdy[ch] * yc;
        dv[ch] = c.cdx[ch];
    }
    for (int i = 0; i < n; ++i) {
        uint32_t col[4];
        for (int ch = 0; ch < 4; ++ch) {
            float f = v[ch] + dv[ch] * static_cast<float>(i);
            col[ch] = !(f > 0.f) ? 0u : (f >= 255.f ? 255u : static_cast<uint32_t>(f + 0.5f));  // NaN: 0
        }
        uint32_t cc = pack(col[0], col[1], col[2], col[3]);
        px[i] = textured ? modulatePixel(px[i], cc) : cc;
    }
}

// --- spans ---------------------------------------------------------------------

void fillSpan(uint32_t* dst, int n, uint32_t v) {
    if (v == 0) {
        std::memset(dst, 0, static_cast<size_t>(n) * 4);
        return;
    }
    const __m128i vv = _mm_set1_epi32(static_cast<int>(v));
    int i = 0;
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), vv);
    for (; i < n; ++i) dst[i] = v;
}

// The pixels [xs, xe) of row y whose centres lie inside the polygon.
bool rowSpan(const Command& c, int y, int& xs, int& xe) {
    double yc = y + 0.5;
    double xl = 1e300, xr = -1e300;
    int n = c.vertexCount;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        double yi = c.vy[i], yj = c.vy[j];
        if ((yi <= yc && yc < yj) || (yj <= yc && yc < yi)) {
            double x = c.vx[i] + (yc - yi) * (c.vx[j] - c.vx[i]) / (yj - yi);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
    }
    if (!(xl <= xr)) return false;
    // Clipped to the command's box before the conversion: edges far outside
    // the target (huge scales) are no ints.
    double a = std::ceil(xl - 0.5), b = std::ceil(xr - 0.5);
    xs = static_cast<int>(std::clamp<double>(a, c.x0, c.x1));
    xe = static_cast<int>(std::clamp<double>(b, c.x0, c.x1));
    return xs < xe;
}

void blendSpan(uint32_t* dst, const uint32_t* src, int n, const BlendFunc& b) {
    if (b.src == BlendFactor::ONE && b.dst == BlendFactor::ONE_MINUS_SRC_ALPHA) {
        blendSourceOver(dst, src, n);
    } else if (b.src == BlendFactor::ONE && b.dst == BlendFactor::ZERO) {
        std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    } else {
        blendGeneric(dst, src, n, b);
    }
}

struct RowScratch {
    std::vector<uint32_t> buf;
};

// --- span setup ------------------------------------------------------------------
//
// Worked out once per command, so that a row costs a few integer operations:
// each edge's x at row centres and each texel coordinate at pixel centres
// are affine in the row and the column, kept in 32.32 fixed point. An edge
// is always taken from its upper end, so two commands sharing an edge find
// the same pixels on it (no gaps, no double cover). Commands whose numbers
// do not fit (vertices or texel coordinates too far out) keep the
// floating-point path.

constexpr int64_t kOne32 = int64_t(1) << 32;

struct SpanSetup {
    bool fast = false;
    struct Edge {
        int row0 = 0, row1 = 0;   // rows [row0, row1) whose centres it spans
        int64_t x = 0, dx = 0;    // x at row0's centre; step per row
    };
    Edge edges[4];
    int edgeCount = 0;
    // Texel coordinates at the centre of pixel (0, 0) and their steps per
    // column and per row (32.32); the steps per pixel in 16.16.
    int64_t s00 = 0, t00 = 0, sa = 0, sc = 0, ta = 0, tc = 0;
    int64_t ds16 = 0, dt16 = 0;
    // Unscaled, unrotated and on whole texels: texel (x + ox, y + oy).
    bool texels = false;
    int ox = 0, oy = 0;
    // What it writes over the pixels it covers does not depend on them.
    bool overwrites = false;
};

inline int64_t toFixed32(double v) { return static_cast<int64_t>(std::llround(v * 4294967296.0)); }

// Rows y with lo <= y + 0.5 < hi, for finite |lo|, |hi| within int range.
inline int firstRowFrom(double v) { return static_cast<int>(std::ceil(v - 0.5)); }

SpanSetup makeSpanSetup(const Command& c) {
    SpanSetup st;
    if (c.kind == Command::Kind::CLEAR) return st;
    // 1. Everything within reach of 32.32 arithmetic (this also rules out
    //    NaN and infinities).
    constexpr double kReach = double(1 << 20);
    for (int i = 0; i < c.vertexCount; ++i)
        if (!(std::fabs(c.vx[i]) < kReach && std::fabs(c.vy[i]) < kReach)) return st;
    // 2. Edges, each from its upper end.
    for (int i = 0; i < c.vertexCount; ++i) {
        int j = (i + 1) % c.vertexCount;
        int top = c.vy[i] < c.vy[j] ? i : j, bottom = top == i ? j : i;
        if (c.vy[top] == c.vy[bottom]) continue;  // horizontal: no row centre on it
        SpanSetup::Edge e;
        e.row0 = firstRowFrom(c.vy[top]);
        e.row1 = firstRowFrom(c.vy[bottom]);
        if (e.row0 >= e.row1) continue;
        double slope = (c.vx[bottom] - c.vx[top]) / (c.vy[bottom] - c.vy[top]);
        e.x = toFixed32(c.vx[top] + (e.row0 + 0.5 - c.vy[top]) * slope);
        // One row: the step is never used (and the slope may be huge).
        e.dx = e.row1 - e.row0 > 1 ? toFixed32(slope) : 0;
        st.edges[st.edgeCount++] = e;
    }
    // 3. Texel coordinates.
    if (c.kind == Command::Kind::TEXTURED) {
        // Steps up to 4096 texels a pixel over targets up to 32768 pixels:
        // every product below stays far inside 64 bits.
        if (c.x1 > 32768 || c.y1 > 32768) return st;
        for (double v : {c.sa, c.sc, c.ta, c.tc})
            if (!(std::fabs(v) < 4096.0)) return st;
        for (int corner = 0; corner < 4; ++corner) {
            double x = corner & 1 ? c.x1 : c.x0, y = corner & 2 ? c.y1 : c.y0;
            double sv = c.sa * x + c.sc * y + c.sx, tv = c.ta * x + c.tc * y + c.ty;
            if (!(std::fabs(sv) < double(1 << 28) && std::fabs(tv) < double(1 << 28))) return st;
        }
        st.s00 = toFixed32(c.sa * 0.5 + c.sc * 0.5 + c.sx);
        st.t00 = toFixed32(c.ta * 0.5 + c.tc * 0.5 + c.ty);
        st.sa = toFixed32(c.sa);
        st.sc = toFixed32(c.sc);
        st.ta = toFixed32(c.ta);
        st.tc = toFixed32(c.tc);
        st.ds16 = toFixed(c.sa);
        st.dt16 = toFixed(c.ta);
        if (c.sa == 1.0 && c.ta == 0.0 && c.sc == 0.0 && c.tc == 1.0) {
            // Texel of pixel x: x + sx (linear: the centre less half a texel),
            // floor(x + 0.5 + sx) (nearest).
            double bx = c.linear ? c.sx : std::floor(c.sx + 0.5), by = c.linear ? c.ty : std::floor(c.ty + 0.5);
            double rx = std::nearbyint(bx), ry = std::nearbyint(by);
            if (std::fabs(bx - rx) < 1e-6 && std::fabs(by - ry) < 1e-6) {
                st.texels = true;
                st.ox = static_cast<int>(rx);
                st.oy = static_cast<int>(ry);
            }
        }
    }
    st.fast = true;
    return st;
}

// ceil(v - 0.5) of a 32.32 value.
inline int64_t ceilLessHalf(int64_t v) { return (v - kOne32 / 2 + kOne32 - 1) >> 32; }

// Whether every pixel `c` covers ends up the same whatever was under it: a
// clear; a blend that never reads the destination and gives it no weight
// (its factor ZERO, or ONE_MINUS_SRC_ALPHA under a source that is opaque
// everywhere: an opaque texture, or colour, at full alpha, with no per-pixel
// colour or hue program that could lower it).
bool overwritesWhatIsUnder(const Command& c) {
    if (c.kind == Command::Kind::CLEAR) return true;
    const BlendFunc& b = c.blend;
    if (readsDst(b.src)) return false;
    if (b.dst == BlendFactor::ZERO) return true;
    if (b.dst != BlendFactor::ONE_MINUS_SRC_ALPHA || c.gouraud || (c.color >> 24) != 255) return false;
    if (c.kind == Command::Kind::SOLID) return true;
    // Texels of an opaque texture, lerped or not, stay opaque; so does their
    // product with an opaque colour (255 * 255 / 255 = 255).
    return !c.hue && c.texture && c.texture->isOpaque();
}

// The pixels [xs, xe) of row y whose centres lie inside the polygon.
inline bool rowSpanFast(const Command& c, const SpanSetup& st, int y, int& xs, int& xe) {
    int64_t xl = INT64_MAX, xr = INT64_MIN;
    for (int i = 0; i < st.edgeCount; ++i) {
        const SpanSetup::Edge& e = st.edges[i];
        if (y < e.row0 || y >= e.row1) continue;
        int64_t x = e.x + e.dx * (y - e.row0);
        xl = std::min(xl, x);
        xr = std::max(xr, x);
    }
    if (xl > xr) return false;
    xs = static_cast<int>(std::clamp<int64_t>(ceilLessHalf(xl), c.x0, c.x1));
    xe = static_cast<int>(std::clamp<int64_t>(ceilLessHalf(xr), c.x0, c.x1));
    return xs < xe;
}

void drawSolidRow(const Command& c, uint32_t* row, int xs, int xe, int y, RowScratch& scratch) {
    int n = xe - xs;
    uint32_t* dst = row + xs;
    const BlendFunc& b = c.blend;
    if (c.gouraud) {
        uint32_t* tmp = scratch.buf.data();
        applyGouraud(c, tmp, n, xs, y, false);
        blendSpan(dst, tmp, n, b);
        return;
    }
    uint32_t s = c.color;
    if (!readsDst(b.src) && !readsDst(b.dst) && uniformFactor(b.dst)) {
        // k = src * srcFactor per channel; f = the destination's factor.
        uint32_t k = pack(mul255(s & 0xFF, factor(b.src, s, 0, 0)), mul255((s >> 8) & 0xFF, factor(b.src, s, 0, 1)),
                          mul255((s >> 16) & 0xFF, factor(b.src, s, 0, 2)), mul255(s >> 24, factor(b.src, s, 0, 3)));
        constantOver(dst, n, k, factor(b.dst, s, 0, 0));
        return;
    }
    uint32_t* tmp = scratch.buf.data();
    std::fill(tmp, tmp + n, s);
    blendGeneric(dst, tmp, n, b);
}

// A 32.32 value rounded to 16.16.
inline int64_t to16(int64_t v) { return (v + (int64_t(1) << 15)) >> 16; }

void drawTexturedRow(const Command& c, const SpanSetup& st, uint32_t* row, int xs, int xe, int y,
                     RowScratch& scratch) {
    int n = xe - xs;
    uint32_t* dst = row + xs;
    const Texture2D& tex = *c.texture;
    const int w = tex.getPixelsWide(), h = tex.getPixelsHigh();
    bool plain = !c.hue && !c.gouraud && c.color == 0xFFFFFFFFu;

    // 1. Where the span starts in the texture: unscaled and unrotated on
    //    whole texels, the texels themselves; else 16.16 coordinates.
    const uint32_t* src = nullptr;
    int64_t s = 0, t = 0, ds = 0, dt = 0;
    if (st.fast) {
        if (st.texels) {
            int rx = xs + st.ox, ry = y + st.oy;
            if (rx >= 0 && ry >= 0 && rx + n <= w && ry < h)
                src = tex.getPixels() + static_cast<size_t>(ry) * w + static_cast<size_t>(rx);
        }
        s = to16(st.s00 + st.sa * xs + st.sc * y);
        t = to16(st.t00 + st.ta * xs + st.tc * y);
        ds = st.ds16;
        dt = st.dt16;
    } else {
        double px = xs + 0.5, yc = y + 0.5;
        double s0 = c.sa * px + c.sc * yc + c.sx;
        double t0 = c.ta * px + c.tc * yc + c.ty;
        if (c.sa == 1.0 && c.ta == 0.0) {
            double bx = c.linear ? s0 - 0.5 : std::floor(s0);
            double by = c.linear ? t0 - 0.5 : std::floor(t0);
            double rx = std::nearbyint(bx), ry = std::nearbyint(by);
            if (std::fabs(bx - rx) < 1e-6 && std::fabs(by - ry) < 1e-6 && rx >= 0 && ry >= 0 && rx + n <= w &&
                ry < h)
                src = tex.getPixels() + static_cast<size_t>(ry) * w + static_cast<size_t>(rx);
        }
        s = toFixed(s0);
        t = toFixed(t0);
        ds = toFixed(c.sa);
        dt = toFixed(c.ta);
    }
    // 2. The texels, coloured, blended.
    uint32_t* tmp = scratch.buf.data();
    if (src && plain) {
        blendSpan(dst, src, n, c.blend);
        return;
    }
    if (src) {
        std::memcpy(tmp, src, static_cast<size_t>(n) * 4);
    } else {
        if (c.linear) fetchBilinear(tex, s, t, ds, dt, n, tmp);
        else fetchNearest(tex, s, t, ds, dt, n, tmp);
    }
    if (c.hue) {
        applyHue(tmp, n, c.hueMatrix, c.hueAlpha);
    } else {
        if (c.color != 0xFFFFFFFFu) modulateSpan(tmp, n, c.color);
        if (c.gouraud) applyGouraud(c, tmp, n, xs, y, true);
    }
    blendSpan(dst, tmp, n, c.blend);
}

// The pixels [xs, xe) of row y that command `c` draws.
inline bool spanOf(const Command& c, const SpanSetup& st, int y, int& xs, int& xe) {
    if (c.kind == Command::Kind::CLEAR) {
        xs = c.x0;
        xe = c.x1;
        return xs < xe;
    }
    return st.fast ? rowSpanFast(c, st, y, xs, xe) : rowSpan(c, y, xs, xe);
}

void drawRow(const Command& c, const SpanSetup& st, uint32_t* row, int y, RowScratch& scratch) {
    if (c.kind == Command::Kind::CLEAR) {
        fillSpan(row + c.x0, c.x1 - c.x0, c.color);
        return;
    }
    int xs, xe;
    if (!spanOf(c, st, y, xs, xe)) return;
    if (c.blend.src == BlendFactor::ZERO && c.blend.dst == BlendFactor::ZERO) {
        fillSpan(row + xs, xe - xs, 0u);
        return;
    }
    if (c.kind == Command::Kind::SOLID) drawSolidRow(c, row, xs, xe, y, scratch);
    else drawTexturedRow(c, st, row, xs, xe, y, scratch);
}

// Rows drawn per band: the band of the target stays in cache while every
// command touching it is drawn.
constexpr int kBandRows = 16;
// Below this many pixels a frame is drawn on the calling thread alone.
constexpr int64_t kParallelPixels = 128 * 1024;

std::atomic<bool> gOcclusionCulling{true};
std::atomic<uint64_t> gHiddenCommands{0};

// The last command that overwrites every pixel of rows [by, be) of a target
// `width` wide (0 when none does): the band is drawn from there on. Its
// spans are the ones drawRow will draw, so the test is exact for rotated
// and scaled covers too.
size_t firstVisible(int width, const std::vector<Command>& commands, const std::vector<SpanSetup>& setups, int by,
                    int be) {
    for (size_t i = commands.size(); i-- > 0;) {
        const Command& c = commands[i];
        if (!setups[i].overwrites || c.x0 != 0 || c.x1 != width || c.y0 > by || c.y1 < be) continue;
        bool whole = true;
        for (int y = by; y < be && whole; ++y) {
            int xs, xe;
            whole = spanOf(c, setups[i], y, xs, xe) && xs == 0 && xe == width;
        }
        if (whole) return i;
    }
    return 0;
}

void drawBand(uint32_t* pixels, int width, int height, const std::vector<Command>& commands,
              const std::vector<SpanSetup>& setups, int band, RowScratch& scratch) {
    int by = band * kBandRows;
    int be = std::min(height, by + kBandRows);
    const bool cull = gOcclusionCulling.load(std::memory_order_relaxed);
    size_t first = cull ? firstVisible(width, commands, setups, by, be) : 0;
    if (first > 0) gHiddenCommands.fetch_add(first, std::memory_order_relaxed);
    for (size_t i = first; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.y1 <= by || c.y0 >= be || c.x1 <= c.x0) continue;
        int ya = std::max(by, c.y0), yb = std::min(be, c.y1);
        for (int y = ya; y < yb; ++y) drawRow(c, setups[i], pixels + static_cast<size_t>(y) * width, y, scratch);
    }
}

// Helpers that draw bands next to the calling thread. Bands touch disjoint
// rows and read shared, unchanging commands, so the picture is the same
// whoever draws which band.
class BandPool {
public:
    static BandPool& instance() {
        static BandPool* pool = new BandPool();  // lives for the process; its threads sleep between frames
        return *pool;
    }

    void setHelpers(int n) {
        std::lock_guard<std::mutex> lock(configMutex_);
        wanted_ = std::max(0, std::min(n, 15));
        ensureThreads();
    }

    int helpers() const { return wanted_; }

    // Runs fn(band, scratch) for every band in [0, bands), returning when all are done.
    void run(int bands, int width, const std::function<void(int, RowScratch&)>& fn) {
        std::lock_guard<std::mutex> config(configMutex_);
        ensureThreads();
        RowScratch mine;
        mine.buf.resize(static_cast<size_t>(width) + 8);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &fn;
            bands_ = bands;
            width_ = width;
            next_.store(0);
            busy_ = static_cast<int>(threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        for (int b; (b = next_.fetch_add(1)) < bands;) fn(b, mine);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
    }

    // Threads alive now.
    int running() {
        std::lock_guard<std::mutex> config(configMutex_);
        return static_cast<int>(threads_.size());
    }

private:
    // Grows the pool to the wanted count, or retires the extra threads: the
    // last ones are told to stop and joined, so a smaller count really runs
    // on fewer threads.
    void ensureThreads() {
        if (static_cast<int>(threads_.size()) > wanted_) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                keep_ = wanted_;
                job_ = nullptr;
                busy_ = static_cast<int>(threads_.size());
                ++generation_;
            }
            wake_.notify_all();
            for (size_t i = static_cast<size_t>(wanted_); i < threads_.size(); ++i) threads_[i].join();
            threads_.resize(static_cast<size_t>(wanted_));
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait(lock, [this] { return busy_ == 0; });
            keep_ = kAll;
        }
        while (static_cast<int>(threads_.size()) < wanted_) {
            uint64_t now;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                now = generation_;
            }
            int index = static_cast<int>(threads_.size());
            threads_.emplace_back([this, now, index] { work(now, index); });
        }
    }

    void work(uint64_t seen, int index) {
        RowScratch scratch;
        for (;;) {
            const std::function<void(int, RowScratch&)>* job;
            int bands;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (index >= keep_) {
                    --busy_;
                    done_.notify_all();
                    return;
                }
                job = job_;
                bands = bands_;
                if (scratch.buf.size() < static_cast<size_t>(width_) + 8) scratch.buf.resize(static_cast<size_t>(width_) + 8);
            }
            if (job)
                for (int b; (b = next_.fetch_add(1)) < bands;) (*job)(b, scratch);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                --busy_;
            }
            done_.notify_all();
        }
    }

    BandPool() {
        unsigned hw = std::thread::hardware_concurrency();
        wanted_ = hw > 1 ? static_cast<int>(std::min(hw, 4u)) - 1 : 0;
    }

    std::mutex configMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int, RowScratch&)>* job_ = nullptr;
    int bands_ = 0;
    int width_ = 0;
    int busy_ = 0;
    uint64_t generation_ = 0;
    std::atomic<int> next_{0};
    int wanted_ = 0;
    // Threads from this index on leave at the next wake-up (while shrinking).
    static constexpr int kAll = 1 << 30;
    int keep_ = kAll;
};

}  // namespace

void blendSourceOver(uint32_t* dst, const uint32_t* src, int n) {
    if (hasAvx2()) sourceOverAvx2(dst, src, n);
    else sourceOverSse2(dst, src, n);
}

void blendGeneric(uint32_t* dst, const uint32_t* src, int n, const BlendFunc& b) {
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i], d = dst[i];
        uint32_t out = 0;
        for (int ch = 0; ch < 4; ++ch) {
            uint32_t sc = channel(s, ch), dc = channel(d, ch);
            uint32_t v = (sc * factor(b.src, s, d, ch) + dc * factor(b.dst, s, d, ch) + 127) / 255;
            out |= std::min(255u, v) << (8 * ch);
        }
        dst[i] = out;
    }
}

void fetchBilinearSpan(const Texture2D& tex, int64_t s, int64_t t, int64_t ds, int64_t dt, int n, uint32_t* out,
                       bool simd) {
    fetchBilinear(tex, s, t, ds, dt, n, out, simd);
}

const char* simdLevel() { return hasAvx2() ? "avx2" : "sse2"; }

void drawCommands(uint32_t* pixels, int width, int height, const std::vector<Command>& commands) {
    if (!pixels || width <= 0 || height <= 0 || commands.empty()) return;
    int bands = (height + kBandRows - 1) / kBandRows;
    // Set up once on this thread; the bands only read it.
    std::vector<SpanSetup> setups;
    setups.reserve(commands.size());
    for (const Command& c : commands) {
        setups.push_back(makeSpanSetup(c));
        setups.back().overwrites = overwritesWhatIsUnder(c);
    }
    BandPool& pool = BandPool::instance();
    if (pool.helpers() > 0 && static_cast<int64_t>(width) * height >= kParallelPixels && bands > 1) {
        pool.run(bands, width, [&](int band, RowScratch& scratch) {
            drawBand(pixels, width, height, commands, setups, band, scratch);
        });
        return;
    }
    RowScratch scratch;
    scratch.buf.resize(static_cast<size_t>(width) + 8);
    for (int band = 0; band < bands; ++band) drawBand(pixels, width, height, commands, setups, band, scratch);
}

void setOcclusionCulling(bool on) { gOcclusionCulling.store(on); }

bool occlusionCulling() { return gOcclusionCulling.load(); }

uint64_t hiddenCommandCount() { return gHiddenCommands.load(); }

void setHelperThreads(int n) { BandPool::instance().setHelpers(n); }

int helperThreads() { return BandPool::instance().helpers(); }

int runningHelperThreads() { return BandPool::instance().running(); }

}  // namespace raster
}  // namespace plat
