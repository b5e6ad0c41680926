#pragma once
// SHA-256 (FIPS 180-4). The file events of the recorder carry the digest of
// what was written, so traces show when two runs wrote different bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class Sha256 {
public:
    Sha256();

    // Feeds more bytes; may be called any number of times.
    void update(const void* data, size_t size);
    // The digest of everything fed so far. The object is spent afterwards
    // (call reset() to start again).
    std::array<uint8_t, 32> finish();
    void reset();

    // One-shot helpers: the digest as 64 lower-case hex digits.
    static std::string hex(const void* data, size_t size);
    static std::string hex(const std::string& bytes) { return hex(bytes.data(), bytes.size()); }

private:
    void block(const uint8_t* p);

    uint32_t h_[8];
    uint8_t buf_[64];
    size_t bufLen_ = 0;
    uint64_t totalBytes_ = 0;
};

}  // namespace plat
