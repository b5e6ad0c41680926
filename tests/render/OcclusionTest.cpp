// What an opaque cover hides is left undrawn: frames drawn with and without
// the culling, on one thread and with helpers, must match pixel for pixel,
// and only covers that really overwrite whole bands may hide anything.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "Raster.h"
#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/LayerColor.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

using OcclusionTest = RenderTest;

constexpr int kW = 512, kH = 400;  // large enough to be shared out in bands

// Every texel different and opaque; `clearAt` >= 0 makes that one texel
// fully transparent.
Texture2D* opaquePicture(int clearAt = -1) {
    // Red reaches 252, green 235 and blue 200, so nothing wraps. Red fixes x and green fixes y,
    // which makes each texel unique. clearAt counts along the rows: 37 * 64 + 5 is column 5 of row
    // 37.
    return makeTexture(64, 48, [clearAt](int x, int y) {
        if (y * 64 + x == clearAt) return rgba(0, 0, 0, 0);
        return rgba(static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 5), static_cast<uint32_t>(90 + x + y));
    });
}

Texture2D* translucentPicture() {
    return makeTexture(40, 30, [](int x, int y) {
        // Alpha runs from 40 to 108, so no texel is opaque or fully clear, and anything wrongly
        // left out beneath it would change the result.
        return rgba(static_cast<uint32_t>(x * 6), 200, static_cast<uint32_t>(y * 8), static_cast<uint32_t>(40 + x + y));
    });
}

// A sprite of `tex` from the frame's bottom-left corner, scaled to w x h pixels.
Sprite* stretched(Texture2D* tex, float w, float h) {
    Sprite* s = Sprite::createWithTexture(tex);
    s->setAnchorPoint(Vec2(0, 0));
    // The scale is the wanted size over the texture's own: 512 / 64 = 8 across and 400 / 48 = 8.33
    // up. With the anchor at the corner, the sprite grows up and to the right only.
    s->setScaleX(w / static_cast<float>(tex->getPixelsWide()));
    s->setScaleY(h / static_cast<float>(tex->getPixelsHigh()));
    return s;
}

// Rotated about the frame's centre and scaled `scale` times its own size.
Sprite* turned(Texture2D* tex, float degrees, float scale) {
    Sprite* s = Sprite::createWithTexture(tex);
    s->setPosition(kW / 2.f, kH / 2.f);
    s->setRotation(degrees);
    s->setScale(scale);
    return s;
}

// Things of every kind under the cover (translucent, rotated, an opaque
// colour, the clear) and a translucent, rotated picture over it.
Node* sceneAround(Node* cover) {
    // Children draw in the order they are added, so this order is the test. What comes before the
    // cover may be hidden by it, and the sprite added last has to be drawn whatever the cover is.
    Node* root = Node::create();
    Texture2D* under = translucentPicture();
    for (int i = 0; i < 8; ++i) {
        Sprite* s = Sprite::createWithTexture(under);
        s->setPosition(static_cast<float>(60 * i), static_cast<float>(45 * i));
        s->setRotation(static_cast<float>(19 * i));
        s->setScale(1.f + 0.9f * static_cast<float>(i % 4));
        root->addChild(s);
    }
    root->addChild(LayerColor::create(Color4B(30, 60, 90, 255), 300, 120));
    root->addChild(cover);
    Sprite* over = Sprite::createWithTexture(translucentPicture());
    over->setPosition(200, 150);
    over->setRotation(33);
    over->setScale(3.5f);
    root->addChild(over);
    return root;
}

struct CoverCase {
    const char* name;
    // A factory and not a node: the cases are built when the tests are registered, but textures
    // and sprites are created inside the running test, after the fixture's set-up.
    std::function<Node*()> cover;
    // Whether some command must be left out (unset: either way).
    std::optional<bool> hides;
};

// Lets GoogleTest print a case by its name; without it a failure would show the struct's raw
// bytes.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class OcclusionCases : public OcclusionTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(OcclusionCases, CulledFramesMatchFullFramesExactly) {
    const CoverCase& c = GetParam();
    Node* root = sceneAround(c.cover());
    // Culling and the helper count are global settings, so both are saved here and put back at the
    // end. The checks between are non-fatal, so a mismatch does not skip the restoring.
    const bool wasOn = raster::occlusionCulling();
    const int helpersBefore = Renderer::getHelperThreads();
    struct Way {
        bool cull;
        int helpers;
    };
    std::vector<uint32_t> reference;
    // The first way, no culling on one thread, supplies the reference, so it has to stay first.
    // The others are compared with that full frame and not with each other.
    for (Way way : {Way{false, 0}, Way{true, 0}, Way{false, 3}, Way{true, 3}}) {
        raster::setOcclusionCulling(way.cull);
        Renderer::setHelperThreads(way.helpers);
        // The counter keeps growing over the run, so only the difference across this one frame
        // counts.
        const uint64_t hiddenBefore = raster::hiddenCommandCount();
        Frame f = renderNode(root, kW, kH);
        const uint64_t hidden = raster::hiddenCommandCount() - hiddenBefore;
        if (reference.empty()) reference = f.px;
        // Compared as a plain bool, so that a mismatch prints this label and not two lists of
        // 204,800 pixels.
        EXPECT_TRUE(f.px == reference) << "culling " << way.cull << ", helpers " << way.helpers;
        if (!way.cull) {
            EXPECT_EQ(hidden, 0u);
        } else if (c.hides) {
            EXPECT_EQ(hidden > 0, *c.hides) << "helpers " << way.helpers;
        }
    }
    raster::setOcclusionCulling(wasOn);
    Renderer::setHelperThreads(helpersBefore);
}

// An opaque render texture: its pixels were written by drawing.
Node* renderTextureCover() {
    RenderTexture* rt = RenderTexture::create(64, 48);
    rt->beginWithClear(0.2f, 0.5f, 0.7f, 1.f);
    rt->visit(stretched(opaquePicture(), 64, 48));
    rt->end();
    rt->setAnchorPoint(Vec2(0, 0));
    // Dividing by 60 and 40, not 64 and 48, makes the cover about 546 x 480, larger than the
    // frame. If it hides nothing, that is because of how its pixels were made, not because it
    // falls short.
    rt->setScaleX(kW / 60.f);
    rt->setScaleY(kH / 40.f);
    return rt;
}

// The last argument turns each case name into a test name, so names must be unique and free of
// spaces. Two sizes are chosen for their edges: a height of 203 still covers whole bands below it,
// while a width of kW - 1 leaves the last column open in each band and so hides nothing.
INSTANTIATE_TEST_SUITE_P(
    Covers, OcclusionCases,
    ::testing::Values(
        CoverCase{"StretchedOpaquePicture", [] { return stretched(opaquePicture(), kW * 1.3f, kH + 7.f); }, true},
        CoverCase{"TintedOpaquePicture",
                  [] {
                      // The tint changes colours but not alpha, so the cover still overwrites what
                      // lies beneath.
                      Sprite* s = stretched(opaquePicture(), kW, kH);
                      s->setColor(Color3B(200, 120, 40));
                      return s;
                  },
                  true},
        CoverCase{"NearestOpaquePicture",
                  [] {
                      Texture2D* tex = opaquePicture();
                      tex->setAliasTexParameters();
                      return stretched(tex, kW + 3.f, kH + 3.f);
                  },
                  true},
        CoverCase{"RotatedOpaqueOverEverything", [] { return turned(opaquePicture(), 25.f, 14.f); }, true},
        CoverCase{"RotatedOpaqueLeavingCorners", [] { return turned(opaquePicture(), 25.f, 8.5f); }, std::nullopt},
        CoverCase{"OpaqueLowerPartEndingMidBand", [] { return stretched(opaquePicture(), kW, 203.f); }, true},
        CoverCase{"OpaqueShortOfTheRightEdge", [] { return stretched(opaquePicture(), kW - 1.f, kH); }, false},
        CoverCase{"Opacity254",
                  [] {
                      // One step below full opacity already lets a trace of the destination
                      // through, so nothing may be left out.
                      Sprite* s = stretched(opaquePicture(), kW, kH);
                      s->setOpacity(254);
                      return s;
                  },
                  false},
        CoverCase{"OneTransparentTexel", [] { return stretched(opaquePicture(37 * 64 + 5), kW, kH); }, false},
        CoverCase{"OpaqueRenderTexture", renderTextureCover, false},
        CoverCase{"OpaqueColourLayer", [] { return LayerColor::create(Color4B(10, 200, 30, 255), kW, kH); }, true},
        CoverCase{"TranslucentColourLayer", [] { return LayerColor::create(Color4B(10, 200, 30, 254), kW, kH); },
                  false},
        CoverCase{"TranslucentPictureCopied",
                  [] {
                      // ONE and ZERO give source * 1 + destination * 0. The destination drops out
                      // whatever the alpha is, so even a translucent picture hides what is under
                      // it.
                      Sprite* s = stretched(translucentPicture(), kW, kH);
                      s->setBlendFunc({BlendFactor::ONE, BlendFactor::ZERO});
                      return s;
                  },
                  true},
        CoverCase{"OpaquePictureAdded",
                  [] {
                      Sprite* s = stretched(opaquePicture(), kW, kH);
                      s->setBlendFunc(BlendFunc::ADDITIVE);
                      return s;
                  },
                  false},
        CoverCase{"OpaquePictureTimesTheDestination",
                  [] {
                      // The destination factor is ZERO, but the source factor reads the
                      // destination: the result is source times destination. Looking at the second
                      // factor alone would wrongly allow hiding here.
                      Sprite* s = stretched(opaquePicture(), kW, kH);
                      s->setBlendFunc({BlendFactor::DST_COLOR, BlendFactor::ZERO});
                      return s;
                  },
                  false}),
    [](const ::testing::TestParamInfo<CoverCase>& param) { return std::string(param.param.name); });

TEST_F(OcclusionTest, TextureIsOpaqueOnlyWhenEveryTexelIsAndNobodyWritesIt) {
    RefPtr<Texture2D> opaque(opaquePicture());
    EXPECT_TRUE(opaque->isOpaque());
    // Index 47 * 64 + 63 = 3071, so a scan that stops early would miss it.
    RefPtr<Texture2D> oneClear(opaquePicture(47 * 64 + 63));  // the last texel
    EXPECT_FALSE(oneClear->isOpaque());
    RefPtr<Texture2D> almost(solidTexture(3, 3, rgba(255, 255, 255, 254)));
    EXPECT_FALSE(almost->isOpaque());
    RefPtr<Texture2D> empty(Texture2D::createEmpty(4, 4));
    EXPECT_FALSE(empty->isOpaque());
    // Handed out for writing: never opaque again, whatever is written.
    RefPtr<Texture2D> written(opaquePicture());
    // The result is dropped and nothing is written; asking for the pixels is enough to end the
    // opaque state, since the texture cannot tell what is done through the pointer later.
    written->getMutablePixels();
    EXPECT_FALSE(written->isOpaque());
}

}  // namespace
}  // namespace plat::test
