#pragma once
// Writers of the placeholder assets. Each returns false (after a message on
// stderr) when it cannot write its file.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// A flat panel of `rgb` with a darker border and `label` written across it.
Canvas makePanel(int w, int h, uint32_t rgb, const std::string& label);
std::vector<uint8_t> encodePng(const Canvas& c);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool writeText(const std::string& path, const std::string& text);

// Silent MPEG-1 Layer III, 44.1 kHz mono 128 kbit/s: ceil(seconds / 26.12 ms) frames.
std::vector<uint8_t> silentMp3(double seconds);

// A colour picked from the name, so neighbouring panels differ.
uint32_t colourFor(const std::string& name);

std::string base64(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> gzip(const std::vector<uint8_t>& bytes);
std::string xmlEscape(const std::string& s);

extern const char* const kLanguageCodes[55];

}  // namespace assetgen
