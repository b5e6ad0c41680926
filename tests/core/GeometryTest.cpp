/*
 * Checks the edge rules of rectangles and the arithmetic of affine transforms. Rectangles are
 * closed, so a point on an edge is inside and rectangles that merely touch intersect. Transforms
 * are judged by where they send known points and boxes, with tolerances where rotation or
 * inversion may round.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plat/core/AffineTransform.h"
#include "plat/core/Geometry.h"

using plat::AffineTransform;
using plat::Rect;
using plat::Vec2;

TEST(Rect, EdgesAreInside) {
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},    {{40, 60}, true},  {{25, 40}, true},    {{9.999f, 30}, false},
        {{40.001f, 30}, false}, {{20, 60.001f}, false}, {{20, 19.999f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, ZeroAreaRectangleContainsOnlyItsLine) {
    const Rect flat(5, 5, 0, 10);
    EXPECT_TRUE(flat.containsPoint({5, 7}));
    EXPECT_FALSE(flat.containsPoint({5.01f, 7}));
    const Rect point(3, 3, 0, 0);
    EXPECT_TRUE(point.containsPoint({3, 3}));
}

TEST(Rect, IntersectionCountsTouchingEdges) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));   // shares an edge
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));    // inside
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    // The second rectangle spans y from -6 to -0.5, so it stops short of the edge at 0.
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5.5f)));
}

TEST(AffineTransform, ConcatAppliesInnerFirstAndInverseUndoes) {
    // The scaling runs first: (1, 1) becomes (2, 3), then moves to (102, 53). The other order
    // would give (202, 153).
    AffineTransform t = AffineTransform::translation(100, 50).concat(AffineTransform::scaling(2, 3));
    Vec2 p = t.apply(Vec2(1, 1));
    EXPECT_FLOAT_EQ(p.x, 102);
    EXPECT_FLOAT_EQ(p.y, 53);
    Vec2 back = t.inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(AffineTransform, RotationIsCounterClockwiseAndBoxesAreAxisAligned) {
    AffineTransform r = AffineTransform::rotation(static_cast<float>(M_PI / 2));
    Vec2 p = r.apply(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    // The turned corners have x values 0, sqrt(2), 0 and -sqrt(2), which fixes both the left edge
    // and the width of the enclosing box.
    Rect box = AffineTransform::rotation(static_cast<float>(M_PI / 4)).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2 * std::sqrt(2.f), 1e-5);
    EXPECT_NEAR(box.getMinX(), -std::sqrt(2.f), 1e-5);
}

TEST(AffineTransform, SingularInverseIsAllZeroNotNan) {
    AffineTransform s = AffineTransform::scaling(0, 1);
    EXPECT_FALSE(s.isInvertible());
    // Dividing by the zero determinant would put infinities or NaN here; an all-zero transform
    // sends every point to the origin instead.
    AffineTransform inv = s.inverse();
    Vec2 p = inv.apply(Vec2(5, 5));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}
