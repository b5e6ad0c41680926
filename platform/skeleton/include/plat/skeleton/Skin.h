#pragma once
// Skin: attachments by slot and name. Every skeleton has the skin "default"
// (what the file puts there); other skins are selected by name, and look-ups
// fall back to "default".

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat/skeleton/Attachment.h"

namespace plat {

class Skin {
public:
    Skin(std::string name, size_t slotCount) : name_(std::move(name)), slots_(slotCount) {}

    const std::string& getName() const { return name_; }
    // Replaces an attachment of the same name in that slot.
    void setAttachment(int slot, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slot, const std::string& name) const;
    // Every attachment of a slot (unordered).
    const std::unordered_map<std::string, std::unique_ptr<Attachment>>& attachmentsOf(int slot) const;
    size_t slotCount() const { return slots_.size(); }

    // 3.8+: the skin-required bones this skin switches on.
    std::vector<int> bones;

private:
    std::string name_;
    std::vector<std::unordered_map<std::string, std::unique_ptr<Attachment>>> slots_;
};

}  // namespace plat
