#pragma once
// The end-to-end scripts of tests/desktop/scripts, built into the host (the
// build writes them into a source of their own through
// cmake/EmbedScripts.cmake), so the monkey can start on any of them in any
// build, wherever the binary runs.

#include <cstddef>
#include <string>

namespace velmorin {

class CommittedScripts {
public:
    // The text of the script named `name` ("food_sequence.txt"), or null.
    static const char* find(const std::string& name);

private:
    struct Entry {
        const char* name;
        const char* text;
    };
    static const Entry kEntries[];
    static const size_t kCount;
};

}  // namespace velmorin
