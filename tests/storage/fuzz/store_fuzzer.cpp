// libFuzzer target: the store file reader must take any bytes, and whatever
// it reads (bad lines skipped) must write back to text that reads back the
// same, with no bad line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plat/storage/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::ValueMap entries;
    std::string text(reinterpret_cast<const char*>(data), size);
    plat::StoreFile::parse(text, entries);
    const std::string written = plat::StoreFile::serialize(entries);
    plat::ValueMap again;
    if (!plat::StoreFile::parse(written, again)) std::abort();
    if (plat::StoreFile::serialize(again) != written) std::abort();
    if (again.size() != entries.size()) std::abort();
    return 0;
}
