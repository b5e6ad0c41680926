#pragma once
// The dump of `dump NAME`: the game's state at one moment as one JSON object.
//
//   "f", "t"      the frame and time, as in the trace
//   "scene"       {"name", "scaleY"} as the trace's scene event gives them,
//                 with "transition", "duration", "to" while a transition runs
//   "globals"     every shared game global and its value (the particle-layer
//                 pointers as null, "in scene" or "elsewhere": they are never
//                 followed, since the screen they belonged to may be gone)
//   "timers"      pending timers: {"node", "callback", "left"} in scheduling order
//   "audio"       playing effects and the music (AudioEngine::dumpState)
//   "store"       every key of the shared store: {"type", "value"}
//   "root"        the running scene's tree (below)
//
// A node: "type" (platform type), "class" (game class, when it is one),
// "name" (when set), "picture" and "rect" (sprites: file name and texture
// rectangle), "pos", "anchor", "size", "scale" [x, y], "rotation", "visible",
// "opacity", "color" [r, g, b], "z", "tag", "bbox" [x, y, w, h] (world box in
// design units), "enabled" (menus, items, controls, and nodes with listeners:
// whether any of them is enabled), "listeners" [{"type", "enabled"}],
// "actions" [{"type", "tag", "elapsed", "duration"}], then by kind: labels
// "text", "font", "fontSize"; progress timers "picture" (of the sprite they
// reveal) and "percent"; sliders "value";
// hue sprites "hue"; particle systems "file", "active", "count"; skeleton
// nodes "file", "tracks" [{"track", "name", "loop", "time", "queued"}] and
// "slotAlphas" {slot: alpha} for slots off their setup alpha; transitions
// "outScene" and "inScene" (the two scenes, which are not its children);
// "children" in drawing order.

#include <string>

#include "plat/core/Value.h"

namespace plat {
class Node;
class Scene;
}  // namespace plat

namespace velmorin {

class SceneDump {
public:
    // The whole dump of the director's running scene.
    static plat::Value build();
    // One node and its subtree.
    static plat::Value node(const plat::Node* node);
    // The screen name the trace gives `scene`.
    static std::string screenName(const plat::Scene* scene);
    // build() as indented JSON text, ending in a newline.
    static std::string text();
    // Indented JSON of any value.
    static std::string pretty(const plat::Value& v);
};

}  // namespace velmorin
