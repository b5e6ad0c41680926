/*
 * Turns a bone's local position, rotation, scale and shear into a world matrix (a_, b_, c_, d_)
 * and world position. updateWorldTransform reads the parent's stored result, so parents must be
 * updated before their children. The world getters and point conversions use the stored values and
 * therefore show the state of the last update, not later changes to the local pose.
 */
#include "plat/skeleton/Bone.h"

#include <cmath>

#include "plat/skeleton/Skeleton.h"

namespace plat {

namespace {
constexpr float kDegRad = static_cast<float>(M_PI) / 180.f;
constexpr float kRadDeg = 180.f / static_cast<float>(M_PI);
float cosDeg(float d) { return std::cos(d * kDegRad); }
float sinDeg(float d) { return std::sin(d * kDegRad); }
}  // namespace

// Keeps pointers to all three arguments, so they must outlive the bone. Only the local pose is set
// here; world values need updateWorldTransform.
Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
    shearX_ = data_->shearX;
    shearY_ = data_->shearY;
}

void Bone::updateWorldTransform() {
    const float sx = skeleton_->getScaleX(), sy = skeleton_->getScaleY();
    // (a_, c_) is the bone's X axis in the world and (b_, d_) its Y axis. Without shear they are
    // 90 degrees apart: rotation 0 and scale 1 give a_ = 1 and d_ = 1.
    const float rx = rotation_ + shearX_, ry = rotation_ + 90.f + shearY_;

    // The root takes in the skeleton's scale and position, which reach its children through the
    // parent matrix.
    if (!parent_) {
        a_ = cosDeg(rx) * scaleX_ * sx;
        b_ = cosDeg(ry) * scaleY_ * sx;
        c_ = sinDeg(rx) * scaleX_ * sy;
        d_ = sinDeg(ry) * scaleY_ * sy;
        worldX_ = x_ * sx + skeleton_->getX();
        worldY_ = y_ * sy + skeleton_->getY();
        return;
    }

    float pa = parent_->a_, pb = parent_->b_, pc = parent_->c_, pd = parent_->d_;
    worldX_ = pa * x_ + pb * y_ + parent_->worldX_;
    worldY_ = pc * x_ + pd * y_ + parent_->worldY_;

    switch (data_->inherit) {
        // Parent matrix times local matrix. The parent already contains the skeleton scale, so
        // this returns before the scaling at the end, which would apply it twice.
        case Inherit::NORMAL: {
            const float la = cosDeg(rx) * scaleX_, lb = cosDeg(ry) * scaleY_;
            const float lc = sinDeg(rx) * scaleX_, ld = sinDeg(ry) * scaleY_;
            a_ = pa * la + pb * lc;
            b_ = pa * lb + pb * ld;
            c_ = pc * la + pd * lc;
            d_ = pc * lb + pd * ld;
            return;
        }
        // The position above still follows the parent, but the axes come from local values alone.
        case Inherit::ONLY_TRANSLATION:
            a_ = cosDeg(rx) * scaleX_;
            b_ = cosDeg(ry) * scaleY_;
            c_ = sinDeg(rx) * scaleX_;
            d_ = sinDeg(ry) * scaleY_;
            break;
        case Inherit::NO_ROTATION_OR_REFLECTION: {
            // Keep the parent's scale and shear, take its rotation out.
            float s = pa * pa + pc * pc, prx;
            if (s > 0.0001f) {
                // Rebuilds the Y axis at right angles to X; fabs drops a reflection. An unrotated
                // parent scaled 2 by 3 gives 6 / 4 = 1.5, so pd = 2 * 1.5 = 3.
                s = std::fabs(pa * pd - pb * pc) / s;
                pa /= sx;
                pc /= sy;
                pb = pc * s;
                pd = pa * s;
                prx = std::atan2(pc, pa) * kRadDeg;
            } else {
                // The parent's X axis has almost no length, so its angle is taken from the Y axis:
                // one pointing straight up gives 90 - 90 = 0.
                pa = 0.f;
                pc = 0.f;
                prx = 90.f - std::atan2(pd, pb) * kRadDeg;
            }
            const float rx2 = rotation_ + shearX_ - prx, ry2 = rotation_ + shearY_ - prx + 90.f;
            const float la = cosDeg(rx2) * scaleX_, lb = cosDeg(ry2) * scaleY_;
            const float lc = sinDeg(rx2) * scaleX_, ld = sinDeg(ry2) * scaleY_;
            a_ = pa * la - pb * lc;
            b_ = pa * lb - pb * ld;
            c_ = pc * la + pd * lc;
            d_ = pc * lb + pd * ld;
            break;
        }
        case Inherit::NO_SCALE:
        case Inherit::NO_SCALE_OR_REFLECTION: {
            // Keep the parent's rotation, take its scale out.
            const float cs = cosDeg(rotation_), sn = sinDeg(rotation_);
            // The bone's rotated X axis seen through the parent, with the skeleton scale divided
            // out, then brought to length 1. A length near zero is not inverted.
            float za = (pa * cs + pb * sn) / sx;
            float zc = (pc * cs + pd * sn) / sy;
            float s = std::sqrt(za * za + zc * zc);
            if (s > 0.00001f) s = 1.f / s;
            za *= s;
            zc *= s;
            s = std::sqrt(za * za + zc * zc);
            // NO_SCALE keeps a mirrored parent mirrored by flipping the Y axis, unless the
            // skeleton's own negative scale accounts for the mirroring.
            if (data_->inherit == Inherit::NO_SCALE && ((pa * pd - pb * pc < 0) != ((sx < 0) != (sy < 0)))) s = -s;
            const float r = static_cast<float>(M_PI) / 2 + std::atan2(zc, za);
            const float zb = std::cos(r) * s, zd = std::sin(r) * s;
            // Rotation is already in za and zc, so only shear and scale remain.
            const float la = cosDeg(shearX_) * scaleX_, lb = cosDeg(90.f + shearY_) * scaleY_;
            const float lc = sinDeg(shearX_) * scaleX_, ld = sinDeg(90.f + shearY_) * scaleY_;
            a_ = za * la + zb * lc;
            b_ = za * lb + zb * ld;
            c_ = zc * la + zd * lc;
            d_ = zc * lb + zd * ld;
            break;
        }
    }
    // Puts back the skeleton scale that the cases ending in break left out.
    a_ *= sx;
    b_ *= sx;
    c_ *= sy;
    d_ *= sy;
}

float Bone::getWorldRotationX() const { return std::atan2(c_, a_) * kRadDeg; }
float Bone::getWorldRotationY() const { return std::atan2(d_, b_) * kRadDeg; }
float Bone::getWorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::getWorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

Vec2 Bone::localToWorld(const Vec2& l) const {
    return {a_ * l.x + b_ * l.y + worldX_, c_ * l.x + d_ * l.y + worldY_};
}

// Inverse of localToWorld. A matrix with determinant 0 has no inverse and gives (0, 0).
Vec2 Bone::worldToLocal(const Vec2& w) const {
    const float det = a_ * d_ - b_ * c_;
    if (det == 0.f) return {0.f, 0.f};
    const float x = w.x - worldX_, y = w.y - worldY_;
    return {(x * d_ - y * b_) / det, (y * a_ - x * c_) / det};
}

}  // namespace plat
