#pragma once
// Bone: a bone of a skeleton instance, with its local values (what
// animations change) and its world transform (what drawing and the game
// read).
//
// World transform, y up, angles counter-clockwise, in the skeleton's space
// (the skeleton node's own coordinates):
//   point (lx, ly) of the bone -> (a*lx + b*ly + worldX, c*lx + d*ly + worldY)
// The root takes the skeleton's position and scale; a child composes with its
// parent as its inherit mode says (see Skeleton::updateWorldTransform).

#include <string>

#include "plat/core/Geometry.h"
#include "plat/skeleton/BoneData.h"

namespace plat {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    Bone* getParent() const { return parent_; }
    Skeleton& getSkeleton() const { return *skeleton_; }

    // --- local values -------------------------------------------------------
    float getX() const { return x_; }
    float getY() const { return y_; }
    // Local rotation relative to the parent bone, degrees counter-clockwise.
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getShearX() const { return shearX_; }
    float getShearY() const { return shearY_; }
    void setX(float v) { x_ = v; }
    void setY(float v) { y_ = v; }
    void setPosition(float x, float y) { x_ = x; y_ = y; }
    void setRotation(float v) { rotation_ = v; }
    void setScaleX(float v) { scaleX_ = v; }
    void setScaleY(float v) { scaleY_ = v; }
    void setShearX(float v) { shearX_ = v; }
    void setShearY(float v) { shearY_ = v; }
    void setToSetupPose();

    // --- world transform (valid after Skeleton::updateWorldTransform) -------
    float getA() const { return a_; }
    float getB() const { return b_; }
    float getC() const { return c_; }
    float getD() const { return d_; }
    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    // Direction of the bone's x axis in the world, degrees counter-clockwise.
    float getWorldRotationX() const;
    float getWorldRotationY() const;
    // Lengths of the world x and y axes.
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(const Vec2& local) const;
    Vec2 worldToLocal(const Vec2& world) const;

    // Skin-required bones are inactive unless the skin lists them; an
    // inactive bone is not updated and its slots draw nothing.
    bool isActive() const { return active_; }

    // Computes the world transform from the local values and the parent's
    // world transform (the parent must be up to date).
    void updateWorldTransform();

private:
    friend class Skeleton;
    const BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, shearX_ = 0, shearY_ = 0;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
    bool active_ = true;
};

}  // namespace plat
