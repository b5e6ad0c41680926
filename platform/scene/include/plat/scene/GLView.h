#pragma once
// The GL view stand-in: the device frame, the design resolution that the game
// lays itself out in, and the mapping between the two.
//
//  - Frame size: the window or screen in device pixels.
//  - Design resolution and policy. EXACT_FIT stretches each axis by its own
//    factor (frame / design), so the director's window size is the design
//    size on every device. SHOW_ALL keeps the aspect (the smaller factor,
//    letterboxed), NO_BORDER keeps it too (the larger factor, cropped),
//    FIXED_HEIGHT / FIXED_WIDTH scale by one axis and widen the design size
//    along the other so the frame is filled.
//  - View coordinates are frame pixels with the origin at the top left, y
//    down (what touches arrive in); GL coordinates are design units with the
//    origin at the bottom left, y up.
//  - The GL context attributes are process-wide (asked for before a view
//    exists): colour, depth and stencil bits and multisampling.

#include <string>

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;  // 0: no multisampling

    bool operator==(const GLContextAttrs& o) const {
        return redBits == o.redBits && greenBits == o.greenBits && blueBits == o.blueBits &&
               alphaBits == o.alphaBits && depthBits == o.depthBits && stencilBits == o.stencilBits &&
               multisamplingCount == o.multisamplingCount;
    }
};

class GLView : public Ref {
public:
    // A view of the given frame size (pixels); the design resolution starts
    // equal to it, under EXACT_FIT. A frame with a side <= 0 (or NaN) is
    // logged and replaced by 1024 x 768.
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);
    bool init(const std::string& viewName, const Size& frameSize);

    const std::string& getViewName() const { return viewName_; }
    void setViewName(const std::string& n) { viewName_ = n; }

    const Size& getFrameSize() const { return frameSize_; }
    // A bad size is logged and ignored. The design mapping follows.
    void setFrameSize(float width, float height);

    // A bad size is logged and ignored; UNKNOWN is taken as EXACT_FIT.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (FIXED_* widen one axis).
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Pixels per design unit along each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design space lands in the frame, in pixels from the bottom left.
    const Rect& getViewPortRect() const { return viewPort_; }
    // The part of the design space that is on screen, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // View (pixels, y down) to GL (design units, y up), and back.
    Vec2 convertViewToGL(const Vec2& viewPoint) const;
    Vec2 convertGLToView(const Vec2& glPoint) const;

    bool isOpenGLReady() const { return true; }
    void swapBuffers() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    GLView();

private:
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_{1024.f, 768.f};
    Size requestedDesign_{1024.f, 768.f};
    Size designSize_{1024.f, 768.f};
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    Rect viewPort_{0.f, 0.f, 1024.f, 768.f};
};

}  // namespace plat
