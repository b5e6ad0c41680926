// Colour layers, the fades' overlay and screenshots of the running scene.

#include <gtest/gtest.h>

#include <cstring>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Screenshot.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TransitionFade.h"

namespace plat::test {
namespace {

class LayerColorTest : public RenderTest {
protected:
    // The director is reset before the view is set, so no scene or view from another test carries
    // over. The 16 x 12 frame over an 8 x 6 design makes each design unit 2 x 2 pixels in a
    // screenshot.
    void SetUp() override {
        RenderTest::SetUp();
        Director* d = Director::getInstance();
        d->reset();
        GLView* view = GLView::createWithFrameSize("render-test", Size(16, 12));
        view->setDesignResolutionSize(8, 6, ResolutionPolicy::EXACT_FIT);
        d->setOpenGLView(view);
    }
    // Undone in reverse order: the director lets go of its scenes while the base fixture is still
    // set up.
    void TearDown() override {
        Director::getInstance()->reset();
        RenderTest::TearDown();
    }
};

TEST_F(LayerColorTest, ColourLayerFillsItsRectangleBlendedByItsAlpha) {
    Node* root = Node::create();
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));  // the whole 8 x 6 window
    LayerColor* patch = LayerColor::create(Color4B(255, 0, 0, 128), 2, 1);
    patch->setPosition(1, 2);
    root->addChild(patch);
    Frame f = renderNode(root, 8, 6, Size(8, 6));
    // (255, 0, 0) at 128/255 over white: r = 128 + 127, g = b = 127.
    const uint32_t mixed = f.at(1, 3);
    EXPECT_NEAR(static_cast<int>(R(mixed)), 255, 1);
    EXPECT_NEAR(static_cast<int>(G(mixed)), 127, 1);
    EXPECT_NEAR(static_cast<int>(B(mixed)), 127, 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Positions count from the bottom but frame rows from the top. A patch one unit high
            // at y = 2 therefore lies in row 6 - 1 - 2 = 3, in columns 1 and 2.
            bool inPatch = x >= 1 && x < 3 && y == 3;
            if (!inPatch) EXPECT_EQ(f.at(x, y), rgba(255, 255, 255)) << x << "," << y;
            else EXPECT_EQ(f.at(x, y), mixed);
        }
    EXPECT_EQ(std::string(patch->typeName()), "LayerColor");
}

TEST_F(LayerColorTest, LayerOpacityAndColourFollowTheDisplayedValues) {
    Node* root = Node::create();
    Layer* parent = Layer::create();
    parent->setCascadeOpacityEnabled(true);
    // With cascading on, the child's displayed opacity is its own 255 times the parent's 0. The
    // layer must draw with that value, not with its own, so the black clear shows through.
    parent->setOpacity(0);
    LayerColor* lc = LayerColor::create(Color4B(0, 255, 0, 255));
    parent->addChild(lc);
    root->addChild(parent);
    EXPECT_EQ(renderNode(root, 8, 6, Size(8, 6)).at(4, 3), rgba(0, 0, 0));
    parent->setOpacity(255);
    lc->setColor(Color3B(0, 0, 255));
    EXPECT_EQ(renderNode(root, 8, 6, Size(8, 6)).at(4, 3), rgba(0, 0, 255));
}

Scene* colouredScene(const Color4B& c) {
    Scene* s = Scene::create();
    s->addChild(LayerColor::create(c));
    return s;
}

TEST_F(LayerColorTest, FadeHalfWayDrawsTheShownSceneUnderItsOverlay) {
    Director* d = Director::getInstance();
    d->runWithScene(colouredScene(Color4B(255, 0, 0, 255)));
    // One loop lets the first scene become the running one, so that the fade has a scene to leave.
    d->mainLoop(1.f / 60);
    TransitionFade* fade = TransitionFade::create(1.f, colouredScene(Color4B(0, 0, 255, 255)), Color3B(0, 255, 0));
    d->replaceScene(fade);
    d->mainLoop(1.f / 60);
    ASSERT_EQ(d->getRunningScene(), fade);

    // The overlay rises to full at 0.5 s and falls again, with the scenes changing places in
    // between. At 0.25 s and 0.75 s it is half-way, 0.25 / 0.5 * 255 = 127.5, over the old and the
    // new scene in turn.
    struct Moment {
        float until;
        uint32_t scene;
    } moments[] = {{0.25f, rgba(255, 0, 0)}, {0.75f, rgba(0, 0, 255)}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.until);
        while (fade->getElapsed() < m.until - 1e-4f) d->mainLoop(1.f / 60);
        // One frame of 1/60 s moves the overlay by 255 / 30 = 8.5, so the stop may miss 128. The
        // expected colours are worked out from the opacity actually shown.
        int a = fade->getOverlayOpacity();
        EXPECT_NEAR(a, 128, 8);  // half-way into its half
        Image* shot = captureRunningScene();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->getWidth(), 16);
        EXPECT_EQ(shot->getHeight(), 12);
        // What the window shows: the colour channels as composited (the
        // overlay's straight-alpha blend lowers the frame's own alpha, as in GL).
        uint32_t p;
        // Row 5, column 7 of a picture 16 pixels wide, four bytes each, which is offset 348.
        // Copying avoids reading a uint32_t through a byte pointer.
        std::memcpy(&p, shot->getData() + (5 * 16 + 7) * 4, 4);
        // Straight-alpha overlay of green over the shown scene.
        auto mix = [a](uint32_t over, uint32_t under) { return (over * a + under * (255 - a) + 127) / 255; };
        EXPECT_NEAR(static_cast<int>(R(p)), static_cast<int>(mix(0, R(m.scene))), 1);
        EXPECT_NEAR(static_cast<int>(G(p)), static_cast<int>(mix(255, 0)), 1);
        EXPECT_NEAR(static_cast<int>(B(p)), static_cast<int>(mix(0, B(m.scene))), 1);
        // The captured image belongs to the caller, so each pass of the loop releases its own.
        shot->release();
    }
}

TEST_F(LayerColorTest, ScreenshotOfTheRunningSceneFillsTheFrame) {
    ScratchFolder folder;
    Director* d = Director::getInstance();
    Scene* s = Scene::create();
    Sprite* sp = Sprite::createWithTexture(solidTexture(4, 3, rgba(255, 255, 0)));
    sp->setAnchorPoint(Vec2(0, 0));  // the bottom-left quarter of the 8 x 6 window
    s->addChild(sp);
    d->runWithScene(s);
    d->mainLoop(1.f / 60);
    ASSERT_TRUE(saveScreenshot("shot.png"));
    Image* back = Image::createWithImageFile(folder.file("shot.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getWidth(), 16);
    // The sprite fills 8 x 6 pixels, columns 0 to 7 and rows 6 to 11 from the top. The next three
    // checks sit on both sides of its top right corner, so an error of one pixel shows.
    EXPECT_EQ(back->getPixelStraight(0, 11), rgba(255, 255, 0));
    EXPECT_EQ(back->getPixelStraight(7, 6), rgba(255, 255, 0));
    EXPECT_EQ(back->getPixelStraight(8, 6), rgba(0, 0, 0));
    EXPECT_EQ(back->getPixelStraight(7, 5), rgba(0, 0, 0));
}

}  // namespace
}  // namespace plat::test
