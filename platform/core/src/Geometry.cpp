/*
 * Holds the geometry functions too long for the header, together with the shared constants for
 * geometry, colours and blending. The rectangle functions work on minimum and maximum edges, so
 * they expect sizes that are not negative; a negative width or height contains no point.
 */
#include <algorithm>

#include "plat/core/Color.h"
#include "plat/core/Geometry.h"

namespace plat {

const Vec2 Vec2::ZERO{0.f, 0.f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

Vec2 Vec2::getNormalized() const {
    float len = length();
    // Avoids dividing by zero, which would give NaN. Other vectors are scaled, for example (3, 4)
    // to (0.6, 0.8).
    if (len == 0.f) return ZERO;
    return {x / len, y / len};
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Looks for a gap on either axis. The comparisons are strict, so spans 0..2 and 2..5 count as
    // meeting.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& r) const {
    // An empty rectangle still counts by its position: joining Rect::ZERO with a 1 by 1 rectangle
    // at (5, 5) gives a 6 by 6 one at the origin.
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
const BlendFunc BlendFunc::DISABLE_CLEAR{BlendFactor::ZERO, BlendFactor::ZERO};

}  // namespace plat
