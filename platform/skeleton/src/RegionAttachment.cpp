/*
 * Places a rectangular picture on a bone. updateRegion prepares four local corners and their page
 * UVs, and must run again after size, placement or region changes; computeWorldVertices then only
 * applies the bone's matrix.
 */
#include "plat/skeleton/RegionAttachment.h"

#include <cmath>

#include "plat/skeleton/Atlas.h"
#include "plat/skeleton/Bone.h"

namespace plat {

void RegionAttachment::updateRegion() {
    // The packed part of the picture inside the full width x height.
    float packedW = width, packedH = height, left = 0.f, bottom = 0.f;
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        // Units per original pixel. Width 100 for an original 200 gives 0.5, so offset 40 and
        // packed width 120 become 20 and 60, and x runs from -30 to 30.
        float sx = width / region->originalWidth;
        float sy = height / region->originalHeight;
        left = region->offsetX * sx;
        bottom = region->offsetY * sy;
        packedW = region->width * sx;
        packedH = region->height * sy;
    }
    // Measured from the centre of the full picture, so scale and rotation turn about it before x
    // and y are added.
    float x1 = (-width / 2 + left) * scaleX;
    float y1 = (-height / 2 + bottom) * scaleY;
    float x2 = x1 + packedW * scaleX;
    float y2 = y1 + packedH * scaleY;
    const float rad = rotation * static_cast<float>(M_PI) / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    auto put = [&](int i, float lx, float ly) {
        offsets_[i * 2] = lx * cs - ly * sn + x;
        offsets_[i * 2 + 1] = lx * sn + ly * cs + y;
    };
    put(0, x1, y1);  // bottom-left
    put(1, x1, y2);  // top-left
    put(2, x2, y2);  // top-right
    put(3, x2, y1);  // bottom-right

    // Texture corners of the packed picture (y down): BL, TL, TR, BR.
    static const float corner[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Vec2 uv = region ? region->regionUV(corner[i * 2], corner[i * 2 + 1])
                         : Vec2(corner[i * 2], corner[i * 2 + 1]);
        uvs_[i * 2] = uv.x;
        uvs_[i * 2 + 1] = uv.y;
    }
}

// out receives eight floats, an x and y for each corner.
void RegionAttachment::computeWorldVertices(const Bone& bone, float* out) const {
    const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
    const float wx = bone.getWorldX(), wy = bone.getWorldY();
    for (int i = 0; i < 4; ++i) {
        float lx = offsets_[i * 2], ly = offsets_[i * 2 + 1];
        out[i * 2] = a * lx + b * ly + wx;
        out[i * 2 + 1] = c * lx + d * ly + wy;
    }
}

}  // namespace plat
