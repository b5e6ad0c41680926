#pragma once
// BoneData: a bone of the skeleton's setup pose, as the skeleton file gives it.
// Lengths and positions are already multiplied by the data scale; angles are
// degrees, counter-clockwise.

#include <string>

namespace plat {

// How a bone takes its parent's transform (`transform` up to 4.1, `inherit`
// from 4.2).
enum class Inherit { NORMAL, ONLY_TRANSLATION, NO_ROTATION_OR_REFLECTION, NO_SCALE, NO_SCALE_OR_REFLECTION };

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for the root
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float shearX = 0.f, shearY = 0.f;
    Inherit inherit = Inherit::NORMAL;
    // 3.8+: the bone is active only while the skin lists it.
    bool skinRequired = false;
};

}  // namespace plat
