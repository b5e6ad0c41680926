/*
 * Checks Base64::encode and Base64::decode against fixed pairs of plain and coded text. The first
 * test runs both directions, the second gives decode input with line breaks or without padding,
 * and the third gives it input that must be refused.
 */
#include "plat/storage/Base64.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

std::vector<uint8_t> bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(Base64, EncodesAndDecodesRfc4648Examples) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64::encode(bytes(plain)), coded);
        std::vector<uint8_t> out;
        ASSERT_TRUE(Base64::decode(coded, out)) << coded;
        EXPECT_EQ(out, bytes(plain)) << coded;
    }
}

TEST(Base64, DecodingSkipsWhitespaceAndAcceptsMissingPadding) {
    // The last two pairs cover the digits worth 62 and 63: "//79" is 63, 63, 59, 61, whose 24 bits
    // are the bytes ff fe fd.
    const std::pair<std::string, std::string> cases[] = {
        {"\n\tZm9v\n  YmFy\r\n", "foobar"},
        {"Zm9vYg", "foob"},
        {"Zm9vYmE", "fooba"},
        {"//79", "\xff\xfe\xfd"},
        {"+/+/", "\xfb\xff\xbf"},
    };
    for (const auto& [coded, plain] : cases) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(Base64::decode(coded, out)) << coded;
        EXPECT_EQ(out, bytes(plain)) << coded;
    }
}

TEST(Base64, RejectsForeignCharactersDataAfterPaddingAndADanglingSextet) {
    for (const char* bad : {"Zm9v!", "Zg==Zg==", "Z", "Zm9vY", "Zg===", "Zm-v"}) {
        // Starts filled, so the check below proves that a refused input also clears the output.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64::decode(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

}  // namespace
}  // namespace plat
