/*
 * Poses a skeleton from a list of timelines at a given time and puts single properties back to the
 * setup pose. Each timeline added is also turned into property ids, kept as a sorted set, so that
 * a caller can ask what the clip touches and reset just that. apply() works from setup values
 * rather than from the current pose, so repeated calls do not accumulate. Timelines run in the
 * order they were added, and a later one overwrites an earlier one on the same property. Event
 * timelines are skipped when posing.
 */
#include "plat/skeleton/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "plat/skeleton/Skeleton.h"

namespace plat {

namespace {

// Brings an angle into [-180, 180): 270 gives 270 - 360 * floor(450 / 360) = -90, and exactly 180
// becomes -180.
float wrap180(float deg) { return deg - 360.f * std::floor((deg + 180.f) / 360.f); }

// Appends the ids of the properties a timeline writes. These lists must match what apply() sets
// for the same type: a property missing here would not be reset once the clip is replaced. An
// event timeline adds nothing.
void propertiesOf(const Timeline& t, std::vector<uint32_t>& out) {
    using A = AnimationClip;
    const int i = t.getTarget();
    auto add = [&](A::Property p) { out.push_back(A::propertyId(p, i)); };
    switch (t.getType()) {
        case Timeline::Type::ROTATE: add(A::BONE_ROTATE); break;
        case Timeline::Type::TRANSLATE: add(A::BONE_X); add(A::BONE_Y); break;
        case Timeline::Type::TRANSLATE_X: add(A::BONE_X); break;
        case Timeline::Type::TRANSLATE_Y: add(A::BONE_Y); break;
        case Timeline::Type::SCALE: add(A::BONE_SCALE_X); add(A::BONE_SCALE_Y); break;
        case Timeline::Type::SCALE_X: add(A::BONE_SCALE_X); break;
        case Timeline::Type::SCALE_Y: add(A::BONE_SCALE_Y); break;
        case Timeline::Type::SHEAR: add(A::BONE_SHEAR_X); add(A::BONE_SHEAR_Y); break;
        case Timeline::Type::SHEAR_X: add(A::BONE_SHEAR_X); break;
        case Timeline::Type::SHEAR_Y: add(A::BONE_SHEAR_Y); break;
        case Timeline::Type::RGBA: add(A::SLOT_RGB); add(A::SLOT_ALPHA); break;
        case Timeline::Type::RGB: add(A::SLOT_RGB); break;
        case Timeline::Type::ALPHA: add(A::SLOT_ALPHA); break;
        case Timeline::Type::RGBA2: add(A::SLOT_RGB); add(A::SLOT_ALPHA); add(A::SLOT_DARK); break;
        case Timeline::Type::RGB2: add(A::SLOT_RGB); add(A::SLOT_DARK); break;
        case Timeline::Type::ATTACHMENT: add(A::SLOT_ATTACHMENT); break;
        // Draw order belongs to the whole skeleton, so it has one id with index 0, whatever the
        // target is.
        case Timeline::Type::DRAW_ORDER: out.push_back(A::propertyId(A::DRAW_ORDER, 0)); break;
        case Timeline::Type::EVENT: break;
    }
}

// Overwrites the places in position without resizing, so the skeleton's draw order must already
// hold one place per slot.
void setupDrawOrder(Skeleton& sk) {
    auto& order = sk.getDrawOrder();
    const auto& slots = sk.getSlots();
    for (size_t i = 0; i < slots.size(); ++i) order[i] = slots[i].get();
}

}  // namespace

void AnimationClip::addTimeline(std::unique_ptr<Timeline> timeline) {
    // A plain pointer to a timeline that timelines_ owns. It stays good when the vector grows,
    // since only the unique_ptr moves. With several event timelines the last one added is the one
    // kept.
    if (timeline->getType() == Timeline::Type::EVENT) events_ = timeline.get();
    // Has to come before the move into timelines_ below, which leaves the local pointer null.
    propertiesOf(*timeline, properties_);
    // Sorted for the binary search in keys(), then made unique, because RGBA and ALPHA timelines
    // on one slot both add SLOT_ALPHA.
    std::sort(properties_.begin(), properties_.end());
    properties_.erase(std::unique(properties_.begin(), properties_.end()), properties_.end());
    timelines_.push_back(std::move(timeline));
}

bool AnimationClip::keys(uint32_t property) const {
    return std::binary_search(properties_.begin(), properties_.end(), property);
}

// Undoes one property without touching its neighbours, so resetting SLOT_RGB leaves the alpha as
// the game wrote it. An index beyond the skeleton's bones or slots is ignored.
void AnimationClip::resetProperty(Skeleton& sk, uint32_t property) {
    // The kind sits in the top 8 bits and the bone or slot index in the lower 24.
    const uint32_t kind = property >> 24;
    const size_t i = property & 0xFFFFFFu;
    // Relies on the bone kinds coming first in the enum, with BONE_SHEAR_Y as the last of them.
    if (kind <= BONE_SHEAR_Y) {
        if (i >= sk.getBones().size()) return;
        Bone& b = *sk.getBones()[i];
        const BoneData& d = b.getData();
        switch (kind) {
            case BONE_ROTATE: b.setRotation(d.rotation); break;
            case BONE_X: b.setX(d.x); break;
            case BONE_Y: b.setY(d.y); break;
            case BONE_SCALE_X: b.setScaleX(d.scaleX); break;
            case BONE_SCALE_Y: b.setScaleY(d.scaleY); break;
            case BONE_SHEAR_X: b.setShearX(d.shearX); break;
            case BONE_SHEAR_Y: b.setShearY(d.shearY); break;
            default: break;
        }
        return;
    }
    if (kind == DRAW_ORDER) {
        setupDrawOrder(sk);
        return;
    }
    if (i >= sk.getSlots().size()) return;
    Slot& s = *sk.getSlots()[i];
    const SlotData& d = s.getData();
    switch (kind) {
        case SLOT_RGB: s.getColor().r = d.color.r; s.getColor().g = d.color.g; s.getColor().b = d.color.b; break;
        case SLOT_ALPHA: s.getColor().a = d.color.a; break;
        case SLOT_DARK: s.getDarkColor() = d.darkColor; break;
        case SLOT_ATTACHMENT:
            // Looked up by name through the skeleton, not stored in the clip, which may be shared
            // by skeletons showing different attachments.
            s.setAttachment(d.attachmentName.empty() ? nullptr
                                                     : sk.getAttachment(static_cast<int>(i), d.attachmentName));
            break;
        default: break;
    }
}

// Before a timeline's first key, setupBeforeFirst decides: true puts its properties back to setup,
// false leaves whatever is there now.
void AnimationClip::apply(Skeleton& sk, float time, bool setupBeforeFirst) const {
    const auto& bones = sk.getBones();
    const auto& slots = sk.getSlots();
    for (const auto& tp : timelines_) {
        const Timeline& t = *tp;
        const Timeline::Type type = t.getType();
        // The empty check must precede getFrameTime(0), which reads the first key without a range
        // check.
        if (type == Timeline::Type::EVENT || t.getFrameCount() == 0) continue;
        const bool before = time < t.getFrameTime(0);
        if (before && !setupBeforeFirst) continue;

        if (t.isBoneTimeline()) {
            // The cast turns a negative target into a huge number, so the one comparison below
            // rejects it too.
            const size_t bi = static_cast<size_t>(t.getTarget());
            if (bi >= bones.size()) continue;
            Bone& b = *bones[bi];
            const BoneData& d = b.getData();
            if (before) {
                // Resets just the properties this timeline keys: TRANSLATE_X before its first key
                // restores x and leaves y alone.
                std::vector<uint32_t> props;
                propertiesOf(t, props);
                for (uint32_t p : props) resetProperty(sk, p);
                continue;
            }
            switch (type) {
                case Timeline::Type::ROTATE: {
                    float v = t.evaluate(0, time);
                    // With version3_ set, the interpolated offset is wrapped before it is added:
                    // setup 30 and value 350 give 30 - 10 = 20. Otherwise the offset is added
                    // whole, full turns included.
                    b.setRotation(version3_ ? d.rotation + wrap180(v) : d.rotation + v);
                    break;
                }
                case Timeline::Type::TRANSLATE:
                    b.setX(d.x + t.evaluate(0, time));
                    b.setY(d.y + t.evaluate(1, time));
                    break;
                case Timeline::Type::TRANSLATE_X: b.setX(d.x + t.evaluate(0, time)); break;
                case Timeline::Type::TRANSLATE_Y: b.setY(d.y + t.evaluate(0, time)); break;
                case Timeline::Type::SCALE:
                    // Scale keys are factors of the setup scale, while the other bone keys are
                    // offsets: setup 2 with a key of 0.5 gives 1.
                    b.setScaleX(d.scaleX * t.evaluate(0, time));
                    b.setScaleY(d.scaleY * t.evaluate(1, time));
                    break;
                case Timeline::Type::SCALE_X: b.setScaleX(d.scaleX * t.evaluate(0, time)); break;
                case Timeline::Type::SCALE_Y: b.setScaleY(d.scaleY * t.evaluate(0, time)); break;
                case Timeline::Type::SHEAR:
                    b.setShearX(d.shearX + t.evaluate(0, time));
                    b.setShearY(d.shearY + t.evaluate(1, time));
                    break;
                case Timeline::Type::SHEAR_X: b.setShearX(d.shearX + t.evaluate(0, time)); break;
                case Timeline::Type::SHEAR_Y: b.setShearY(d.shearY + t.evaluate(0, time)); break;
                default: break;
            }
            continue;
        }

        if (type == Timeline::Type::DRAW_ORDER) {
            if (before) {
                setupDrawOrder(sk);
                continue;
            }
            // frameAt() cannot be -1 here, as times before the first key were handled above. The
            // order is held until the next key, with no interpolation.
            const std::vector<int>& order = t.getDrawOrder(static_cast<size_t>(t.frameAt(time)));
            auto& drawOrder = sk.getDrawOrder();
            // An empty order is how a key asks for the setup order, and it lands here as a size
            // mismatch.
            if (order.size() != slots.size()) {
                setupDrawOrder(sk);
                continue;
            }
            // Entries are setup slot indices, so each must be within the slot list.
            for (size_t k = 0; k < order.size(); ++k) drawOrder[k] = slots[static_cast<size_t>(order[k])].get();
            continue;
        }

        const size_t si = static_cast<size_t>(t.getTarget());
        if (si >= slots.size()) continue;
        Slot& s = *slots[si];
        if (before) {
            std::vector<uint32_t> props;
            propertiesOf(t, props);
            for (uint32_t p : props) resetProperty(sk, p);
            continue;
        }
        Color4F& c = s.getColor();
        switch (type) {
            case Timeline::Type::RGBA:
                // Colour keys are absolute and replace the slot's colour, unlike bone keys, which
                // are relative to setup.
                c = Color4F(t.evaluate(0, time), t.evaluate(1, time), t.evaluate(2, time), t.evaluate(3, time));
                break;
            case Timeline::Type::RGB:
                // Alpha is left out on purpose of the type: an RGB timeline does not undo a slot
                // hidden through its alpha.
                c.r = t.evaluate(0, time); c.g = t.evaluate(1, time); c.b = t.evaluate(2, time);
                break;
            case Timeline::Type::ALPHA: c.a = t.evaluate(0, time); break;
            case Timeline::Type::RGBA2:
                c = Color4F(t.evaluate(0, time), t.evaluate(1, time), t.evaluate(2, time), t.evaluate(3, time));
                // Channels 4 to 6 hold the dark colour. It has no alpha key, so alpha is fixed at
                // 1.
                s.getDarkColor() = Color4F(t.evaluate(4, time), t.evaluate(5, time), t.evaluate(6, time), 1.f);
                break;
            case Timeline::Type::RGB2:
                c.r = t.evaluate(0, time); c.g = t.evaluate(1, time); c.b = t.evaluate(2, time);
                s.getDarkColor() = Color4F(t.evaluate(3, time), t.evaluate(4, time), t.evaluate(5, time), 1.f);
                break;
            case Timeline::Type::ATTACHMENT: {
                size_t f = static_cast<size_t>(t.frameAt(time));
                // A key without a name empties the slot.
                s.setAttachment(t.hasAttachmentName(f) ? sk.getAttachment(static_cast<int>(si), t.getAttachmentName(f))
                                                       : nullptr);
                break;
            }
            default: break;
        }
    }
}

}  // namespace plat
