#pragma once
// SHA-256 digests (computed by nettle). The file events of the recorder carry
// the digest of what was written, so traces show when two runs wrote
// different bytes.

#include <cstddef>
#include <string>

namespace plat {

class Sha256 {
public:
    // The digest of `size` bytes as 64 lower-case hex digits.
    static std::string hex(const void* data, size_t size);
    static std::string hex(const std::string& bytes) { return hex(bytes.data(), bytes.size()); }
};

}  // namespace plat
