#pragma once
// Touch: one finger on the screen, from the moment it goes down until it is
// lifted or cancelled.
//
// Locations are kept as the host reports them, in view coordinates: device
// pixels of the frame, origin top-left, y down. getLocation() and its
// siblings convert to GL coordinates (design units, origin bottom-left, y up)
// through the director's GL view: y is flipped and each axis is scaled by its
// own factor of the exact-fit design mapping, so a 2048 x 1536 frame and a
// 1280 x 800 frame both map onto 1024 x 768 (other policies map as the GL
// view says). Without a GL view only the y flip applies.
//
// The conversion runs at each call, so a touch read after the GL view changes
// reflects the new mapping.

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

class Touch : public Ref {
public:
    // A touch that went down at `viewLocation` (start = previous = current).
    static Touch* create(int id, const Vec2& viewLocation);
    bool init(int id, const Vec2& viewLocation);

    int getID() const { return id_; }

    // View coordinates (pixels of the frame, y down).
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }

    // GL coordinates (design units, y up).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // getLocation() - getPreviousLocation().
    Vec2 getDelta() const;

    // A new position of the same finger: the current one becomes the previous.
    void moveTo(const Vec2& viewLocation);

    // Director::convertToGL: the GL view's mapping, or only the y flip about
    // the window height when the director has no GL view.
    static Vec2 convertToGL(const Vec2& viewLocation);
    // The inverse: GL (design) coordinates to view pixels.
    static Vec2 convertToUI(const Vec2& glLocation);

    // Public so that the create pattern can allocate; use create().
    Touch() = default;

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace plat
