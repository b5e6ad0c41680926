#include "plat/storage/Base64.h"

#include <nettle/base64.h>

namespace plat {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

bool Base64::decode(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    // 1. Whitespace out; the padding a writer left out put back, so the
    //    decoder checks the tail as for any padded text.
    std::string clean;
    clean.reserve(text.size() + 2);
    size_t symbols = 0;
    bool padded = false;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') padded = true;
        else ++symbols;
        clean.push_back(c);
    }
    if (!padded && symbols % 4 >= 2) clean.append(4 - symbols % 4, '=');
    // 2. Decode.
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(clean.size()) + 1);
    size_t n = bytes.size();
    if (!base64_decode_update(&ctx, &n, bytes.data(), clean.size(), clean.data()) || !base64_decode_final(&ctx))
        return false;
    bytes.resize(n);
    out = std::move(bytes);
    return true;
}

std::string Base64::encode(const uint8_t* data, size_t size) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(size), '\0');
    if (size) base64_encode_raw(&out[0], size, data);
    return out;
}

}  // namespace plat
