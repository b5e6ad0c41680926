#pragma once
// MotionStreak: a fading ribbon along the path its position takes.
//
//  - Recording starts at the first setPosition() after creation (the
//    position the streak is given, not the node's initial (0, 0)). While
//    the node runs, every frame appends the current position as a new point
//    unless it lies closer than `minSeg` to the last point (or closer than
//    minSeg·sqrt(2) to the one before it; minSeg -1 means stroke / 5). At
//    most fade·60 + 2 points are kept.
//  - Each point fades from full opacity to nothing over `fade` seconds and
//    is dropped then. The ribbon is `stroke` units wide, centred on the
//    path, textured along its length (the texture's u across, v along) and
//    tinted by the colour with the point's opacity, drawn with the blend
//    function (premultiplied source-over by default). A texture file that
//    cannot be read logs one line and leaves the ribbon untextured (plain
//    colour, straight-alpha source-over).
//  - The points live in the parent's space: the streak's own position is
//    the path's head and its scale and rotation do not bend the ribbon.
//  - reset() forgets every point (recording goes on from the next frame).

#include <string>
#include <vector>

#include "plat/core/Color.h"
#include "plat/scene/Node.h"

namespace plat {

class Texture2D;

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& textureFile);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    using Node::init;  // the plain node's init stays callable beside these
    bool init(float fade, float minSeg, float stroke, const Color3B& color, const std::string& textureFile);
    bool init(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    ~MotionStreak() override;

    const char* typeName() const override { return "MotionStreak"; }

    void setPosition(const Vec2& p) override;
    using Node::setPosition;

    void tintWithColor(const Color3B& color) { setColor(color); }
    void reset();
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    float getStroke() const { return stroke_; }
    void setStroke(float s) { stroke_ = s; }
    float getFadeTime() const { return fade_; }
    bool isStartingPositionInitialized() const { return started_; }
    void setStartingPositionInitialized(bool on) { started_ = on; }
    // Accepted for code written against the engine's streaks; changes nothing.
    void setFastMode(bool) {}

    struct Point {
        Vec2 position;  // parent space
        float state;    // 1 when new, 0 when faded out
    };
    const std::vector<Point>& getPoints() const { return points_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    MotionStreak() = default;

private:
    float fade_ = 0.f;
    float minSeg_ = 0.f;  // squared
    float stroke_ = 0.f;
    size_t maxPoints_ = 0;
    bool started_ = false;
    Vec2 head_;
    std::vector<Point> points_;
    Texture2D* texture_ = nullptr;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace plat
