#include "FontFaces.h"

#include <fontconfig/fontconfig.h>
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plat/core/Log.h"

namespace plat::detail {

// fontconfig's sorted list for one name: the fonts in order of preference,
// trimmed to those that add characters.
struct FontFaces::SortedFonts {
    FcFontSet* set = nullptr;
    ~SortedFonts() {
        if (set) FcFontSetDestroy(set);
    }
};

namespace {

// A parsed name with fontconfig's substitutions applied, as a match needs.
FcPattern* patternFor(const std::string& fontName) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontName.c_str()));
    if (!pattern) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

bool refOf(FcPattern* font, FontRef& out) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    out = FontRef{reinterpret_cast<const char*>(file), index};
    return true;
}

}  // namespace

FontFaces& FontFaces::instance() {
    static FontFaces faces;
    return faces;
}

FontFaces::FontFaces() {
    if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
    // fontconfig's configuration lives for the process. FcFini is registered
    // while this object is being built, so it runs after the destructor has
    // handed back every font set, and leak checkers see a clean exit.
    if (FcInit() == FcTrue) std::atexit([] { FcFini(); });
}

FontFaces::~FontFaces() {
    fallbacks_.clear();
    sorted_.clear();
    for (auto& f : faces_) {
        if (!f.second) continue;
        if (f.second->hb) hb_font_destroy(f.second->hb);
        if (f.second->ft) FT_Done_Face(f.second->ft);
    }
    if (lib_) FT_Done_FreeType(lib_);
}

FontRef FontFaces::match(const std::string& fontName) {
    FontRef ref;
    FcPattern* pattern = patternFor(fontName);
    if (!pattern) return ref;
    FcResult res = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &res);
    if (found) {
        refOf(found, ref);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return ref;
}

Face* FontFaces::open(const FontRef& ref) {
    auto it = faces_.find(ref);
    if (it != faces_.end()) return it->second.get();
    std::unique_ptr<Face> face;
    FT_Face ft = nullptr;
    if (lib_ && !ref.file.empty() && FT_New_Face(lib_, ref.file.c_str(), ref.index, &ft) == 0) {
        face = std::make_unique<Face>();
        face->ref = ref;
        face->ft = ft;
        face->hb = hb_ft_font_create(ft, nullptr);
        // The same hinted outlines the glyphs are drawn from, so advances and
        // ink agree; outlines only, as the bitmaps are grey coverage.
        hb_ft_font_set_load_flags(face->hb, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP);
    }
    Face* result = face.get();
    faces_[ref] = std::move(face);
    return result;
}

Face* FontFaces::sized(const FontRef& ref, float fontSize) {
    Face* face = open(ref);
    if (!face || !(fontSize > 0.f) || !std::isfinite(fontSize)) return nullptr;
    FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(std::min(fontSize, 4096.f) * 64.f));
    size = std::max<FT_F26Dot6>(size, 1);
    if (face->size != size) {
        if (FT_Set_Char_Size(face->ft, 0, size, 72, 72) != 0) return nullptr;
        hb_ft_font_changed(face->hb);
        face->size = size;
    }
    return face;
}

FontFaces::SortedFonts& FontFaces::sortedFor(const std::string& fontName) {
    auto it = sorted_.find(fontName);
    if (it != sorted_.end()) return *it->second;
    auto sorted = std::make_unique<SortedFonts>();
    if (FcPattern* pattern = patternFor(fontName)) {
        FcResult res = FcResultNoMatch;
        sorted->set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &res);
        FcPatternDestroy(pattern);
    }
    SortedFonts& result = *sorted;
    sorted_[fontName] = std::move(sorted);
    return result;
}

Face* FontFaces::fallback(const std::string& fontName, char32_t cp, float fontSize) {
    const auto key = std::make_pair(fontName, cp);
    auto known = fallbacks_.find(key);
    if (known != fallbacks_.end()) return known->second.file.empty() ? nullptr : sized(known->second, fontSize);

    // Step 1: the first font in fontconfig's order whose character set has
    // the character and whose face really maps it.
    FontRef chosen;
    if (FcFontSet* set = sortedFor(fontName).set) {
        for (int i = 0; i < set->nfont && chosen.file.empty(); ++i) {
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch || !chars) continue;
            if (!FcCharSetHasChar(chars, static_cast<FcChar32>(cp))) continue;
            FontRef ref;
            if (!refOf(set->fonts[i], ref)) continue;
            Face* face = open(ref);
            if (face && face->has(cp)) chosen = ref;
        }
    }
    // Step 2: remember the answer; a character nothing draws is said once.
    fallbacks_[key] = chosen;
    if (chosen.file.empty()) {
        logModule("ui", "no installed font draws U+%04X for \"%s\"; it shows as a missing-glyph box",
                  static_cast<unsigned>(cp), fontName.c_str());
        return nullptr;
    }
    return sized(chosen, fontSize);
}

}  // namespace plat::detail
