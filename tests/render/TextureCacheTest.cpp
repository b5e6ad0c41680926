// The texture cache: one texture per full path, removal that never breaks a
// sprite on screen, and fresh reads after removal.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

// The tests compare getTextureCount() with absolute numbers, so each one relies on the cache being
// empty when it starts.
class TextureCacheTest : public RenderTest {
protected:
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, SameFileByNameOrFullPathIsOneTexture) {
    ScratchFolder folder;
    folder.writePng("a.png", 2, 2, [](int, int) { return rgba(255, 0, 0); });
    Texture2D* byName = cache->addImage("a.png");
    ASSERT_NE(byName, nullptr);
    // Compares pointers, not pixels: a second texture with the same content would fail here. The
    // short name and the full path must end up at one entry.
    EXPECT_EQ(cache->addImage(folder.file("a.png")), byName);
    EXPECT_EQ(cache->getTextureForKey(folder.file("a.png")), byName);
    EXPECT_EQ(byName->getPath(), folder.file("a.png"));
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, EmptyingTheCacheKeepsASpriteOnScreenDrawing) {
    ScratchFolder folder;
    folder.writePng("pic.png", 2, 2, [](int, int) { return rgba(0, 255, 0); });
    Node* root = Node::create();
    root->retain();
    Sprite* s = Sprite::create("pic.png");
    ASSERT_NE(s, nullptr);
    s->setAnchorPoint(Vec2(0, 0));
    root->addChild(s);
    AutoreleasePool::current().drain();  // only the tree holds things now

    // The 2 x 2 sprite sits with its bottom left corner at the origin of a 4 x 4 frame. Row 3 is
    // the bottom row, so it covers columns 0 to 1 of rows 2 to 3: (0, 3) and (1, 2) are inside it,
    // (2, 2) is the first pixel to its right.
    auto drawsGreen = [&] {
        ASSERT_NE(s->getTexture(), nullptr);
        Frame f = renderNode(root, 4, 4);
        EXPECT_EQ(f.at(0, 3), rgba(0, 255, 0));
        EXPECT_EQ(f.at(1, 2), rgba(0, 255, 0));
        EXPECT_EQ(f.at(2, 2), rgba(0, 0, 0));
    };
    // In use, so "unused" keeps it.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1u);
    drawsGreen();
    // Removal by the short name has to find the entry, which is kept under the full path.
    cache->removeTextureForKey("pic.png");
    EXPECT_EQ(cache->getTextureCount(), 0u);
    drawsGreen();
    cache->addImage("pic.png");  // a fresh texture in the cache, the sprite keeps its own
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    drawsGreen();
    root->release();
}

TEST_F(TextureCacheTest, ReusedFileNameReadsAfreshAfterRemoval) {
    ScratchFolder folder;
    folder.writePng("photo.png", 1, 1, [](int, int) { return rgba(10, 20, 30); });
    Sprite* old = Sprite::create("photo.png");
    ASSERT_NE(old, nullptr);
    old->retain();
    // Rewrites the file while its first texture is still cached, so the two sets of pixels tell a
    // cache hit from a read of the file.
    folder.writePng("photo.png", 1, 1, [](int, int) { return rgba(200, 100, 50); });
    // Still cached: the old pixels.
    EXPECT_EQ(cache->addImage("photo.png")->getPixels()[0], rgba(10, 20, 30));
    cache->removeAllTextures();
    Sprite* fresh = Sprite::create("photo.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTexture()->getPixels()[0], rgba(200, 100, 50));
    EXPECT_EQ(old->getTexture()->getPixels()[0], rgba(10, 20, 30));
    old->release();
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyTexturesNobodyHolds) {
    ScratchFolder folder;
    folder.writePng("used.png", 1, 1, [](int, int) { return rgba(1, 2, 3); });
    folder.writePng("idle.png", 1, 1, [](int, int) { return rgba(4, 5, 6); });
    Sprite* s = Sprite::create("used.png");
    // Without this the drain below would free the sprite, and used.png would count as unused too.
    s->retain();
    cache->addImage("idle.png");
    // References still waiting in the pool would make idle.png look held.
    AutoreleasePool::current().drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey("used.png"), s->getTexture());
    EXPECT_EQ(cache->getTextureForKey("idle.png"), nullptr);
    s->release();
}

TEST_F(TextureCacheTest, TexturesArePremultipliedOnLoad) {
    ScratchFolder folder;
    folder.writePng("half.png", 1, 1, [](int, int) { return rgba(255, 128, 0, 128); });
    Texture2D* t = cache->addImage("half.png");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    // Each colour is scaled by alpha / 255: 255 * 128 / 255 = 128, and 128 * 128 / 255 = 64.25,
    // stored as 64. Alpha itself stays 128.
    EXPECT_EQ(t->getPixels()[0], rgba(128, 64, 0, 128));
    EXPECT_EQ(t->getContentSize(), Size(1, 1));
}

}  // namespace
}  // namespace plat::test
