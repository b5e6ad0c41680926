#pragma once
// RegionAttachment: a textured rectangle placed in its bone's space.
//
// The rectangle is width x height centred on (x, y), scaled by scaleX/scaleY
// and turned by `rotation` (degrees, counter-clockwise). Where the atlas
// stripped whitespace, only the packed part is drawn, at the place it had in
// the original picture. Corners are kept in the order bottom-left, top-left,
// top-right, bottom-right.

#include <string>

#include "plat/core/Color.h"
#include "plat/skeleton/Attachment.h"

namespace plat {

class Bone;
struct AtlasRegion;

class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(AttachmentType::REGION, std::move(name)) {}

    std::string path;  // atlas region name
    float x = 0.f, y = 0.f, rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
    Color4F color;
    // Null when the atlas has no region of that name (then nothing is drawn).
    const AtlasRegion* region = nullptr;

    // Recomputes the corners and texture coordinates from the fields above and
    // the region. The reader calls it once.
    void updateRegion();

    // The four corners through the bone's world transform: 8 floats (x, y).
    void computeWorldVertices(const Bone& bone, float* out) const;
    // Corners in bone space (8 floats) and page texture coordinates (8 floats).
    const float* getOffsets() const { return offsets_; }
    const float* getUVs() const { return uvs_; }

private:
    float offsets_[8] = {};
    float uvs_[8] = {};
};

}  // namespace plat
