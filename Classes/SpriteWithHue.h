#pragma once
// SpriteWithHue: a sprite drawn with the shader program "hue_program", which
// turns every texel's colour about the grey axis by `hue` radians (greys stay
// as they are; no correction for perceived brightness).
//
// The program is made once and kept in the shader cache under "hue_program";
// every hue sprite shares it and has a program state of its own. Its
// fragment stage samples the texture (unit 0) and outputs
// (u_hue x (r, g, b), a x u_alpha); the vertex colour is not used, so a tint
// set on the sprite changes nothing and only its opacity counts.
//
// Colour update (the engine runs it on every change of the displayed colour
// or opacity; the build runs it once more after the program is installed):
//  1. the sprite's own colour update;
//  2. colorMatrix = the hue matrix of `hue` (below) with all nine entries
//     times alpha = displayed opacity / 255, and a per-draw callback for
//     "u_hue" that uploads those nine floats in row-major memory order with
//     the transpose flag off;
//  3. "u_alpha" = displayed opacity / 255.
// The base build already runs the colour update once, on the default
// program, which has neither uniform: those values are dropped there.
//
// Hue matrix of h: M = X(1/sqrt2, 1/sqrt2) x Y(-1/sqrt3, sqrt2/sqrt3) x
// Z(sin h, cos h) x Y(1/sqrt3, sqrt2/sqrt3) x X(-1/sqrt2, 1/sqrt2), with
// X(s, c) = rows (1,0,0), (0,c,s), (0,-s,c); Y(s, c) = rows (c,0,-s), (0,1,0),
// (s,0,c); Z(s, c) = rows (c,s,0), (-s,c,0), (0,0,1); products in single
// precision, sqrt2 = 1.41421354f, sqrt3 = 1.7320508f, sqrt2/sqrt3 and sin h,
// cos h computed in double and rounded to float. Up to rounding M has rows
// (a,b,c), (c,a,b), (b,c,a) with a = (1 + 2 cos h)/3, b = (1 - cos h)/3 +
// sin h/sqrt3, c = (1 - cos h)/3 - sin h/sqrt3. Uploaded untransposed, the
// shader sees its transpose: R' = aR + cG + bB, G' = bR + aG + cB,
// B' = cR + bG + aB (pi/2 turns pure red into (0.3333, 0.9107, -0.2440)
// before the output is clamped; 2 pi/3 turns red into green).
//
// setHue stores the angle and recomputes the matrix; "u_alpha" is left as it
// is. An opacity change recomputes both.

#include <string>

#include "plat/render/Sprite.h"

class SpriteWithHue : public plat::Sprite {
public:
    // The cache name of the shared program.
    static constexpr const char* kProgramName = "hue_program";

    // From a picture file; null on failure.
    static SpriteWithHue* create(const std::string& file);
    static SpriteWithHue* create(const std::string& file, const plat::Rect& rect);
    static SpriteWithHue* createWithTexture(plat::Texture2D* texture);
    static SpriteWithHue* createWithTexture(plat::Texture2D* texture, const plat::Rect& rect, bool rotated = false);
    static SpriteWithHue* createWithSpriteFrame(plat::SpriteFrame* frame);
    // Reports "Invalid spriteFrameName: <name>" when the frame cache has none.
    static SpriteWithHue* createWithSpriteFrameName(const std::string& name);

    bool initWithTexture(plat::Texture2D* texture) override;
    bool initWithTexture(plat::Texture2D* texture, const plat::Rect& rect) override;
    // Every initialiser ends here: the sprite's build, then hue 0 and the
    // hue program.
    bool initWithTexture(plat::Texture2D* texture, const plat::Rect& rect, bool rotated) override;
    bool initWithSpriteFrame(plat::SpriteFrame* frame) override;

    // Radians.
    void setHue(float hue);
    float getHue() const { return hue; }

    // The matrix uploaded as "u_hue" (row-major, alpha applied).
    const float (&getColorMatrix() const)[3][3] { return colorMatrix; }

    void updateColor() override;

    SpriteWithHue();

private:
    void installProgram();
    void updateColorMatrix();
    void updateAlpha();

    float hue = 0.f;
    float colorMatrix[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};
