#include "plat/ui/SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <set>
#include <sys/stat.h>

#include "plat/core/Log.h"

namespace plat {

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
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".ttf" || tail == ".otf" || tail == ".ttc";
}

std::string matchWithFontconfig(const std::string& name) {
    // fontconfig's configuration lives for the process; FcFini at exit hands
    // it back so leak checkers see a clean exit.
    static bool ready = [] {
        if (FcInit() != FcTrue) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    if (!ready) return {};
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

// FreeType library and faces, opened once per process (main thread only).
class FaceCache {
public:
    static FaceCache& instance() {
        static FaceCache cache;
        return cache;
    }
    ~FaceCache() {
        for (auto& f : faces_)
            if (f.second) FT_Done_Face(f.second);
        if (lib_) FT_Done_FreeType(lib_);
    }
    FT_Face face(const std::string& path) {
        auto it = faces_.find(path);
        if (it != faces_.end()) return it->second;
        FT_Face f = nullptr;
        if (!lib_ || path.empty() || FT_New_Face(lib_, path.c_str(), 0, &f) != 0) f = nullptr;
        faces_[path] = f;
        return f;
    }

private:
    FaceCache() {
        if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
    }
    FT_Library lib_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) { ok = false; break; }
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

long floorDiv64(long v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }

struct PlacedGlyph {
    FT_UInt index;
    long penX;  // 26.6, from the line's pen start
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    long advance = 0;   // 26.6
    long inkLeft = 0;   // whole units, <= 0
    long inkRight = 0;  // whole units
    float width() const {
        float adv = std::ceil(advance / 64.f);
        return static_cast<float>(std::max<long>(static_cast<long>(adv), inkRight) - inkLeft);
    }
};

// Lays out the text in the face at its current size.
class Layout {
public:
    Layout(FT_Face face, const std::vector<char32_t>& text, float maxWidth) : face_(face) {
        std::vector<std::vector<char32_t>> paragraphs(1);
        for (char32_t c : text) {
            if (c == U'\n') paragraphs.emplace_back();
            else if (c != U'\r') paragraphs.back().push_back(c);
        }
        for (auto& p : paragraphs) addParagraph(p, maxWidth);
        const FT_Size_Metrics& m = face->size->metrics;
        ascender_ = m.ascender / 64.f;
        lineHeight_ = std::ceil((m.ascender - m.descender) / 64.f);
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
    Line shape(const std::vector<char32_t>& cps, size_t from, size_t to) {
        Line line;
        FT_UInt prev = 0;
        bool kern = FT_HAS_KERNING(face_);
        for (size_t i = from; i < to; ++i) {
            FT_UInt gi = FT_Get_Char_Index(face_, cps[i]);
            if (kern && prev && gi) {
                FT_Vector delta{};
                if (FT_Get_Kerning(face_, prev, gi, FT_KERNING_DEFAULT, &delta) == 0) line.advance += delta.x;
            }
            if (FT_Load_Glyph(face_, gi, FT_LOAD_DEFAULT) == 0) {
                FT_GlyphSlot slot = face_->glyph;
                // Where render() puts the bitmap, one unit wider for the
                // anti-aliased edge.
                long left = floorDiv64(line.advance) + floorDiv64(slot->metrics.horiBearingX);
                long right = left + (slot->metrics.width + 63) / 64 + 1;
                if (slot->metrics.width > 0) {
                    line.inkLeft = std::min(line.inkLeft, left);
                    line.inkRight = std::max(line.inkRight, right);
                }
                line.glyphs.push_back({gi, line.advance});
                line.advance += slot->advance.x;
            }
            prev = gi;
        }
        return line;
    }

    void addParagraph(const std::vector<char32_t>& p, float maxWidth) {
        if (maxWidth <= 0.f || p.empty()) {
            lines_.push_back(shape(p, 0, p.size()));
            return;
        }
        size_t start = 0;
        while (start < p.size()) {
            // Greedy: the longest run of whole words that fits.
            size_t bestEnd = 0;
            size_t i = start;
            while (i <= p.size()) {
                if (i == p.size() || p[i] == U' ') {
                    if (i > start && shape(p, start, i).width() <= maxWidth) bestEnd = i;
                    else if (i > start) break;
                }
                ++i;
            }
            if (bestEnd == 0) {
                // One word wider than the box: keep it whole on its own line.
                size_t e = start;
                while (e < p.size() && p[e] != U' ') ++e;
                bestEnd = e;
            }
            lines_.push_back(shape(p, start, bestEnd));
            start = bestEnd;
            while (start < p.size() && p[start] == U' ') ++start;
        }
    }

    FT_Face face_;
    std::vector<Line> lines_;
    float lineHeight_ = 0.f;
    float ascender_ = 0.f;
};

FT_Face openFace(const std::string& fontName, float fontSize) {
    std::string file = SystemFont::findFontFile(fontName);
    FT_Face face = FaceCache::instance().face(file);
    if (!face) {
        static std::set<std::string> reported;
        if (reported.insert(fontName + "|" + file).second)
            logModule("ui", "no usable font for \"%s\" (file \"%s\")", fontName.c_str(), file.c_str());
        return nullptr;
    }
    if (!(fontSize > 0.f) || !std::isfinite(fontSize)) return nullptr;
    FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(std::min(fontSize, 4096.f) * 64.f));
    if (size < 1) size = 1;
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return nullptr;
    return face;
}

}  // namespace

std::string SystemFont::findFontFile(const std::string& fontName) {
    if (!overridePath().empty()) return overridePath();
    static std::map<std::string, std::string> cache;
    auto it = cache.find(fontName);
    if (it != cache.end()) return it->second;
    std::string file;
    if (endsWithFontSuffix(fontName) && fileExists(fontName)) file = fontName;
    else file = matchWithFontconfig(fontName);
    cache[fontName] = file;
    return file;
}

void SystemFont::setFontFileOverride(const std::string& path) { overridePath() = path; }

const std::string& SystemFont::getFontFileOverride() { return overridePath(); }

Size SystemFont::measure(const std::string& text, const std::string& fontName, float fontSize, float maxWidth) {
    FT_Face face = openFace(fontName, fontSize);
    if (!face) return Size::ZERO;
    Layout layout(face, decodeUtf8(text), maxWidth);
    return layout.size();
}

TextBitmap SystemFont::render(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& box, TextHAlignment hAlign, TextVAlignment vAlign) {
    TextBitmap bmp;
    FT_Face face = openFace(fontName, fontSize);
    if (!face) return bmp;
    Layout layout(face, decodeUtf8(text), box.width);
    Size measured = layout.size();
    float boxW = box.width > 0.f ? box.width : measured.width;
    float boxH = box.height > 0.f ? box.height : measured.height;
    bmp.width = static_cast<int>(std::ceil(std::min(boxW, 16384.f)));
    bmp.height = static_cast<int>(std::ceil(std::min(boxH, 16384.f)));
    if (bmp.width <= 0 || bmp.height <= 0) {
        bmp.width = bmp.height = 0;
        return bmp;
    }
    bmp.coverage.assign(static_cast<size_t>(bmp.width) * bmp.height, 0);

    float blockTop = 0.f;  // from the bitmap's top, y down
    if (vAlign == TextVAlignment::CENTER) blockTop = std::floor((bmp.height - measured.height) * 0.5f);
    else if (vAlign == TextVAlignment::BOTTOM) blockTop = bmp.height - measured.height;

    const auto& lines = layout.lines();
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float w = line.width();
        float x0 = 0.f;
        if (hAlign == TextHAlignment::CENTER) x0 = std::floor((bmp.width - w) * 0.5f);
        else if (hAlign == TextHAlignment::RIGHT) x0 = bmp.width - w;
        x0 -= static_cast<float>(line.inkLeft);  // ink left of the pen start stays inside
        float baseline = blockTop + li * layout.lineHeight() + std::round(layout.ascender());
        for (const PlacedGlyph& g : line.glyphs) {
            if (FT_Load_Glyph(face, g.index, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& b = slot->bitmap;
            if (b.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
            int gx = static_cast<int>(std::lround(x0)) + static_cast<int>(floorDiv64(g.penX)) + slot->bitmap_left;
            int gy = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
            for (unsigned r = 0; r < b.rows; ++r) {
                int y = gy + static_cast<int>(r);
                if (y < 0 || y >= bmp.height) continue;
                const unsigned char* src = b.buffer + static_cast<long>(r) * b.pitch;
                uint8_t* dst = &bmp.coverage[static_cast<size_t>(y) * bmp.width];
                for (unsigned c = 0; c < b.width; ++c) {
                    int x = gx + static_cast<int>(c);
                    if (x < 0 || x >= bmp.width) continue;
                    dst[x] = static_cast<uint8_t>(std::min(255, dst[x] + src[c]));
                }
            }
        }
    }
    return bmp;
}

}  // namespace plat
