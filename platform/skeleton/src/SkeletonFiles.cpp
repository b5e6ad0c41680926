/*
 * Resolves names to paths, reads files whole and splits paths at the last slash.
 */
#include "SkeletonFiles.h"

#include "plat/storage/FileUtils.h"

namespace plat {
namespace skeleton_files {

bool read(const std::string& name, std::string& out, std::string* fullPath) {
    if (name.empty()) return false;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return false;
    if (!FileUtils::readWholeFile(full, out)) return false;
    // Set only after a successful read.
    if (fullPath) *fullPath = full;
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // Keeps the slash, so folderOf followed by baseName gives the path back: "a/b.json" splits
    // into "a/" and "b.json".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace skeleton_files
}  // namespace plat
