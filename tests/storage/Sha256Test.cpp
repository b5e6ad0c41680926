/*
 * Checks Sha256 against known digests and checks that update() gives the same result however the
 * input is cut up. The first test uses the one-call form hex(); the second compares it with
 * update() and finish().
 */
#include "plat/storage/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

struct Vector {
    std::string input;
    const char* digest;
};

// FIPS 180-4 examples and the usual edge lengths around the 55/56/64-byte
// padding boundaries.
TEST(Sha256, KnownDigests) {
    // With 55 bytes, the marker byte and the 8-byte length just fill one block: 55 + 1 + 8 = 64.
    // From 56 bytes on, padding needs another block.
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& v : vectors) EXPECT_EQ(Sha256::hex(v.input), v.digest) << "length " << v.input.size();
}

TEST(Sha256, PiecewiseFeedingGivesTheSameDigest) {
    std::string data;
    for (int i = 0; i < 300; ++i) data += static_cast<char>(i * 7);
    const std::string whole = Sha256::hex(data);
    // Sizes around 64 leave the internal block partly filled, exactly full or overrun. A chunk of
    // 200 feeds 200 bytes and then 100.
    for (size_t chunk : {1u, 3u, 63u, 64u, 65u, 200u}) {
        Sha256 s;
        for (size_t pos = 0; pos < data.size(); pos += chunk)
            s.update(data.data() + pos, std::min(chunk, data.size() - pos));
        auto digest = s.finish();
        static const char* hexd = "0123456789abcdef";
        std::string hex;
        for (uint8_t b : digest) {
            hex += hexd[b >> 4];
            hex += hexd[b & 15];
        }
        EXPECT_EQ(hex, whole) << "chunk " << chunk;
    }
}

}  // namespace
}  // namespace plat
