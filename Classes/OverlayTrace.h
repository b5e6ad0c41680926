#pragma once
// The "overlay" trace event of a layer laid over a screen (the language
// popup, the completion overlay): {"op", "name" (the layer's class),
// "parent" (the screen's class, else its platform type), "z", "tag"}.
// Overlays call it with "add" from onEnter and with "remove" from onExit
// when they are taken off a screen that stays (not when the screen goes).

namespace plat {
class Node;
}

void recordOverlay(const plat::Node* overlay, const char* op);
