#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the
// new contents, never a mix: the bytes go to a temporary file beside it,
// "<path>.tmp.<pid>.<n>" (unique, so two writers never share one), which is
// synced and then renamed over <path>; the folder is synced last so the
// rename itself survives a power cut.
//
// A temporary file left behind by a crash is harmless: nothing reads it, and
// removeStaleTemporaries() clears those of a folder at start.
//
// Tests simulate a crash at each step with setCrashPointForTesting(): the
// next replace stops there, leaving the files exactly as a process killed at
// that point would, and reports failure.

#include <functional>
#include <string>

namespace plat {

class AtomicFile {
public:
    enum class CrashPoint {
        NONE,
        TORN_TEMP,      // half of the bytes are in the temporary file
        BEFORE_SYNC,    // every byte written, nothing synced
        BEFORE_RENAME,  // temporary file complete and synced, never renamed
        AFTER_RENAME,   // renamed, the folder not yet synced
    };

    // Writes `size` bytes to `path` atomically. Returns false (and logs one
    // line under `module`) when any step fails; <path> is then untouched.
    static bool replace(const std::string& path, const void* data, size_t size,
                        const char* module = "storage");
    static bool replace(const std::string& path, const std::string& bytes,
                        const char* module = "storage") {
        return replace(path, bytes.data(), bytes.size(), module);
    }

    // The temporary name the next replace() of `path` in this process uses.
    static std::string tempPathFor(const std::string& path);

    // Removes from `folder` the temporaries "<target>.tmp.<pid>.<n>" that a
    // kill left, for each <target> that `isTarget` accepts (the bare file
    // name). Those of another live process (a replace under way there) stay;
    // this process has none under way while it cleans up. One line under
    // `module` for each file removed, naming `what` wrote it; returns how
    // many were removed.
    static int removeStaleTemporaries(const std::string& folder,
                                      const std::function<bool(const std::string& target)>& isTarget,
                                      const char* module, const char* what);

    // One-shot: the next replace() stops at `point`. NONE clears it.
    static void setCrashPointForTesting(CrashPoint point);
};

}  // namespace plat
