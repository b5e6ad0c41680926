/*
 * Formats printf-style messages and turns each into one line for stderr and one "log" event for
 * the recorder. The variadic entry points format through formatStringV and reach emit by way of
 * logText; reportAssert also calls emit directly, because its first line needs different
 * priorities for the record and the console. The two atomics filter only the console, so the
 * recorder gets a line whatever they hold.
 */
#include "plat/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plat/core/Recorder.h"

namespace plat {

namespace {
std::atomic<bool> gToStderr{true};
std::atomic<int> gStderrLowest{static_cast<int>(LogPriority::VERBOSE)};
}

char logPriorityLetter(LogPriority p) {
    switch (p) {
        case LogPriority::VERBOSE: return 'V';
        case LogPriority::DEBUG: return 'D';
        case LogPriority::INFO: return 'I';
        case LogPriority::WARN: return 'W';
        case LogPriority::ERROR: return 'E';
    }
    return 'D';
}

// Works in two passes: the first vsnprintf only measures, the second writes. Measuring uses up a
// va_list, so it runs on a copy and leaves `args` for the second pass. A null format, a formatting
// error or empty output gives "".
std::string formatStringV(const char* fmt, va_list args) {
    if (!fmt) return {};
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // The extra byte holds the terminator: "abc" measures 3, needs a buffer of 4 and returns a
    // string of 3.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string formatString(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    return s;
}

namespace {
// One line: recorded with `prio`, shown on the console as `shownAs`.
void emit(LogPriority prio, LogPriority shownAs, const std::string& tag, const std::string& text) {
    // The comparison relies on the enumerators rising with severity. With the threshold at WARN,
    // an INFO line is left off the console but still recorded.
    if (gToStderr.load() && static_cast<int>(shownAs) >= gStderrLowest.load()) {
        std::fprintf(stderr, "%c/%s: %s\n", logPriorityLetter(shownAs), tag.c_str(), text.c_str());
    }
    Recorder::instance().record(
        "log", {{"prio", std::string(1, logPriorityLetter(prio))}, {"tag", tag}, {"text", text}});
}
}  // namespace

void logText(LogPriority prio, const std::string& tag, const std::string& text) { emit(prio, prio, tag, text); }

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    logText(LogPriority::DEBUG, "", s);
}

void androidLog(LogPriority prio, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    logText(prio, tag ? tag : "", s);
}

void logModule(const char* module, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = formatStringV(fmt, args);
    va_end(args);
    logText(LogPriority::WARN, module ? module : "", s);
}

bool reportAssert(const char* message, const char* file, const char* function, int line) {
    // The message goes to the debug log, as the engine's does; the console
    // shows it as part of the error, whose own line says only where.
    emit(LogPriority::DEBUG, LogPriority::ERROR, "", formatString("Assert failed: %s", message ? message : ""));
    // "a/b/C.cpp" is shown as "C.cpp", a path without a slash is shown whole, and a null one as
    // "?".
    const char* base = file ? std::strrchr(file, '/') : nullptr;
    logText(LogPriority::ERROR, "assert",
            formatString("%s function:%s line:%d", base ? base + 1 : (file ? file : "?"),
                         function ? function : "?", line));
    return false;
}

void setLogToStderr(bool on) { gToStderr.store(on); }

void setStderrLowestPriority(LogPriority lowest) { gStderrLowest.store(static_cast<int>(lowest)); }

}  // namespace plat
