/*
 * Turns UTF-8 text into positioned glyphs, sizes and 8-bit coverage bitmaps through FreeType
 * faces. The public calls choose a face with openFace(), decode the text and leave glyph choice
 * and order to TextShaper. measure() and render() share Layout, so both break lines and compute
 * the block size alike. The override path, name cache and reported set are process-wide and used
 * without a lock, so calls must not overlap.
 */
#include "plat/ui/SystemFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sys/stat.h>

#include "FontFaces.h"
#include "TextShaper.h"
#include "plat/core/Log.h"
#include "plat/core/Utf8.h"

namespace plat {

using detail::Face;
using detail::FontFaces;
using detail::FontRef;
using detail::PlacedGlyph;
using detail::ShapedLine;
using detail::TextShaper;

namespace {

std::string& overridePath() {
    static std::string path;
    return path;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool endsWithFontSuffix(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // The unsigned char parameter matters: tolower() is undefined for negative char values.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".ttf" || tail == ".otf" || tail == ".ttc";
}

// The first face of a name: the override, a named file, or fontconfig's
// match, cached by name.
FontRef firstFontFor(const std::string& fontName) {
    // The override is returned before the cache is read and is not stored there, so clearing it
    // brings the matches by name back.
    if (!overridePath().empty()) return FontRef{overridePath(), 0};
    static std::map<std::string, FontRef> cache;
    auto it = cache.find(fontName);
    if (it != cache.end()) return it->second;
    // A name such as "x.ttf" with no such regular file still goes to match(). Whatever comes out
    // is cached, so a file that appears later is not noticed.
    FontRef ref = endsWithFontSuffix(fontName) && fileExists(fontName) ? FontRef{fontName, 0}
                                                                       : FontFaces::instance().match(fontName);
    cache[fontName] = ref;
    return ref;
}

// Code points with the byte offset each starts at, read with the shared
// decoder so that labels draw bad bytes as the JSON writer replaces them.
struct Decoded {
    std::vector<char32_t> cps;
    // Parallel to cps: offsets[k] is the byte where cps[k] begins.
    std::vector<size_t> offsets;
};

Decoded decode(const std::string& s) {
    Decoded out;
    out.cps.reserve(s.size());
    out.offsets.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        // Must come before decodeUtf8(), which moves i past the bytes it reads; the loop has no
        // other step.
        out.offsets.push_back(i);
        out.cps.push_back(decodeUtf8(s, i));
    }
    return out;
}

// 26.6 to whole units, rounding down. Plain division rounds toward zero, but -65 must give -2, not
// -1.
long floorDiv64(long v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }
long ceilDiv64(long v) { return -floorDiv64(-v); }

struct Line {
    std::vector<PlacedGlyph> glyphs;
    long advance = 0;   // 26.6
    long inkLeft = 0;   // whole units, <= 0
    long inkRight = 0;  // whole units
    long inkTop = 0;    // whole units above the baseline
    long inkBottom = 0; // whole units below it
    // From the leftmost ink to the pen's end or the last ink, whichever is further: advance 640,
    // inkLeft -2 and inkRight 12 give 14.
    float width() const {
        float adv = std::ceil(advance / 64.f);
        return static_cast<float>(std::max<long>(static_cast<long>(adv), inkRight) - inkLeft);
    }
};

// Where render() puts each glyph's bitmap, one unit wider for the
// anti-aliased edge.
Line withInk(ShapedLine shaped) {
    Line line;
    line.advance = shaped.advance;
    for (const PlacedGlyph& g : shaped.glyphs) {
        // Loading fills the face's single glyph slot, so the metrics are used before the next
        // load. A glyph that fails to load adds no ink.
        if (FT_Load_Glyph(g.face->ft, g.index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) continue;
        const FT_Glyph_Metrics& m = g.face->ft->glyph->metrics;
        if (m.width > 0) {
            // Pen and bearing are rounded down separately because render() does so. Pen 100 and
            // bearing 40 give 1 + 0 = 1, while their sum would give 2.
            long left = floorDiv64(g.penX) + floorDiv64(m.horiBearingX);
            long right = left + (m.width + 63) / 64 + 1;
            line.inkLeft = std::min(line.inkLeft, left);
            line.inkRight = std::max(line.inkRight, right);
        }
        if (m.height > 0) {
            // Metrics count upward from the baseline. A height of 640 with a bearing of 512 puts 8
            // units above it and 2 below.
            line.inkTop = std::max(line.inkTop, ceilDiv64(m.horiBearingY + g.offsetY));
            line.inkBottom = std::max(line.inkBottom, ceilDiv64(m.height - m.horiBearingY - g.offsetY));
        }
    }
    line.glyphs = std::move(shaped.glyphs);
    return line;
}

// Lays out the text: paragraphs at '\n', each shaped (fallback faces, bidi,
// HarfBuzz) and broken greedily between words when there is a width.
class Layout {
public:
    Layout(Face* first, const std::string& fontName, float fontSize, const std::vector<char32_t>& text,
           float maxWidth) {
        // Starting with one paragraph gives empty text a line, and a trailing '\n' adds an empty
        // one.
        std::vector<std::vector<char32_t>> paragraphs(1);
        for (char32_t c : text) {
            if (c == U'\n') paragraphs.emplace_back();
            else if (c != U'\r') paragraphs.back().push_back(c);
        }
        long ascender = first->ft->size->metrics.ascender;
        // Negative below the baseline, hence min() in the loop and the sign change after it.
        long descender = first->ft->size->metrics.descender;
        for (auto& p : paragraphs) {
            TextShaper shaper(std::move(p), first, fontName, fontSize);
            addParagraph(shaper, maxWidth);
            // Taller fallback faces make room for their own ascent and descent.
            for (Face* f : shaper.faces()) {
                ascender = std::max<long>(ascender, f->ft->size->metrics.ascender);
                descender = std::min<long>(descender, f->ft->size->metrics.descender);
            }
        }
        // Ink past the faces' lines (stacked marks) is kept inside too.
        float ascent = ascender / 64.f, descent = -descender / 64.f;
        for (const Line& l : lines_) {
            ascent = std::max(ascent, static_cast<float>(l.inkTop));
            descent = std::max(descent, static_cast<float>(l.inkBottom));
        }
        ascender_ = ascent;
        // One height serves all lines, taken from the tallest face or ink, so a single tall glyph
        // spaces out the whole text.
        lineHeight_ = std::ceil(ascent + descent);
    }
    const std::vector<Line>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }
    Size size() const {
        float w = 0.f;
        for (const Line& l : lines_) w = std::max(w, l.width());
        bool empty = lines_.size() == 1 && lines_[0].glyphs.empty();
        return empty ? Size(0.f, lineHeight_) : Size(w, lineHeight_ * lines_.size());
    }

private:
    void addParagraph(const TextShaper& shaper, float maxWidth) {
        const std::vector<char32_t>& p = shaper.text();
        // No width means no wrapping. An empty paragraph must be handled here, since the loop
        // below would add no line for it and blank lines would vanish.
        if (maxWidth <= 0.f || p.empty()) {
            lines_.push_back(withInk(shaper.shape(0, p.size())));
            return;
        }
        size_t start = 0;
        while (start < p.size()) {
            // Greedy: the longest run of whole words whose shaped width fits.
            size_t bestEnd = 0;
            size_t i = start;
            while (i <= p.size()) {
                // Candidates end at a space or at the paragraph's end, which is why i may reach
                // p.size().
                if (i == p.size() || p[i] == U' ') {
                    // Each candidate is shaped again from start, as joining and kerning make
                    // widths not simply add up. If "aaa bbb" fits and "aaa bbb ccc" does not,
                    // bestEnd stays at 7.
                    if (i > start && withInk(shaper.shape(start, i)).width() <= maxWidth) bestEnd = i;
                    else if (i > start) break;
                }
                ++i;
            }
            // Zero can mean "nothing fitted" because an accepted end is always greater than start.
            if (bestEnd == 0) {
                // One word wider than the box: keep it whole on its own line.
                size_t e = start;
                while (e < p.size() && p[e] != U' ') ++e;
                bestEnd = e;
            }
            lines_.push_back(withInk(shaper.shape(start, bestEnd)));
            // Spaces at the break belong to neither line, so the next one starts at a word.
            start = bestEnd;
            while (start < p.size() && p[start] == U' ') ++start;
        }
    }

    std::vector<Line> lines_;
    float lineHeight_ = 0.f;
    float ascender_ = 0.f;
};

Face* openFace(const std::string& fontName, float fontSize) {
    FontRef ref = firstFontFor(fontName);
    Face* face = FontFaces::instance().sized(ref, fontSize);
    if (!face) {
        static std::set<std::string> reported;
        // insert() reports true only the first time, so a label redrawn often logs a missing font
        // once per name and file.
        if (reported.insert(fontName + "|" + ref.file).second)
            logModule("ui", "no usable font for \"%s\" (file \"%s\")", fontName.c_str(), ref.file.c_str());
    }
    return face;
}

}  // namespace

std::string SystemFont::findFontFile(const std::string& fontName) { return firstFontFor(fontName).file; }

void SystemFont::setFontFileOverride(const std::string& path) { overridePath() = path; }

const std::string& SystemFont::getFontFileOverride() { return overridePath(); }

ShapedText SystemFont::shape(const std::string& text, const std::string& fontName, float fontSize) {
    ShapedText out;
    Face* face = openFace(fontName, fontSize);
    if (!face) return out;
    // Only the first line is shaped; without a '\n', find() returns npos and substr() keeps
    // everything.
    Decoded decoded = decode(text.substr(0, text.find('\n')));
    TextShaper shaper(decoded.cps, face, fontName, fontSize);
    ShapedLine line = shaper.shape(0, decoded.cps.size());
    // Glyphs come in visual order, so byte offsets may run backwards in right-to-left text. The
    // cluster is a code point index: in "éa" the "a" has cluster 1 and byte offset 2.
    for (const PlacedGlyph& g : line.glyphs)
        out.glyphs.push_back({g.face->ref.file, g.index, decoded.offsets[g.cluster], g.advance / 64.f});
    out.advance = line.advance / 64.f;
    return out;
}

Size SystemFont::measure(const std::string& text, const std::string& fontName, float fontSize, float maxWidth) {
    Face* face = openFace(fontName, fontSize);
    if (!face) return Size::ZERO;
    Layout layout(face, fontName, fontSize, decode(text).cps, maxWidth);
    return layout.size();
}

TextBitmap SystemFont::render(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& box, TextHAlignment hAlign, TextVAlignment vAlign) {
    TextBitmap bmp;
    Face* face = openFace(fontName, fontSize);
    if (!face) return bmp;
    Layout layout(face, fontName, fontSize, decode(text).cps, box.width);
    Size measured = layout.size();
    // A box side of zero or less takes the measured size.
    float boxW = box.width > 0.f ? box.width : measured.width;
    float boxH = box.height > 0.f ? box.height : measured.height;
    // The cap bounds the allocation; text beyond it is clipped pixel by pixel below.
    bmp.width = static_cast<int>(std::ceil(std::min(boxW, 16384.f)));
    bmp.height = static_cast<int>(std::ceil(std::min(boxH, 16384.f)));
    if (bmp.width <= 0 || bmp.height <= 0) {
        bmp.width = bmp.height = 0;
        return bmp;
    }
    // One byte per pixel, rows without padding. The zeros matter because glyphs are added onto
    // them.
    bmp.coverage.assign(static_cast<size_t>(bmp.width) * bmp.height, 0);

    float blockTop = 0.f;  // from the bitmap's top, y down
    // Negative when the text is taller than the box: 20 against 30 gives -5, which clips both ends
    // equally.
    if (vAlign == TextVAlignment::CENTER) blockTop = std::floor((bmp.height - measured.height) * 0.5f);
    else if (vAlign == TextVAlignment::BOTTOM) blockTop = bmp.height - measured.height;

    const auto& lines = layout.lines();
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float w = line.width();
        float x0 = 0.f;
        if (hAlign == TextHAlignment::CENTER) x0 = std::floor((bmp.width - w) * 0.5f);
        else if (hAlign == TextHAlignment::RIGHT) x0 = bmp.width - w;
        // With a box of 100, a centred line of width 40 and inkLeft -2, the pen starts at 32 and
        // the ink at 30.
        x0 -= static_cast<float>(line.inkLeft);  // ink left of the pen start stays inside
        float baseline = blockTop + li * layout.lineHeight() + std::round(layout.ascender());
        for (const PlacedGlyph& g : line.glyphs) {
            if (FT_Load_Glyph(g.face->ft, g.index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) continue;
            FT_GlyphSlot slot = g.face->ft->glyph;
            const FT_Bitmap& b = slot->bitmap;
            // The copy below reads one byte per pixel, which only the gray mode provides.
            if (b.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
            int gx = static_cast<int>(std::lround(x0)) + static_cast<int>(floorDiv64(g.penX)) + slot->bitmap_left;
            // The bitmap's y runs down while bitmap_top and offsetY run up, so both are
            // subtracted: baseline 20, top 12 and offset 128 give row 6.
            int gy = static_cast<int>(std::lround(baseline)) - slot->bitmap_top - static_cast<int>(floorDiv64(g.offsetY));
            for (unsigned r = 0; r < b.rows; ++r) {
                int y = gy + static_cast<int>(r);
                if (y < 0 || y >= bmp.height) continue;
                // pitch is the signed byte step between rows and can differ from the width, so the
                // product is made in signed long.
                const unsigned char* src = b.buffer + static_cast<long>(r) * b.pitch;
                uint8_t* dst = &bmp.coverage[static_cast<size_t>(y) * bmp.width];
                for (unsigned c = 0; c < b.width; ++c) {
                    int x = gx + static_cast<int>(c);
                    if (x < 0 || x >= bmp.width) continue;
                    // Overlapping glyphs add up and stop at 255: 200 and 100 give 255 instead of
                    // wrapping to 44.
                    dst[x] = static_cast<uint8_t>(std::min(255, dst[x] + src[c]));
                }
            }
        }
    }
    return bmp;
}

}  // namespace plat
