#include "TraceWriter.h"

#include <cerrno>
#include <cstring>

#include "plat/core/Recorder.h"

namespace velmorin {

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
        static constexpr size_t kBuffer = 1 << 20;
        std::setvbuf(file_, nullptr, _IOFBF, kBuffer);
    }
    // The recorder calls sinks under its own lock, so lines from host threads
    // never interleave.
    sink_ = plat::Recorder::instance().addSink([this](const plat::RecordedEvent& e) {
        std::string line = e.toJsonLine();
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file_);
        ++lines_;
    });
    return true;
}

void TraceWriter::flush() {
    if (file_) std::fflush(file_);
}

void TraceWriter::close() {
    if (sink_) {
        plat::Recorder::instance().removeSink(sink_);
        sink_ = 0;
    }
    if (file_) {
        std::fflush(file_);
        if (ownsFile_) std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace velmorin
