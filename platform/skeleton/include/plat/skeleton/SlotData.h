#pragma once
// SlotData: a slot of the setup pose. Slots are listed back to front: the
// setup draw order.

#include <string>

#include "plat/core/Color.h"

namespace plat {

enum class SkeletonBlendMode { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;                  // index of the slot's bone
    Color4F color;                 // "RRGGBBAA", white when absent
    bool hasDarkColor = false;
    Color4F darkColor{0.f, 0.f, 0.f, 1.f};  // "RRGGBB" (two-colour tint)
    std::string attachmentName;    // setup attachment; empty: none
    SkeletonBlendMode blendMode = SkeletonBlendMode::NORMAL;
};

}  // namespace plat
