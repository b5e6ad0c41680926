#pragma once
// File access of the skeleton module: names resolve through the file
// utilities (asset roots, absolute paths) without their own log lines, so
// that the reader logs one line of its own.

#include <string>

namespace plat {
namespace skeleton_files {

// Reads a whole file; false when the name resolves to nothing or cannot be
// read. `fullPath` (optional) gets the resolved path.
bool read(const std::string& name, std::string& out, std::string* fullPath = nullptr);
// "dir/" of a path ("" when it has no '/').
std::string folderOf(const std::string& path);
// The last part of a path.
std::string baseName(const std::string& path);

}  // namespace skeleton_files
}  // namespace plat
