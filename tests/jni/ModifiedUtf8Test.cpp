// UTF-8 <-> JNI's modified UTF-8, without a VM.
#include <gtest/gtest.h>

#include <string>

#include "plat/jni/ModifiedUtf8.h"

namespace plat {
namespace {

using namespace std::string_literals;

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string modified;
};

// Valid text: both directions.
const Utf8Case kValid[] = {
    {"ascii", "Image_Save.png", "Image_Save.png"},
    {"empty", "", ""},
    {"two-byte", "\xC3\xA9", "\xC3\xA9"},                          // é
    {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},  // 日本
    {"nul", "a\0b"s, "a\xC0\x80" "b"},
    {"supplementary", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},  // U+1F600
    {"last code point", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},  // U+10FFFF
    {"mixed", "x\xF0\x9F\x98\x80y\0"s, "x\xED\xA0\xBD\xED\xB8\x80y\xC0\x80"},
};

TEST(ModifiedUtf8, ConvertsValidTextBothWays) {
    for (const auto& c : kValid) {
        EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified) << c.name;
        EXPECT_EQ(fromModifiedUtf8(c.modified), c.utf8) << c.name;
    }
}

// Bad bytes become U+FFFD (EF BF BD), one per byte, never dropped.
TEST(ModifiedUtf8, ReplacesInvalidInput) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* name;
        std::string in;
        std::string toModified;
    } cases[] = {
        {"stray continuation", "a\x80" "b", "a" + fffd + "b"},
        {"truncated", "\xE6\x97", fffd + fffd},
        {"overlong slash", "\xC0\xAF", fffd + fffd},
        {"utf-8 surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"byte FF", "\xFF", fffd},
    };
    for (const auto& c : cases) EXPECT_EQ(toModifiedUtf8(c.in), c.toModified) << c.name;

    // Lone surrogate halves from Java have no UTF-8 form.
    EXPECT_EQ(fromModifiedUtf8("\xED\xA0\xBD" "x"), fffd + "x");
    EXPECT_EQ(fromModifiedUtf8("\xED\xB8\x80"), fffd);
}

}  // namespace
}  // namespace plat
