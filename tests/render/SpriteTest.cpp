// Sprites: the ways to make one, picture changes, rectangles past the edge,
// frames, and the picture name dumps show.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/Sprite.h"
#include "plat/render/SpriteFrame.h"
#include "plat/render/SpriteFrameCache.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

using SpriteTest = RenderTest;

// 4 x 4: row y (from the top) has red = 60 * y, column x has green = 60 * x.
uint32_t grid(int x, int y) { return rgba(static_cast<uint32_t>(60 * y), static_cast<uint32_t>(60 * x), 7); }

// ScratchFolder makes its folder the asset root, so the picture is found by its bare name.
TEST_F(SpriteTest, FileRectangleAndTextureFormsGiveSizeAndPictureName) {
    ScratchFolder folder;
    folder.writePng("grid.png", 4, 4, grid);
    Sprite* whole = Sprite::create("grid.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(4, 4));
    EXPECT_EQ(whole->getPictureName(), "grid.png");
    EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));

    Sprite* part = Sprite::create("grid.png", Rect(1, 1, 2, 3));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(2, 3));
    EXPECT_EQ(part->getTextureRect(), Rect(1, 1, 2, 3));
    // Both sprites share one texture; the rectangle belongs to the sprite.
    EXPECT_EQ(part->getTexture(), whole->getTexture());

    // For a rotated rectangle the size is that of the upright picture, so it stays 3 x 1 although
    // the area in the texture is 1 wide and 3 high. The picture name comes along with the texture.
    Sprite* byTex = Sprite::createWithTexture(whole->getTexture(), Rect(0, 0, 3, 1), true);
    ASSERT_NE(byTex, nullptr);
    EXPECT_TRUE(byTex->isTextureRectRotated());
    EXPECT_EQ(byTex->getContentSize(), Size(3, 1));
    EXPECT_EQ(byTex->getPictureName(), "grid.png");

    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, RectanglePastThePictureEdgeKeepsItsSizeAndShowsTheEdge) {
    ScratchFolder folder;
    folder.writePng("grid.png", 4, 4, grid);
    // Rows 2..5 of a 4-row picture: rows 4 and 5 repeat the last row.
    Sprite* s = Sprite::create("grid.png", Rect(0, 2, 4, 4));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
    s->setAnchorPoint(Vec2(0, 0));
    Node* root = Node::create();
    root->addChild(s);
    Frame f = renderNode(root, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Frame rows 0 to 3 ask for source rows 2, 3, 4 and 5, of which the last two are held
            // at 3.
            int srcRow = std::min(3, 2 + y);
            // Compared as text, so that a failure shows the four channels instead of one large
            // number.
            EXPECT_EQ(hexPixel(f.at(x, y)), hexPixel(grid(x, srcRow))) << x << "," << y;
        }
}

// Goes through the ways to change a picture, by file name, by texture and by frame. Each must
// update size and name but leave the program state, checked as the same pointer, untouched.
TEST_F(SpriteTest, PictureChangesKeepTheProgramStateAndUpdateThePictureName) {
    ScratchFolder folder;
    folder.writePng("a.png", 2, 2, [](int, int) { return rgba(255, 0, 0); });
    folder.writePng("b.png", 3, 1, [](int, int) { return rgba(0, 0, 255); });
    Sprite* s = Sprite::create("a.png");
    ASSERT_NE(s, nullptr);
    GLProgram* prog = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                      "uniform float u_alpha;\nvoid main(){}");
    GLProgramState* state = GLProgramState::create(prog);
    s->setGLProgramState(state);
    s->setBlendFunc(BlendFunc::ADDITIVE);

    s->setTexture("b.png");
    EXPECT_EQ(s->getGLProgramState(), state);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(s->getPictureName(), "b.png");
    EXPECT_EQ(s->getContentSize(), Size(3, 1));

    // A texture passed in directly still carries the name it was loaded under, so the sprite can
    // report it.
    s->setTexture(TextureCache::getInstance()->addImage("a.png"));
    EXPECT_EQ(s->getPictureName(), "a.png");
    EXPECT_EQ(s->getGLProgramState(), state);

    // The frame shows part of the 3 x 1 picture, so the sprite takes the frame's 2 x 1 size, not
    // the texture's.
    SpriteFrame* frame = SpriteFrame::create("b.png", Rect(1, 0, 2, 1));
    s->setSpriteFrame(frame);
    EXPECT_EQ(s->getPictureName(), "b.png");
    EXPECT_EQ(s->getContentSize(), Size(2, 1));
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    EXPECT_EQ(s->getGLProgramState(), state);

    s->setTexture("missing.png");  // logged; the sprite stays as it was
    EXPECT_EQ(s->getPictureName(), "b.png");
    // The count covers the whole test, so the successful changes above must have logged nothing.
    EXPECT_EQ(allLogs().size(), 1u);
}

TEST_F(SpriteTest, FramesByNameAndTheMissingFrameReport) {
    ScratchFolder folder;
    folder.writePng("sheet.png", 4, 4, grid);
    // The frame is looked up by the name it is registered under, not by its file. TearDown empties
    // the shared cache, so the name does not reach the next test.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(2, 2, 2, 2)), "corner");
    Sprite* s = Sprite::createWithSpriteFrameName("corner");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
    EXPECT_EQ(s->getTextureRect(), Rect(2, 2, 2, 2));

    // An unknown name gives null and two log entries in a fixed order: the failed assertion with
    // the name in it, then an entry of priority E.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope"), nullptr);
    auto logs = allLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].get("text").asString(), "Assert failed: Invalid spriteFrameName: nope");
    EXPECT_EQ(logs[1].get("prio").asString(), "E");
}

// An atlas packs a 3 x 2 picture turned 90 degrees clockwise into a 2 x 3
// area at (1, 1) of a 4 x 5 texture: its top row runs down the area's right
// column. Drawn, the picture stands upright again, whichever way it is made.
TEST_F(SpriteTest, RotatedRectangleDrawsThePictureUpright) {
    // u counts columns from the left and v rows from the top of the upright picture; all six
    // pixels differ, so a wrong turn or a mirrored picture cannot pass.
    auto picture = [](int u, int v) {
        return rgba(static_cast<uint32_t>(10 + 80 * u), static_cast<uint32_t>(20 + 100 * v), 7);
    };
    ScratchFolder folder;
    folder.writePng("packed.png", 4, 5, [&](int x, int y) {
        bool inArea = x >= 1 && x <= 2 && y >= 1 && y <= 3;
        // Turns atlas coordinates back into picture coordinates: (2, 1) gives picture(0, 0), the
        // top-left pixel, and (2, 3) gives picture(2, 0), the end of the top row. Magenta around
        // the area reveals a sample taken outside it.
        return inArea ? picture(y - 1, 1 - (x - 1)) : rgba(255, 0, 255);
    });
    Texture2D* tex = TextureCache::getInstance()->addImage("packed.png");
    ASSERT_NE(tex, nullptr);
    // The corner is where the area starts in the texture, but width and height are those of the
    // upright picture, 3 x 2, not of the 2 x 3 area.
    const Rect rect(1, 1, 3, 2);
    struct Case {
        const char* form;
        Sprite* sprite;
    };
    const Case cases[] = {
        {"texture + rectangle + rotated", Sprite::createWithTexture(tex, rect, true)},
        {"sprite frame",
         Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(tex, rect, true, Vec2::ZERO, Size(3, 2)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_TRUE(c.sprite->isTextureRectRotated());
        EXPECT_EQ(c.sprite->getContentSize(), Size(3, 2));
        c.sprite->setAnchorPoint(Vec2(0, 0));
        Node* root = Node::create();
        root->addChild(c.sprite);
        Frame f = renderNode(root, 3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(hexPixel(f.at(x, y)), hexPixel(picture(x, y))) << x << "," << y;
    }
}

// The colour is handed on without being multiplied by the opacity: red stays 10 rather than 10 *
// 100 / 255 = 4. makeQuad() carries the two as separate fields, while getQuadColor() joins them
// with the opacity as alpha.
TEST_F(SpriteTest, ColourAndOpacityReachTheQuad) {
    Sprite* s = Sprite::createWithTexture(solidTexture(1, 1, rgba(255, 255, 255)));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(100);
    EXPECT_EQ(s->getQuadColor(), Color4B(10, 20, 30, 100));
    TextureQuad q = s->makeQuad();
    EXPECT_EQ(q.opacity, 100);
    EXPECT_EQ(q.color, Color3B(10, 20, 30));
}

}  // namespace
}  // namespace plat::test
