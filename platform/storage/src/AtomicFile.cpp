/*
 * Replaces a file so that its path leads to either the old or the new contents: the bytes go to a
 * temporary file beside the target, are synced, and are then renamed over it. The temporary's name
 * carries the process id and a counter, so concurrent writers use different names, and
 * removeStaleTemporaries() uses that id to tell an abandoned file from one another process may
 * still be writing. An armed crash point makes replace() stop partway and leave the disk as a
 * crash there would.
 */
#include "plat/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat/core/Log.h"

namespace plat {

namespace {

std::atomic<AtomicFile::CrashPoint> gCrashPoint{AtomicFile::CrashPoint::NONE};
std::atomic<unsigned> gTempCounter{0};

// True when the armed crash point is `p`; disarms it.
bool crashesAt(AtomicFile::CrashPoint p) {
    // On a mismatch compare_exchange_strong overwrites its first argument, hence the local copy.
    // Test and disarm are one atomic step, so an armed point fires once even when several threads
    // are writing.
    AtomicFile::CrashPoint expected = p;
    return gCrashPoint.compare_exchange_strong(expected, AtomicFile::CrashPoint::NONE);
}

bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked, so the loop goes on from the first byte not yet
        // taken.
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Splits "<target>.tmp.<pid>.<n>" into target and pid; false for any other name.
bool splitTemporaryName(const std::string& name, std::string& target, long& pid) {
    // Works from the right, since the target may itself hold dots: "a.txt.tmp.4711.3" gives
    // counter 3, then pid 4711, then target "a.txt".
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || !allDigits(name.substr(dot + 1))) return false;
    const size_t pidDot = name.rfind('.', dot - 1);
    if (pidDot == std::string::npos || pidDot == 0 || !allDigits(name.substr(pidDot + 1, dot - pidDot - 1))) return false;
    static const std::string kTmp = ".tmp";
    if (pidDot < kTmp.size() || name.compare(pidDot - kTmp.size(), kTmp.size(), kTmp) != 0) return false;
    target = name.substr(0, pidDot - kTmp.size());
    pid = std::strtol(name.c_str() + pidDot + 1, nullptr, 10);
    return !target.empty();
}

bool isOtherLiveProcess(long pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it does, but
    // may not be signalled by us.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int AtomicFile::removeStaleTemporaries(const std::string& folder,
                                       const std::function<bool(const std::string& target)>& isTarget,
                                       const char* module, const char* what) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Names are collected first and deleted after closedir(), so the folder does not change under
    // readdir().
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        std::string target;
        long pid = 0;
        if (!splitTemporaryName(e->d_name, target, pid) || !isTarget(target) || isOtherLiveProcess(pid)) continue;
        stale.push_back((folder.empty() || folder.back() == '/' ? folder : folder + "/") + e->d_name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& f : stale) {
        if (::unlink(f.c_str()) != 0) continue;
        logModule(module, "removed %s, left by an interrupted %s", f.c_str(), what);
        ++removed;
    }
    return removed;
}

std::string AtomicFile::tempPathFor(const std::string& path) {
    // Reads the counter without advancing it, so this is the name the next replace() of `path`
    // uses, provided no other replace() runs first.
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(gTempCounter.load());
}

void AtomicFile::setCrashPointForTesting(CrashPoint point) { gCrashPoint.store(point); }

bool AtomicFile::replace(const std::string& path, const void* data, size_t size, const char* module) {
    const std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(gTempCounter++);
    const char* bytes = static_cast<const char*>(data);
    if (!bytes) size = 0;

    // 1. The new contents into the temporary file.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logModule(module, "cannot create %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    if (crashesAt(CrashPoint::TORN_TEMP)) {
        // Half the bytes (5 of 10) and no unlink, so a torn temporary stays behind as after a real
        // crash.
        writeAll(fd, bytes, size / 2);
        ::close(fd);
        return false;
    }
    if (!writeAll(fd, bytes, size)) {
        // Saved first because close() and unlink() may change errno.
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        logModule(module, "cannot write %s: %s", tmp.c_str(), std::strerror(err));
        return false;
    }
    if (crashesAt(CrashPoint::BEFORE_SYNC)) {
        ::close(fd);
        return false;
    }

    // 2. Durable before it becomes visible under the real name.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        // EINVAL does not get here: it means the file does not support syncing, which is
        // tolerated.
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        logModule(module, "cannot sync %s: %s", tmp.c_str(), std::strerror(err));
        return false;
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        logModule(module, "cannot close %s: %s", tmp.c_str(), std::strerror(err));
        return false;
    }
    if (crashesAt(CrashPoint::BEFORE_RENAME)) return false;

    // 3. The switch: rename is atomic within one file system.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        logModule(module, "cannot rename %s to %s: %s", tmp.c_str(), path.c_str(), std::strerror(err));
        return false;
    }
    // Returns false although `path` already holds the new contents.
    if (crashesAt(CrashPoint::AFTER_RENAME)) return false;

    // 4. The folder entry itself. Failing here loses nothing already visible.
    int dfd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace plat
