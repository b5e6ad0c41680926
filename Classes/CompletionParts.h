#pragma once
// What the completion screens (the night garden's and bedtime's overlay,
// the food chain's last step) share: their title and how a button leaves.
//
// addCompletionTitle: the "Level Completed" title: in English
// (LanguageID 13) the screen's own title picture, otherwise the text of
// "Level Completed" in "Arial Rounded MT Bold" at `fontSize`, shrunk by
// wrapText to fit `fitWidth`. Either is a child of `parent` at `at`, z 0, at
// its own scale 1 (completion screens are laid out in their own units).
//
// leaveByCompletionButton(screen, button, next): the food chain's counter
// cleared (Var_FoodView 0), the screen stopped (stopScreen, ActivityScreen.h),
// "tap button.mp3", TapEffect on the button, then next() built and shown
// through a round fade of kCompletionFadeSeconds.

#include "plat/core/Geometry.h"

namespace plat {
class Label;
class Node;
class Scene;
class Sprite;
}  // namespace plat

constexpr float kCompletionFadeSeconds = 1.0f;

struct CompletionTitle {
    plat::Sprite* picture = nullptr;  // English
    plat::Label* label = nullptr;     // every other language
    // Whichever was made.
    plat::Node* node() const;
};

CompletionTitle addCompletionTitle(plat::Node* parent, const char* englishPicture, float fontSize, float fitWidth,
                                   const plat::Vec2& at);

void leaveByCompletionButton(plat::Node* screen, plat::Node* button, plat::Scene* (*next)());
