// libFuzzer target: the clip-length reader (and the decoding libraries behind
// it) must take any bytes and give a length that is a count of samples.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plat/audio/ClipReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::ClipInfo info = plat::ClipReader::readBytes(data, size);
    if (info.hasLength() && (info.frames < 0 || !std::isfinite(info.seconds()))) std::abort();
    if (!info.hasLength() && info.problem.empty()) std::abort();
    return 0;
}
