#pragma once
// One paragraph of text made ready to draw: each character given its face
// (the first face, or fontconfig's fallback for what it lacks), its script
// and its bidi embedding level (FriBidi, direction from the first strong
// character); then any stretch of it shaped by HarfBuzz into glyphs in
// visual order, left to right, right-to-left runs reversed as the Unicode
// bidi algorithm orders a line.

#include <cstddef>
#include <string>
#include <vector>

#include "FontFaces.h"

namespace plat::detail {

struct PlacedGlyph {
    Face* face = nullptr;
    unsigned index = 0;   // glyph id in the face; 0 is its missing-glyph box
    size_t cluster = 0;   // index of the first character it draws
    long penX = 0;        // 26.6, from the line's pen start, offset included
    long offsetY = 0;     // 26.6, up
    long advance = 0;     // 26.6
};

struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    long advance = 0;  // 26.6
};

class TextShaper {
public:
    // `first` is the face the font name resolves to, already sized.
    TextShaper(std::vector<char32_t> text, Face* first, const std::string& fontName, float fontSize);

    const std::vector<char32_t>& text() const { return text_; }
    // Every face some character uses, the first face among them.
    const std::vector<Face*>& faces() const { return usedFaces_; }

    // Characters [from, to) as one line.
    ShapedLine shape(size_t from, size_t to) const;

private:
    struct Run {
        size_t from, to;
    };
    void chooseFaces(const std::string& fontName, float fontSize);
    void resolveScripts();
    void resolveLevels();
    std::vector<Run> runs(size_t from, size_t to) const;
    void shapeRun(const Run& run, ShapedLine& line) const;

    std::vector<char32_t> text_;
    std::vector<hb_codepoint_t> codes_;  // the same, as HarfBuzz takes them
    Face* first_;
    std::vector<Face*> faces_;
    std::vector<Face*> usedFaces_;
    std::vector<hb_script_t> scripts_;
    std::vector<unsigned char> levels_;
};

}  // namespace plat::detail
