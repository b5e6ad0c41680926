#include "TextShaper.h"

#include <fribidi.h>

#include <algorithm>

namespace plat::detail {

namespace {

// Marks, joiners and variation selectors belong to the character before
// them: they stay in its face wherever that face has them.
bool attachesToPrevious(char32_t cp) {
    if (cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool isNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextShaper::TextShaper(std::vector<char32_t> text, Face* first, const std::string& fontName, float fontSize)
    : text_(std::move(text)), codes_(text_.begin(), text_.end()), first_(first) {
    usedFaces_.push_back(first_);
    chooseFaces(fontName, fontSize);
    resolveScripts();
    resolveLevels();
}

void TextShaper::chooseFaces(const std::string& fontName, float fontSize) {
    faces_.resize(text_.size(), first_);
    Face* previous = nullptr;
    for (size_t i = 0; i < text_.size(); ++i) {
        const char32_t cp = text_[i];
        Face* face = nullptr;
        if (previous && attachesToPrevious(cp) && previous->has(cp)) face = previous;
        else if (first_->has(cp)) face = first_;
        // A fallback face that has the next character too keeps the run whole.
        else if (previous && previous != first_ && previous->has(cp)) face = previous;
        else face = FontFaces::instance().fallback(fontName, cp, fontSize);
        if (!face) face = first_;
        faces_[i] = face;
        if (std::find(usedFaces_.begin(), usedFaces_.end(), face) == usedFaces_.end()) usedFaces_.push_back(face);
        previous = face;
    }
}

// Spaces, digits and marks take the script of the text around them, so a
// run is cut only where the writing really changes.
void TextShaper::resolveScripts() {
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    scripts_.resize(text_.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text_.size(); ++i) {
        hb_script_t s = hb_unicode_script(funcs, text_[i]);
        if (!isNeutralScript(s)) last = s;
        scripts_[i] = isNeutralScript(s) ? last : s;
    }
    // Neutrals before the first real script take it.
    auto firstReal = std::find_if(scripts_.begin(), scripts_.end(), [](hb_script_t s) { return !isNeutralScript(s); });
    if (firstReal != scripts_.end()) std::fill(scripts_.begin(), firstReal, *firstReal);
}

void TextShaper::resolveLevels() {
    levels_.assign(text_.size(), 0);
    if (text_.empty()) return;
    const auto n = static_cast<FriBidiStrIndex>(text_.size());
    std::vector<FriBidiChar> chars(text_.begin(), text_.end());
    std::vector<FriBidiCharType> types(text_.size());
    std::vector<FriBidiBracketType> brackets(text_.size());
    std::vector<FriBidiLevel> levels(text_.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    // A failed pass (out of memory) leaves the text left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) return;
    for (size_t i = 0; i < text_.size(); ++i) levels_[i] = static_cast<unsigned char>(levels[i]);
}

// Stretches of one face, script and level, in visual order.
std::vector<TextShaper::Run> TextShaper::runs(size_t from, size_t to) const {
    std::vector<Run> out;
    for (size_t i = from; i < to; ++i) {
        if (out.empty() || faces_[i] != faces_[i - 1] || scripts_[i] != scripts_[i - 1] ||
            levels_[i] != levels_[i - 1])
            out.push_back({i, i + 1});
        else
            out.back().to = i + 1;
    }
    // Rule L2: from the highest level down to the lowest odd one, reverse
    // every stretch of runs at that level or above.
    if (out.empty()) return out;
    unsigned char highest = 0, lowestOdd = 255;
    for (const Run& r : out) {
        highest = std::max(highest, levels_[r.from]);
        if (levels_[r.from] % 2) lowestOdd = std::min(lowestOdd, levels_[r.from]);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < out.size();) {
            if (levels_[out[i].from] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < out.size() && levels_[out[j].from] >= level) ++j;
            std::reverse(out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return out;
}

void TextShaper::shapeRun(const Run& run, ShapedLine& line) const {
    Face* face = faces_[run.from];
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole paragraph is the context, so letters join across run edges.
    hb_buffer_add_codepoints(buffer, codes_.data(), static_cast<int>(codes_.size()), static_cast<unsigned>(run.from),
                             static_cast<int>(run.to - run.from));
    hb_buffer_set_direction(buffer, levels_[run.from] % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, scripts_[run.from]);
    hb_shape(face->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned k = 0; k < count; ++k) {
        PlacedGlyph g;
        g.face = face;
        g.index = infos[k].codepoint;
        g.cluster = infos[k].cluster;
        g.penX = line.advance + positions[k].x_offset;
        g.offsetY = positions[k].y_offset;
        g.advance = positions[k].x_advance;
        line.glyphs.push_back(g);
        line.advance += positions[k].x_advance;
    }
    hb_buffer_destroy(buffer);
}

ShapedLine TextShaper::shape(size_t from, size_t to) const {
    ShapedLine line;
    for (const Run& run : runs(from, std::min(to, text_.size()))) shapeRun(run, line);
    return line;
}

}  // namespace plat::detail
