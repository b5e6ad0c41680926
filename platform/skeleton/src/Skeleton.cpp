/*
 * Builds the live bones and slots from shared SkeletonData and keeps pose, skin, draw order and
 * world transforms together. Pose or skin changes do not refresh world transforms, so
 * updateWorldTransform has to follow them before vertices or bounds are read. Attachment lookups
 * try the current skin first and then the default skin.
 */
#include "plat/skeleton/Skeleton.h"

#include <algorithm>
#include <cfloat>

#include "plat/skeleton/MeshAttachment.h"
#include "plat/skeleton/RegionAttachment.h"

namespace plat {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const BoneData& bd : data_->bones) {
        // A parent must come before its children in the data, because its index is looked up among
        // the bones built so far.
        Bone* parent = bd.parent >= 0 ? bones_[static_cast<size_t>(bd.parent)].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(bd, *this, parent));
    }
    for (const SlotData& sd : data_->slots) {
        slots_.push_back(std::make_unique<Slot>(sd, *bones_[static_cast<size_t>(sd.bone)]));
        // drawOrder_ holds plain pointers; slots_ owns the slots.
        drawOrder_.push_back(slots_.back().get());
    }
    // Active flags come first because updateWorldTransform skips inactive bones, and the pose must
    // be set before it is transformed.
    updateActiveBones();
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) const {
    for (const auto& b : bones_) {
        if (b->getName() == name) return b.get();
    }
    return nullptr;
}

Slot* Skeleton::findSlot(const std::string& name) const {
    for (const auto& s : slots_) {
        if (s->getName() == name) return s.get();
    }
    return nullptr;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : bones_) b->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Also undoes changes to the draw order.
        drawOrder_[i] = slots_[i].get();
        slots_[i]->setToSetupPose(*this);
    }
}

void Skeleton::updateWorldTransform() {
    // List order puts parents first, so each bone reads a finished parent. Inactive bones keep
    // their old world values.
    for (auto& b : bones_) {
        if (b->active_) b->updateWorldTransform();
    }
}

void Skeleton::updateActiveBones() {
    for (auto& b : bones_) {
        // A bone that requires a skin is on only if the current or default skin lists its index.
        // An inactive parent switches it off in any case, and the parent's flag is already settled
        // by the list order.
        bool on = !b->data_->skinRequired;
        for (const Skin* sk : {skin_, static_cast<const Skin*>(data_->defaultSkin)}) {
            if (!on && sk) on = std::find(sk->bones.begin(), sk->bones.end(), b->data_->index) != sk->bones.end();
        }
        if (b->parent_ && !b->parent_->active_) on = false;
        b->active_ = on;
    }
}

bool Skeleton::setSkin(const std::string& name) {
    // Either name clears the current skin, leaving the default one as the source. An unknown name
    // returns false and changes nothing.
    if (name.empty() || name == "default") {
        setSkin(static_cast<const Skin*>(nullptr));
        return true;
    }
    const Skin* s = data_->findSkin(name);
    if (!s) return false;
    setSkin(s);
    return true;
}

void Skeleton::setSkin(const Skin* skin) {
    if (skin == skin_) return;
    // Clearing the skin leaves the slots' attachments as they are.
    if (skin) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = *slots_[i];
            const int si = static_cast<int>(i);
            if (skin_) {
                // Slots showing an attachment of the old skin take the new one's of that name.
                Attachment* cur = slot.getAttachment();
                // Comparing pointers makes sure the attachment really came from the old skin. If
                // the new skin has none of that name, the slot keeps what it shows.
                if (cur && skin_->getAttachment(si, cur->getName()) == cur) {
                    Attachment* a = skin->getAttachment(si, cur->getName());
                    if (a) slot.setAttachment(a);
                }
            } else if (!slot.getData().attachmentName.empty()) {
                Attachment* a = skin->getAttachment(si, slot.getData().attachmentName);
                if (a) slot.setAttachment(a);
            }
        }
    }
    // Assigned after the loop, which still needs the old skin, and before updateActiveBones, which
    // reads the new one.
    skin_ = skin;
    updateActiveBones();
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (skin_) {
        if (Attachment* a = skin_->getAttachment(slotIndex, name)) return a;
    }
    return data_->defaultSkin ? data_->defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

// An empty attachment name clears the slot. An unknown slot or attachment returns false and leaves
// the slot unchanged.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* a = getAttachment(slot->getData().index, attachmentName);
    if (!a) return false;
    slot->setAttachment(a);
    return true;
}

// Covers the attachments of slots on active bones, using stored world transforms. Returns false
// and leaves out untouched if there are no vertices.
bool Skeleton::getBounds(Rect& out) const {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    std::vector<float> verts;
    bool any = false;
    for (const Slot* slot : drawOrder_) {
        const Attachment* att = slot->getAttachment();
        if (!att || !slot->getBone().isActive()) continue;
        if (att->getType() == AttachmentType::REGION) {
            verts.resize(8);
            static_cast<const RegionAttachment*>(att)->computeWorldVertices(slot->getBone(), verts.data());
        } else {
            const auto* m = static_cast<const MeshAttachment*>(att);
            // Sized for this attachment, so no vertices from the previous slot are left to be
            // counted below.
            verts.resize(m->vertexCount() * 2);
            m->computeWorldVertices(*this, *slot, verts.data());
        }
        for (size_t i = 0; i + 1 < verts.size(); i += 2) {
            minX = std::min(minX, verts[i]);
            maxX = std::max(maxX, verts[i]);
            minY = std::min(minY, verts[i + 1]);
            maxY = std::max(maxY, verts[i + 1]);
            any = true;
        }
    }
    if (!any) return false;
    out = Rect(minX, minY, maxX - minX, maxY - minY);
    return true;
}

}  // namespace plat
