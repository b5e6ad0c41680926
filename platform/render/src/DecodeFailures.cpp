/*
 * Remembers, per key, a fingerprint of the last bytes reported, so a caller can tell whether the
 * same bytes have come up before. Both methods lock one shared mutex, so threads may call them at
 * once.
 */
#include "plat/render/DecodeFailures.h"

#include <functional>
#include <mutex>
#include <unordered_map>

namespace plat {

namespace {

struct Memory {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> fingerprints;  // by key
};

Memory& memory() {
    static Memory* m = new Memory();  // lives for the process
    return *m;
}

std::string fingerprint(const std::string& bytes) {
    return std::to_string(std::hash<std::string>()(bytes)) + '/' + std::to_string(bytes.size());
}

}  // namespace

// Known only while the bytes still match: new content under an old key gives false, until
// remember() replaces the fingerprint.
bool DecodeFailures::isKnown(const std::string& key, const std::string& bytes) {
    Memory& m = memory();
    std::lock_guard<std::mutex> lock(m.mutex);
    auto it = m.fingerprints.find(key);
    return it != m.fingerprints.end() && it->second == fingerprint(bytes);
}

void DecodeFailures::remember(const std::string& key, const std::string& bytes) {
    Memory& m = memory();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.fingerprints[key] = fingerprint(bytes);
}

}  // namespace plat
