#pragma once
// The progress bar of the night garden, bedtime and the food cutting steps: a back picture (scaled
// POSX, POSY, added to `parent` at `position` and `zOrder`) holding, at the
// centre of its content, a bar-type progress timer over `frontPicture` with
// midpoint (0, 1) and change rate (1, 0), so it fills from left to right;
// 0 % to start. The timer keeps its percentage within 0..100. A missing
// picture gives the assertion report and an empty sprite in its place.

#include "plat/core/Geometry.h"

namespace plat {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace plat

struct ActivityBar {
    plat::Sprite* back = nullptr;
    plat::ProgressTimer* bar = nullptr;
};

ActivityBar createActivityBar(plat::Node* parent, const char* backPicture, const char* frontPicture,
                              const plat::Vec2& position, int zOrder);
