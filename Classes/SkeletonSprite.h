#pragma once
// SkeletonSprite: a sprite that rides on one bone of a skeleton node. It is a
// child of that node and, every frame, copies the bone's world position plus
// an offset, and, when switched on, the bone's scale and rotation plus
// offsets. All three followings are on after construction; the screens that
// use it switch scale and rotation off right after making it.
//
// Per-frame update, only once a bone is attached (a name was given and found),
// in this order:
//  1. scaling on: x scale = the bone's world y scale + offsetScaleY and
//     y scale = the bone's world x scale + offsetScaleX (x takes the y pair;
//     the offsets are added);
//  2. rotation on: rotation = offsetRotation - the bone's local rotation (the
//     bone turns counter-clockwise, the node clockwise; the parents' turns
//     are not added);
//  3. position on: position = (bone world x + offsetX, bone world y +
//     offsetY), in the skeleton node's coordinates, so the sprite also moves
//     and scales with the skeleton node itself.
// The update reads whatever bone transform is current when the scheduler
// runs it (the skeleton node poses its bones in its own update).
//
// The bone name is not copied: the caller's text must outlive the sprite
// (every caller passes text that lives for the whole run).
//
// Failures: a null picture name reports "Invalid filename for sprite" (the
// assertion report) and a picture that cannot be loaded is reported by the
// image reader; either way no sprite is made and create() returns null. A
// bone the skeleton lacks reports "Argument must be non-NULL, Can not find
// Bone"; the sprite then stays where it is until a later AttachBone finds a
// bone.

#include <string>
#include <vector>

#include "plat/render/Sprite.h"

namespace plat {
class Bone;
class SkeletonAnimation;
}  // namespace plat

class SkeletonSprite : public plat::Sprite {
public:
    // A sprite of the whole picture, added to `node` at z order 0; null on
    // failure.
    static SkeletonSprite* create(const char* file, plat::SkeletonAnimation* node);
    // The same with a rectangle of the picture (pixels, top-left origin).
    static SkeletonSprite* create(const char* file, const plat::Rect& rect, plat::SkeletonAnimation* node);
    // An empty sprite bound to no skeleton.
    static SkeletonSprite* create();

    using plat::Sprite::initWithFile;
    virtual bool initWithFile(const char* file, plat::SkeletonAnimation* node);
    virtual bool initWithFile(const char* file, const plat::Rect& rect, plat::SkeletonAnimation* node);

    // Binds the sprite to the named bone of its skeleton node.
    void AttachBone(const char* boneName);
    void AttachBone(const char* boneName, float x, float y);
    void AttachBone(const char* boneName, float x, float y, float offsetScaleX, float offsetScaleY,
                    float offsetRotation);

    void CanUpdateScaling(bool on) { attachedScaling = on; }
    void CanUpdateRotation(bool on) { attachedRotation = on; }
    void CanUpdatePosition(bool on) { attachedPosition = on; }
    bool GetAttachedScaling() const { return attachedScaling; }
    bool GetAttachedRotation() const { return attachedRotation; }
    bool GetAttachedPosition() const { return attachedPosition; }

    int GetTrack() const { return track; }
    void SetTrack(int t) { track = t; }
    plat::SkeletonAnimation* getSkeletonNode() const { return skeletonNode; }
    // The bound bone, null before AttachBone or when the name was not found.
    plat::Bone* GetBone() const { return bone; }
    const char* GetBoneName() const { return boneName; }

    float GetOffsetX() const { return offsetX; }
    float GetOffsetY() const { return offsetY; }
    float GetOffsetRotation() const { return offsetRotation; }
    float GetOffsetScaleX() const { return offsetScaleX; }
    float GetOffsetScaleY() const { return offsetScaleY; }
    void SetOffsetPosition(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
    void SetOffsetRotation(float degrees) { offsetRotation = degrees; }
    void SetOffsetScaleX(float s) { offsetScaleX = s; }
    void SetOffsetScaleY(float s) { offsetScaleY = s; }

    void SetForcedVisibility(bool on) { forcedVisibility = on; }
    bool GetForcedVisibility() const { return forcedVisibility; }
    // Appends `name` to the excluded list (read by nothing); reports "Invalid
    // Animation Name" first when the skeleton has no animation of that name.
    void ExcludedAnimationInList(const std::string& name);
    const std::vector<std::string>& GetExcludedAnimations() const { return excludedAnimations; }

    void update(float dt) override;

    SkeletonSprite();

private:
    bool finishInit(plat::SkeletonAnimation* node);

    int track = 0;
    plat::SkeletonAnimation* skeletonNode = nullptr;
    const char* boneName = nullptr;
    float offsetX = 0.f, offsetY = 0.f;
    float offsetScaleX = 0.f, offsetScaleY = 0.f;
    float offsetRotation = 0.f;
    bool attachedScaling = true, attachedRotation = true, attachedPosition = true;
    bool forcedVisibility = false;
    std::vector<std::string> excludedAnimations;
    plat::Bone* bone = nullptr;
};
