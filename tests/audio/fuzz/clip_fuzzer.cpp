// libFuzzer target: the clip-length reader must take any bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plat/audio/AudioClipInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::AudioClipInfo info = plat::AudioClipInfo::fromBytes(data, size);
    if (info.hasLength() && !std::isfinite(info.seconds)) std::abort();
    return 0;
}
