/*
 * Stamps events with the current frame and time, passes them to the registered sinks and, while
 * keep_ is set, stores them for later queries. The clock is not read here: record uses whatever
 * setClock stored last, so that must be called before the events it should date. One recursive
 * mutex guards the clock, the sinks and the stored events.
 */
#include "plat/core/Recorder.h"

#include <cstdio>

namespace plat {

namespace {
// Has static storage because get() returns it by reference.
const Value kNull;
}

// Searches in order, so the first of several equal keys wins. A missing key looks the same as a
// stored default Value; has() tells them apart.
const Value& RecordedEvent::get(const std::string& key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return kNull;
}

bool RecordedEvent::has(const std::string& key) const {
    for (const auto& f : fields)
        if (f.first == key) return true;
    return false;
}

std::string RecordedEvent::toJsonLine() const {
    char t[32];
    // Rounds to three decimals: 1.23456 becomes 1.235.
    std::snprintf(t, sizeof t, "%.3f", time);
    std::string out = "{\"f\":" + std::to_string(frame) + ",\"t\":" + t + ",\"k\":";
    appendJsonString(out, kind);
    for (const auto& [k, v] : fields) {
        out += ',';
        appendJsonString(out, k);
        out += ':';
        out += v.toJson();
    }
    out += '}';
    return out;
}

Recorder& Recorder::instance() {
    static Recorder r;
    return r;
}

void Recorder::setClock(int64_t frame, double time) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    frame_ = frame;
    time_ = time;
}

void Recorder::record(const std::string& kind, ValueList fields) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    RecordedEvent ev;
    ev.frame = frame_;
    ev.time = time_;
    ev.kind = kind;
    ev.fields = std::move(fields);
    // Sinks run with the lock held, on the recording thread. The mutex is recursive, so a sink may
    // call record() itself; that inner event is then stored before the outer one.
    for (auto& [id, sink] : sinks_) sink(ev);
    // The move comes last because the sinks still read the event.
    if (keep_) events_.push_back(std::move(ev));
}

std::vector<RecordedEvent> Recorder::events() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return events_;
}

std::vector<RecordedEvent> Recorder::eventsOf(const std::string& kind) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<RecordedEvent> out;
    for (const auto& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

// An event without `key` compares as a default Value, so passing one also matches events that lack
// the key.
std::vector<RecordedEvent> Recorder::eventsOf(const std::string& kind, const std::string& key,
                                              const Value& value) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<RecordedEvent> out;
    for (const auto& e : events_)
        if (e.kind == kind && e.get(key) == value) out.push_back(e);
    return out;
}

void Recorder::clear() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    events_.clear();
}

int Recorder::addSink(Sink sink) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Ids come from a counter and are not reused after a removal, so removing an old id again does
    // nothing.
    int id = nextSinkId_++;
    sinks_.emplace_back(id, std::move(sink));
    return id;
}

void Recorder::removeSink(int id) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it)
        if (it->first == id) {
            sinks_.erase(it);
            return;
        }
}

}  // namespace plat
