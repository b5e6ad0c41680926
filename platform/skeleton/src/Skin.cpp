/*
 * Keeps one name-to-attachment map per slot and owns what the maps hold. A slot index outside the
 * table is ignored on writes and answered with null or an empty map on reads.
 */
#include "plat/skeleton/Skin.h"

namespace plat {

void Skin::setAttachment(int slot, const std::string& name, std::unique_ptr<Attachment> attachment) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    auto& m = slots_[static_cast<size_t>(slot)];
    // Null removes the name, so this method never stores a null entry.
    if (!attachment) m.erase(name);
    else m[name] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slot, const std::string& name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    const auto& m = slots_[static_cast<size_t>(slot)];
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

const std::unordered_map<std::string, std::unique_ptr<Attachment>>& Skin::attachmentsOf(int slot) const {
    // Static, so the returned reference stays valid after the call.
    static const std::unordered_map<std::string, std::unique_ptr<Attachment>> none;
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return none;
    return slots_[static_cast<size_t>(slot)];
}

}  // namespace plat
