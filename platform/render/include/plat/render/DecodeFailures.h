#pragma once
// DecodeFailures: what failed to decode this run, so that it is neither
// decoded nor reported again while its bytes stay the same (a screen may ask
// for the same picture, or make the same particle burst, at every use).
//
// A key names the source (a picture's full path; a particle description's
// embedded texture); with it goes a fingerprint of the bytes that failed, so
// a source rewritten with other bytes is tried afresh. Good sources, the
// usual case, cost one look-up by key: only a key that failed before has its
// bytes fingerprinted. Safe from any thread.

#include <string>

namespace plat {

class DecodeFailures {
public:
    // Whether `bytes` already failed under `key`.
    static bool isKnown(const std::string& key, const std::string& bytes);
    static void remember(const std::string& key, const std::string& bytes);
};

}  // namespace plat
