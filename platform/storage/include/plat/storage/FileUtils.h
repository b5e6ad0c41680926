#pragma once
// Files: the asset roots and how names resolve, reading, the writable folder
// and writing into it.
//
// Name resolution (fullPathForFilename):
//  - An absolute name ("/...") stands for itself.
//  - A relative name is tried under each asset root in order; the first root
//    holding a regular file of that name wins. With no roots set, relative
//    names resolve to nothing.
//  - Names are taken byte for byte: case-sensitive, and spaces, commas and
//    apostrophes are ordinary characters ("Tap Button.mp3" and
//    "tap button.mp3" are two files). Nothing is cached, so a file written
//    into a root is found at once.
//  - A name that resolves to nothing gives "" (and isFileExist false).
//
// The writable folder (getWritablePath) always ends with '/' and is created,
// with its parents, when it is missing. The host sets it (setWritablePath);
// otherwise it is $VELMORIN_DATA, else $XDG_DATA_HOME/velmorin, else
// $HOME/.local/share/velmorin, else /tmp/velmorin.
//
// Writing: a relative path is taken inside the writable folder, an absolute
// one as it is. Every write replaces the file atomically (AtomicFile). Writes,
// copies, renames and removals are recorded as "file" events:
//   {"op":"write"|"copy"|"rename"|"remove", "path":P, ...}
// with P relative to the writable folder when the file lies inside it
// (absolute otherwise); writes and copies add "bytes" and "sha256" (lower-case
// hex of the bytes written), copies "from", renames "to", removals "found"
// (whether a file was there). Callers may add fields to a write (a picture
// writer adds "w", "h", "channels").
//
// Bad input (a missing file to read, a failed write) is logged once under the
// tag "storage" and answered with an empty result or false.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "plat/core/Value.h"

namespace plat {

class FileUtils {
public:
    static FileUtils* getInstance();

    // --- Asset roots and names -------------------------------------------
    // Replaces the roots (each gets a trailing '/').
    void setAssetRoots(const std::vector<std::string>& roots);
    void setSearchPaths(const std::vector<std::string>& roots) { setAssetRoots(roots); }
    // Adds one root, last (or first when `front`).
    void addSearchPath(const std::string& root, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    std::string fullPathForFilename(const std::string& name) const;
    // A regular file under that name (asset name or absolute path).
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // Size in bytes, -1 when the name resolves to nothing.
    long getFileSize(const std::string& name) const;

    // --- Reading -----------------------------------------------------------
    // The whole file; empty (and one log line) when it is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    // As above, telling a missing file from an empty one.
    bool getContents(const std::string& name, std::string* out) const;
    // Reads a file by its full path without logging; `error` gets errno.
    static bool readWholeFile(const std::string& fullPath, std::string& out, int* error = nullptr);

    // A property list's root dictionary / array (see PlistReader).
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;

    // --- The writable folder -----------------------------------------------
    std::string getWritablePath() const;
    // "" goes back to the default. A relative folder is made absolute.
    void setWritablePath(const std::string& folder);
    // Where a write of `path` goes: absolute as it is, else inside the
    // writable folder.
    std::string writableFullPath(const std::string& path) const;
    // `fullPath` as the file events name it.
    std::string tracePath(const std::string& fullPath) const;

    bool writeDataToFile(const void* data, size_t size, const std::string& path,
                         const ValueList& extraFields = {});
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path,
                         const ValueList& extraFields = {}) {
        return writeDataToFile(data.data(), data.size(), path, extraFields);
    }
    bool writeStringToFile(const std::string& text, const std::string& path) {
        return writeDataToFile(text.data(), text.size(), path);
    }
    // Removes a file (paths as for writing). False when there was none.
    bool removeFile(const std::string& path);
    bool renameFile(const std::string& from, const std::string& to);
    // Copies an asset name or absolute path `from` to `to` (paths as for writing).
    bool copyFile(const std::string& from, const std::string& to);
    // mkdir -p; true when the folder exists afterwards.
    static bool createDirectory(const std::string& path);

    // Tests: no roots and the default writable folder again.
    void reset();

private:
    FileUtils() = default;
    std::string defaultWritablePath() const;
    // The writable folder's name, without creating it.
    std::string writableFolder() const;

    mutable std::mutex mutex_;
    std::vector<std::string> roots_;
    std::string writable_;  // "" = default
};

}  // namespace plat
