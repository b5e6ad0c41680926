/*
 * Draws a sprite through a fragment program that multiplies each texel by a 3 x 3 colour matrix.
 * The factories run an initialiser through make(); the texture initialiser then resets the angle,
 * installs the shared program and fills in the uniforms. From then on setHue() rebuilds the
 * matrix, while updateColor() rebuilds the matrix and the alpha uniform. The matrix lives in the
 * sprite and is read through a callback, whereas alpha is stored in the program state as a value.
 */
#include "SpriteWithHue.h"

#include <cmath>

#include "plat/core/Log.h"
#include "plat/render/GL.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramCache.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/SpriteFrame.h"
#include "plat/render/SpriteFrameCache.h"
#include "plat/render/Texture2D.h"

namespace {

// The colour is not multiplied by u_alpha here because u_hue already carries the opacity. Doing
// both would apply it twice: at opacity 51 the colour would be scaled by 0.04 instead of 0.2.
const char* const kHueFragmentShader =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "\n"
    "varying vec2 v_texCoord;\n"
    "\n"
    "uniform mat3 u_hue;\n"
    "uniform float u_alpha;\n"
    "\n"
    "void main()\n"
    "{\n"
    "    vec4 pixColor = texture2D(u_texture, v_texCoord);\n"
    "    vec3 rgbColor = u_hue * pixColor.rgb;\n"
    "    gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);\n"
    "}\n";

struct Mat3 {
    float m[3][3];
};

// Row by column product, built in a separate result, so a caller can assign it over one of its own
// operands as hueMatrix() does.
Mat3 multiply(const Mat3& p, const Mat3& q) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = p.m[i][0] * q.m[0][j] + p.m[i][1] * q.m[1][j] + p.m[i][2] * q.m[2][j];
    return r;
}

// These take the sine and cosine instead of an angle. Negating s alone gives the inverse turn,
// which hueMatrix() uses to undo its tipping steps.
Mat3 rotationX(float s, float c) { return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}}; }
Mat3 rotationY(float s, float c) { return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}}; }
Mat3 rotationZ(float s, float c) { return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}; }

// The turn about the grey axis: tip the grey axis onto z, turn about z, tip
// it back. Each step keeps its stated precision, so the colours come out the
// same on every machine.
Mat3 hueMatrix(float h) {
    const float sqrt2 = 1.41421354f;
    const float sqrt3 = 1.7320508f;
    const float invSqrt2 = 1.f / sqrt2;
    const float invSqrt3 = 1.f / sqrt3;
    const float sqrt2OverSqrt3 = static_cast<float>(static_cast<double>(sqrt2) / static_cast<double>(sqrt3));
    const float sinH = static_cast<float>(std::sin(static_cast<double>(h)));
    const float cosH = static_cast<float>(std::cos(static_cast<double>(h)));

    // With colours as row vectors, this step takes the grey axis (1, 1, 1) to (1, 0, sqrt2), and
    // the next one takes that to (0, 0, sqrt3), which lies on z.
    Mat3 m = rotationX(invSqrt2, invSqrt2);
    m = multiply(m, rotationY(-invSqrt3, sqrt2OverSqrt3));
    m = multiply(m, rotationZ(sinH, cosH));
    // The tipping is undone in reverse order, Y before X, with the sines negated. At h = 0 the
    // whole product is therefore the identity, up to rounding.
    m = multiply(m, rotationY(invSqrt3, sqrt2OverSqrt3));
    m = multiply(m, rotationX(-invSqrt2, invSqrt2));
    return m;
}

// Takes the initialiser as a callable so that the factories, which differ only in the overload
// they call, share one rule: autorelease on success, delete and return null on failure.
template <class Init>
SpriteWithHue* make(Init init) {
    auto* sprite = new SpriteWithHue();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

SpriteWithHue::SpriteWithHue() { setClassName("SpriteWithHue"); }

SpriteWithHue* SpriteWithHue::create(const std::string& file) {
    return make([&](SpriteWithHue* s) { return s->initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const plat::Rect& rect) {
    return make([&](SpriteWithHue* s) { return s->initWithFile(file, rect); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(plat::Texture2D* texture) {
    return make([&](SpriteWithHue* s) { return s->initWithTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(plat::Texture2D* texture, const plat::Rect& rect, bool rotated) {
    return make([&](SpriteWithHue* s) { return s->initWithTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(plat::SpriteFrame* frame) {
    return make([&](SpriteWithHue* s) { return s->initWithSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
    plat::SpriteFrame* frame = plat::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        const std::string message = "Invalid spriteFrameName: " + name;
        plat::reportAssert(message.c_str(), __FILE__, __func__, __LINE__);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool SpriteWithHue::initWithTexture(plat::Texture2D* texture) {
    // Null is passed on before the size is read, since the next line would dereference it.
    if (!texture) return plat::Sprite::initWithTexture(texture);  // logs and fails
    const plat::Size size = texture->getContentSize();
    return initWithTexture(texture, plat::Rect(0, 0, size.width, size.height), false);
}

bool SpriteWithHue::initWithTexture(plat::Texture2D* texture, const plat::Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool SpriteWithHue::initWithTexture(plat::Texture2D* texture, const plat::Rect& rect, bool rotated) {
    if (!plat::Sprite::initWithTexture(texture, rect, rotated)) return false;
    // Initialising a sprite again drops any angle set before.
    hue = 0.f;
    // Must precede updateColor(), which writes the uniforms to whichever program state the sprite
    // holds at that moment.
    installProgram();
    updateColor();
    return true;
}

bool SpriteWithHue::initWithSpriteFrame(plat::SpriteFrame* frame) {
    // The sprite's frame build reaches the texture initialiser above.
    return plat::Sprite::initWithSpriteFrame(frame);
}

void SpriteWithHue::installProgram() {
    plat::GLProgramCache* cache = plat::GLProgramCache::getInstance();
    plat::GLProgram* program = cache->getGLProgram(kProgramName);
    if (!program) {
        program = plat::GLProgram::createWithByteArrays(plat::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                        kHueFragmentShader);
        if (!program) {
            plat::log("SpriteWithHue: the hue program could not be made; the sprite draws unturned");
            // Nothing is cached on this path, so the next hue sprite tries to build the program
            // again. The initialiser still reports success.
            return;
        }
        cache->addGLProgram(program, kProgramName);
    }
    // The program is shared but the state is new for each sprite, because angle and opacity differ
    // from one sprite to the next.
    setGLProgramState(plat::GLProgramState::create(program));
}

void SpriteWithHue::setHue(float h) {
    // The angle is kept as given, without wrapping, so getHue() returns the same number. Angles 2
    // pi apart give the same turn up to rounding.
    hue = h;
    updateColorMatrix();
}

void SpriteWithHue::updateColor() {
    plat::Sprite::updateColor();
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateColorMatrix() {
    const Mat3 turn = hueMatrix(hue);
    const float alpha = static_cast<float>(getDisplayedOpacity() / 255.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) colorMatrix[i][j] = turn.m[i][j] * alpha;

    // The matrix is filled in before this check, so getColorMatrix() is current even when there is
    // no state to upload to.
    plat::GLProgramState* state = getGLProgramState();
    if (!state) return;
    // The callback captures the sprite and not a copy of the nine floats, so it uploads whatever
    // colorMatrix holds when it runs. It must not be run after the sprite is gone.
    state->setUniformCallback("u_hue", [this](plat::GLProgram*, plat::Uniform* uniform) {
        if (uniform) plat::glUniformMatrix3fv(uniform->location, 1, plat::GL_FALSE, &colorMatrix[0][0]);
    });
}

void SpriteWithHue::updateAlpha() {
    plat::GLProgramState* state = getGLProgramState();
    // This is a stored value, not a callback, so it has to be set again whenever the displayed
    // opacity changes.
    if (state) state->setUniformFloat("u_alpha", static_cast<float>(getDisplayedOpacity() / 255.0));
}
