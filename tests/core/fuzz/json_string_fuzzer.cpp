// libFuzzer target: JSON string literals. Any bytes are written with
// appendJsonString; the literal must then read back under a strict JSON
// reader written here on its own terms (RFC 8259 strings, strict UTF-8):
// quoted, no raw control character, only the defined escapes, valid UTF-8
// throughout; and input that was valid UTF-8 reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plat/core/Value.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 character at s[i] (Unicode table 3-7), 0 if none.
size_t characterLength(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned c = b(i);
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return b(k) >= lo && b(k) <= hi; };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = characterLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Reads the literal as a strict JSON reader does; false when it is not one.
// Escapes of control characters (the only \u the writer makes) are read back.
bool readLiteral(const std::string& lit, std::string& text) {
    if (lit.size() < 2 || lit.front() != '"' || lit.back() != '"') return false;
    const std::string body = lit.substr(1, lit.size() - 2);
    if (!validUtf8(body)) return false;
    for (size_t i = 0; i < body.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(body[i]);
        if (c < 0x20 || c == '"') return false;
        if (c != '\\') {
            text += body[i];
            continue;
        }
        if (++i >= body.size()) return false;
        switch (body[i]) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case '/': text += '/'; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': {
                int v = 0;
                for (int k = 1; k <= 4; ++k) {
                    int h = i + k < body.size() ? hexValue(body[i + k]) : -1;
                    if (h < 0) return false;
                    v = v * 16 + h;
                }
                if (v >= 0x20) return false;  // the writer escapes control characters only
                text += static_cast<char>(v);
                i += 4;
                break;
            }
            default: return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::string lit;
    plat::appendJsonString(lit, in);
    std::string back;
    if (!readLiteral(lit, back)) std::abort();
    if (validUtf8(in) && back != in) std::abort();
    return 0;
}
