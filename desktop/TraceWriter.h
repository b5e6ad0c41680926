#pragma once
// The trace: every event the recorder gets, one JSON object a line, in the
// order they happen (docs/trace.md). A sink of plat::Recorder; lines are
// buffered and written out by flush() and on close, so a run that ends in
// any orderly way leaves a complete file.

#include <cstdio>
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
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    int sink_ = 0;
    long long lines_ = 0;
};

}  // namespace velmorin
