#pragma once
// The recorder: every platform service reports what the game made it do
// (scene changes, input, audio, store, files, host calls, logs, ...) as an
// event. Tests read the events back; the desktop host writes them out as a
// JSON Lines trace. Each event carries the frame number and game time at which
// it happened, set by the director at the start of every frame.
//
// Event kinds and their fields are the trace's public format: add fields and
// kinds, never rename them.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "plat/core/Value.h"

namespace plat {

struct RecordedEvent {
    int64_t frame = 0;
    double time = 0.0;
    std::string kind;
    ValueList fields;

    // The field named `key`, or a null value.
    const Value& get(const std::string& key) const;
    bool has(const std::string& key) const;
    // {"f":..,"t":..,"k":..,fields...} on one line, "t" with 3 decimals.
    std::string toJsonLine() const;
};

class Recorder {
public:
    using Sink = std::function<void(const RecordedEvent&)>;

    static Recorder& instance();

    // Stamps later events. The director calls it at the start of each frame.
    void setClock(int64_t frame, double time);
    int64_t frame() const { return frame_; }
    double time() const { return time_; }

    // Records one event. Safe from any thread (host threads report natives).
    void record(const std::string& kind, ValueList fields);

    // Everything recorded since the last clear (tests).
    std::vector<RecordedEvent> events() const;
    // Events of one kind, optionally only those whose field `key` equals `value`.
    std::vector<RecordedEvent> eventsOf(const std::string& kind) const;
    std::vector<RecordedEvent> eventsOf(const std::string& kind, const std::string& key,
                                        const Value& value) const;
    void clear();

    // Keeping every event in memory is for tests; a long headless run may turn
    // it off and rely on sinks only.
    void setKeepEvents(bool keep) { keep_ = keep; }

    // Sinks see every event as it is recorded. Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);

private:
    Recorder() = default;
    mutable std::recursive_mutex mutex_;
    std::vector<RecordedEvent> events_;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextSinkId_ = 1;
    bool keep_ = true;
    int64_t frame_ = 0;
    double time_ = 0.0;
};

}  // namespace plat
