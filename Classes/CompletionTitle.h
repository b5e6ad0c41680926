#pragma once
// The "Level Completed" title of the completion screens: in English
// (LanguageID 13) the screen's own title picture, otherwise the text of
// "Level Completed" in "Arial Rounded MT Bold" at `fontSize`, shrunk by
// wrapText to fit `fitWidth`. Either is a child of `parent` at `at`, z 0, at
// its own scale 1 (completion screens are laid out in their own units).

#include "plat/core/Geometry.h"

namespace plat {
class Label;
class Node;
class Sprite;
}  // namespace plat

struct CompletionTitle {
    plat::Sprite* picture = nullptr;  // English
    plat::Label* label = nullptr;     // every other language
    // Whichever was made.
    plat::Node* node() const;
};

CompletionTitle addCompletionTitle(plat::Node* parent, const char* englishPicture, float fontSize, float fitWidth,
                                   const plat::Vec2& at);
