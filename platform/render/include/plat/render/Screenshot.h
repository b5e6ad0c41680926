#pragma once
// Screenshots: the running scene (a transition while one runs) drawn into a
// picture of the frame size, design units mapped by exact fit.

#include <string>

#include "plat/core/Geometry.h"

namespace plat {

class Image;
class Node;

// `root` drawn into frameWidth x frameHeight pixels; the caller releases the
// image. Null for an empty size.
Image* captureNode(Node* root, int frameWidth, int frameHeight, const Size& designSize);
// The director's running scene at its GL view's frame and design sizes.
Image* captureRunningScene();
// captureRunningScene() saved as an RGB PNG at `path` (absolute, or a name in
// the writable folder). Returns success; failures log.
bool saveScreenshot(const std::string& path);

}  // namespace plat
