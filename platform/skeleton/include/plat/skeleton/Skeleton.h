#pragma once
// Skeleton: one posed instance of skeleton data.
//
// It starts in the setup pose with the "default" skin and its world
// transforms computed. Animations change local values; updateWorldTransform()
// recomputes the world transforms, parents before children:
//
//   rx = rotation + shearX, ry = rotation + 90 + shearY (degrees)
//   la = cos(rx)*scaleX  lb = cos(ry)*scaleY  lc = sin(rx)*scaleX  ld = sin(ry)*scaleY
//   root:  a = la*sx  b = lb*sx  c = lc*sy  d = ld*sy
//          worldX = x*sx + skeletonX, worldY = y*sy + skeletonY   (sx, sy: skeleton scale)
//   child: worldX = pa*x + pb*y + parent.worldX (and y likewise), then by the
//          bone's inherit mode:
//     normal                    [a b; c d] = [pa pb; pc pd] · [la lb; lc ld]
//     onlyTranslation           [a b; c d] = [la lb; lc ld]
//     noRotationOrReflection    the parent's rotation (and reflection) is taken
//                               out of its matrix, its scale and shear stay
//     noScale / noScaleOrReflection  the parent's rotation stays, its scale is
//                               taken out (noScale keeps a reflection)
//   every mode but normal finally multiplies by the skeleton scale.
//
// Attachments are looked up in the active skin, then in "default".

#include <memory>
#include <string>
#include <vector>

#include "plat/core/Color.h"
#include "plat/core/Geometry.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonData.h"
#include "plat/skeleton/Slot.h"

namespace plat {

class Skeleton {
public:
    // `data` must not be null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& getDataPtr() const { return data_; }

    const std::vector<std::unique_ptr<Bone>>& getBones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots_; }
    // Slots in the current draw order, back to front.
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }
    std::vector<Slot*>& getDrawOrder() { return drawOrder_; }
    Bone* getRootBone() const { return bones_.empty() ? nullptr : bones_[0].get(); }

    // Exact names ('/' and spaces are ordinary characters); null when absent.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;

    // --- pose ---------------------------------------------------------------
    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours, attachments and the draw order of the setup pose.
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // --- skins and attachments -------------------------------------------------
    // Selects a skin by name; "" or "default" selects the default skin alone.
    // False (and nothing changes) when there is no such skin. Slots showing an
    // attachment of the old skin take the new skin's attachment of that name;
    // with no skin before, slots take the new skin's setup attachments.
    bool setSkin(const std::string& name);
    void setSkin(const Skin* skin);
    const Skin* getSkin() const { return skin_; }
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // Shows attachment `name` ("" for none) on a slot; false when either is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    // --- placement and tint -------------------------------------------------------
    float getX() const { return x_; }
    float getY() const { return y_; }
    void setPosition(float x, float y) { x_ = x; y_ = y; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }

    // Axis-aligned box of every attachment of the current pose, in skeleton
    // space (slots of any alpha count; inactive bones do not). False when no
    // slot shows an attachment.
    bool getBounds(Rect& out) const;

private:
    void updateActiveBones();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> drawOrder_;
    const Skin* skin_ = nullptr;
    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    Color4F color_;
};

}  // namespace plat
