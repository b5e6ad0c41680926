#pragma once
// The album tests: the game launched as the hub tests launch it, with helpers
// that preset one owner's slot list in the store, read it back, and read the
// PNG files the album writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "AlbumSlots.h"
#include "HubTestSupport.h"
#include "plat/render/Image.h"
#include "plat/storage/UserDefault.h"

namespace albumtest {

// Slot list of `owner` as stored: 20 entries, -1 for empty.
inline std::vector<int> slots(int owner) {
    std::vector<int> out;
    AlbumSlots album(owner);
    for (int s = 0; s < AlbumSlots::kCapacity; ++s) out.push_back(album.slot(s));
    return out;
}

// `listedNumbers` packed from slot 0 and -1 after them.
inline std::vector<int> packed(std::initializer_list<int> listedNumbers) {
    std::vector<int> out(listedNumbers);
    out.resize(AlbumSlots::kCapacity, -1);
    return out;
}

// The numbers whose in-use key is true.
inline std::vector<int> inUse(int owner) {
    std::vector<int> out;
    AlbumSlots album(owner);
    for (int n = 0; n < AlbumSlots::kCapacity; ++n)
        if (album.isInUse(n)) out.push_back(n);
    return out;
}

// Writes a slot list as given (holes and all) and the in-use keys of
// `usedNumbers`, as a store from an earlier run would hold them.
inline void presetSlots(int owner, const std::vector<int>& list, const std::vector<int>& usedNumbers) {
    auto* store = plat::UserDefault::getInstance();
    for (int s = 0; s < AlbumSlots::kCapacity; ++s)
        store->setIntegerForKey(AlbumSlots::slotKey(s, owner).c_str(), s < static_cast<int>(list.size()) ? list[s] : -1);
    for (int n : usedNumbers) store->setBoolForKey(AlbumSlots::fileName(n, owner).c_str(), true);
    store->flush();
}

// A consistent album: `numbers` listed oldest first, each in use.
inline void presetAlbum(int owner, const std::vector<int>& numbers) { presetSlots(owner, numbers, numbers); }

// 0..count-1 listed in order.
inline std::vector<int> firstNumbers(int count) {
    std::vector<int> out;
    for (int n = 0; n < count; ++n) out.push_back(n);
    return out;
}

// The bytes of a file ("" when missing).
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// PNG header facts: width, height and colour type (2 RGB, 6 RGBA).
struct PngHeader {
    int width = 0, height = 0, colourType = -1;
};
inline PngHeader pngHeader(const std::string& path) {
    const std::string b = fileBytes(path);
    PngHeader h;
    if (b.size() < 26 || b.compare(1, 3, "PNG") != 0) return h;
    auto be32 = [&b](size_t at) {
        return static_cast<int>((static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])));
    };
    h.width = be32(16);
    h.height = be32(20);
    h.colourType = static_cast<uint8_t>(b[25]);
    return h;
}

// Straight colour (r, g, b) of pixel (x, y from the top) of a PNG file.
struct Rgb {
    int r = -1, g = -1, b = -1;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
inline Rgb pixelOf(const std::string& path, int x, int y) {
    Rgb out;
    if (plat::Image* image = plat::Image::createWithImageFile(path)) {  // autoreleased
        const uint32_t p = image->getPixelStraight(x, y);
        out = {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
    }
    return out;
}
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

class AlbumTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        launchToMainScreen();
        plat::Recorder::instance().clear();
    }
};

}  // namespace albumtest
