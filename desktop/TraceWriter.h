#pragma once
// The trace: every event the recorder gets, one JSON object a line, in the
// order they happen (docs/trace.md). A sink of plat::Recorder; lines are
// gathered in memory and written out whole by flush() (the session calls it
// every frame), on close, and whenever a megabyte has gathered, each write a
// run of complete lines: a crash loses at most the current frame's lines and
// a kill never leaves half a line.

#include <cstdio>
#include <mutex>
#include <string>

namespace velmorin {

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Opens (truncates) `path`, "-" being standard output, and starts
    // listening to the recorder. False with `error` when it cannot be opened.
    bool open(const std::string& path, std::string& error);
    // Stops listening and closes the file.
    void close();
    void flush();
    bool isOpen() const { return file_ != nullptr; }
    // Lines written so far.
    long long lines() const { return lines_; }

private:
    void writePending();

    std::FILE* file_ = nullptr;
    int fd_ = -1;
    std::mutex mutex_;
    std::string pending_;  // complete lines not written yet, under mutex_
    bool ownsFile_ = false;
    int sink_ = 0;
    long long lines_ = 0;
};

}  // namespace velmorin
