#pragma once
// ProgressTimer: shows part of a sprite according to a percentage.
//
//  - The sprite is kept (retained) by the timer, not added as a child; its
//    picture, colour, opacity and blend function are used, and the timer's
//    own displayed colour and opacity multiply them. The content size is the
//    sprite's. Anchor (0.5, 0.5).
//  - Percentage: clamped to 0..100 on every set (NaN reads 0).
//  - BAR: along each axis the shown part has the fraction
//    (1 - rate) + rate · percentage / 100 of the picture (a rate of 0 shows
//    the whole axis), centred on the midpoint and pushed back inside the
//    picture. Midpoint (0, y) with rate (1, 0) fills from left to right;
//    midpoint (x, 0) with rate (0, 1) from the bottom up.
//  - RADIAL: a sector from the midpoint, starting straight up and sweeping
//    clockwise (counter-clockwise when reversed) through percentage × 3.6
//    degrees.
//  - Defaults: RADIAL, midpoint (0.5, 0.5), bar change rate (1, 1),
//    percentage 0 (nothing shown).

#include "plat/scene/Node.h"

namespace plat {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    using Node::init;  // the plain node's init stays callable beside this one
    bool init(Sprite* sprite) { return initWithSprite(sprite); }
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;

    const char* typeName() const override { return "ProgressTimer"; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Components clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // The shown part of the content box for the BAR type (content units).
    Rect getBarRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    ProgressTimer() = default;

private:
    void drawBar(Renderer& renderer, const AffineTransform& transform);
    void drawRadial(Renderer& renderer, const AffineTransform& transform);

    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
};

}  // namespace plat
