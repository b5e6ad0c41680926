#pragma once
// System fonts: a font name matched through fontconfig to an installed font
// file, and text laid out and rasterised with FreeType.
//
// Units: a font size is the em size in game units (one unit is one pixel of
// the design resolution). Layout:
//  - lines break at '\n'; with a maximum width > 0 they also break between
//    words (a single word wider than the width stays on its own line);
//  - a line's width is its advance width, widened where a glyph's ink pokes
//    out past the pen's start or end, so that all ink lies inside the box;
//  - the line height is the font's ascender minus its descender, rounded up;
//    a block is lines × line height high.
// Text is UTF-8; a malformed byte is drawn as U+FFFD. Kerning is applied
// where the font has it.
//
// Name matching: a name ending in ".ttf", ".otf" or ".ttc" that names an
// existing file is used as that file. Any other name is handed to fontconfig
// ("Arial Rounded MT Bold" gives the closest installed family, DejaVu Sans on
// a system with only the DejaVu fonts). Matches are cached by name. The
// override (setFontFileOverride) pins every name to one file so that widths
// repeat from machine to machine (tests use it).
//
// Failure: when no font file can be opened the text measures (0, 0) and
// renders an empty bitmap; one log line names the font.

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

class SystemFont {
public:
    // The file fontconfig picks for `fontName` (or the override). Empty when
    // there is none.
    static std::string findFontFile(const std::string& fontName);

    // Pins every font name to `path`; an empty path restores matching.
    static void setFontFileOverride(const std::string& path);
    static const std::string& getFontFileOverride();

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
