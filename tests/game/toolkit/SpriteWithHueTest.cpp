// The hue-rotating sprite: its matrix, its uniforms, the shared program and
// the colours the renderer draws with it.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "SpriteWithHue.h"
#include "ToolkitTestSupport.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramCache.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/Renderer.h"
#include "plat/render/SpriteFrame.h"
#include "plat/render/Texture2D.h"

using namespace plat;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The rows (a, b, c), (c, a, b), (b, c, a) of a turn by h about the grey axis.
struct Turn {
    double a, b, c;
};

// At h = 2 pi / 3 the cosine is -1/2 and the sine sqrt(3)/2, so a = 0, b = 0.5 + 0.5 = 1 and c =
// 0.5 - 0.5 = 0. The three always add up to 1, which is why greys do not change. Opacity and
// clamping are left to the callers.
Turn turnOf(double h) {
    const double s3 = std::sqrt(3.0);
    return {(1 + 2 * std::cos(h)) / 3, (1 - std::cos(h)) / 3 + std::sin(h) / s3,
            (1 - std::cos(h)) / 3 - std::sin(h) / s3};
}

// A w x h texture of one straight colour.
Texture2D* solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, int w = 8, int h = 8) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return Texture2D::createWithData(px.data(), w, h, false);
}

struct Pixel {
    int r, g, b, a;
};

// The sprite drawn alone at the centre of an 8 x 8 frame over opaque black;
// the centre pixel.
Pixel drawnCentre(SpriteWithHue* sprite) {
    // An 8 x 8 sprite centred here covers the whole frame, so the centre pixel is well away from
    // its edges. The caller's sprite stays moved.
    sprite->setPosition(Vec2(4, 4));
    std::vector<uint32_t> px(64, 0);
    Renderer::getInstance()->renderFrame(sprite, px.data(), 8, 8, Size(8, 8), Color4B(0, 0, 0, 255));
    // Row 4, column 4 of the 8-wide frame. Red is in the lowest byte and alpha in the highest.
    const uint32_t p = px[4 * 8 + 4];
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>(p >> 24)};
}

int byteOf(double v) { return static_cast<int>(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); }

}  // namespace

// The program cache is shared by the whole process, so it is reset before and after each test.
// Otherwise a "hue_program" put there by one test would be picked up by the next sprite made in
// another.
class SpriteWithHueTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();  // no "hue_program" yet
    }
    void TearDown() override {
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        ToolkitTest::TearDown();
    }

    // What the sprite's draw uploads: its callbacks run as at a draw.
    static GLProgramState::Matrix3Upload uploaded(SpriteWithHue* s) {
        // Without this call the getter would return what an earlier apply had left, not the values
        // for the sprite's current hue.
        s->getGLProgramState()->applyUniforms();
        return s->getGLProgramState()->getUniformMatrix3("u_hue");
    }
    static float alphaOf(SpriteWithHue* s) {
        s->getGLProgramState()->applyUniforms();
        return s->getGLProgramState()->getUniformFloat("u_alpha");
    }
};

class HueMatrixTest : public SpriteWithHueTest, public ::testing::WithParamInterface<double> {};

// The sprite is at full opacity, so its matrix is the plain turn with no scaling. The nine floats
// go up row by row, but GL fills a mat3 by columns when transpose is false, so the shader works
// with the transposed matrix.
TEST_P(HueMatrixTest, IsATurnAboutTheGreyAxisUploadedRowMajorUntransposed) {
    const double h = GetParam();
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(255, 0, 0));
    ASSERT_NE(sprite, nullptr);
    sprite->setHue(static_cast<float>(h));
    const Turn t = turnOf(h);
    const double rows[3][3] = {{t.a, t.b, t.c}, {t.c, t.a, t.b}, {t.b, t.c, t.a}};
    const auto up = uploaded(sprite);
    ASSERT_TRUE(up.set);
    EXPECT_FALSE(up.transpose);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(sprite->getColorMatrix()[i][j], rows[i][j], 2e-6) << i << "," << j;
            EXPECT_FLOAT_EQ(up.values[i * 3 + j], sprite->getColorMatrix()[i][j]);
        }
}

// Angles are in radians and need not lie within one turn: -1.0 is negative and 10.0 is more than 2
// pi.
INSTANTIATE_TEST_SUITE_P(Angles, HueMatrixTest, ::testing::Values(0.0, kPi / 2, 2 * kPi / 3, kPi, -1.0, 3.0, 10.0));

// Here a = 1/3, b = 1/3 + 0.5774 = 0.9107 and c = 1/3 - 0.5774 = -0.2440. The matrix keeps the
// negative entry; only the drawn pixel shows it cut to 0, beside 85 and 232.
TEST_F(SpriteWithHueTest, AQuarterTurnTakesRedToTheValuesBeforeClamping) {
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(255, 0, 0));
    sprite->setHue(static_cast<float>(kPi / 2));
    const auto up = uploaded(sprite);
    // Read as GL reads it (columns), u_hue x (1, 0, 0) is the first column.
    EXPECT_NEAR(up.values[0], 0.3333, 1e-4);
    EXPECT_NEAR(up.values[1], 0.9107, 1e-4);
    EXPECT_NEAR(up.values[2], -0.2440, 1e-4);
    const Pixel p = drawnCentre(sprite);
    EXPECT_NEAR(p.r, 85, 1);
    EXPECT_NEAR(p.g, 232, 1);
    EXPECT_EQ(p.b, 0);  // clamped
}

struct ColourCase {
    const char* name;
    double hue;
    uint8_t in[3];
};

class HueColourTest : public SpriteWithHueTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(HueColourTest, DrawsTheTurnedColour) {
    const ColourCase c = GetParam();
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(c.in[0], c.in[1], c.in[2]));
    sprite->setHue(static_cast<float>(c.hue));
    const Turn t = turnOf(c.hue);
    const double R = c.in[0] / 255.0, G = c.in[1] / 255.0, B = c.in[2] / 255.0;
    const Pixel p = drawnCentre(sprite);
    // The weights are read down the columns of the turn, a, c, b for red, because of the
    // untransposed upload. With the rows instead, a third of a turn would take red to blue and not
    // to green.
    EXPECT_NEAR(p.r, byteOf(t.a * R + t.c * G + t.b * B), 1) << c.name;
    EXPECT_NEAR(p.g, byteOf(t.b * R + t.a * G + t.c * B), 1) << c.name;
    EXPECT_NEAR(p.b, byteOf(t.c * R + t.b * G + t.a * B), 1) << c.name;
}

// In ThirdGreenToBlue a and c are 0 and b is 1, so only the blue sum, which has b * G, is left.
// The grey and white cases hold at any angle since a + b + c = 1.
INSTANTIATE_TEST_SUITE_P(Colours, HueColourTest,
                         ::testing::Values(ColourCase{"ZeroKeepsRed", 0.0, {255, 0, 0}},
                                           ColourCase{"ZeroKeepsMixed", 0.0, {40, 120, 200}},
                                           ColourCase{"ThirdRedToGreen", 2 * kPi / 3, {255, 0, 0}},
                                           ColourCase{"ThirdGreenToBlue", 2 * kPi / 3, {0, 255, 0}},
                                           ColourCase{"ThirdBlueToRed", 2 * kPi / 3, {0, 0, 255}},
                                           ColourCase{"GreyStaysGrey", 1.3, {128, 128, 128}},
                                           ColourCase{"WhiteStaysWhite", 4.0, {255, 255, 255}},
                                           ColourCase{"MixedTurned", 1.0, {200, 60, 20}}),
                         [](const ::testing::TestParamInfo<ColourCase>& p) { return std::string(p.param.name); });

// Float rounding leaves the matrix entries a hair off 0 and 1; clamping and rounding to bytes must
// absorb that, so no tolerance is given.
TEST_F(SpriteWithHueTest, ThirdTurnsAreExactSwapsOfTheChannels) {
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(255, 0, 0));
    sprite->setHue(static_cast<float>(2 * kPi / 3));
    const Pixel p = drawnCentre(sprite);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 0);
}

// Opacity goes into both uniforms, k = 128 / 255 = 0.502 as u_alpha and as a factor on the matrix.
// The colour leaves the shader already multiplied, 200 to about 100; a second factor of k in
// blending would give about 50. A blue tint, if it were used, would leave no red or green.
TEST_F(SpriteWithHueTest, OpacityScalesColourAndAlphaAndTintIsIgnored) {
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(200, 100, 50));
    sprite->setColor(Color3B(0, 0, 255));  // a tint: not used by the hue program
    sprite->setOpacity(128);
    const double k = 128.0 / 255.0;
    EXPECT_FLOAT_EQ(alphaOf(sprite), static_cast<float>(k));
    EXPECT_NEAR(sprite->getColorMatrix()[0][0], k, 1e-6);
    // Over opaque black the premultiplied output shows the colour times k.
    const Pixel p = drawnCentre(sprite);
    EXPECT_NEAR(p.r, 200 * k, 1.5);
    EXPECT_NEAR(p.g, 100 * k, 1.5);
    EXPECT_NEAR(p.b, 50 * k, 1.5);
}

// The hue matrix takes its factor from the sprite's opacity, not from u_alpha: with opacity 51 it
// is scaled by 0.2 even while the uniform holds 0.9. setOpacity rewrites both and keeps the hue of
// 1.
TEST_F(SpriteWithHueTest, SetHueLeavesAlphaAndAnOpacityChangeRecomputesBoth) {
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(solid(255, 0, 0));
    EXPECT_FLOAT_EQ(sprite->getHue(), 0.f);
    EXPECT_FLOAT_EQ(alphaOf(sprite), 1.f);
    sprite->setOpacity(51);
    EXPECT_FLOAT_EQ(alphaOf(sprite), 0.2f);
    // Pretend a draw set another alpha: setHue must not touch it.
    sprite->getGLProgramState()->setUniformFloat("u_alpha", 0.9f);
    sprite->setHue(1.f);
    // alphaOf applies the uniforms first, so the 0.9 also shows that u_alpha is not set again at
    // each draw, but only when the opacity changes.
    EXPECT_FLOAT_EQ(alphaOf(sprite), 0.9f);
    EXPECT_NEAR(sprite->getColorMatrix()[0][0], turnOf(1.0).a * 0.2, 1e-6);
    sprite->setOpacity(255);
    EXPECT_FLOAT_EQ(alphaOf(sprite), 1.f);
    EXPECT_NEAR(sprite->getColorMatrix()[0][0], turnOf(1.0).a, 1e-6);
    EXPECT_NEAR(uploaded(sprite).values[0], turnOf(1.0).a, 1e-6);
}

// Sprites share the program but not its state; with a common state, setting the hue of one would
// turn the other as well.
TEST_F(SpriteWithHueTest, TheProgramIsMadeOnceAndShared) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    ASSERT_EQ(cache->getGLProgram("hue_program"), nullptr);
    SpriteWithHue* first = SpriteWithHue::createWithTexture(solid(255, 0, 0));
    GLProgram* program = cache->getGLProgram("hue_program");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isHueProgram());
    EXPECT_EQ(first->getGLProgram(), program);
    SpriteWithHue* second = SpriteWithHue::createWithTexture(solid(0, 255, 0));
    EXPECT_EQ(second->getGLProgram(), program);
    // Each has its own uniform values.
    EXPECT_NE(first->getGLProgramState(), second->getGLProgramState());

    // Whatever the cache holds under the name is taken, not built again.
    GLProgram* other = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                       "uniform mat3 u_hue;\nuniform float u_alpha;\nvoid main() {}\n");
    // Takes the place of the cached program. Its source declares u_hue and u_alpha, the two
    // uniforms a hue sprite sets.
    cache->addGLProgram(other, "hue_program");
    SpriteWithHue* third = SpriteWithHue::createWithTexture(solid(0, 0, 255));
    EXPECT_EQ(third->getGLProgram(), other);
    EXPECT_EQ(cache->getGLProgram("hue_program"), other);
}

// Every way of building must end with the hue program installed, whatever the picture comes from,
// and give null when there is nothing to build from.
TEST_F(SpriteWithHueTest, FactoriesBuildHueSpritesOrNothing) {
    SpriteWithHue* fromFile = SpriteWithHue::create("toolkit_test_picture.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 32));
    EXPECT_EQ(fromFile->getPictureName(), "toolkit_test_picture.png");
    EXPECT_EQ(fromFile->getClassName(), "SpriteWithHue");
    EXPECT_TRUE(fromFile->getGLProgram()->isHueProgram());

    SpriteWithHue* part = SpriteWithHue::create("toolkit_test_picture.png", Rect(0, 0, 10, 6));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(10, 6));
    EXPECT_TRUE(part->getGLProgram()->isHueProgram());

    SpriteFrame* frame = SpriteFrame::createWithTexture(solid(9, 9, 9, 255, 16, 16), Rect(4, 4, 8, 8));
    SpriteWithHue* fromFrame = SpriteWithHue::createWithSpriteFrame(frame);
    ASSERT_NE(fromFrame, nullptr);
    // The size is that of the frame's 8 x 8 rectangle, not of the 16 x 16 texture behind it.
    EXPECT_EQ(fromFrame->getContentSize(), Size(8, 8));
    EXPECT_TRUE(fromFrame->getGLProgram()->isHueProgram());

    SpriteWithHue* rotated = SpriteWithHue::createWithTexture(solid(9, 9, 9), Rect(0, 0, 4, 2), true);
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isTextureRectRotated());
    EXPECT_TRUE(rotated->getGLProgram()->isHueProgram());

    EXPECT_EQ(SpriteWithHue::create("no such hat.png"), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Invalid spriteFrameName: no such frame"), 1);
}
