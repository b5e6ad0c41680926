/*
 * Maps a mesh's texture coordinates onto its atlas page and places its vertices in the world.
 * updateRegion fills uvs_ and has to run again when region or regionUVs change.
 * computeWorldVertices follows the slot's bone or, for a weighted mesh, blends several bones, and
 * needs their world transforms up to date.
 */
#include "plat/skeleton/MeshAttachment.h"

#include "plat/skeleton/Atlas.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/Slot.h"

namespace plat {

void MeshAttachment::updateRegion() {
    uvs_.resize(regionUVs.size());
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        float pu = regionUVs[i], pv = regionUVs[i + 1];
        if (region && region->width > 0 && region->height > 0 &&
            (region->originalWidth != region->width || region->originalHeight != region->height)) {
            // uvs cover the original picture; the atlas keeps only its packed part.
            float top = static_cast<float>(region->originalHeight) - region->offsetY - region->height;
            pu = (pu * region->originalWidth - region->offsetX) / region->width;
            pv = (pv * region->originalHeight - top) / region->height;
        }
        Vec2 uv = region ? region->regionUV(pu, pv) : Vec2(pu, pv);
        uvs_[i] = uv.x;
        uvs_[i + 1] = uv.y;
    }
}

// out must hold two floats per vertex.
void MeshAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const {
    const size_t n = vertexCount();
    if (!isWeighted()) {
        const Bone& bone = slot.getBone();
        const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
        const float wx = bone.getWorldX(), wy = bone.getWorldY();
        for (size_t i = 0; i < n; ++i) {
            float lx = vertices[i * 2], ly = vertices[i * 2 + 1];
            out[i * 2] = a * lx + b * ly + wx;
            out[i * 2 + 1] = c * lx + d * ly + wy;
        }
        return;
    }
    const auto& bonesOf = skeleton.getBones();
    // Both cursors only move forward. The entries 2, 0, 3 in bones mean two influences, bones 0
    // and 3, and use six floats of vertices: x, y and weight for each.
    size_t bi = 0, vi = 0;
    for (size_t i = 0; i < n; ++i) {
        float wx = 0.f, wy = 0.f;
        int count = bones[bi++];
        for (int k = 0; k < count; ++k, vi += 3) {
            const Bone& bone = *bonesOf[static_cast<size_t>(bones[bi++])];
            float lx = vertices[vi], ly = vertices[vi + 1], w = vertices[vi + 2];
            wx += (bone.getA() * lx + bone.getB() * ly + bone.getWorldX()) * w;
            wy += (bone.getC() * lx + bone.getD() * ly + bone.getWorldY()) * w;
        }
        out[i * 2] = wx;
        out[i * 2 + 1] = wy;
    }
}

}  // namespace plat
