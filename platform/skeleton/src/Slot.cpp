/*
 * Holds a slot's current colours and attachment and resets them from its setup data; data and bone
 * are kept by address and must outlive it.
 */
#include "plat/skeleton/Slot.h"

#include "plat/skeleton/Skeleton.h"

namespace plat {

Slot::Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {
    color_ = data.color;
    darkColor_ = data.darkColor;
}

void Slot::setToSetupPose(const Skeleton& skeleton) {
    color_ = data_->color;
    darkColor_ = data_->darkColor;
    attachment_ = data_->attachmentName.empty() ? nullptr : skeleton.getAttachment(data_->index, data_->attachmentName);
}

}  // namespace plat
