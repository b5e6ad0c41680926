// libFuzzer target: the text table. Any bytes are read as a property list; a
// dictionary becomes the game's table (`towerPositions`), and every key of
// it, and a key it lacks, is looked up as the screens do, in languages
// inside and outside the table's rows. A lookup never fails: it gives a text
// of the row, the row's English, or the key itself, and an empty label only
// where the table itself holds an empty text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "MultiLanguage.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/storage/Array.h"
#include "plat/storage/Device.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/PlistReader.h"
#include "plat/storage/String.h"

#include "FuzzQuiet.h"

namespace {

// Whether the table's row for `key` holds an empty text at `id`.
bool emptyTextAt(plat::Dictionary* table, const std::string& key, int id) {
    auto* row = dynamic_cast<plat::Array*>(table->objectForKey(key));
    if (!row || id < 0 || id >= row->count()) return false;
    auto* text = dynamic_cast<plat::String*>(row->getObjectAtIndex(id));
    return text && text->getCString()[0] == '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietForFuzzing();
    std::string why;
    plat::Value root = plat::PlistReader::parse(reinterpret_cast<const char*>(data), size, &why);
    if (root.getType() != plat::Value::Type::MAP) return 0;

    plat::Dictionary* table = plat::Dictionary::createWithValueMap(root.asMap());
    if (!table) std::abort();
    table->retain();
    towerPositions = table;
    std::vector<std::string> keys;
    for (const auto& entry : root.asMap()) keys.push_back(entry.first);
    keys.push_back("Level Completed");  // a key the screens use, maybe absent here
    for (const char* code : {"en", "fr", "zh", "ar", "zz", ""}) {
        plat::Device::setLanguageCode(code);
        for (const std::string& key : keys) {
            const char* text = VuoMultiLanguageString(key);
            if (!text || LanguageID < 0 || LanguageID >= kLanguageCount) std::abort();
            if (*text == '\0' && !key.empty() && !emptyTextAt(table, key, LanguageID) &&
                !emptyTextAt(table, key, kEnglishLanguageId))
                std::abort();
        }
    }
    towerPositions = nullptr;
    table->release();
    plat::AutoreleasePool::current().drain();
    return 0;
}
