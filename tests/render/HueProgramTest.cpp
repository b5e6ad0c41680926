// Shader programs: uniforms read from the source, the program cache, program
// states with float uniforms and callbacks, the glUniformMatrix3fv stand-in,
// and the hue program's colour matrix applied per texel.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/GL.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramCache.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Node.h"

namespace plat::test {
namespace {

using ProgramTest = RenderTest;

// The source uses u_texture without declaring it and reads no vertex colour, so a node's tint
// cannot reach the output and opacity gets in only through u_alpha. The product u_hue *
// pixColor.rgb treats the colour as a column vector, which is what makes the layout of the
// uploaded matrix matter.
const char* kHueFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 pixColor = texture2D(u_texture, v_texCoord);
    vec3 rgbColor = u_hue * pixColor.rgb;
    gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);
}
)";

TEST_F(ProgramTest, UniformsAreReadFromTheSource) {
    GLProgram* p = GLProgram::createWithByteArrays(
        "uniform highp mat4 u_a;\n// uniform float u_commented;\nattribute vec4 a_position;\n",
        "uniform float u_b, u_c;\nuniform lowp vec4 u_arr[3];\n/* uniform int u_gone; */ uniform mat4 u_a;\n");
    ASSERT_NE(p, nullptr);
    std::vector<std::string> names;
    for (const Uniform& u : p->getUniforms()) names.push_back(u.name + ":" + u.type + ":" + std::to_string(u.location));
    // Locations count up from 0 over the vertex source and then the fragment source, in order of
    // declaration. u_a is declared in both and keeps its one entry at 0, the two names in "u_b,
    // u_c" get 1 and 2, and commented declarations take no number. Precision words such as highp
    // do not become part of the type.
    EXPECT_EQ(names, (std::vector<std::string>{"u_a:mat4:0", "u_b:float:1", "u_c:float:2", "u_arr:vec4:3"}));
    EXPECT_EQ(p->getUniform("u_arr")->size, 3);
    EXPECT_EQ(p->getUniformLocation("u_commented"), -1);
    EXPECT_FALSE(p->isHueProgram());

    GLProgram* hue = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHueFragment);
    EXPECT_TRUE(hue->isHueProgram());
}

TEST_F(ProgramTest, CacheKeepsProgramsByNameWithTheBuiltInsPresent) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    EXPECT_NE(cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP), nullptr);
    EXPECT_EQ(cache->getGLProgram("hue_program"), nullptr);
    GLProgram* p = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHueFragment);
    cache->addGLProgram(p, "hue_program");
    // createWithByteArrays hands out an autoreleased program, so the drain drops the pool's
    // reference. The program has to be in the cache before this line: without the cache's own
    // reference, p would dangle in the two checks below. A count of 1 shows that the cache
    // retained it exactly once.
    AutoreleasePool::current().drain();  // the cache keeps it alive
    EXPECT_EQ(cache->getGLProgram("hue_program"), p);
    EXPECT_EQ(p->getReferenceCount(), 1u);
}

TEST_F(ProgramTest, StateRecordsFloatsAndCallbackUploadsAndIgnoresUnknownNames) {
    GLProgram* p = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHueFragment);
    GLProgramState* st = GLProgramState::create(p);
    st->setUniformFloat("u_alpha", 0.25f);
    st->setUniformFloat("u_missing", 9.f);
    // Both callbacks raise this one counter, so a final value of 1 proves two things: the callback
    // for u_missing was not run, and the one for u_hue ran once.
    int calls = 0;
    st->setUniformCallback("u_missing", [&](GLProgram*, Uniform*) { ++calls; });
    const float m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    st->setUniformCallback("u_hue", [&](GLProgram* prog, Uniform* u) {
        ++calls;
        EXPECT_EQ(prog, p);
        EXPECT_EQ(u->name, "u_hue");
        glUniformMatrix3fv(u->location, 1, GL_FALSE, m);
    });
    // Setting a callback only stores it; nothing is uploaded until applyUniforms runs it.
    EXPECT_FALSE(st->getUniformMatrix3("u_hue").set);
    glUniformMatrix3fv(0, 1, GL_FALSE, m);  // outside a draw: nothing to record into
    EXPECT_FALSE(st->getUniformMatrix3("u_hue").set);
    // While the callbacks run, glUniformMatrix3fv records into this state. Afterwards current() is
    // null again, so a stray upload later has no state to land in.
    st->applyUniforms();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(st->getUniformFloat("u_alpha"), 0.25f);
    EXPECT_FLOAT_EQ(st->getUniformFloat("u_missing"), 0.f);
    GLProgramState::Matrix3Upload up = st->getUniformMatrix3("u_hue");
    EXPECT_TRUE(up.set);
    EXPECT_FALSE(up.transpose);
    // The nine inputs are all different, so finding 2 at index 1 shows the values are kept in the
    // order passed, with the transpose flag recorded beside them rather than applied.
    EXPECT_EQ(up.values[1], 2.f);
    EXPECT_EQ(GLProgramState::current(), nullptr);
}

// --- the hue matrix, built as the hue sprite builds it -------------------------

using Mat = std::array<std::array<float, 3>, 3>;

Mat mul(const Mat& p, const Mat& q) {
    // The braces zero the matrix, which the += below relies on. Each entry is a row of p times a
    // column of q, so swapping the arguments gives another matrix.
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += p[i][k] * q[k][j];
    return r;
}
// The three helpers take the sine first and then the cosine, and are laid out for a row vector
// times a matrix. Negating s gives the inverse rotation, which hueMatrix uses to undo its first
// two steps.
Mat rotX(float s, float c) { return Mat{{{1, 0, 0}, {0, c, s}, {0, -s, c}}}; }
Mat rotY(float s, float c) { return Mat{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}}; }
Mat rotZ(float s, float c) { return Mat{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}; }

// Turns colours about the grey diagonal. The first two rotations carry (1, 1, 1) to (1, 0, 1.414)
// and then to (0, 0, 1.732), the Z axis; rotZ turns by h around it; the last two undo the first
// two in reverse order. Greys therefore stay as they are, and h = 0 gives the identity up to
// rounding. The order of the five factors must not change.
Mat hueMatrix(float h) {
    const float sqrt2 = 1.41421354f, sqrt3 = 1.7320508f;
    const float s23 = static_cast<float>(static_cast<double>(sqrt2) / static_cast<double>(sqrt3));
    const float sh = static_cast<float>(std::sin(static_cast<double>(h)));
    const float ch = static_cast<float>(std::cos(static_cast<double>(h)));
    Mat m = rotX(1.f / sqrt2, 1.f / sqrt2);
    m = mul(m, rotY(-1.f / sqrt3, s23));
    m = mul(m, rotZ(sh, ch));
    m = mul(m, rotY(1.f / sqrt3, s23));
    m = mul(m, rotX(-1.f / sqrt2, 1.f / sqrt2));
    return m;
}

// A hue sprite as the game makes one: its own program state, the matrix
// uploaded row-major with the transpose flag off at every draw.
struct HueSprite {
    Sprite* sprite = nullptr;
    // The callback passes a pointer to this array through the captured `this`. The struct must
    // therefore stay at its address, uncopied, and outlive each draw of its sprite.
    float colorMatrix[3][3] = {};

    HueSprite(uint32_t texel, float hue, uint8_t opacity, GLboolean transpose = GL_FALSE) {
        sprite = Sprite::createWithTexture(solidTexture(1, 1, texel));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setOpacity(opacity);
        GLProgram* p = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHueFragment);
        GLProgramState* st = GLProgramState::create(p);
        sprite->setGLProgramState(st);
        Mat m = hueMatrix(hue);
        // Read after setOpacity, and only once: a later opacity change reaches neither the matrix
        // nor u_alpha. The factor goes into both, so the shader's colour leaves already multiplied
        // by the opacity. At 128 each matrix entry is scaled by about 0.502.
        float alpha = sprite->getDisplayedOpacity() / 255.0f;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) colorMatrix[i][j] = m[i][j] * alpha;
        st->setUniformCallback("u_hue", [this, transpose](GLProgram*, Uniform* u) {
            // With the flag off, GL takes the first three floats as the first column. Row 0 of
            // colorMatrix is thus what a pure red texel turns into.
            glUniformMatrix3fv(u->location, 1, transpose, &colorMatrix[0][0]);
        });
        st->setUniformFloat("u_alpha", alpha);
    }
};

struct HueCase {
    const char* colour;
    uint32_t texel;
};

TEST_F(ProgramTest, HueProgramRotatesEveryTexelThroughTheRecordedUpload) {
    const HueCase colours[] = {{"red", rgba(255, 0, 0)},
                               {"green", rgba(0, 255, 0)},
                               {"blue", rgba(0, 0, 255)},
                               {"grey", rgba(128, 128, 128)}};
    const float pi = 3.14159265358979f;
    // No turn, a quarter turn and a third of a turn. The third is a pure exchange of channels: a =
    // 0, b = 1 and cc = 0, so red becomes green, green becomes blue and blue becomes red.
    for (float hue : {0.f, pi / 2, 2 * pi / 3}) {
        for (int opacity : {255, 128}) {
            for (const HueCase& c : colours) {
                SCOPED_TRACE(std::string(c.colour) + " hue " + std::to_string(hue) + " opacity " +
                             std::to_string(opacity));
                HueSprite hs(c.texel, hue, static_cast<uint8_t>(opacity));
                // The closed form: R' = aR + cG + bB, G' = bR + aG + cB, B' = cR + bG + aB.
                double ch = std::cos(hue), sh = std::sin(hue), s3 = std::sqrt(3.0);
                // The three weights add up to 1, which is why grey comes out unchanged at each
                // hue. At a quarter turn they are 0.3333, 0.9107 and -0.2440.
                double a = (1 + 2 * ch) / 3, b = (1 - ch) / 3 + sh / s3, cc = (1 - ch) / 3 - sh / s3;
                double r = R(c.texel) / 255.0, g = G(c.texel) / 255.0, bl = B(c.texel) / 255.0;
                double k = opacity / 255.0;
                double want[3] = {(a * r + cc * g + b * bl) * k, (b * r + a * g + cc * bl) * k,
                                  (cc * r + b * g + a * bl) * k};
                Node* root = Node::create();
                root->addChild(hs.sprite);
                // Over transparent black, so the output shows as it leaves the shader.
                uint32_t p = renderNode(root, 1, 1, Size(), 0).at(0, 0);
                uint32_t got[3] = {R(p), G(p), B(p)};
                for (int ch3 = 0; ch3 < 3; ++ch3) {
                    // A rotated colour can leave the range 0 to 1, and an 8-bit target clamps it,
                    // so the expectation is clamped before scaling. The tolerance of 1.01 then
                    // allows one step of rounding.
                    double v = std::min(1.0, std::max(0.0, want[ch3])) * 255.0;
                    EXPECT_NEAR(static_cast<double>(got[ch3]), v, 1.01) << "channel " << ch3;
                }
                EXPECT_NEAR(static_cast<double>(A(p)), opacity, 1.01);
            }
        }
    }
}

TEST_F(ProgramTest, HueAtQuarterTurnMakesRedTheDocumentedColourAndHonoursTheTransposeFlag) {
    const float pi = 3.14159265358979f;
    Node* root = Node::create();
    HueSprite hs(rgba(255, 0, 0), pi / 2, 255);
    root->addChild(hs.sprite);
    uint32_t p = renderNode(root, 1, 1, Size(), 0).at(0, 0);
    // (0.3333, 0.9107, -0.2440) clamped.
    EXPECT_NEAR(static_cast<int>(R(p)), 85, 1);
    // 0.9107 * 255 is 232.2. Red picks out row 0 of the matrix, so G' is the weight b.
    EXPECT_NEAR(static_cast<int>(G(p)), 232, 1);
    EXPECT_EQ(B(p), 0u);

    // The same nine floats uploaded with the transpose flag on are read row
    // by row: red goes to (a, c, b) instead.
    Node* root2 = Node::create();
    // Only the flag differs from the first sprite. Red now picks out column 0 of the matrix, which
    // swaps the values of green and blue.
    HueSprite ht(rgba(255, 0, 0), pi / 2, 255, GL_TRUE);
    root2->addChild(ht.sprite);
    uint32_t q = renderNode(root2, 1, 1, Size(), 0).at(0, 0);
    EXPECT_NEAR(static_cast<int>(R(q)), 85, 1);
    EXPECT_EQ(G(q), 0u);
    EXPECT_NEAR(static_cast<int>(B(q)), 232, 1);
}

TEST_F(ProgramTest, HueProgramIgnoresTheTintAndUniformsNeverSetAreZero) {
    Node* root = Node::create();
    // Hue 0 makes the matrix an identity, so anything but pure green would have to come from the
    // tint set on the next line.
    HueSprite hs(rgba(0, 255, 0), 0.f, 255);
    hs.sprite->setColor(Color3B(255, 0, 0));  // no effect under the hue program
    root->addChild(hs.sprite);
    EXPECT_EQ(renderNode(root, 1, 1, Size(), 0).at(0, 0), rgba(0, 255, 0));

    // A hue program whose uniforms were never given: black and transparent, as in GL.
    Sprite* bare = Sprite::createWithTexture(solidTexture(1, 1, rgba(255, 255, 255)));
    bare->setAnchorPoint(Vec2(0, 0));
    bare->setGLProgram(GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHueFragment));
    Node* root2 = Node::create();
    root2->addChild(bare);
    // The zero matrix gives black and the zero u_alpha gives alpha 0, so blending leaves the clear
    // colour standing. The clear is (9, 9, 9) and not black so that a black, opaque result would
    // be noticed.
    EXPECT_EQ(renderNode(root2, 1, 1, Size(), rgba(9, 9, 9, 255)).at(0, 0), rgba(9, 9, 9, 255));
}

}  // namespace
}  // namespace plat::test
