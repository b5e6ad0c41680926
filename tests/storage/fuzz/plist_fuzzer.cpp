// libFuzzer target: the property-list reader and the text-table conversion
// must take any bytes.
#include <cstdint>
#include <cstdlib>

#include "plat/core/AutoreleasePool.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    plat::Value root = plat::PlistReader::parse(reinterpret_cast<const char*>(data), size, &why);
    if (root.isNull() == why.empty()) std::abort();  // an error exactly when nothing was read
    if (root.getType() == plat::Value::Type::MAP) plat::Dictionary::createWithValueMap(root.asMap());
    (void)root.toJson();
    plat::AutoreleasePool::current().drain();
    return 0;
}
