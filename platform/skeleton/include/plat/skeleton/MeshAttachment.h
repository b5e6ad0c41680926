#pragma once
// MeshAttachment: textured triangles.
//
// Vertices are either plain (x, y pairs in the bone's space, as many pairs as
// uv pairs) or weighted: per vertex a bone count n, then n times
// (bone index, x, y, weight), with x, y in that bone's space. `bones` then
// holds the counts and indices and `vertices` the x, y, weight triples, so a
// weighted mesh ignores its slot's bone.

#include <cstdint>
#include <string>
#include <vector>

#include "plat/core/Color.h"
#include "plat/skeleton/Attachment.h"

namespace plat {

class Skeleton;
class Slot;
struct AtlasRegion;

class MeshAttachment : public Attachment {
public:
    explicit MeshAttachment(std::string name) : Attachment(AttachmentType::MESH, std::move(name)) {}

    std::string path;
    Color4F color;
    float width = 0.f, height = 0.f;
    int hullLength = 0;
    std::vector<float> regionUVs;    // 0..1 in the original picture, y down
    std::vector<uint16_t> triangles;
    std::vector<int> bones;          // weighted only: count, indices, count, ...
    std::vector<float> vertices;     // plain: x, y; weighted: x, y, weight
    const AtlasRegion* region = nullptr;

    bool isWeighted() const { return !bones.empty(); }
    size_t vertexCount() const { return regionUVs.size() / 2; }

    // Page texture coordinates from regionUVs and the region.
    void updateRegion();
    const std::vector<float>& getUVs() const { return uvs_; }

    // World positions of every vertex: 2 * vertexCount() floats.
    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;

private:
    std::vector<float> uvs_;
};

}  // namespace plat
