/*
 * Converts strings between standard UTF-8 and the modified form JNI uses, where NUL takes two
 * bytes and code points above U+FFFF are written as two surrogate halves. Both directions walk the
 * input by code point, with decodeUtf8 moving the index.
 */
#include "plat/jni/ModifiedUtf8.h"

#include <cstdint>

#include "plat/core/Utf8.h"

namespace plat {

namespace {

bool isHighSurrogate(uint32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool isLowSurrogate(uint32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = decodeUtf8(utf8, i, false);
        if (cp == 0) {
            out += "\xC0\x80";
        } else if (cp >= 0x10000) {
            // For U+1F600, v is 0xF600, so the halves are 0xD83D and 0xDE00.
            uint32_t v = cp - 0x10000;
            appendUtf8(out, 0xD800 + (v >> 10));
            appendUtf8(out, 0xDC00 + (v & 0x3FF));
        } else {
            appendUtf8(out, cp);
        }
    }
    return out;
}

std::string fromModifiedUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        uint32_t cp = decodeUtf8(modified, i, true);
        if (isHighSurrogate(cp)) {
            // Looks ahead on a copy of the index: if no low half follows, i stays put and the next
            // round decodes that sequence on its own.
            size_t j = i;
            uint32_t low = j < modified.size() ? decodeUtf8(modified, j, true) : 0;
            if (isLowSurrogate(low)) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i = j;
            } else {
                cp = kReplacementCharacter;  // a lone half has no UTF-8 form
            }
        } else if (isLowSurrogate(cp)) {
            cp = kReplacementCharacter;
        }
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace plat
