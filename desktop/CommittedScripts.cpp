/*
 * Looks up an embedded script's text by exact name, in table order.
 */
#include "CommittedScripts.h"

namespace velmorin {

const char* CommittedScripts::find(const std::string& name) {
    for (size_t i = 0; i < kCount; ++i)
        if (name == kEntries[i].name) return kEntries[i].text;
    return nullptr;
}

}  // namespace velmorin
