// The software renderer: coverage, transforms, order, cascading colour,
// blending and sampling, checked on tiny frames pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>

#include "Raster.h"
#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

using RendererTest = RenderTest;

// These are compared as whole values, so a pixel that is off by one in a single channel is not
// red, green or blue to picture() but '?'.
const uint32_t kRed = rgba(255, 0, 0), kGreen = rgba(0, 255, 0), kBlue = rgba(0, 0, 255), kBlack = rgba(0, 0, 0);

// Rows of a frame as letters: R, G, B, . (black), ? (anything else).
std::vector<std::string> picture(const Frame& f) {
    std::vector<std::string> rows;
    for (int y = 0; y < f.h; ++y) {
        std::string row;
        for (int x = 0; x < f.w; ++x) {
            uint32_t p = f.at(x, y);
            row += p == kRed ? 'R' : p == kGreen ? 'G' : p == kBlue ? 'B' : p == kBlack ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Both blend factors are zero, so the stamp's own colour (90, 90, 90, 200) must leave no trace:
// covered pixels become 0 in all four channels, alpha included, and the neighbours keep the blue.
TEST_F(RendererTest, ZeroZeroStampClearsExactlyThePixelsItCovers) {
    RenderTexture* rt = RenderTexture::create(8, 6);
    ASSERT_NE(rt, nullptr);
    Sprite* stamp = Sprite::createWithTexture(solidTexture(3, 2, rgba(90, 90, 90, 200)));
    stamp->setBlendFunc(BlendFunc::DISABLE_CLEAR);
    stamp->setAnchorPoint(Vec2(0, 0));
    stamp->setPosition(2, 3);  // covers x 2..5, y 3..5 (y up)
    rt->beginWithClear(0, 0, 1, 1);
    rt->visit(stamp);
    rt->end();
    const uint32_t* px = rt->getTexture()->getPixels();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Row y from the top is pixel row 5 - y from the bottom. The stamp's bottom rows 3 and
            // 4 are therefore rows 2 and 1 here.
            bool covered = x >= 2 && x < 5 && (5 - y) >= 3 && (5 - y) < 5;  // rows from the top
            EXPECT_EQ(px[y * 8 + x], covered ? 0u : kBlue) << x << "," << y;
        }
}

// The position is in y-up units, while the expected rows run from the top of the frame down, eight
// letters each.
struct RotationCase {
    const char* name;
    Vec2 anchor;
    Vec2 position;
    float rotation;
    std::vector<std::string> expected;
};

// Quarter and half turns about these points put the picture's edges on pixel borders and the
// sample points on texel centres, so red and green never mix and exact letters can be compared.
// For the bottom-left case, the 4-long side runs down from (2, 6) to y 2 and the 2-high side
// points right to x 4, which is columns 2 and 3 of rows 2 to 5.
TEST_F(RendererTest, RotationIsClockwiseAboutTheAnchor) {
    // A 4 x 2 picture: left half red, right half green.
    Texture2D* tex = makeTexture(4, 2, [](int x, int) { return x < 2 ? kRed : kGreen; });
    const RotationCase cases[] = {
        {"unrotated, centre", {0.5f, 0.5f}, {4, 4}, 0.f,
         {"........", "........", "........", "..RRGG..", "..RRGG..", "........", "........", "........"}},
        {"90 clockwise, centre: the right end goes down", {0.5f, 0.5f}, {4, 4}, 90.f,
         {"........", "........", "...RR...", "...RR...", "...GG...", "...GG...", "........", "........"}},
        {"-90: the right end goes up", {0.5f, 0.5f}, {4, 4}, -90.f,
         {"........", "........", "...GG...", "...GG...", "...RR...", "...RR...", "........", "........"}},
        {"180 about the centre", {0.5f, 0.5f}, {4, 4}, 180.f,
         {"........", "........", "........", "..GGRR..", "..GGRR..", "........", "........", "........"}},
        {"90 clockwise about the bottom-left corner", {0.f, 0.f}, {2, 6}, 90.f,
         {"........", "........", "..RR....", "..RR....", "..GG....", "..GG....", "........", "........"}},
        {"90 clockwise about the top-right corner: the picture swings up-left of it", {1.f, 1.f}, {4, 4}, 90.f,
         {"..RR....", "..RR....", "..GG....", "..GG....", "........", "........", "........", "........"}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Sprite* s = Sprite::createWithTexture(tex);
        s->setAnchorPoint(c.anchor);
        s->setPosition(c.position);
        s->setRotation(c.rotation);
        root->addChild(s);
        EXPECT_EQ(picture(renderNode(root, 8, 8)), c.expected);
    }
}

// Parent and child have the same size and place, so whichever is drawn last hides the other and
// one pixel tells the order. A child at z 0 counts as in front: only a negative z goes behind the
// parent.
TEST_F(RendererTest, ChildrenDrawByZWithNegativeZBeforeTheParent) {
    struct Case {
        int childZ;
        char top;
    } cases[] = {{-1, 'R'}, {0, 'G'}, {3, 'G'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.childZ);
        Node* root = Node::create();
        Sprite* parent = Sprite::createWithTexture(solidTexture(2, 2, kRed));
        parent->setAnchorPoint(Vec2(0, 0));
        Sprite* child = Sprite::createWithTexture(solidTexture(2, 2, kGreen));
        child->setAnchorPoint(Vec2(0, 0));
        parent->addChild(child, c.childZ);
        root->addChild(parent);
        EXPECT_EQ(picture(renderNode(root, 2, 2))[0][0], c.top);
    }
}

// The sprite itself stays visible throughout; it is the flag on the empty holder above it that
// decides. The second render shows that hiding leaves nothing behind in the subtree.
TEST_F(RendererTest, HiddenNodesSkipTheirSubtree) {
    Node* root = Node::create();
    Node* holder = Node::create();
    Sprite* s = Sprite::createWithTexture(solidTexture(2, 2, kRed));
    s->setAnchorPoint(Vec2(0, 0));
    holder->addChild(s);
    root->addChild(holder);
    holder->setVisible(false);
    EXPECT_EQ(renderNode(root, 2, 2).at(0, 0), kBlack);
    holder->setVisible(true);
    EXPECT_EQ(renderNode(root, 2, 2).at(0, 0), kRed);
}

// The parent has no picture, so its opacity and colour can only show through the child. With both
// cascading, green is 255 * 128 / 255 = 128 from the colour, then 128 * 128 / 255 = 64 from the
// opacity.
TEST_F(RendererTest, CascadingOpacityAndColourMultiplyDownTheTree) {
    struct Case {
        const char* name;
        bool cascadeOpacity;
        bool cascadeColor;
        uint32_t expected;
    } cases[] = {
        // White sprite under a parent at opacity 128 and colour (255, 128, 0),
        // itself at opacity 255 and colour white, over black.
        {"no cascade", false, false, rgba(255, 255, 255)},
        {"opacity cascades", true, false, rgba(128, 128, 128)},
        {"colour cascades", false, true, rgba(255, 128, 0)},
        {"both", true, true, rgba(128, 64, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(c.cascadeOpacity);
        parent->setCascadeColorEnabled(c.cascadeColor);
        parent->setOpacity(128);
        parent->setColor(Color3B(255, 128, 0));
        Sprite* s = Sprite::createWithTexture(solidTexture(1, 1, rgba(255, 255, 255)));
        s->setAnchorPoint(Vec2(0, 0));
        parent->addChild(s);
        root->addChild(parent);
        uint32_t p = renderNode(root, 1, 1).at(0, 0);
        // One step of slack for the rounding of the successive multiplications.
        EXPECT_NEAR(R(p), R(c.expected), 1);
        EXPECT_NEAR(G(p), G(c.expected), 1);
        EXPECT_NEAR(B(p), B(c.expected), 1);
    }
}

// The last argument of renderNode is the design size, stretched over the whole frame without
// keeping its shape. The sprite spans x 1..3 and y 2..4 in design units. At 8 x 2 pixels that
// becomes x 2..6 and y 1..2, which is the top row alone.
TEST_F(RendererTest, ExactFitStretchesEachAxisByItsOwnFactor) {
    Node* root = Node::create();
    Sprite* s = Sprite::createWithTexture(solidTexture(2, 2, kRed));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(1, 2);  // the top half of the window, x 1..3
    root->addChild(s);
    // Design 4 x 4 onto 8 x 2 pixels: x doubled, y halved.
    Frame f = renderNode(root, 8, 2, Size(4, 4));
    EXPECT_EQ(picture(f), (std::vector<std::string>{"..RRRR..", "........"}));
    // Now both axes double, so y 2..4 becomes 4..8, the rows 0 to 3 counted from the top.
    f = renderNode(root, 8, 8, Size(4, 4));
    EXPECT_EQ(picture(f)[0], "..RRRR..");
    EXPECT_EQ(picture(f)[3], "..RRRR..");
    EXPECT_EQ(picture(f)[4], "........");
}

TEST_F(RendererTest, BilinearSamplingInterpolatesAndClampsAtTheEdge) {
    // A black | white pair stretched to 4 pixels: sample points at texel
    // coordinates 0.25, 0.75, 1.25, 1.75.
    Texture2D* tex = makeTexture(2, 1, [](int x, int) { return x == 0 ? rgba(0, 0, 0) : rgba(255, 255, 255); });
    Node* root = Node::create();
    Sprite* s = Sprite::createWithTexture(tex);
    s->setAnchorPoint(Vec2(0, 0));
    s->setScaleX(2.f);
    root->addChild(s);
    Frame f = renderNode(root, 4, 1);
    // Texel centres lie at 0.5 and 1.5. The point 0.75 is a quarter of the way between them,
    // giving 255 / 4 = 64, and 1.25 is three quarters, giving 191. The outer points 0.25 and 1.75
    // lie beyond the centres and are clamped to the edge texels, 0 and 255.
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(static_cast<int>(R(f.at(x, 0))), expected[x], 1) << x;

    // The filter belongs to the texture, so the sprite made earlier follows the change. Each
    // sample now takes the texel it falls in: 0.25 and 0.75 the first, 1.25 and 1.75 the second.
    tex->setAliasTexParameters();
    f = renderNode(root, 4, 1);
    const int nearest[] = {0, 0, 255, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(static_cast<int>(R(f.at(x, 0))), nearest[x]) << x;
}

TEST_F(RendererTest, ScaleZeroDrawsNothingAndSubPixelEdgesFollowPixelCentres) {
    Node* root = Node::create();
    Sprite* s = Sprite::createWithTexture(solidTexture(2, 2, kRed));
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(0.f);
    root->addChild(s);
    // Scale zero squeezes the picture to a point and its transform has no inverse, so it has to be
    // skipped rather than sampled.
    EXPECT_EQ(picture(renderNode(root, 4, 1)), std::vector<std::string>{"...."});
    // x from 0.6 to 2.6: centres 0.5 (out), 1.5 and 2.5 (in), 3.5 (out).
    s->setScale(1.f);
    s->setPosition(0.6f, 0.f);
    Frame f = renderNode(root, 4, 1, Size(4, 1));
    // Only the coverage is asked here, so the two inner pixels need to differ from the background
    // without being held to an exact colour.
    EXPECT_EQ(f.at(0, 0), kBlack);
    EXPECT_NE(f.at(1, 0), kBlack);
    EXPECT_NE(f.at(2, 0), kBlack);
    EXPECT_EQ(f.at(3, 0), kBlack);
}

// Transforms of any size draw without undefined conversions: what lies far
// outside the target is clipped away, what covers it fills it.
TEST_F(RendererTest, HugeTransformsAreClippedBeforeAnyConversion) {
    // With '*' the geometry is too coarse in float to say which pixels are covered, so either
    // result is accepted, but a pixel must still be plain red or plain background. The other two
    // letters fix the whole frame.
    struct Case {
        const char* what;
        Vec2 position;
        float scaleX, scaleY;
        float rotation;
        char expected;  // every pixel: 'R', '.', or '*' for either
    };
    // The sprite is 2 x 2 and centred on its position. At a scale of 2.1e7 it is 4.2e7 tall,
    // beyond the 16777216 up to which a float holds every whole number. At 3e38 the full width
    // would be 6e38, more than a float can hold, so corners may become infinite. Converting such
    // values straight to an integer is undefined, which is why the clipping has to come first.
    const Case cases[] = {
        {"far right", Vec2(1e20f, 3.f), 1.f, 1.f, 0.f, '.'},
        {"far left and below", Vec2(-1e20f, -1e20f), 1.f, 1.f, 0.f, '.'},
        {"far above", Vec2(4.f, 3e38f), 1.f, 1.f, 0.f, '.'},
        {"21 million times taller, anchored in the middle", Vec2(4.f, 3.f), 1.f, 2.1e7f, 0.f, '*'},
        {"covering everything", Vec2(4.f, 3.f), 1e30f, 1e30f, 0.f, 'R'},
        {"covering everything, turned", Vec2(4.f, 3.f), 1e30f, 1e30f, 33.f, 'R'},
        {"beyond float range", Vec2(4.f, 3.f), 3e38f, 3e38f, 45.f, '*'},
        {"offset by a huge scale", Vec2(1e10f, 1e10f), 1e-10f, 1e30f, 10.f, '*'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        Sprite* s = Sprite::createWithTexture(solidTexture(2, 2, kRed));
        s->setPosition(c.position);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        root->addChild(s);
        // A child far inside the huge sprite lands far outside the target.
        Sprite* child = Sprite::createWithTexture(solidTexture(2, 2, kRed));
        // The position is in the parent sprite's space, so a parent scale of 1e30 puts the child
        // about 7e32 units away. Where the frame is expected to stay empty, a child drawn by
        // mistake would show as red.
        child->setPosition(2.f, 700.f);
        s->addChild(child);
        Frame f = renderNode(root, 8, 6, Size(8, 6));
        for (const std::string& row : picture(f)) {
            // Mixed rows of 'R' and '.' pass in this branch; only a blended or garbage colour
            // fails.
            if (c.expected == '*') EXPECT_EQ(row.find('?'), std::string::npos) << row;
            else EXPECT_EQ(row, std::string(8, c.expected));
        }
    }
}

// Both colours go into the formula exactly as written; whether the source counts as premultiplied
// is decided by the blend factors alone.
struct BlendCase {
    const char* name;
    BlendFunc blend;
    uint32_t src, dst, expected;
};

// Each channel is src * srcFactor + dst * dstFactor, cut off at 255, and alpha goes through the
// same factors as the colours. In the straight alpha case the source alpha 51 is a fifth of 255:
// red is 255 / 5 = 51, blue 255 * 4 / 5 = 204, and alpha 51 / 5 + 204 = 214. In the additive case
// red would be 300 and stops at 255.
TEST_F(RendererTest, BlendKernelsFollowGlBlendFunc) {
    const BlendCase cases[] = {
        {"premultiplied over", BlendFunc::ALPHA_PREMULTIPLIED, rgba(100, 50, 0, 128), rgba(200, 200, 200, 255),
         rgba(100 + 100, 50 + 100, 100, 255)},
        {"straight alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, rgba(255, 0, 0, 51), rgba(0, 0, 255, 255),
         rgba(51, 0, 204, 214)},
        {"additive", BlendFunc::ADDITIVE, rgba(200, 100, 0, 255), rgba(100, 100, 100, 255), rgba(255, 200, 100, 255)},
        {"clear", BlendFunc::DISABLE_CLEAR, rgba(1, 2, 3, 4), rgba(9, 9, 9, 9), 0u},
        {"multiply", {BlendFactor::DST_COLOR, BlendFactor::ZERO}, rgba(128, 255, 0, 255), rgba(200, 100, 50, 255),
         rgba(100, 100, 0, 255)},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Through the whole pipeline: a solid rect of the source colour.
        std::vector<uint32_t> px(1, c.dst);
        Renderer r;
        // The target's transform maps y-up coordinates to rows counted from the top: y becomes 1 -
        // y, so the unit rectangle covers the one pixel.
        r.pushTarget(px.data(), 1, 1, AffineTransform{1, 0, 0, -1, 0, 1});
        Color4B col(static_cast<uint8_t>(R(c.src)), static_cast<uint8_t>(G(c.src)), static_cast<uint8_t>(B(c.src)),
                    static_cast<uint8_t>(A(c.src)));
        // The colour is not multiplied by its alpha on the way: in the premultiplied case red 100
        // with alpha 128 must add 100, not 50.
        r.drawSolidRect(Rect(0, 0, 1, 1), col, c.blend, AffineTransform::IDENTITY);
        r.popTarget();
        // Compares byte by byte, so that a difference of one in a channel is not mistaken for a
        // large difference of the whole value.
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(static_cast<int>((px[0] >> (8 * ch)) & 0xFF), static_cast<int>((c.expected >> (8 * ch)) & 0xFF),
                        1)
                << "channel " << ch;
        // And the per-pixel kernels agree.
        uint32_t d = c.dst, s = c.src;
        // Runs on fresh copies of the two colours, so the result does not depend on what the
        // renderer did to px above.
        raster::blendGeneric(&d, &s, 1, c.blend);
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(static_cast<int>((d >> (8 * ch)) & 0xFF), static_cast<int>((c.expected >> (8 * ch)) & 0xFF), 1);
    }
}

TEST_F(RendererTest, SourceOverKernelMatchesTheScalarFormulaOnEveryLength) {
    // Long enough for the vector paths and their tails.
    std::vector<uint32_t> src(37), dst(37), ref(37);
    // The colours are kept no larger than alpha, as premultiplied pixels must be; then src + dst *
    // (255 - a) / 255 cannot pass 255 and no overflow blurs the comparison. For i = 1, alpha is 53
    // and v is 7, giving the source (7, 3, 17, 53). The first pixel has alpha 0 and must leave the
    // destination as it is.
    for (size_t i = 0; i < src.size(); ++i) {
        uint32_t a = static_cast<uint32_t>((i * 53) % 256);
        uint32_t v = std::min<uint32_t>(a, static_cast<uint32_t>(i * 7 % 256));
        src[i] = rgba(v, v / 2, a / 3, a);
        dst[i] = rgba(static_cast<uint32_t>(i * 11 % 256), 77, 250, static_cast<uint32_t>(i * 29 % 256));
    }
    // 4 and 8 are whole groups of four, 1 and 3 are shorter than one group, and 11 and 37 leave a
    // remainder after their groups.
    for (int n : {1, 3, 4, 8, 11, 37}) {
        // The kernels blend in place, so both start again from the untouched destination for each
        // length.
        ref = dst;
        raster::blendGeneric(ref.data(), src.data(), n, BlendFunc::ALPHA_PREMULTIPLIED);
        std::vector<uint32_t> out = dst;
        raster::blendSourceOver(out.data(), src.data(), n);
        for (int i = 0; i < n; ++i)
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_NEAR(static_cast<int>((out[i] >> (8 * ch)) & 0xFF),
                            static_cast<int>((ref[i] >> (8 * ch)) & 0xFF), 1)
                    << "n=" << n << " i=" << i;
    }
}

// The expected coverage is worked out independently in double precision: each pixel centre is
// turned back into the picture's own axes and tested against its half width and half height. In
// the last two cases the picture hangs over a corner of the frame, which brings clipping into play
// as well.
TEST_F(RendererTest, CoverageIsThePixelCentresInsideTheTransformedPicture) {
    // A white 6 x 4 picture, moved, turned and scaled: exactly the pixels
    // whose centres lie inside the turned rectangle are drawn. Centres
    // within a hair of an edge may go either way and are not checked.
    Texture2D* tex = makeTexture(6, 4, [](int, int) { return rgba(255, 255, 255); });
    struct Case {
        float x, y, rotation, scaleX, scaleY;
    };
    const Case cases[] = {
        {20.3f, 17.6f, 0.f, 1.f, 1.f},     {20.3f, 17.6f, 0.f, 2.37f, 3.11f}, {24.1f, 19.9f, 30.f, 1.3f, 1.3f},
        {23.7f, 20.2f, -63.5f, 3.3f, 1.7f}, {22.9f, 18.4f, 90.f, 2.f, 2.f},    {25.2f, 21.7f, 171.f, 4.1f, 0.6f},
        {3.4f, 36.8f, 17.f, 3.f, 3.f},      {45.6f, 1.3f, -41.f, 2.5f, 4.f},
    };
    const int W = 48, H = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " rot " << c.rotation << " scale " << c.scaleX
                                          << " x " << c.scaleY);
        Node* root = Node::create();
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(c.x, c.y);
        s->setRotation(c.rotation);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        root->addChild(s);
        Frame f = renderNode(root, W, H);
        // Clockwise turn: local = R(rotation) (design - position), y up.
        const double a = c.rotation * M_PI / 180.0, hw = 3.0 * c.scaleX, hh = 2.0 * c.scaleY;
        int checked = 0;
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                // Offset of the pixel centre from the sprite's centre. Row 0 is the top row, so
                // its centre lies at y 40 - 0 - 0.5 = 39.5.
                double dx = x + 0.5 - c.x, dy = H - row - 0.5 - c.y;
                // Undoes the clockwise turn. At 90 degrees a point straight below the centre, (0,
                // -1), becomes lx = 1, ly = 0: the right end of the picture, which that turn has
                // indeed moved down.
                double lx = std::cos(a) * dx - std::sin(a) * dy, ly = std::sin(a) * dx + std::cos(a) * dy;
                // Room left to the nearest edge: positive inside, negative outside. A point 1 from
                // the centre along x in the unscaled 6 x 4 picture has min(3 - 1, 2 - 0) = 2.
                double margin = std::min(hw - std::fabs(lx), hh - std::fabs(ly));
                if (std::fabs(margin) < 1e-3) continue;
                ++checked;
                // The texture is white all over, so any sample inside it is exactly white and the
                // comparison answers coverage alone.
                EXPECT_EQ(f.at(x, row) == rgba(255, 255, 255), margin > 0) << "pixel " << x << "," << row;
            }
        // Makes sure the skipped edge pixels are the exception: more than 960 of the 1920 pixels
        // must really have been compared.
        EXPECT_GT(checked, W * H / 2);
    }
}

// Even at the smallest scale the picture is 240 x 160 and its nearest edge is 80 away from the
// sprite's position, while the farthest frame corner is about 21 away. The whole frame therefore
// lies inside the picture at any rotation.
TEST_F(RendererTest, PicturesScaledFarBeyondTheFrameCoverItWhole) {
    // From a scale whose corners are near to ones far beyond any pixel
    // arithmetic: the frame is covered, turned or not.
    Texture2D* tex = makeTexture(6, 4, [](int, int) { return rgba(255, 255, 255); });
    for (float scale : {40.f, 1e4f, 1e6f, 1e9f, 1e15f})
        for (float rotation : {0.f, 33.f}) {
            Node* root = Node::create();
            Sprite* s = Sprite::createWithTexture(tex);
            s->setPosition(16.5f, 12.25f);
            s->setRotation(rotation);
            s->setScale(scale);
            root->addChild(s);
            Frame f = renderNode(root, 32, 24);
            int white = 0;
            // The comparison counts as 0 or 1, so the sum is the number of white pixels; a single
            // gap makes it fall short of 768.
            for (uint32_t p : f.px) white += p == rgba(255, 255, 255);
            EXPECT_EQ(white, 32 * 24) << "scale " << scale << " rotation " << rotation;
        }
}

TEST_F(RendererTest, VectorBilinearFetchMatchesTheScalarOneBitForBit) {
    Texture2D* tex = makeTexture(37, 23, [](int x, int y) {
        // Alpha runs from 40 to 255 and the colours are capped at it, which keeps the texels
        // premultiplied. For x = 10, y = 5 alpha is 40 + 165 = 205 and the colour is (70, 55, 75).
        uint32_t a = static_cast<uint32_t>(40 + (x * 13 + y * 7) % 216);
        return rgba(std::min(a, static_cast<uint32_t>(x * 7)), std::min(a, static_cast<uint32_t>(y * 11)),
                    std::min(a, static_cast<uint32_t>((x + y) * 5)), a);
    });
    // Texture coordinates are fixed point with 16 fraction bits, so kOne is one texel and kOne / 2
    // the middle of one.
    constexpr int64_t kOne = 1 << 16;
    // s and t are where the span starts in the texture, ds and dt how far it moves for each pixel
    // drawn.
    struct Case {
        const char* what;
        int64_t s, t, ds, dt;
    };
    // Several spans leave the 37 x 23 texture, where clamping has to agree too. Squeezed, with n =
    // 40, starts near 3.02 and moves 1.25 per pixel, so its last sample is near 51.8, well past
    // the right edge. Mirrored ends left of column 0.
    const Case cases[] = {
        {"squeezed, between rows", 3 * kOne + 1234, 5 * kOne + 40000, kOne * 5 / 4, 0},
        {"on a texel row", 2 * kOne, 7 * kOne + kOne / 2, kOne * 4 / 5, 0},
        {"stretched", kOne / 3, 11 * kOne + 999, kOne / 3, 0},
        {"mirrored", 30 * kOne + 77, 9 * kOne + 12345, -kOne * 9 / 10, 0},
        {"off both sides", -5 * kOne, 3 * kOne + 300, kOne * 3 / 4, 0},
        {"above and below", 4 * kOne, -3 * kOne, kOne, 0},
        {"bottom edge", 1 * kOne, 23 * kOne, kOne, 0},
        {"rotated", 10 * kOne, 2 * kOne, kOne * 7 / 8, kOne / 2},
        {"rotated off the edges", -2 * kOne, 20 * kOne, kOne, -kOne * 3 / 4},
    };
    for (const Case& c : cases)
        for (int n : {8, 13, 40}) {
            std::vector<uint32_t> vec(static_cast<size_t>(n)), ref(static_cast<size_t>(n));
            // The last argument chooses the path. The results are compared without slack, since a
            // pixel must not depend on which path fetched it.
            raster::fetchBilinearSpan(*tex, c.s, c.t, c.ds, c.dt, n, vec.data(), true);
            raster::fetchBilinearSpan(*tex, c.s, c.t, c.ds, c.dt, n, ref.data(), false);
            EXPECT_EQ(vec, ref) << c.what << ", n=" << n;
        }
}

// The two triangles share the diagonal from (0, 0) to (4, 4), which runs right through four pixel
// centres. A centre missed by both would stay black and fail the red and blue checks, which need
// the two to add up to about 255.
TEST_F(RendererTest, TrianglesInterpolateVertexColours) {
    std::vector<uint32_t> px(4 * 4, rgba(0, 0, 0));
    Renderer r;
    r.pushTarget(px.data(), 4, 4, AffineTransform{1, 0, 0, -1, 0, 4});
    // Two triangles over the whole 4 x 4: red on the left edge, blue on the right.
    TexturedVertex v[4] = {{{0, 0}, {0, 0}, Color4B(255, 0, 0, 255)},
                           {{4, 0}, {0, 0}, Color4B(0, 0, 255, 255)},
                           {{4, 4}, {0, 0}, Color4B(0, 0, 255, 255)},
                           {{0, 4}, {0, 0}, Color4B(255, 0, 0, 255)}};
    uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    // No texture is given, so the vertex colours alone make the picture, and the factors ONE and
    // ZERO replace what was there.
    r.drawTriangles(nullptr, v, 4, idx, 6, {BlendFactor::ONE, BlendFactor::ZERO}, AffineTransform::IDENTITY);
    r.popTarget();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint32_t p = px[static_cast<size_t>(y) * 4 + x];
            // Colours are taken at the pixel centre: in column 0, t is 0.125, so red is about 223
            // and blue about 32.
            double t = (x + 0.5) / 4.0;
            EXPECT_NEAR(static_cast<int>(R(p)), 255 * (1 - t), 1.5) << x << "," << y;
            EXPECT_NEAR(static_cast<int>(B(p)), 255 * t, 1.5);
            EXPECT_EQ(A(p), 255u);  // no gaps or double cover on the diagonal
        }
}

// The fill budget: each target starts a full one (twice its pixels), a
// nested target has its own, and an amount that does not fit takes nothing.
TEST_F(RendererTest, FillBudgetIsPerTargetAndNeverOverdrawn) {
    Renderer r;
    EXPECT_FALSE(r.spendFill(1.0)) << "no target, no budget";
    std::vector<uint32_t> outer(10 * 10), inner(4 * 4);
    r.pushTarget(outer.data(), 10, 10, AffineTransform::IDENTITY);
    // The amounts below are worked out for this factor: 10 x 10 pixels give a budget of 200, 4 x 4
    // give 32.
    ASSERT_EQ(Renderer::FILL_BUDGET_TARGETS, 2.0);
    struct Step {
        double pixels;
        bool taken;
    };
    // 150 leaves 50, so 60 is refused; 50 still fits because the refusal took nothing, and then
    // the budget is empty. NaN must be refused explicitly in effect, since a comparison such as
    // "more than what is left" is false for it. Zero fits even an empty budget.
    for (const Step& s : {Step{150, true}, Step{60, false}, Step{50, true}, Step{std::nan(""), false}, Step{0, true},
                          Step{1, false}}) {
        SCOPED_TRACE(s.pixels);
        // The nested target is opened while the outer budget is used up. After the pop the outer
        // one must be back as it was, empty, which the following step of 1 confirms.
        if (s.pixels == 0) {
            r.pushTarget(inner.data(), 4, 4, AffineTransform::IDENTITY);
            EXPECT_TRUE(r.spendFill(32)) << "a nested target has its own budget";
            EXPECT_FALSE(r.spendFill(1));
            r.popTarget();
        }
        EXPECT_EQ(r.spendFill(s.pixels), s.taken);
    }
    r.popTarget();
    r.pushTarget(outer.data(), 10, 10, AffineTransform::IDENTITY);
    EXPECT_TRUE(r.spendFill(200)) << "the next frame starts afresh";
    r.popTarget();
}

TEST_F(RendererTest, HelperThreadsDrawTheSamePixelsAsOneThread) {
    // Large enough to be shared out in bands.
    Node* root = Node::create();
    // Alpha stays between 60 and 170, so overlapping sprites show through each other and their
    // drawing order affects the result.
    Texture2D* tex = makeTexture(64, 48, [](int x, int y) {
        return rgba(static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 5), 90, static_cast<uint32_t>(60 + x + y));
    });
    for (int i = 0; i < 12; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(static_cast<float>(40 * i), static_cast<float>(30 * i));
        s->setRotation(static_cast<float>(17 * i));
        s->setScale(1.f + 0.7f * static_cast<float>(i % 4));
        root->addChild(s);
    }
    // The thread count is shared by the whole process, so it is put back before the checks.
    int before = Renderer::getHelperThreads();
    Renderer::setHelperThreads(0);
    Frame one = renderNode(root, 512, 400);
    Renderer::setHelperThreads(3);
    Frame many = renderNode(root, 512, 400);
    Renderer::setHelperThreads(before);
    // Compared as a plain truth value, so a failure does not print all 204800 pixels of both
    // frames.
    EXPECT_TRUE(one.px == many.px);
    // Two empty frames would also be equal; sprite number 6, centred at (240, 180), covers this
    // pixel.
    EXPECT_NE(one.at(256, 200), rgba(0, 0, 0));  // something was drawn
}

TEST_F(RendererTest, HelperThreadCountGrowsAndShrinksThePool) {
    Node* root = Node::create();
    Texture2D* tex = makeTexture(32, 32, [](int x, int y) {
        return rgba(static_cast<uint32_t>(x * 8), static_cast<uint32_t>(y * 8), 40, static_cast<uint32_t>(100 + x));
    });
    for (int i = 0; i < 6; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(static_cast<float>(80 * i), static_cast<float>(60 * i));
        s->setRotation(static_cast<float>(23 * i));
        s->setScale(2.f + static_cast<float>(i));
        root->addChild(s);
    }
    int before = Renderer::getHelperThreads();
    Renderer::setHelperThreads(0);
    Frame reference = renderNode(root, 512, 400);
    // Each count in turn, larger and smaller: the pool follows it and the
    // pixels never change.
    for (int n : {3, 1, 4, 2, 0, 3}) {
        Renderer::setHelperThreads(n);
        Frame f = renderNode(root, 512, 400);
        EXPECT_EQ(raster::runningHelperThreads(), n) << n;
        EXPECT_EQ(Renderer::getHelperThreads(), n);
        EXPECT_TRUE(f.px == reference.px) << n;
    }
    Renderer::setHelperThreads(before);
    // No frame is drawn after this last change, so the running count must match at once.
    EXPECT_EQ(raster::runningHelperThreads(), before);
}

}  // namespace
}  // namespace plat::test
