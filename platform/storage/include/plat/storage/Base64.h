#pragma once
// Base64 (RFC 4648, standard alphabet; coded by nettle) as property lists and
// particle descriptions carry it.

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class Base64 {
public:
    // Decodes `text`, skipping whitespace (plist <data> is wrapped in lines).
    // Padding is optional (particle descriptions often leave it out).
    // Returns false on any other character, on data after padding or on a
    // dangling single character; `out` is then empty.
    static bool decode(const std::string& text, std::vector<uint8_t>& out);
    // Encodes with padding and no line breaks.
    static std::string encode(const uint8_t* data, size_t size);
    static std::string encode(const std::vector<uint8_t>& data) { return encode(data.data(), data.size()); }
};

}  // namespace plat
