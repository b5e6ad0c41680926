#include "plat/jni/ModifiedUtf8.h"

#include <cstdint>

namespace plat {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool isHighSurrogate(uint32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool isLowSurrogate(uint32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// Reads one code point at s[i] and advances i. `modified` accepts what only
// modified UTF-8 has: C0 80 for U+0000 and three-byte surrogate halves.
uint32_t decodeOne(const std::string& s, size_t& i, bool modified) {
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
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (i + 1 < n && isContinuation(at(i + 1))) {
            uint32_t cp = (uint32_t(b0 & 0x1F) << 6) | (at(i + 1) & 0x3F);
            i += 2;
            return cp;
        }
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (i + 2 < n && isContinuation(at(i + 1)) && isContinuation(at(i + 2))) {
            uint32_t cp = (uint32_t(b0 & 0x0F) << 12) | (uint32_t(at(i + 1) & 0x3F) << 6) |
                          (at(i + 2) & 0x3F);
            bool overlong = cp < 0x800;
            bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
            if (!overlong && (modified || !surrogate)) {
                i += 3;
                return cp;
            }
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (i + 3 < n && isContinuation(at(i + 1)) && isContinuation(at(i + 2)) &&
            isContinuation(at(i + 3))) {
            uint32_t cp = (uint32_t(b0 & 0x07) << 18) | (uint32_t(at(i + 1) & 0x3F) << 12) |
                          (uint32_t(at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                i += 4;
                return cp;
            }
        }
    }
    ++i;  // one replacement per bad byte, then resynchronise
    return kReplacement;
}

void appendUnit(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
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

}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = decodeOne(utf8, i, false);
        if (cp == 0) {
            out += "\xC0\x80";
        } else if (cp >= 0x10000) {
            uint32_t v = cp - 0x10000;
            appendUnit(out, 0xD800 + (v >> 10));
            appendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            appendUnit(out, cp);
        }
    }
    return out;
}

std::string fromModifiedUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        uint32_t cp = decodeOne(modified, i, true);
        if (isHighSurrogate(cp)) {
            size_t j = i;
            uint32_t low = j < modified.size() ? decodeOne(modified, j, true) : 0;
            if (isLowSurrogate(low)) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i = j;
            } else {
                cp = kReplacement;  // a lone half has no UTF-8 form
            }
        } else if (isLowSurrogate(cp)) {
            cp = kReplacement;
        }
        appendUnit(out, cp);
    }
    return out;
}

}  // namespace plat
