/*
 * Converts between UTF-8 bytes and code points, one character at a time. decodeUtf8 validates its
 * input and moves the caller's index forward, while appendUtf8 encodes the number it is given
 * without checking it.
 */
#include "plat/core/Utf8.h"

namespace plat {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Needs i < s.size(), since the first byte is read unchecked. Every path advances i by at least
// one, so a loop up to the end of the string finishes. `modified` also accepts C0 80 as zero and
// lets surrogates through singly, without joining pairs.
uint32_t decodeUtf8(const std::string& s, size_t& i, bool modified) {
    const size_t n = s.size();
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = at(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if (modified && b0 == 0xC0 && i + 1 < n && at(i + 1) == 0x80) {
        i += 2;
        return 0;
    }
    // C0 and C1 could only begin overlong forms, so the range starts at C2. C3 A9 gives (3 << 6) |
    // 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (i + 1 < n && isContinuation(at(i + 1))) {
            uint32_t cp = (uint32_t(b0 & 0x1F) << 6) | (at(i + 1) & 0x3F);
            i += 2;
            return cp;
        }
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (i + 2 < n && isContinuation(at(i + 1)) && isContinuation(at(i + 2))) {
            uint32_t cp = (uint32_t(b0 & 0x0F) << 12) | (uint32_t(at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F);
            bool overlong = cp < 0x800;
            bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
            if (!overlong && (modified || !surrogate)) {
                i += 3;
                return cp;
            }
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (i + 3 < n && isContinuation(at(i + 1)) && isContinuation(at(i + 2)) && isContinuation(at(i + 3))) {
            uint32_t cp = (uint32_t(b0 & 0x07) << 18) | (uint32_t(at(i + 1) & 0x3F) << 12) |
                          (uint32_t(at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
            // The lead byte alone does not bound the result: F4 90 80 80 would give 0x110000,
            // which is rejected.
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                i += 4;
                return cp;
            }
        }
    }
    // A cut-off E2 82 therefore yields two replacements.
    ++i;  // one replacement per bad byte, then resynchronise
    return kReplacementCharacter;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace plat
