#pragma once
// Slot: a slot of a skeleton instance: its bone, colour and attachment.
//
// The colour (0..1 per channel) is writable and stays as written until an
// animation that keys this slot's colour changes it, or the slots are put
// back to the setup pose. The game shows and hides slots through the alpha:
//     skeleton->findSlot("Shirt")->getColor().a = 0;

#include <string>

#include "plat/core/Color.h"
#include "plat/skeleton/SlotData.h"

namespace plat {

class Attachment;
class Bone;
class Skeleton;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone);

    const SlotData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    Bone& getBone() const { return *bone_; }

    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& c) { color_ = c; }
    Color4F& getDarkColor() { return darkColor_; }
    const Color4F& getDarkColor() const { return darkColor_; }
    bool hasDarkColor() const { return data_->hasDarkColor; }

    // Null: the slot shows nothing.
    Attachment* getAttachment() const { return attachment_; }
    void setAttachment(Attachment* a) { attachment_ = a; }

    // Colour and setup attachment of the setup pose.
    void setToSetupPose(const Skeleton& skeleton);

private:
    const SlotData* data_;
    Bone* bone_;
    Color4F color_;
    Color4F darkColor_{0.f, 0.f, 0.f, 1.f};
    Attachment* attachment_ = nullptr;
};

}  // namespace plat
