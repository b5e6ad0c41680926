#pragma once
// The helpers every screen is assembled from: sprite and skeleton factories
// with design-space scaling, the length of a skeleton animation, the standard
// tap sound and tap pulse, the delayed endless pulse, the label fit, and the
// jelly effects of MyEffect. None of them keeps state between calls.
//
// Design factors, read from the director's window size at every use (nothing
// caches them):
//   POSX        = window width  / (768 when the window is taller than wide, else 1024)
//   POSY        = window height / (768 when the window is wider than tall, else 1024)
//   screenScale = (POSX + POSY) / 2
// Under the 1024 x 768 design resolution all three are 1. Layouts are written
// in design units times these (x*POSX, y*POSY). Without a GL view the window
// size is zero and so are the factors. The three names are macros that read
// like values; no other identifier of the game may use them.
//
// Sprite factories (all four forms): a sprite of the whole picture (or of a
// rectangle of it, in the picture's pixels, top-left origin) at the given
// position, added to `parent` at the given z order (0 where none is given).
// When the parent is a layer of any kind (a run-time type test: a menu, a
// colour layer and every screen layer count) the sprite's x scale becomes
// POSX and its y scale POSY; under any other parent (a sprite, a skeleton
// node, a plain node) the scale stays 1. The parent keeps the sprite alive;
// the pointer returned is valid while the sprite is in the scene graph.
//
// Skeleton factory: a skeleton node from a skeleton JSON file and its atlas,
// read at data scale 1; it gets the uniform `scale` given (no design factor),
// the position and the z order, shows the setup pose and plays nothing.
//
// Missing files: no caller checks the result, so a picture or skeleton that
// cannot be loaded is reported with the assertion report ("Invalid filename
// for sprite", "Invalid skeleton file or atlas for skeleton animation"; the
// reader's own log line names the file) and answered with an empty node of
// the right kind, placed and added as a real one would be: a sprite with no
// picture and zero size, or a skeleton node with no bones, slots or
// animations. An incomplete asset pack then costs a picture, not a crash.
// A null parent is reported the same way ("Argument must be non-NULL,
// parent") and gives null.
//
// GetAnimationDuration: the first animation of the node's skeleton data whose
// name equals `name` byte for byte (case-sensitive), in file order; its
// duration in seconds, 0 when there is none (also for a null node or name).
//
// TapSound: the effect "other button.mp3" once (no loop, pitch 1, pan 0,
// gain 1); the id is not kept.
//
// TapEffect: the node runs, eased back-out (overshooting), a scale to
// screenScale * 1.1 in 0.2 s and then to screenScale in 0.2 s, screenScale
// taken when the call is made. Running actions are left alone; the pulse ends
// at the uniform scale screenScale whatever the scale was before.
//
// ScaleInOutEffect: nothing when the node already runs an action tagged
// kScaleInOutTag (5556, its delay included). Otherwise, with (sx, sy) the
// node's scale now, the node runs (tagged 5556): a delay of `delay` seconds,
// then 4294967295 times a scale to (sx + 0.1, sy + 0.1) in 0.5 s and back to
// (sx, sy) in 0.5 s. The 0.1 is added, not multiplied.
//
// wrapText: shrinks a system-font label so that its text fits `size.width`
// (the height is not looked at, the text is not broken into lines). With f
// the font size and w the label's content width now, n = (width / w) * f
// truncated toward zero; when n < f the font size becomes n, else nothing
// changes; the label never grows. A label of width 0 (empty text) has
// nothing to fit and is left alone, and so is one that would need a font
// size below 1 point (a font size of 0 is no size); a null label is ignored.

#include <string>

#include "plat/core/Geometry.h"

namespace plat {
class Label;
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace plat

// The design factors (see above).
float designFactorX();
float designFactorY();
float designScreenScale();

#define POSX (designFactorX())
#define POSY (designFactorY())
#define screenScale (designScreenScale())

// The action tag of ScaleInOutEffect's pulse; nothing else uses it.
constexpr int kScaleInOutTag = 5556;

plat::Sprite* createSprite(plat::Node* parent, const std::string& file, const plat::Vec2& position);
plat::Sprite* createSprite(plat::Node* parent, const std::string& file, const plat::Vec2& position, int zOrder);
plat::Sprite* createSprite(plat::Node* parent, const std::string& file, float x, float y, int zOrder);
plat::Sprite* createSprite(plat::Node* parent, const std::string& file, const plat::Rect& rect, float x, float y);

plat::SkeletonAnimation* createSkeletonAnimation(plat::Node* parent, const char* jsonFile, const char* atlasFile,
                                                 float scale, const plat::Vec2& position, int zOrder);

float GetAnimationDuration(plat::SkeletonAnimation* node, const char* name);

void TapSound();
void TapEffect(plat::Node* node);
void ScaleInOutEffect(plat::Node* node, float delay);

void wrapText(plat::Label* label, const plat::Size& size);

// Four jelly effects; no screen calls them. Scales are design-scaled where
// POSX, POSY or screenScale appear; a sequence runs its steps in turn. All
// start when called and leave running actions alone.
//   BouncingJelly(d, delay): after the delay, scale to (1.2 POSX, 0.9 POSY) in
//     d; to (0.85 POSX, POSY) in d; one jump of height 25 POSY back to where
//     it started in 2d; to (POSX, POSY) in d.
//   SmartJelly(a, b): scale to (POSX, 0.4 POSY) in b, then eased back-out to
//     (POSX, POSY) in a.
//   SimpleJelly(d, unused): five steps of d to the absolute scales 1.2,
//     (1, 1.2), (1.2, 1), (1, 1.2) and 1.
//   ShakingJelly(d, delay): after the delay, five steps of d to
//     screenScale * 1.2, (POSX, 1.2 POSY), (1.2 POSX, POSY), (POSX, 1.2 POSY)
//     and screenScale.
class MyEffect {
public:
    MyEffect() = delete;

    static void BouncingJelly(plat::Sprite* sprite, float d, float delay);
    static void SmartJelly(plat::Sprite* sprite, float a, float b);
    static void SimpleJelly(plat::Sprite* sprite, float d, float unused);
    static void ShakingJelly(plat::Sprite* sprite, float d, float delay);
};
