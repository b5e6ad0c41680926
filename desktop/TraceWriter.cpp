#include "TraceWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "plat/core/Recorder.h"

namespace velmorin {

namespace {
constexpr size_t kPendingLimit = 1 << 20;
}  // namespace

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path, std::string& error) {
    close();
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
    } else {
        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) {
            error = "cannot write trace " + path + ": " + std::strerror(errno);
            return false;
        }
        ownsFile_ = true;
    }
    fd_ = ::fileno(file_);
    // The recorder calls sinks under its own lock, so lines from host threads
    // never interleave.
    sink_ = plat::Recorder::instance().addSink([this](const plat::RecordedEvent& e) {
        std::string line = e.toJsonLine();
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ += line;
        pending_ += '\n';
        ++lines_;
        if (pending_.size() >= kPendingLimit) writePending();
    });
    return true;
}

void TraceWriter::writePending() {
    if (fd_ < 0 || pending_.empty()) return;
    // Whatever stdio holds for the same stream (standard output) goes first.
    std::fflush(file_);
    const char* p = pending_.data();
    size_t n = pending_.size();
    while (n > 0) {
        ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            break;  // a full disk or a closed pipe: the lines are dropped
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    pending_.clear();
}

void TraceWriter::flush() {
    // A host thread may be adding a line meanwhile.
    std::lock_guard<std::mutex> lock(mutex_);
    writePending();
}

void TraceWriter::close() {
    if (sink_) {
        plat::Recorder::instance().removeSink(sink_);
        sink_ = 0;
    }
    if (file_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            writePending();
        }
        std::fflush(file_);
        if (ownsFile_) std::fclose(file_);
        file_ = nullptr;
        fd_ = -1;
    }
}

}  // namespace velmorin
