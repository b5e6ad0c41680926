#pragma once
// Text conversion between the game's UTF-8 and JNI's "modified UTF-8", the
// encoding NewStringUTF reads and GetStringUTFChars writes. They differ in two
// places: U+0000 is the two bytes C0 80 (so a JNI string never holds a zero
// byte), and a character above U+FFFF is its UTF-16 surrogate pair, each half
// encoded as three bytes (six in all) instead of UTF-8's four. Handing plain
// UTF-8 with four-byte characters to NewStringUTF is undefined behaviour, so
// every string crosses the border through these.
//
// Invalid input (a stray continuation byte, a truncated sequence, an overlong
// form, a lone surrogate in UTF-8) becomes U+FFFD per bad byte; nothing is
// dropped silently and the result is always valid for the other side.

#include <string>

namespace plat {

std::string toModifiedUtf8(const std::string& utf8);
std::string fromModifiedUtf8(const std::string& modified);

}  // namespace plat
