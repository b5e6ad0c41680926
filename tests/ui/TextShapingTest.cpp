// Text as a device's system font draws it: characters the first face lacks
// from fontconfig's fallback, shaped by HarfBuzz, right-to-left runs in
// visual order, and every width the shaped one. The first face is pinned to
// DejaVu Sans, which has Latin, Cyrillic and Arabic but no Devanagari and no
// Chinese, Japanese or Korean. The checks compare relations (glyph ids, glyph
// counts, orders, widths against each other), not one font version's numbers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "plat/ui/Label.h"

namespace plat::test {
namespace {

using TextShapingTest = UiTest;

const char* const kFont = "Arial Rounded MT Bold";

struct Sample {
    const char* language;
    const char* text;
    bool firstFaceLacksIt;
};

// Words of the eleven languages the language popup offers.
const std::vector<Sample> kOffered = {
    {"zh", "关卡完成 夜景", true},
    {"fr", "Niveau terminé", false},
    {"de", "Nachtansicht, Schlafen", false},
    {"es", "Baño, Vista nocturna", false},
    {"ru", "Уровень пройден", false},
    {"ko", "레벨 완료 옷 입히기", true},
    {"ja", "レベルクリア お風呂 着せ替え", true},
    {"nl", "Level voltooid", false},
    {"ar", "اكتمل المستوى", false},
    {"hi", "स्तर पूरा हुआ, रात का नज़ारा", true},
    {"en", "Level Completed", false},
};

// The number of characters in UTF-8 text.
size_t characters(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text split into its characters, each its own string.
std::vector<std::string> eachCharacter(const std::string& s) {
    std::vector<std::string> out;
    for (char c : s) {
        if ((c & 0xC0) != 0x80) out.emplace_back();
        out.back() += c;
    }
    return out;
}

TEST_F(TextShapingTest, EveryOfferedLanguageDrawsWithoutAMissingGlyphBox) {
    for (const Sample& s : kOffered) {
        SCOPED_TRACE(s.language);
        ShapedText shaped = SystemFont::shape(s.text, kFont, 45.f);
        ASSERT_FALSE(shaped.glyphs.empty());
        bool fellBack = false;
        for (const ShapedGlyph& g : shaped.glyphs) {
            EXPECT_NE(g.glyphId, 0u) << "a missing-glyph box at byte " << g.cluster;
            fellBack = fellBack || g.fontFile != kPinnedFont;
        }
        EXPECT_EQ(fellBack, s.firstFaceLacksIt) << "characters the first face lacks come from another font";
        EXPECT_GT(shaped.advance, 0.f);
    }
}

// A box is the same picture for every character it stands for: two different
// characters drawn from a fallback face give different pixels, and ink.
TEST_F(TextShapingTest, FallbackCharactersDrawTheirOwnShapes) {
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"洗", "澡"}, {"목", "욕"}, {"ク", "リ"}, {"स", "न"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        TextBitmap a = SystemFont::render(p.first, kFont, 40.f);
        TextBitmap b = SystemFont::render(p.second, kFont, 40.f);
        ASSERT_GT(a.width, 0);
        long inkA = 0;
        for (uint8_t c : a.coverage) inkA += c;
        EXPECT_GT(inkA, 255 * 20) << "the glyph is drawn";
        EXPECT_FALSE(a.width == b.width && a.height == b.height && a.coverage == b.coverage)
            << "two characters, two pictures";
    }
}

// Fallback faces reach higher and lower than the first face: the line makes
// room for them, so the text alone loses no ink to the box's top or bottom
// (between two empty lines nothing can be cut off).
TEST_F(TextShapingTest, TallerFacesAreNotCutOff) {
    auto ink = [](const std::string& text) {
        TextBitmap b = SystemFont::render(text, kFont, 30.f);
        long sum = 0;
        for (uint8_t c : b.coverage) sum += c;
        return sum;
    };
    for (const Sample& s : kOffered) {
        SCOPED_TRACE(s.language);
        long alone = ink(s.text);
        EXPECT_GT(alone, 0);
        EXPECT_EQ(alone, ink(std::string("\n") + s.text + "\n"));
    }
}

// Odd text measures and draws without harm: marks with nothing before them,
// bidi controls, joiners, surrogates and values past Unicode, bad bytes.
TEST_F(TextShapingTest, OddTextIsDrawnSafely) {
    const std::vector<std::string> texts = {
        "\xE0\xA5\x8D\xE0\xA4\xBF",                  // a virama and a vowel sign alone
        "\xE2\x80\xAE" "abc \xD8\xA8\xD9\x8A\xD8\xAA\xE2\x80\xAC",  // right-to-left override
        "\xE2\x81\xA7(\xD8\xA8)\xE2\x81\xA9 [x]",           // an isolate, brackets
        "a\xE2\x80\x8D\xE2\x80\x8C" "b\xEF\xB8\x8F",          // joiners, a variation selector
        "\xED\xA0\x80 \xF7\xBF\xBF\xBF \xF4\x90\x80\x80",    // a surrogate, values past U+10FFFF
        "\xFF\xC3 \xE4\xB8",                           // bad and cut-off bytes
        "\xEF\xBF\xBF\xF0\x9F\x98\x80",                  // a noncharacter, an emoji
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        Size s = SystemFont::measure(t, kFont, 30.f, 60.f);
        EXPECT_GE(s.width, 0.f);
        TextBitmap b = SystemFont::render(t, kFont, 30.f, Size(80, 0), TextHAlignment::RIGHT);
        EXPECT_EQ(b.coverage.size(), static_cast<size_t>(b.width) * b.height);
        for (const ShapedGlyph& g : SystemFont::shape(t, kFont, 30.f).glyphs) EXPECT_LT(g.cluster, t.size());
    }
}

// Bad bytes are drawn as the JSON writer replaces them: each byte that is
// not part of a well-formed character is one U+FFFD glyph at its own offset,
// and the text draws as the same text with those bytes replaced. Valid text
// keeps one glyph per character. Left-to-right texts only, so that the glyphs'
// order is the bytes' order.
TEST_F(TextShapingTest, EachMalformedByteIsOneReplacementCharacter) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<size_t> clusters;  // one per glyph
        std::vector<size_t> replaced;  // the bytes drawn as U+FFFD
    };
    const std::vector<Case> cases = {
        {"overlong '/'", "a\xC0\xAF" "b", {0, 1, 2, 3}, {1, 2}},
        {"overlong three-byte '/'", "\xE0\x80\xAF", {0, 1, 2}, {0, 1, 2}},
        {"lone continuation byte", "a\x80" "b", {0, 1, 2}, {1}},
        {"three-byte sequence cut short", "a\xE2\x82" "b", {0, 1, 2, 3}, {1, 2}},
        {"surrogate", "\xED\xA0\x80" "a", {0, 1, 2, 3}, {0, 1, 2}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"valid, one to four bytes", "Ba\xC3\xB1o \xE2\x82\xAC\xF0\x9D\x9F\x98", {0, 1, 2, 4, 5, 6, 9}, {}},
    };
    const std::string replacement = "\xEF\xBF\xBD";
    ShapedText alone = SystemFont::shape(replacement, kFont, 30.f);
    ASSERT_EQ(alone.glyphs.size(), 1u);
    const unsigned replacementGlyph = alone.glyphs[0].glyphId;
    ASSERT_NE(replacementGlyph, 0u) << "the pinned font draws U+FFFD";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto isReplaced = [&](size_t at) { return std::count(c.replaced.begin(), c.replaced.end(), at) > 0; };
        ShapedText shaped = SystemFont::shape(c.bytes, kFont, 30.f);
        EXPECT_EQ(shaped.glyphs.size(), c.clusters.size());
        if (shaped.glyphs.size() != c.clusters.size()) continue;
        for (size_t k = 0; k < shaped.glyphs.size(); ++k) {
            SCOPED_TRACE(k);
            const ShapedGlyph& g = shaped.glyphs[k];
            EXPECT_EQ(g.cluster, c.clusters[k]);
            EXPECT_NE(g.glyphId, 0u);
            EXPECT_EQ(g.glyphId == replacementGlyph, isReplaced(g.cluster));
        }
        // Layout and pixels read the text the same way.
        std::string drawnAs;
        for (size_t i = 0; i < c.bytes.size(); ++i) drawnAs += isReplaced(i) ? replacement : c.bytes.substr(i, 1);
        EXPECT_EQ(SystemFont::measure(c.bytes, kFont, 30.f), SystemFont::measure(drawnAs, kFont, 30.f));
        EXPECT_EQ(SystemFont::render(c.bytes, kFont, 30.f).coverage, SystemFont::render(drawnAs, kFont, 30.f).coverage);
    }
}

TEST_F(TextShapingTest, ArabicJoinsAndRunsRightToLeft) {
    // ب ي ت ("house"): initial, medial and final forms, none a ligature.
    const std::string word = "\xD8\xA8\xD9\x8A\xD8\xAA";
    const std::vector<std::string> letters = eachCharacter(word);
    ShapedText shaped = SystemFont::shape(word, kFont, 45.f);
    ASSERT_EQ(shaped.glyphs.size(), letters.size());
    // Visual order left to right: the last letter first.
    for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t logical = letters.size() - 1 - i;
        EXPECT_EQ(shaped.glyphs[i].cluster, logical * 2) << "right to left";
        ShapedText alone = SystemFont::shape(letters[logical], kFont, 45.f);
        ASSERT_EQ(alone.glyphs.size(), 1u);
        EXPECT_NE(shaped.glyphs[i].glyphId, alone.glyphs[0].glyphId) << "joined, not the isolated form";
    }

    // In a left-to-right line the Latin word stays first and the Arabic one
    // keeps its own order inside it.
    ShapedText mixed = SystemFont::shape("abc " + word, kFont, 45.f);
    ASSERT_EQ(mixed.glyphs.size(), 4u + letters.size());
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(mixed.glyphs[i].cluster, i);
    for (size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(mixed.glyphs[4 + i].glyphId, shaped.glyphs[i].glyphId) << "the word's glyphs, in its order";

    // An Arabic line is right to left as a whole: the Latin word goes to the
    // left end.
    ShapedText rtl = SystemFont::shape(word + " abc", kFont, 45.f);
    ASSERT_EQ(rtl.glyphs.size(), 4u + letters.size());
    EXPECT_EQ(rtl.glyphs[0].cluster, word.size() + 1) << "'a' leftmost";
    EXPECT_EQ(rtl.glyphs.back().cluster, 0u) << "the first letter rightmost";
}

TEST_F(TextShapingTest, DevanagariConjunctsForm) {
    const std::vector<const char*> conjuncts = {
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7",  // क्ष
        "\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA8",  // स्न
        "\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0",  // त्र
    };
    for (const char* c : conjuncts) {
        SCOPED_TRACE(c);
        ShapedText shaped = SystemFont::shape(c, kFont, 45.f);
        ASSERT_FALSE(shaped.glyphs.empty());
        EXPECT_LT(shaped.glyphs.size(), characters(c)) << "consonant, virama and consonant make one conjunct";
        for (const ShapedGlyph& g : shaped.glyphs) EXPECT_NE(g.glyphId, 0u);
    }
}

// A label is as wide as its shaped text; the letters' advances one by one
// (isolated forms, no conjuncts) add up to something else.
TEST_F(TextShapingTest, LabelsMeasureTheShapedWidth) {
    const std::vector<const char*> texts = {
        "اكتمل المستوى",
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBE \xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xA8",
    };
    const float size = 45.f;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ShapedText shaped = SystemFont::shape(text, kFont, size);
        float oneByOne = 0.f;
        for (const std::string& ch : eachCharacter(text)) oneByOne += SystemFont::shape(ch, kFont, size).advance;
        Label* label = Label::createWithSystemFont(text, kFont, size);
        float width = label->getContentSize().width;
        // Ink may widen the box a little past the pen, never narrow it.
        EXPECT_GE(width, std::ceil(shaped.advance));
        EXPECT_LE(width, shaped.advance + 0.1f * size);
        EXPECT_GT(std::fabs(oneByOne - shaped.advance), 0.2f * size) << "shaping changes the width";
        // Wrapping measures the shaped width too: a box as wide as the text
        // keeps it on one line.
        EXPECT_EQ(SystemFont::measure(text, kFont, size, width).height, label->getContentSize().height);
    }
}

}  // namespace
}  // namespace plat::test
