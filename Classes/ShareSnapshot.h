#pragma once
// The share picture taken by the main screen and the setting panel: a
// window-sized picture of `root`, drawn at full height (the running scene's
// vertical scale set to 1 for the draw, then back to the stored banner ratio,
// a ratio that is no positive number counting as 1), the renderer run once
// more, and the picture saved as "Image_Save.png" in the writable folder.
// Without a picture (a window of no size), a running scene or a root nothing
// is drawn or saved. What the caller hides, shows and schedules around the
// picture is its own.

namespace plat {
class Node;
}

void saveShareSnapshot(plat::Node* root);
// The same, the scene's vertical scale set to `restoredScaleY` after the draw
// (the dress-up share restores ScalePixels / 100); the same guard applies.
void saveShareSnapshot(plat::Node* root, float restoredScaleY);

// The stored banner ratio as a scene's vertical scale: a ratio that is no
// positive number (the host shares the store) counts as 1.
float storedSceneScaleY();
