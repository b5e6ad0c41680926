#pragma once
// UTF-8 code points read and written one at a time: what every writer that
// must hand on valid text (the JSON writer, the JNI border) reads its input
// with.
//
// decodeUtf8 reads the code point at s[i] and moves i past it. Anything that
// is not well-formed UTF-8 (a stray continuation byte, a sequence cut short,
// an overlong form, a UTF-16 surrogate, a value past U+10FFFF, the bytes C0,
// C1 and F5..FF) gives U+FFFD and moves i on by one byte, so each bad byte
// becomes one replacement and the next byte is read afresh. `modified` also
// accepts what only JNI's modified UTF-8 has: C0 80 for U+0000 and surrogate
// halves as three bytes each.

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

uint32_t decodeUtf8(const std::string& s, size_t& i, bool modified = false);
// Appends code point `cp` (at most U+10FFFF) in UTF-8.
void appendUtf8(std::string& out, uint32_t cp);

}  // namespace plat
