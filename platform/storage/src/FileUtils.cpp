/*
 * Resolves file names and moves bytes between disk and memory. Reads look a relative name up in an
 * ordered list of roots, while writes, removals and renames resolve it against one writable
 * folder. The roots and the chosen folder are shared state behind mutex_, copied out so that the
 * disk work runs with the lock released. New content goes through AtomicFile, and writes,
 * removals, renames and copies are reported to Recorder with paths shortened by tracePath.
 */
#include "plat/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/PlistReader.h"
#include "plat/storage/Sha256.h"

namespace plat {

namespace {

// Callers join paths by plain concatenation, so a folder must end in exactly the slash added here:
// "save" becomes "save/", "save/" stays, and an empty string becomes "/".
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// If the current directory cannot be read, the relative path comes back unchanged, so the result
// is not guaranteed to be absolute.
std::string absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return withSlash(cwd) + path;
}

// A variable that is set but empty counts as unset, which lets defaultWritablePath move on to its
// next choice.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

// --- Asset roots and names ---------------------------------------------------

void FileUtils::setAssetRoots(const std::vector<std::string>& roots) {
    std::lock_guard<std::mutex> lock(mutex_);
    roots_.clear();
    for (const auto& r : roots)
        if (!r.empty()) roots_.push_back(withSlash(r));
}

// Order matters because fullPathForFilename takes the first match: a root put in front hides files
// of the same name in the later ones.
void FileUtils::addSearchPath(const std::string& root, bool front) {
    if (root.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (front)
        roots_.insert(roots_.begin(), withSlash(root));
    else
        roots_.push_back(withSlash(root));
}

// Hands out a copy, so fullPathForFilename can walk the roots and call stat without holding the
// mutex.
std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return roots_;
}

// An absolute name bypasses the roots. Only regular files match, so a directory of the same name
// in an earlier root does not stop the search. An empty result means not found.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : std::string();
    for (const auto& root : getSearchPaths()) {
        std::string candidate = root + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Returns -1 for a missing file, which keeps it apart from an empty one with size 0.
long FileUtils::getFileSize(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    struct stat st;
    if (full.empty() || ::stat(full.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

// --- Reading -----------------------------------------------------------------

bool FileUtils::readWholeFile(const std::string& fullPath, std::string& out, int* error) {
    // Cleared first and again after a read error, so a failed call leaves no partial content
    // behind.
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the read before any bytes arrived; trying again loses nothing.
            if (errno == EINTR) continue;
            // Saved before close(), which may overwrite errno.
            if (error) *error = errno;
            ::close(fd);
            out.clear();
            return false;
        }
        // Zero bytes mean end of file. The size is never asked for beforehand, so a file that
        // grows or shrinks meanwhile is read up to wherever its end is found.
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (error) *error = 0;
    return true;
}

bool FileUtils::getContents(const std::string& name, std::string* out) const {
    std::string sink;
    // With a null `out` the file is still read in full, into a throwaway string, so the result
    // tells whether it can be read.
    std::string& dst = out ? *out : sink;
    dst.clear();
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        logModule("storage", "file not found: \"%s\"", name.c_str());
        return false;
    }
    int err = 0;
    if (!readWholeFile(full, dst, &err)) {
        logModule("storage", "cannot read \"%s\": %s", full.c_str(), std::strerror(err));
        return false;
    }
    return true;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string s;
    if (!getContents(name, &s)) return {};
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A failed read gives an empty string, the same as an empty file; getContents tells the two apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string s;
    getContents(name, &s);
    return s;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    return PlistReader::readDictionary(name);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    return PlistReader::readArray(name);
}

// --- The writable folder -------------------------------------------------------

std::string FileUtils::defaultWritablePath() const {
    // The first variable with content wins. This one names the folder itself, while XDG_DATA_HOME
    // and HOME are parents that get a subfolder appended. The last resort lies under /tmp.
    std::string v = envOr("VELMORIN_DATA");
    if (!v.empty()) return withSlash(absolute(v));
    v = envOr("XDG_DATA_HOME");
    if (!v.empty()) return withSlash(absolute(v)) + "velmorin/";
    v = envOr("HOME");
    if (!v.empty()) return withSlash(v) + ".local/share/velmorin/";
    return "/tmp/velmorin/";
}

std::string FileUtils::writableFolder() const {
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        folder = writable_;
    }
    return folder.empty() ? defaultWritablePath() : folder;
}

// Creates the folder when it is missing. A failure is only logged and the path is returned all the
// same, so the error then shows up in the caller's own file operation.
std::string FileUtils::getWritablePath() const {
    std::string folder = writableFolder();
    if (!isDirectoryExist(folder) && !createDirectory(folder))
        logModule("storage", "cannot create the writable folder %s: %s", folder.c_str(), std::strerror(errno));
    return folder;
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Made absolute now, so a later change of the current directory does not move the folder. An
    // empty argument goes back to the default.
    writable_ = folder.empty() ? std::string() : withSlash(absolute(folder));
}

std::string FileUtils::writableFullPath(const std::string& path) const {
    if (isAbsolutePath(path)) return path;
    return getWritablePath() + path;
}

// Cuts the writable folder off the front of a path: with "/d/save/", "/d/save/a.txt" becomes
// "a.txt". The folder ends in a slash, so "/d/save2/a.txt" does not match and stays whole. It asks
// writableFolder(), not getWritablePath(), so that shortening a path creates no directory.
std::string FileUtils::tracePath(const std::string& fullPath) const {
    std::string folder = writableFolder();
    if (fullPath.size() > folder.size() && fullPath.compare(0, folder.size(), folder) == 0)
        return fullPath.substr(folder.size());
    return fullPath;
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    // Makes one level per round: "/a/b" gives "/a" first and then "/a/b". When no slash is left,
    // `next` is npos, substr takes the whole path and the loop ends after that round.
    while (pos != std::string::npos) {
        size_t next = path.find('/', pos + 1);
        partial = path.substr(0, next);
        if (!partial.empty() && partial != "/") {
            // EEXIST is expected for parents that are already there. It also comes back when a
            // plain file has the name, which the stat at the end catches.
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        pos = next;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path,
                                const ValueList& extraFields) {
    if (path.empty()) {
        logModule("storage", "write with an empty file name");
        return false;
    }
    std::string full = writableFullPath(path);
    // The record follows only after the replacement succeeded, so a "write" entry stands for
    // content that reached the file.
    if (!AtomicFile::replace(full, data, size, "storage")) return false;
    ValueList fields{{"op", "write"},
                     {"path", tracePath(full)},
                     {"bytes", static_cast<long long>(size)},
                     {"sha256", Sha256::hex(data, size)}};
    // Appended last, so the caller's fields come after the standard ones.
    fields.insert(fields.end(), extraFields.begin(), extraFields.end());
    Recorder::instance().record("file", std::move(fields));
    return true;
}

bool FileUtils::removeFile(const std::string& path) {
    if (path.empty()) return false;
    std::string full = writableFullPath(path);
    bool removed = ::unlink(full.c_str()) == 0;
    // A file that is already absent is not worth a log line; the call still returns false, and the
    // record below is made either way.
    if (!removed && errno != ENOENT)
        logModule("storage", "cannot remove %s: %s", full.c_str(), std::strerror(errno));
    Recorder::instance().record("file", {{"op", "remove"}, {"path", tracePath(full)}, {"found", removed}});
    return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    // Both names resolve against the writable folder, not the asset roots, so a relative name
    // cannot pick up a file from a root.
    std::string src = writableFullPath(from);
    std::string dst = writableFullPath(to);
    if (::rename(src.c_str(), dst.c_str()) != 0) {
        logModule("storage", "cannot rename %s to %s: %s", src.c_str(), dst.c_str(), std::strerror(errno));
        return false;
    }
    Recorder::instance().record("file", {{"op", "rename"}, {"path", tracePath(src)}, {"to", tracePath(dst)}});
    return true;
}

// The source is looked up through the asset roots and the target goes to the writable folder, so
// an asset can be copied out under its relative name. The whole file passes through memory.
bool FileUtils::copyFile(const std::string& from, const std::string& to) {
    std::string bytes;
    if (!getContents(from, &bytes)) return false;
    if (to.empty()) return false;
    std::string dst = writableFullPath(to);
    if (!AtomicFile::replace(dst, bytes, "storage")) return false;
    Recorder::instance().record("file", {{"op", "copy"},
                                         {"path", tracePath(dst)},
                                         {"from", isAbsolutePath(from) ? tracePath(from) : from},
                                         {"bytes", static_cast<long long>(bytes.size())},
                                         {"sha256", Sha256::hex(bytes)}});
    return true;
}

// Drops the roots and the chosen folder; files on disk stay, and writes go to the default folder
// again.
void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    roots_.clear();
    writable_.clear();
}

}  // namespace plat
