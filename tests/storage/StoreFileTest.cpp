/*
 * Tests the text format of the key-value store, in which an entry is a line of type, key, '=' and
 * value. serialize() and parse() are checked as a pair by round trips, then apart: the exact text
 * written, and hand-written text with comments, blank lines and CR LF endings. Bad lines make
 * parse() return false, yet the good lines around them are still delivered.
 */
#include "plat/storage/StoreFile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace plat {
namespace {

// A failed parse is reported but does not stop the test, so callers get whatever was read.
ValueMap roundTrip(const ValueMap& in) {
    ValueMap out;
    std::string why;
    EXPECT_TRUE(StoreFile::parse(StoreFile::serialize(in), out, &why)) << why;
    return out;
}

TEST(StoreFile, EveryTypeAndAwkwardKeysRoundTrip) {
    // The keys hold characters that mean something in the format: '=', line breaks, backslash, a
    // leading '#' and a closing space, and one key is empty. The last value gives its length
    // because a plain literal would end at the NUL.
    const ValueMap in{
        {"IsLocalAppLanguage", Value(true)},
        {"isAdColonyAdAvailable", Value(false)},
        {"MyMultiLanguageID", Value(19)},
        {"min", Value(std::numeric_limits<int>::min())},
        {"max", Value(std::numeric_limits<int>::max())},
        {"Scale_Ratio", Value(0.91f)},
        {"precise", Value(0.1)},
        {"1000", Value(std::string("spine name"))},
        {"SpineDataFlag_%s", Value(std::string())},
        {"My_Album_3_7.png", Value(true)},
        {"key with = sign", Value(std::string("value with = sign"))},
        {"line\nbreak\r\tand\\slash", Value(std::string("two\nlines\\ and \x01 \x7f"))},
        {"# not a comment", Value(std::string("# neither"))},
        {"", Value(std::string("empty key"))},
        {"trailing ", Value(std::string("  spaces kept  "))},
        {"utf8 \xc3\xa9", Value(std::string("\xd0\x92\xd0\xb0\xd0\xbd\xd0\xbd\xd0\xb0"))},
        {"nul", Value(std::string("a\0b", 3))},
    };
    ValueMap out = roundTrip(in);
    // Equal sizes are needed because the loop looks up just the keys of `in` and would miss extra
    // entries.
    ASSERT_EQ(out.size(), in.size());
    for (const auto& [key, value] : in) {
        ASSERT_TRUE(out.count(key)) << key;
        EXPECT_EQ(out[key], value) << key;
        // Compared apart from the value, so a float that comes back as a double is noticed.
        EXPECT_STREQ(StoreFile::typeName(out[key]), StoreFile::typeName(value)) << key;
    }
}

TEST(StoreFile, FloatsAndDoublesRoundTripBitForBit) {
    // 16777217 is 2^24 + 1 and becomes 16777216 as a float, so the stored text has to match the
    // rounded number.
    const float floats[] = {0.91f, 0.1f, 1.0f / 3.0f, FLT_MIN, FLT_MAX, FLT_TRUE_MIN, -0.0f, 16777217.0f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float f : floats) {
        ValueMap out = roundTrip({{"k", Value(f)}});
        ASSERT_TRUE(out["k"].isFloat());
        float back = out["k"].asFloat();
        // -0.0f == 0.0f holds, so the comparison below would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(f));
        EXPECT_TRUE(back == f) << StoreFile::formatValue(Value(f));
    }
    const double doubles[] = {0.1, 1.0 / 3.0, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, 5e-324, 123456789.123456789};
    for (double d : doubles) {
        ValueMap out = roundTrip({{"k", Value(d)}});
        ASSERT_FALSE(out["k"].isFloat());
        EXPECT_TRUE(out["k"].asDouble() == d) << StoreFile::formatValue(Value(d));
    }
    // NaN is unequal to itself and cannot go through the lists above.
    ValueMap nan = roundTrip({{"k", Value(std::nanf(""))}});
    EXPECT_TRUE(std::isnan(nan["k"].asFloat()));
}

TEST(StoreFile, WritesOneReadableLinePerEntrySortedByKey) {
    // The entries are given as b, a, c and must come out as a, b, c under the heading line.
    std::string text = StoreFile::serialize({{"b", Value(2)}, {"a", Value(0.5f)}, {"c", Value(std::string("x y"))}});
    EXPECT_EQ(text,
              "# velmorin key-value store: TYPE KEY=VALUE, one entry a line\n"
              "float a=0.5\n"
              "int b=2\n"
              "string c=x y\n");
}

TEST(StoreFile, ReadsWhatAHostWritesByHand) {
    ValueMap out;
    std::string why;
    ASSERT_TRUE(StoreFile::parse("\n# preset by the host\r\n"
                                 "  \n"
                                 "int Saved_Album_Photo_0_7=3\r\n"
                                 "bool My_Album_3_7.png=true\n"
                                 "int Saved_Album_Photo_0_7=-1\n"  // a later line wins
                                 "float f=1e-3\n"
                                 "double d=-inf\n"
                                 "string s=no newline at the end",
                                 out, &why))
        << why;
    // Six lines carry entries, but one key occurs twice.
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(out["Saved_Album_Photo_0_7"], Value(-1));
    EXPECT_EQ(out["My_Album_3_7.png"], Value(true));
    EXPECT_EQ(out["f"].asFloat(), 1e-3f);
    EXPECT_EQ(out["d"].asDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(out["s"], Value(std::string("no newline at the end")));
}

// A bad line is skipped and named; the lines around it are read.
TEST(StoreFile, ABadLineIsSkippedAndNamedTheOthersAreRead) {
    struct Case {
        const char* bad;
        int lineNo;  // of the bad line, after one good line
    };
    // 2147483648 is one more than an int can hold, and 1e99 is beyond the range of a float. In
    // "k\=v" the backslash makes the '=' part of the key, which leaves the line without a
    // separator. That case expects 5 because the good line, two blank lines and a comment come
    // before it.
    const Case cases[] = {
        {"int b=12a\n", 2},
        {"int big=2147483648\n", 2},
        {"int sign=+1\n", 2},
        {"bool b=yes\n", 2},
        {"float f=\n", 2},
        {"float f=1e99\n", 2},
        {"double d=0.1.2\n", 2},
        {"long x=1\n", 2},
        {"string no-equals\n", 2},
        {"justtext\n", 2},
        {"string k=bad \\q escape\n", 2},
        {"string k=\\x4\n", 2},
        {"string k=ends in backslash\\\n", 2},
        {"\n\n#\nstring k\\=v\n", 5},
        {" int indented=1\n", 2},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("int a=1\n") + c.bad + "string after=kept\n";
        // The old entry must disappear even though parse() returns false: the map ends up with the
        // two good lines alone.
        ValueMap out{{"stale", Value(1)}};
        std::string why;
        EXPECT_FALSE(StoreFile::parse(text, out, &why)) << c.bad;
        EXPECT_EQ(out, (ValueMap{{"a", Value(1)}, {"after", Value(std::string("kept"))}})) << c.bad;
        EXPECT_EQ(why.rfind("line " + std::to_string(c.lineNo) + ":", 0), 0u) << c.bad << " -> " << why;

        std::vector<StoreFile::BadLine> bad;
        // read() returns the number of entries it delivered, here `a` and `after`, and collects
        // the bad line separately.
        EXPECT_EQ(StoreFile::read(text, [](std::string, Value) {}, &bad), 2u);
        ASSERT_EQ(bad.size(), 1u) << c.bad;
        EXPECT_EQ(bad[0].number, c.lineNo);
    }
}

TEST(StoreFile, ParsesSingleValuesAsHostsSendThem) {
    Value v;
    EXPECT_TRUE(StoreFile::parseValue("int", "-7", v));
    EXPECT_EQ(v, Value(-7));
    EXPECT_TRUE(StoreFile::parseValue("float", "0.91", v));
    EXPECT_EQ(v.asFloat(), 0.91f);
    EXPECT_TRUE(v.isFloat());
    EXPECT_TRUE(StoreFile::parseValue("string", "a=b c", v));
    EXPECT_EQ(v, Value(std::string("a=b c")));
    EXPECT_FALSE(StoreFile::parseValue("int", "", v));
    EXPECT_FALSE(StoreFile::parseValue("colour", "red", v));
    // A list has no type name in this format, so the result is an empty string.
    EXPECT_STREQ(StoreFile::typeName(Value(ValueVector{})), "");
}

}  // namespace
}  // namespace plat
