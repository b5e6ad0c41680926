/*
 * Draws a fading ribbon along the path the node has travelled. setPosition just notes the head;
 * update ages the stored points, drops the faded ones and appends the head if it has moved far
 * enough. draw then widens the stored path into a strip of triangles. Points are kept oldest first
 * in the parent's space, so moving the node does not drag the trail along.
 */
#include "plat/ui/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "plat/core/Log.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"

namespace plat {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& textureFile) {
    return createWith<MotionStreak>(fade, minSeg, stroke, color, textureFile);
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    return createWith<MotionStreak>(fade, minSeg, stroke, color, texture);
}

MotionStreak::~MotionStreak() {
    if (texture_) texture_->release();
}

bool MotionStreak::init(float fade, float minSeg, float stroke, const Color3B& color,
                        const std::string& textureFile) {
    Texture2D* tex = textureFile.empty() ? nullptr : TextureCache::getInstance()->addImage(textureFile);
    if (!tex) logModule("ui", "MotionStreak: texture \"%s\" unusable; the ribbon is drawn untextured", textureFile.c_str());
    return init(fade, minSeg, stroke, color, tex);
}

bool MotionStreak::init(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    if (!Node::init()) return false;
    // Written as a negated comparison so that NaN is caught too; update divides by this value, so
    // it must not be zero.
    if (!(fade > 0.f) || !std::isfinite(fade)) {
        logModule("ui", "MotionStreak: fade time %f is not positive; 0.1 used", static_cast<double>(fade));
        fade = 0.1f;
    }
    if (!std::isfinite(stroke) || stroke < 0.f) stroke = 0.f;
    if (!std::isfinite(minSeg)) minSeg = 0.f;
    fade_ = fade;
    stroke_ = stroke;
    // A minSeg of -1 asks for a fifth of the stroke: stroke 10 gives 2. The square, here 4, is
    // stored so that update can compare squared lengths without a root.
    float seg = minSeg == -1.f ? stroke / 5.f : minSeg;
    minSeg_ = seg * seg;
    // Room for 60 points per second of fade plus 2: a fade of 0.5 gives 32. The cap makes 30002
    // the highest count, which is 60004 vertices at two per point, so the 16-bit indices in draw
    // can't overflow.
    maxPoints_ = static_cast<size_t>(std::min(fade * 60.f, 30000.f)) + 2;
    points_.reserve(maxPoints_);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    setColor(color);
    setTexture(texture);
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retained before the old one is released, so the new texture stays alive even if the old one
    // held the last reference to it.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void MotionStreak::setPosition(const Vec2& p) {
    // Until the first position is set, update records nothing, so the ribbon does not start from a
    // default place.
    started_ = true;
    head_ = p;
    Node::setPosition(p);
}

// started_ stays true, so the next update begins a new ribbon at the current head.
void MotionStreak::reset() { points_.clear(); }

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(float dt) {
    if (!started_) return;
    // Fade and drop old points.
    float fadeStep = dt / fade_;
    size_t kept = 0;
    for (Point& p : points_) {
        p.state -= fadeStep;
        // Survivors are moved down in place. kept never passes the point being read, so nothing
        // unread is overwritten and the order stays oldest first.
        if (p.state > 0.f) points_[kept++] = p;
    }
    points_.resize(kept);

    // Append the head unless it is too close to the last points.
    bool append = points_.size() < maxPoints_;
    if (append && !points_.empty()) {
        Vec2 d1 = points_.back().position - head_;
        bool tooClose = d1.lengthSquared() < minSeg_;
        if (!tooClose && points_.size() >= 2) {
            Vec2 d2 = points_[points_.size() - 2].position - head_;
            // The point before last must be about 1.41 segments away, as the factor 2 applies to
            // squares: for a segment of 2 the limits are 4 and 8. This turns down a head that
            // doubles back.
            tooClose = d2.lengthSquared() < minSeg_ * 2.f;
        }
        append = !tooClose;
    }
    if (append) points_.push_back({head_, 1.f});
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& transform) {
    size_t n = points_.size();
    // One point has no direction, and the division by n - 1 below needs at least two.
    if (n < 2 || stroke_ <= 0.f) return;
    // Points are in the parent's space: undo this node's own transform.
    AffineTransform parentToTarget = transform.concat(getNodeToParentTransform().inverse());

    const Color3B& c = getDisplayedColor();
    float opacity = getDisplayedOpacity() / 255.f;
    float half = stroke_ * 0.5f;
    std::vector<TexturedVertex> verts;
    verts.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Direction of the path at this point from its neighbours.
        Vec2 prev = points_[i > 0 ? i - 1 : i].position;
        Vec2 next = points_[i + 1 < n ? i + 1 : i].position;
        Vec2 dir = (next - prev).getNormalized();
        // The direction turned a quarter left and scaled to half the width: (1, 0) with stroke 10
        // gives (0, 5), so the edges lie 5 to either side.
        Vec2 perp(-dir.y * half, dir.x * half);
        const Vec2& p = points_[i].position;
        // Runs from 0 at the oldest point to 1 at the newest, stretching the texture once over the
        // whole ribbon.
        float v = static_cast<float>(i) / static_cast<float>(n - 1);
        auto alpha = static_cast<uint8_t>(std::lround(std::min(1.f, std::max(0.f, points_[i].state)) * opacity * 255.f));
        Color4B col(c, alpha);
        verts.push_back({p + perp, Vec2(0.f, v), col});
        verts.push_back({p - perp, Vec2(1.f, v), col});
    }
    std::vector<uint16_t> idx;
    idx.reserve((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1. Segment 1 therefore uses 2, 3, 4 and 3, 5, 4,
        // sharing its end vertices with segment 2.
        auto a = static_cast<uint16_t>(2 * i);
        const uint16_t quad[6] = {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                  static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3),
                                  static_cast<uint16_t>(a + 2)};
        idx.insert(idx.end(), quad, quad + 6);
    }
    // Untextured, the vertex colours arrive straight: blend them as such.
    BlendFunc blend = (!texture_ && blend_ == BlendFunc::ALPHA_PREMULTIPLIED) ? BlendFunc::ALPHA_NON_PREMULTIPLIED : blend_;
    renderer.drawTriangles(texture_, verts.data(), verts.size(), idx.data(), idx.size(), blend, parentToTarget);
}

}  // namespace plat
