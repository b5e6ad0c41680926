#pragma once
// The faces text is drawn with: FreeType faces and their HarfBuzz fonts,
// opened once per process, and fontconfig's choice of them.
//
//  - The first face of a font name is fontconfig's best match for it (or the
//    named file, or the override SystemFont keeps).
//  - A character the first face lacks is drawn from the first font of
//    fontconfig's sorted list for that name whose character set has it, as a
//    device's system font falls back per character. The answer is cached per
//    name and character for the run; a character no installed font has keeps
//    the first face (its missing-glyph box) and is logged once.
// Main thread only, like every label.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace plat::detail {

// A font file and the face's index in it (collections hold several).
struct FontRef {
    std::string file;
    int index = 0;
    bool operator<(const FontRef& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
};

// An opened face with its HarfBuzz font; both live for the process.
struct Face {
    FontRef ref;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    FT_F26Dot6 size = 0;  // the char size last set, 26.6

    bool has(char32_t cp) const { return FT_Get_Char_Index(ft, cp) != 0; }
};

class FontFaces {
public:
    static FontFaces& instance();
    ~FontFaces();

    // fontconfig's best match for the name; an empty file when there is none.
    FontRef match(const std::string& fontName);

    // The face of `ref` at `fontSize` units (null when it cannot be opened
    // or the size is not usable).
    Face* sized(const FontRef& ref, float fontSize);

    // The face that draws `cp` for text in `fontName` when the first face
    // lacks it, at `fontSize`; null when no installed font has it.
    Face* fallback(const std::string& fontName, char32_t cp, float fontSize);

private:
    FontFaces();
    struct SortedFonts;
    Face* open(const FontRef& ref);
    SortedFonts& sortedFor(const std::string& fontName);

    FT_Library lib_ = nullptr;
    std::map<FontRef, std::unique_ptr<Face>> faces_;
    std::map<std::string, std::unique_ptr<SortedFonts>> sorted_;
    std::map<std::pair<std::string, char32_t>, FontRef> fallbacks_;
};

}  // namespace plat::detail
