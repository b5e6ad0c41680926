/*
 * Draws the part of a sprite's picture that a percentage uncovers, either as a growing bar or as a
 * sector swept around a midpoint. The sprite is retained only as a source of texture, frame and
 * colour. The setters clamp their values, so draw() and its two paths can rely on a percentage in
 * 0..100 and on midpoint and rates in 0..1. Both paths start from tintedQuad(), work in fractions
 * of the picture with y up, and turn those into texture positions last.
 */
#include "plat/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"

namespace plat {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

// Texture coordinate (0..1 over the texture, top-left origin) of the point
// (fx, fy) of the quad's picture (0..1, y up).
Vec2 uvOf(const TextureQuad& q, float fx, float fy) {
    float tw = static_cast<float>(q.texture->getPixelsWide());
    float th = static_cast<float>(q.texture->getPixelsHigh());
    // Flips act on the picture, so they come before the mapping to the stored, possibly turned,
    // region.
    if (q.flipX) fx = 1.f - fx;
    if (q.flipY) fy = 1.f - fy;
    const Rect& r = q.textureRect;
    // textureRect.size holds the upright picture's width and height, so a turned region spans
    // size.height across the texture and size.width down it.
    if (q.rotated) {
        // Stored turned clockwise: the picture's bottom-left is the region's top-left.
        return Vec2((r.origin.x + fy * r.size.height) / tw, (r.origin.y + fx * r.size.width) / th);
    }
    return Vec2((r.origin.x + fx * r.size.width) / tw, (r.origin.y + (1.f - fy) * r.size.height) / th);
}

Color4B vertexColor(const TextureQuad& q) { return Color4B(q.color, q.opacity); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createWith<ProgressTimer>(sprite); }

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    type_ = Type::RADIAL;
    percentage_ = 0.f;
    midpoint_ = Vec2(0.5f, 0.5f);
    barChangeRate_ = Vec2(1.f, 1.f);
    reverse_ = false;
    // Sets the content size too. With a null sprite the node stays valid and draw() returns early.
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // Retain before release: the old sprite might hold the last other reference to the new one.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    if (std::isnan(percentage)) percentage = 0.f;
    percentage_ = std::min(100.f, std::max(0.f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

// The shown box in content units. A rate of 1 lets an axis grow from nothing to its full length; a
// rate of 0 keeps it full at every percentage.
Rect ProgressTimer::getBarRect() const {
    float alpha = percentage_ / 100.f;
    // Fraction of each axis shown, centred on the midpoint, then pushed inside.
    auto span = [&](float mid, float rate, float& lo, float& hi) {
        // Half the shown length: at 50 percent, rate 1 gives 0.25 and rate 0.5 gives 0.375.
        float half = ((1.f - rate) + alpha * rate) * 0.5f;
        lo = mid - half;
        hi = mid + half;
        // Shifting instead of cutting keeps the length. With mid = 0 and half = 0.25, the span
        // -0.25..0.25 becomes 0..0.5, so the bar grows away from the left or bottom edge.
        if (lo < 0.f) {
            hi -= lo;
            lo = 0.f;
        }
        if (hi > 1.f) {
            lo -= hi - 1.f;
            hi = 1.f;
        }
        lo = clamp01(lo);
        hi = clamp01(hi);
    };
    float x0, x1, y0, y1;
    span(midpoint_.x, barChangeRate_.x, x0, x1);
    span(midpoint_.y, barChangeRate_.y, y0, y1);
    const Size& s = contentSize_;
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    // The zero test matters for bars with both rates at 0, whose rectangle is the full box even at
    // 0 percent.
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0.f) return;
    if (type_ == Type::BAR) drawBar(renderer, transform);
    else drawRadial(renderer, transform);
}

namespace {

TextureQuad tintedQuad(const Sprite* sprite, const Color3B& color, uint8_t opacity) {
    TextureQuad q = sprite->makeQuad();
    // Multiplies the sprite's own tint by this node's: 255 changes nothing, 128 with 128 gives 64.
    q.color = Color3B(static_cast<uint8_t>(q.color.r * color.r / 255), static_cast<uint8_t>(q.color.g * color.g / 255),
                      static_cast<uint8_t>(q.color.b * color.b / 255));
    q.opacity = static_cast<uint8_t>(q.opacity * opacity / 255);
    // drawTriangles() is called without a program state, so dropping it here keeps the
    // drawTexture() path alike.
    q.programState = nullptr;
    return q;
}

}  // namespace

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& transform) {
    TextureQuad q = tintedQuad(sprite_, getDisplayedColor(), getDisplayedOpacity());
    Rect bar = getBarRect();
    // The part of the picture inside the bar (a trimmed frame covers only part
    // of the content box).
    float x0 = std::max(bar.getMinX(), q.quad.getMinX());
    float x1 = std::min(bar.getMaxX(), q.quad.getMaxX());
    float y0 = std::max(bar.getMinY(), q.quad.getMinY());
    float y1 = std::min(bar.getMaxY(), q.quad.getMaxY());
    // Nothing is drawn while the bar still lies in a trimmed margin. The size tests also protect
    // the divisions below.
    if (x1 <= x0 || y1 <= y0 || q.quad.size.width <= 0.f || q.quad.size.height <= 0.f) return;
    // Fractions count from the trimmed quad's edge. For a quad at 10..90 and a bar at 0..50, the
    // overlap 10..50 becomes 0..0.5.
    float fx0 = (x0 - q.quad.getMinX()) / q.quad.size.width;
    float fx1 = (x1 - q.quad.getMinX()) / q.quad.size.width;
    float fy0 = (y0 - q.quad.getMinY()) / q.quad.size.height;
    float fy1 = (y1 - q.quad.getMinY()) / q.quad.size.height;

    if (!q.rotated) {
        // A sub-rectangle of the texture: drawn like a sprite, texel for texel.
        const Rect& r = q.textureRect;
        // A mirrored axis reads from the opposite end: 0..0.25 of the picture is 0.75..1 of the
        // region. Swapping the ends keeps the width positive.
        float ux0 = q.flipX ? 1.f - fx1 : fx0, ux1 = q.flipX ? 1.f - fx0 : fx1;
        float uy0 = q.flipY ? 1.f - fy1 : fy0, uy1 = q.flipY ? 1.f - fy0 : fy1;
        q.textureRect = Rect(r.origin.x + ux0 * r.size.width, r.origin.y + (1.f - uy1) * r.size.height,
                             (ux1 - ux0) * r.size.width, (uy1 - uy0) * r.size.height);
        q.quad = Rect(x0, y0, x1 - x0, y1 - y0);
        renderer.drawTexture(q, transform);
        return;
    }
    // A turned frame needs texture coordinates for each corner, so it goes out as two triangles.
    Color4B c = vertexColor(q);
    TexturedVertex v[4] = {
        {Vec2(x0, y0), uvOf(q, fx0, fy0), c},
        {Vec2(x1, y0), uvOf(q, fx1, fy0), c},
        {Vec2(x0, y1), uvOf(q, fx0, fy1), c},
        {Vec2(x1, y1), uvOf(q, fx1, fy1), c},
    };
    const uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
    renderer.drawTriangles(q.texture, v, 4, idx, 6, q.blend, transform);
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& transform) {
    TextureQuad q = tintedQuad(sprite_, getDisplayedColor(), getDisplayedOpacity());
    if (q.quad.size.width <= 0.f || q.quad.size.height <= 0.f) return;
    float sweep = kTwoPi * percentage_ / 100.f;
    float dirX = reverse_ ? -1.f : 1.f;
    Vec2 m = midpoint_;

    // Where the ray at angle t (clockwise from up) leaves the unit square.
    auto hit = [&](float t) {
        // Angles are taken on the unit square, not on screen. From a centred midpoint, 12.5
        // percent therefore ends exactly in a corner whatever the picture's proportions.
        Vec2 d(dirX * std::sin(t), std::cos(t));
        // An axis the ray runs parallel to gets a huge distance, so min() picks the other; a unit
        // vector cannot be near zero on both.
        float tx = d.x > 1e-6f ? (1.f - m.x) / d.x : d.x < -1e-6f ? -m.x / d.x : 1e30f;
        float ty = d.y > 1e-6f ? (1.f - m.y) / d.y : d.y < -1e-6f ? -m.y / d.y : 1e30f;
        float k = std::min(tx, ty);
        return Vec2(clamp01(m.x + d.x * k), clamp01(m.y + d.y * k));
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(0.f, 0.f), Vec2(1.f, 0.f), Vec2(0.f, 1.f), Vec2(1.f, 1.f)}) {
        Vec2 d = c - m;
        // A midpoint lying on a corner has no direction to it.
        if (d.x == 0.f && d.y == 0.f) continue;
        float a = std::atan2(dirX * d.x, d.y);
        // atan2 returns -pi..pi. The bottom-left corner seen from the centre comes out as -135
        // degrees and wraps to 225, its place in a clockwise sweep.
        if (a < 0.f) a += kTwoPi;
        // Strict bounds, because hit() already supplies a corner lying on the first or last ray.
        if (a > 0.f && a < sweep) corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vec2> ring;
    ring.push_back(hit(0.f));
    for (const auto& c : corners) ring.push_back(c.second);
    ring.push_back(hit(sweep));

    Color4B col = vertexColor(q);
    auto vertexAt = [&](const Vec2& f) {
        return TexturedVertex{Vec2(q.quad.getMinX() + f.x * q.quad.size.width,
                                   q.quad.getMinY() + f.y * q.quad.size.height),
                              uvOf(q, f.x, f.y), col};
    };
    std::vector<TexturedVertex> verts;
    verts.push_back(vertexAt(m));
    for (const Vec2& p : ring) verts.push_back(vertexAt(p));
    std::vector<uint16_t> idx;
    // A fan around vertex 0, the midpoint. At 50 percent from the centre the ring is top middle,
    // top right, bottom right, bottom middle: four points, three triangles.
    for (size_t i = 1; i + 1 < verts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<uint16_t>(i));
        idx.push_back(static_cast<uint16_t>(i + 1));
    }
    renderer.drawTriangles(q.texture, verts.data(), verts.size(), idx.data(), idx.size(), q.blend, transform);
}

}  // namespace plat
