/*
 * Does the matrix arithmetic for 2D affine transforms: bounding boxes, composition, inversion and
 * rotation.
 */
#include "plat/core/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace plat {

const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation or negative scale can make any of them the
    // extreme one.
    Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                 apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& in) const {
    // The inner offset passes through this matrix before tx and ty are added: scaling by 2 after a
    // move of 3 gives an offset of 6.
    return {a * in.a + c * in.b,         b * in.a + d * in.b,         a * in.c + c * in.d,
            b * in.c + d * in.d,         a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0.f) return {0, 0, 0, 0, 0, 0};
    float inv = 1.f / det;
    // The offset is undone in the inverted axes: scale 2 with tx 6 inverts to scale 0.5 with tx
    // -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

AffineTransform AffineTransform::rotation(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace plat
