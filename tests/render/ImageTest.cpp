// PNG reading and writing, and what bad files do.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "RenderTestSupport.h"
#include "plat/render/Image.h"
#include "plat/render/PngCodec.h"
#include "plat/render/Sprite.h"
#include "plat/render/TextureCache.h"

namespace plat::test {
namespace {

using ImageTest = RenderTest;

// Column 0 is half transparent and the rest opaque, so one picture tests both kinds of alpha. Red
// follows x and green follows y, which exposes swapped or shifted texels.
uint32_t pattern(int x, int y) {
    return rgba(static_cast<uint32_t>(x * 40), static_cast<uint32_t>(y * 50), 200, x == 0 ? 128 : 255);
}

TEST_F(ImageTest, PngRoundTripKeepsPixelsWithAndWithoutAlpha) {
    std::vector<uint8_t> px = makePixels(5, 3, pattern);
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "RGBA" : "RGB");
        std::vector<uint8_t> png;
        std::string err;
        ASSERT_TRUE(encodePng(px.data(), 5, 3, alpha, png, err)) << err;
        DecodedPng back;
        ASSERT_TRUE(decodePng(png.data(), png.size(), back, err)) << err;
        ASSERT_EQ(back.width, 5);
        ASSERT_EQ(back.height, 3);
        for (size_t i = 0; i < px.size(); i += 4) {
            EXPECT_EQ(back.rgba[i], px[i]);
            EXPECT_EQ(back.rgba[i + 1], px[i + 1]);
            EXPECT_EQ(back.rgba[i + 2], px[i + 2]);
            // Without alpha the file holds three channels and decoding fills in 255. The colours
            // of the half-transparent column must still match the input exactly: encodePng drops
            // the alpha and does not multiply by it.
            EXPECT_EQ(back.rgba[i + 3], alpha ? px[i + 3] : 255);
        }
    }
}

TEST_F(ImageTest, PremultipliedImageSavesStraightRgbaAndCompositedRgb) {
    // 50 % red, premultiplied: (128, 0, 0, 128).
    uint8_t px[4] = {128, 0, 0, 128};
    // The last argument marks the bytes as already multiplied by alpha, so the two encodings below
    // have to treat the red of 128 differently.
    Image* img = Image::createWithRawData(px, 1, 1, true);
    ASSERT_NE(img, nullptr);
    std::string err;
    DecodedPng back;
    std::vector<uint8_t> rgbaPng = img->encodePNG(true);
    ASSERT_TRUE(decodePng(rgbaPng.data(), rgbaPng.size(), back, err));
    // Straight alpha divides the multiplication out again: 128 * 255 / 128 = 255.
    EXPECT_EQ(back.rgba[0], 255);
    EXPECT_EQ(back.rgba[3], 128);
    std::vector<uint8_t> rgbPng = img->encodePNG(false);
    ASSERT_TRUE(decodePng(rgbPng.data(), rgbPng.size(), back, err));
    EXPECT_EQ(back.rgba[0], 128);  // as composited over black
    EXPECT_EQ(back.rgba[3], 255);
}

struct BadPng {
    const char* name;
    // Takes the bytes by value, so a case may cut or change its copy while the next one starts
    // from the undamaged file.
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
};

TEST_F(ImageTest, TruncatedOrCorruptPngLogsOneLineAndGivesNoPicture) {
    ScratchFolder folder;
    std::vector<uint8_t> px = makePixels(16, 16, pattern);
    std::vector<uint8_t> good;
    std::string err;
    ASSERT_TRUE(encodePng(px.data(), 16, 16, true, good, err));
    // The signature and the IHDR chunk take the first 33 bytes (8 + 25), so a cut at 20 falls
    // inside the header.
    const BadPng cases[] = {
        {"truncated in the header", [](std::vector<uint8_t> b) { b.resize(20); return b; }},
        {"truncated in the data", [](std::vector<uint8_t> b) { b.resize(b.size() / 2); return b; }},
        {"corrupt data bytes",
         [](std::vector<uint8_t> b) {
             // Starting at 60 leaves the signature and header intact, and stopping 20 bytes short
             // spares the 12-byte IEND chunk. The file thus looks sound until its data is read.
             // The bound is unsigned, so the file has to be longer than 20 bytes.
             for (size_t i = 60; i < b.size() - 20; ++i) b[i] ^= 0x5A;
             return b;
         }},
        {"not a PNG", [](std::vector<uint8_t>) { return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}; }},
        {"empty file", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
    };
    int n = 0;
    for (const BadPng& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a name of its own: a failure is remembered for the rest of the run, and
        // a reused name could be refused silently, without the log line counted below.
        std::string name = "bad" + std::to_string(n++) + ".png";
        folder.writeBytes(name, c.damage(good));

        Recorder::instance().clear();
        EXPECT_EQ(Sprite::create(name), nullptr);
        auto logs = allLogs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].get("tag").asString(), "render");
        EXPECT_NE(logs[0].get("text").asString().find(name), std::string::npos);

        // Reported once a run: later uses fail at once, silently.
        Recorder::instance().clear();
        // The memory of the failure is shared by the loaders: Sprite::create found the file
        // broken, and Image and TextureCache now give null without logging. The texture count
        // shows that a failed load leaves no entry behind.
        EXPECT_EQ(Image::createWithImageFile(name), nullptr);
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
        EXPECT_EQ(Sprite::create(name), nullptr);
        EXPECT_TRUE(allLogs().empty());
    }
}

// Big-endian 32 bits, and a PNG chunk with its CRC.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    // The cast keeps the low eight bits of each shift, highest byte first: 16384 is written as 00
    // 00 40 00.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, whereas the CRC below covers the four type letters and the
    // data but not the length.
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : body) {
        crc ^= b;
        // One step of the reflected CRC-32 that PNG uses. 0u - (crc & 1u) is all ones when the low
        // bit is set and zero otherwise, so the polynomial is mixed in only when a 1 is shifted
        // out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc ^ 0xFFFFFFFFu);
}

// A short file whose header promises w x h RGBA pixels.
std::vector<uint8_t> promisingPng(uint32_t w, uint32_t h) {
    // The signature and the chunk CRCs are valid, so a reader cannot turn the file down for a
    // damaged header. What remains wrong is the promised size against five bytes of IDAT.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00});
    putChunk(png, "IEND", {});
    return png;
}

TEST_F(ImageTest, AHeaderPromisingMorePixelsThanTheFileHoldsIsRefusedBeforeDecoding) {
    // 16384 * 16384 * 4 bytes is 1 GiB. The exact message checked below shows that the size
    // comparison refused the file, not a later decoding error, and out.rgba stays empty.
    const std::vector<uint8_t> huge = promisingPng(16384, 16384);
    DecodedPng out;
    std::string err;
    EXPECT_FALSE(decodePng(huge.data(), huge.size(), out, err));
    EXPECT_EQ(err, "file too short for its picture size");
    EXPECT_TRUE(out.rgba.empty());

    // Beyond the side limit, libpng itself refuses the header.
    const std::vector<uint8_t> wide = promisingPng(16385, 1);
    EXPECT_FALSE(decodePng(wide.data(), wide.size(), out, err));
    EXPECT_FALSE(err.empty());

    // A real picture that compresses extremely well still reads.
    const int side = 2048;
    // 16 MiB of zeros. Deflate can shrink such data about a thousandfold, so the size check has to
    // allow for that ratio or it would turn down genuine flat pictures.
    std::vector<uint8_t> flat(static_cast<size_t>(side) * side * 4, 0);
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(flat.data(), side, side, true, png, err)) << err;
    ASSERT_TRUE(decodePng(png.data(), png.size(), out, err)) << err;
    EXPECT_EQ(out.width, side);

    // The map asks for the same broken picture a dozen times: one line.
    ScratchFolder folder;
    folder.writeBytes("promise.png", huge);
    Recorder::instance().clear();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Sprite::create("promise.png"), nullptr);
    EXPECT_EQ(allLogs().size(), 1u);
    // Replaced by a good file, it is read again.
    std::vector<uint8_t> px = makePixels(3, 2, pattern);
    ASSERT_TRUE(encodePng(px.data(), 3, 2, true, png, err));
    // Same name, new contents: the remembered failure has to belong to the file as it was, not to
    // its name for good.
    folder.writeBytes("promise.png", png);
    Sprite* s = Sprite::create("promise.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 3);
}

TEST_F(ImageTest, MissingPictureLogsOneLine) {
    ScratchFolder folder;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png", Rect(0, 0, 2, 2)), nullptr);
    // One line for each of the two calls. The missing file is reported again on the second
    // request, unlike a broken one, which is logged once.
    EXPECT_EQ(allLogs().size(), 2u);
}

TEST_F(ImageTest, SaveRecordsAFileEventWithSizeChannelsAndDigest) {
    ScratchFolder folder;
    std::vector<uint8_t> px = makePixels(3, 2, pattern);
    Image* img = Image::createWithRawData(px.data(), 3, 2, false);
    ASSERT_TRUE(img->saveToFile("pic.png", true));
    auto events = Recorder::instance().eventsOf("file");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].get("op").asString(), "write");
    EXPECT_EQ(events[0].get("path").asString(), "pic.png");
    EXPECT_EQ(events[0].get("w").asInt(), 3);
    EXPECT_EQ(events[0].get("h").asInt(), 2);
    // The source has an alpha channel, but the flag passed to saveToFile leaves it out, so three
    // channels are recorded. The digest is checked by length only: 32 bytes as 64 hex digits.
    EXPECT_EQ(events[0].get("channels").asInt(), 3);
    EXPECT_EQ(events[0].get("sha256").asString().size(), 64u);
    Image* back = Image::createWithImageFile(folder.file("pic.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getWidth(), 3);
}

}  // namespace
}  // namespace plat::test
