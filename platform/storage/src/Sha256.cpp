/*
 * Hashes a block of memory with Nettle's SHA-256 and returns the digest as 64 lower-case hex
 * digits.
 */
#include "plat/storage/Sha256.h"

#include <nettle/sha2.h>

#include <cstdint>

namespace plat {

std::string Sha256::hex(const void* data, size_t size) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, size, static_cast<const uint8_t*>(data));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * sizeof digest);
    for (uint8_t b : digest) {
        // High half first: the byte 0xAF becomes "a", then "f".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

}  // namespace plat
