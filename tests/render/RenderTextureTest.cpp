// Render textures: drawing nodes with their own transform, clearing, showing
// the picture as a node, reading it back upright and saving it as PNG.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/Image.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

using RenderTextureTest = RenderTest;

// 3 x 2, every pixel different: red rises to the right, green downwards.
uint32_t marks(int x, int y) { return rgba(static_cast<uint32_t>(80 * x + 10), static_cast<uint32_t>(100 * y + 20), 60); }

// The anchor (0, 1) puts the picture's top-left corner at (1, 4) with y up, so its 3 x 2 pixels
// fill columns 1 to 3 of rows 0 and 1. The rest keeps the clear colour, whose blue of 0.5 is
// stored as 128.
TEST_F(RenderTextureTest, SavedAsRgbPngComesBackUprightWithTheSamePixels) {
    ScratchFolder folder;
    RenderTexture* rt = RenderTexture::create(5, 4);
    ASSERT_NE(rt, nullptr);
    Sprite* s = Sprite::createWithTexture(makeTexture(3, 2, marks));
    s->setAnchorPoint(Vec2(0, 1));
    s->setPosition(1, 4);  // top-left corner of the picture at the top-left pixel + 1
    rt->beginWithClear(0, 0, 0.5f, 1);
    rt->visit(s);
    rt->end();

    Image* img = rt->newImage();
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->hasPremultipliedAlpha());
    // Upright: row 0 of the image is the top.
    EXPECT_EQ(img->getPixelStraight(1, 0), marks(0, 0));
    EXPECT_EQ(img->getPixelStraight(3, 1), marks(2, 1));
    EXPECT_EQ(img->getPixelStraight(0, 3), rgba(0, 0, 128));
    img->release();

    // A bare name lands in the writable folder, which ScratchFolder has pointed at its own path,
    // so the file can be opened from there below. The recorded event keeps the name as it was
    // passed in.
    ASSERT_TRUE(rt->saveToFile("snap.png", Image::Format::PNG, false));
    auto events = Recorder::instance().eventsOf("file");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].get("path").asString(), "snap.png");
    EXPECT_EQ(events[0].get("channels").asInt(), 3);
    EXPECT_EQ(events[0].get("w").asInt(), 5);
    EXPECT_EQ(events[0].get("h").asInt(), 4);

    Image* back = Image::createWithImageFile(folder.file("snap.png"));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->getWidth(), 5);
    ASSERT_EQ(back->getHeight(), 4);
    const uint32_t* px = rt->getTexture()->getPixels();
    // A PNG without an alpha channel reads back opaque, so the expected value has its alpha byte
    // forced to 255.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->getPixelStraight(x, y), px[y * 5 + x] | 0xFF000000u) << x << "," << y;

    // With alpha: straight colours and the alpha channel.
    ASSERT_TRUE(rt->saveToFile(folder.file("snap_rgba.png"), Image::Format::PNG, true));
    Image* withAlpha = Image::createWithImageFile(folder.file("snap_rgba.png"));
    ASSERT_NE(withAlpha, nullptr);
    EXPECT_EQ(withAlpha->getPixelStraight(1, 0), marks(0, 0));
}

// With the parent's transform applied, the sprite would land at (100 + 3 * 2, 100 + 3 * 1) = (106,
// 103), far outside the 4 x 4 target, and no red would show.
TEST_F(RenderTextureTest, VisitUsesTheNodesOwnTransformOnly) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(3.f);
    Sprite* s = Sprite::createWithTexture(solidTexture(1, 1, rgba(255, 0, 0)));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(2, 1);
    parent->addChild(s);
    rt->begin();
    rt->visit(s);
    rt->end();
    const uint32_t* px = rt->getTexture()->getPixels();
    // The sprite covers y 1..2 counted from the bottom, which is row 2 from the top, so the red
    // pixel has index 10. The others stay 0 because nothing was cleared to a colour first.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(px[i], i == 2 * 4 + 2 ? rgba(255, 0, 0) : 0u) << i;
}

TEST_F(RenderTextureTest, ClearsAndIsShownAsANodeAtItsPosition) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    // A clear works without a begin/end pair around it. Index 3 is the last of the four pixels, so
    // a clear that stopped early would be noticed.
    rt->clear(0, 1, 0, 1);
    EXPECT_EQ(rt->getTexture()->getPixels()[3], rgba(0, 255, 0));
    rt->clear(0, 0, 0, 0);
    EXPECT_EQ(rt->getTexture()->getPixels()[3], 0u);
    rt->clear(1, 0, 0, 1);
    Node* root = Node::create();
    rt->setPosition(3, 3);  // centred there: covers 2..4
    root->addChild(rt);
    Frame f = renderNode(root, 6, 6);
    EXPECT_EQ(f.at(2, 2), rgba(255, 0, 0));
    EXPECT_EQ(f.at(3, 3), rgba(255, 0, 0));
    EXPECT_EQ(f.at(1, 2), rgba(0, 0, 0));
    EXPECT_EQ(f.at(4, 3), rgba(0, 0, 0));
    rt->setOpacity(0);
    EXPECT_EQ(renderNode(root, 6, 6).at(3, 3), rgba(0, 0, 0));
}

TEST_F(RenderTextureTest, ThrowAwayStampsMayBeReleasedRightAfterTheirVisit) {
    RenderTexture* rt = RenderTexture::create(4, 1);
    // This reference keeps the render texture alive through the drain below; the release at the
    // end of the test gives it back.
    rt->retain();
    rt->beginWithClear(1, 1, 1, 1);
    for (int i = 0; i < 2; ++i) {
        Sprite* stamp = new Sprite();
        stamp->initWithTexture(solidTexture(1, 1, rgba(1, 1, 1)));
        stamp->setBlendFunc(BlendFunc::DISABLE_CLEAR);
        stamp->setAnchorPoint(Vec2(0, 0));
        stamp->setPosition(static_cast<float>(i * 2), 0);
        rt->visit(stamp);
        // The stamp goes while the pass is still open, so visit() must leave nothing behind that
        // end() would need the sprite for.
        stamp->release();
    }
    AutoreleasePool::current().drain();
    rt->end();
    const uint32_t* px = rt->getTexture()->getPixels();
    EXPECT_EQ(px[0], 0u);
    EXPECT_EQ(px[1], rgba(255, 255, 255));
    EXPECT_EQ(px[2], 0u);
    EXPECT_EQ(px[3], rgba(255, 255, 255));
    rt->release();
}

TEST_F(RenderTextureTest, BadSizesAndPathsFailWithALog) {
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_EQ(allLogs().size(), 1u);
    RenderTexture* rt = RenderTexture::create(2, 2);
    // Drops the log of the failed create, so that the counts below speak for the failed save
    // alone.
    Recorder::instance().clear();
    EXPECT_FALSE(rt->saveToFile("/nonexistent-folder/x/y.png"));
    EXPECT_GE(allLogs().size(), 1u);
    EXPECT_TRUE(Recorder::instance().eventsOf("file").empty());
}

}  // namespace
}  // namespace plat::test
