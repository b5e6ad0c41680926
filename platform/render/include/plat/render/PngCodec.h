#pragma once
// PNG reading and writing through libpng, in memory.
//
// Reading accepts every PNG colour type and bit depth and gives RGBA8 rows
// (top row first), straight alpha. A truncated or corrupt file gives false and
// an error text (the caller logs it once); libpng's own warnings are silenced.
// Sizes are bounded before any picture memory is allocated: sides up to
// 16384, ancillary chunks up to 8 MiB (libpng's limits), and no more pixels
// than the file's bytes can hold once inflated.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

bool decodePng(const uint8_t* data, size_t length, DecodedPng& out, std::string& error);

// Encodes RGBA8 rows (top first). `withAlpha` false writes RGB (alpha dropped).
bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
               std::string& error);

}  // namespace plat
