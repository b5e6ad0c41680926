#pragma once
// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "plat/core/Geometry.h"

namespace plat {

struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static const AffineTransform IDENTITY;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this applied after `inner`: result(p) = this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const;
    // Inverse; a singular transform (a scale of 0) gives a transform that maps
    // everything to the origin's preimage-less point (all zero).
    AffineTransform inverse() const;
    bool isInvertible() const { return a * d - b * c != 0.f; }

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise rotation by `radians` (y up).
    static AffineTransform rotation(float radians);

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace plat
