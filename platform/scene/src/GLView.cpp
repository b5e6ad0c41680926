/*
 * Maps between the window's frame and the design coordinates the game draws in. Changes to frame,
 * design size or policy go through updateDesignResolution(), which derives the scales and the
 * viewport that the conversions and visible-area queries read.
 */
#include "plat/scene/GLView.h"

#include <algorithm>
#include <mutex>

#include "plat/core/Log.h"

namespace plat {

namespace {

// NaN fails these comparisons and infinity fails the upper bound, so neither gets into the
// divisions below.
bool goodSize(float w, float h) { return w > 0.f && h > 0.f && w < 1e9f && h < 1e9f; }

std::mutex gAttrsMutex;
GLContextAttrs gAttrs;

}  // namespace

GLView::GLView() = default;

GLView* GLView::create(const std::string& viewName) { return createWithFrameSize(viewName, Size(1024.f, 768.f)); }

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    return createWith<GLView>(viewName, frameSize);
}

bool GLView::init(const std::string& viewName, const Size& frameSize) {
    viewName_ = viewName;
    if (goodSize(frameSize.width, frameSize.height)) {
        frameSize_ = frameSize;
    } else {
        logModule("scene", "GLView: frame size %gx%g is not usable; 1024x768 used",
                  static_cast<double>(frameSize.width), static_cast<double>(frameSize.height));
        frameSize_ = Size(1024.f, 768.f);
    }
    // Until a design size is set, it equals the frame, which gives scale 1.
    requestedDesign_ = frameSize_;
    policy_ = ResolutionPolicy::EXACT_FIT;
    updateDesignResolution();
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (!goodSize(width, height)) {
        logModule("scene", "GLView: frame size %gx%g is not usable; ignored", static_cast<double>(width),
                  static_cast<double>(height));
        return;
    }
    frameSize_ = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!goodSize(width, height)) {
        logModule("scene", "GLView: design resolution %gx%g is not usable; ignored", static_cast<double>(width),
                  static_cast<double>(height));
        return;
    }
    requestedDesign_ = Size(width, height);
    policy_ = policy == ResolutionPolicy::UNKNOWN ? ResolutionPolicy::EXACT_FIT : policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Starts from the request each time, because the fixed policies overwrite one side of
    // designSize_ and a second run would build on that result.
    designSize_ = requestedDesign_;
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    // With a 1000x800 frame and a 500x200 design the factors are 2 and 4. SHOW_ALL takes 2,
    // NO_BORDER takes 4, FIXED_HEIGHT takes 4 and makes the design 250 wide, FIXED_WIDTH takes 2
    // and makes it 400 high.
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
        case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy;
            designSize_.width = frameSize_.width / sx;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            designSize_.height = frameSize_.height / sy;
            break;
        default: break;  // EXACT_FIT: each axis its own factor
    }
    scaleX_ = sx;
    scaleY_ = sy;
    float vw = designSize_.width * sx;
    float vh = designSize_.height * sy;
    // In that example SHOW_ALL gives a 1000x400 viewport at y 200, and NO_BORDER one 2000 wide at
    // x -500, cut off on both sides.
    viewPort_ = Rect((frameSize_.width - vw) / 2.f, (frameSize_.height - vh) / 2.f, vw, vh);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

// With NO_BORDER in the same example 250x200 is visible, so the origin is (125, 0).
Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        return Vec2((designSize_.width - v.width) / 2.f, (designSize_.height - v.height) / 2.f);
    }
    return Vec2::ZERO;
}

// View y runs down from the top, GL y runs up. In the SHOW_ALL case view (100, 200) becomes (50,
// 200), the top edge of the design.
Vec2 GLView::convertViewToGL(const Vec2& p) const {
    // The viewport is centred, so its offset from the top equals viewPort_.y.
    return Vec2((p.x - viewPort_.origin.x) / scaleX_, (frameSize_.height - p.y - viewPort_.origin.y) / scaleY_);
}

// The exact inverse of convertViewToGL(), up to rounding.
Vec2 GLView::convertGLToView(const Vec2& g) const {
    return Vec2(g.x * scaleX_ + viewPort_.origin.x, frameSize_.height - viewPort_.origin.y - g.y * scaleY_);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(gAttrsMutex);
    gAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    std::lock_guard<std::mutex> lock(gAttrsMutex);
    return gAttrs;
}

}  // namespace plat
