#pragma once
// Attachment: what a slot shows. Region and mesh attachments are drawn; the
// other kinds of the format (bounding box, path, point, clipping) are skipped
// by the reader with a log line.

#include <string>

namespace plat {

enum class AttachmentType { REGION, MESH };

class Attachment {
public:
    Attachment(AttachmentType type, std::string name) : type_(type), name_(std::move(name)) {}
    virtual ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    AttachmentType getType() const { return type_; }
    const std::string& getName() const { return name_; }

private:
    AttachmentType type_;
    std::string name_;
};

}  // namespace plat
