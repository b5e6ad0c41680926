#pragma once
// Logs and assertion reports. Everything goes to the recorder as a "log"
// event with "prio", "tag" and "text", and to stderr unless quietened (all
// of it, or the lines below a priority).
//
//  - plat::log(fmt, ...)            the engine's debug log: priority D, tag "".
//  - plat::androidLog(p, tag, ...)  the Android log stand-in.
//  - PLAT_ASSERT(cond, msg)         the assertion report: when cond is false it
//    logs "Assert failed: <msg>" (D, tag "") and then an error-priority line
//    "<file> function:<func> line:<n>" (E, tag "assert"), and evaluates to
//    false so the caller goes on as its rules say:
//        if (!PLAT_ASSERT(file != nullptr, "Invalid filename for sprite")) return false;
//  - plat::logModule(module, fmt, ...) a platform module reporting bad input:
//    priority W, the module's name as tag.

#include <cstdarg>
#include <string>

namespace plat {

enum class LogPriority { VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6 };

// One letter of the trace: V, D, I, W, E.
char logPriorityLetter(LogPriority p);

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void androidLog(LogPriority prio, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
void logModule(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logText(LogPriority prio, const std::string& tag, const std::string& text);

// The assertion report (see above). Returns false.
bool reportAssert(const char* message, const char* file, const char* function, int line);

// Stops copying log lines to stderr (the recorder still gets them).
void setLogToStderr(bool on);
// Copies to stderr only the lines of `lowest` priority or above (the
// recorder still gets every line); VERBOSE, the start value, copies all.
void setStderrLowestPriority(LogPriority lowest);

std::string formatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* fmt, va_list args);

}  // namespace plat

#define PLAT_ASSERT(cond, msg) \
    ((cond) ? true : ::plat::reportAssert((msg), __FILE__, __func__, __LINE__))
