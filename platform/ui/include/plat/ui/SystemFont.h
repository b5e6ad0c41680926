#pragma once
// System fonts: a font name matched through fontconfig to an installed font
// file, text shaped with HarfBuzz and rasterised with FreeType, as a device's
// system font draws it.
//
// Units: a font size is the em size in game units (one unit is one pixel of
// the design resolution).
//
// Faces: the name's first face draws every character it has; each character
// it lacks comes from the first font of fontconfig's sorted list for the name
// that has it (Chinese, Japanese, Korean and Devanagari from the CJK and
// Devanagari fonts, say), cached per name and character for the run. A
// character no installed font has shows as the first face's missing-glyph
// box, and one log line names it.
//
// Shaping: each paragraph gets its bidi levels from FriBidi (the direction of
// its first strong character), is cut into runs of one face, script and
// level, and each run is shaped by HarfBuzz with the paragraph as context:
// Arabic letters join, Devanagari conjuncts and vowel signs form, kerning and
// ligatures apply. Runs stand in visual order, right-to-left runs reversed.
//
// Layout: every width is the shaped one.
//  - lines break at '\n'; with a maximum width > 0 they also break between
//    words (a single word wider than the width stays on its own line);
//  - a line's width is its shaped advance width, widened where a glyph's ink
//    pokes out past the pen's start or end, so that all ink lies inside the
//    box;
//  - the line height is the highest ascender less the lowest descender of
//    the faces the text uses (room made for ink above or below them), rounded
//    up; a block is lines × line height high.
// Text is UTF-8, read as plat/core/Utf8.h reads it: each byte that is not
// part of a well-formed character (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, a value past U+10FFFF) is drawn as
// one U+FFFD.
//
// Name matching: a name ending in ".ttf", ".otf" or ".ttc" that names an
// existing file is used as that file. Any other name is handed to fontconfig
// ("Arial Rounded MT Bold" gives the closest installed family, DejaVu Sans on
// a system with only the DejaVu fonts). Matches are cached by name. The
// override (setFontFileOverride) pins every name's first face to one file so
// that widths repeat from machine to machine (tests use it); characters that
// file lacks still fall back.
//
// Failure: when no font file can be opened the text measures (0, 0) and
// renders an empty bitmap; one log line names the font.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"

namespace plat {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Coverage 0..255 per pixel, rows from the top.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// One glyph of a shaped line.
struct ShapedGlyph {
    std::string fontFile;  // the face it comes from: the first face or a fallback
    unsigned glyphId = 0;  // 0 is the face's missing-glyph box
    size_t cluster = 0;    // byte offset in the text of the first character it draws
    float advance = 0.f;   // in units
};

// A line as shaped: glyphs in visual order, left to right.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float advance = 0.f;  // the sum of the glyphs' advances
};

class SystemFont {
public:
    // The file fontconfig picks for `fontName` (or the override). Empty when
    // there is none.
    static std::string findFontFile(const std::string& fontName);

    // Pins every font name to `path`; an empty path restores matching.
    static void setFontFileOverride(const std::string& path);
    static const std::string& getFontFileOverride();

    // The text up to its first '\n' shaped as one line, as measure() and
    // render() shape it.
    static ShapedText shape(const std::string& text, const std::string& fontName, float fontSize);

    // Box of the laid-out text (see the file comment). maxWidth 0: no
    // wrapping.
    static Size measure(const std::string& text, const std::string& fontName, float fontSize,
                        float maxWidth = 0.f);

    // The text rasterised into a bitmap of `box` (whole units, rounded up),
    // lines aligned inside it; a zero box component takes the measured
    // size. Ink past the box is clipped. Wraps at box.width when it is > 0.
    static TextBitmap render(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& box = Size::ZERO,
                             TextHAlignment hAlign = TextHAlignment::LEFT,
                             TextVAlignment vAlign = TextVAlignment::TOP);
};

}  // namespace plat
