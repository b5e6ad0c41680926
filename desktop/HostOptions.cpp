/*
 * Turns the command line into a HostOptions value, or into one error line, without starting
 * anything. Two static tables drive it: one maps flag names to bool members, the other maps names
 * that take a value to setters that check the text and store it. HostOptionsParser::parse splits
 * an argument at '=', looks the name up among the flags and then among the value options, and
 * stops at the first problem. A setter returns a text, empty for success, and parse puts the
 * option's name in front of it. The number checks are shared by the setters and parseFrame.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "plat/storage/Device.h"

namespace velmorin {

namespace {

// Takes the whole text as one finite number, or leaves out untouched. strtod stops at the first
// character it cannot use, so "2.5s" leaves end on the 's' and fails. It also reads "inf" and
// "nan", hence the isfinite test.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure here.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseUnsigned32(const std::string& text, uint32_t& out) {
    // The first character must be a digit because strtoull also accepts blanks and a sign: "-1"
    // would come back as a huge wrapped number, not as an error.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // 4294967295 passes; 4294967296 still fits in 64 bits, so errno stays 0 and the comparison is
    // what refuses it.
    if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// One option that takes a value: stores it or describes what is wrong.
using ValueSetter = std::function<std::string(HostOptions&, const std::string&)>;

// The member pointer lets one function serve the folder and file options. An empty value, as in
// "--data=", is refused, since an empty member stands for the default elsewhere.
std::string setText(std::string HostOptions::*field, HostOptions& o, const std::string& v,
                    const char* what) {
    if (v.empty()) return std::string("needs ") + what;
    o.*field = v;
    return "";
}

// Built on the first call and kept for the life of the program, so the iterators that parse holds
// stay valid.
const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> table = {
        {"--assets", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::assetsDir, o, v, "a folder"); }},
        {"--data", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::dataDir, o, v, "a folder"); }},
        {"--shots", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::shotsDir, o, v, "a folder"); }},
        {"--script", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::scriptFile, o, v, "a file"); }},
        {"--trace", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::traceFile, o, v, "a file"); }},
        {"--host-jar", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::hostJar, o, v, "a file"); }},
        {"--record", [](HostOptions& o, const std::string& v) { return setText(&HostOptions::recordFile, o, v, "a file"); }},
        {"--monkey",
         [](HostOptions& o, const std::string& v) {
             if (!parseUnsigned32(v, o.monkeySeed)) return std::string("needs a whole number from 0 to 4294967295");
             o.monkeyGiven = true;
             return std::string();
         }},
        {"--host-missing",
         [](HostOptions& o, const std::string& v) {
             // Stored without a check, so an empty list is accepted here.
             o.hostMissing = v;
             return std::string();
         }},
        {"--frame",
         [](HostOptions& o, const std::string& v) {
             return HostOptionsParser::parseFrame(v, o.frameWidth, o.frameHeight)
                        ? std::string()
                        : std::string("needs WIDTHxHEIGHT in pixels, 1 to 16384 each (e.g. 1024x768)");
         }},
        {"--language",
         [](HostOptions& o, const std::string& v) {
             // The flag is kept apart from the text because an empty code is a legal choice: with
             // languageGiven set, the session uses it and does not ask the environment.
             o.languageGiven = true;
             o.language = v;
             return std::string();
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v) {
             if (!parseUnsigned32(v, o.seed)) return std::string("needs a whole number from 0 to 4294967295");
             o.seedGiven = true;
             return std::string();
         }},
        {"--seconds",
         [](HostOptions& o, const std::string& v) {
             double s = 0;
             // Refusing negatives keeps the default of -1 free to mean "not given"; 0 is a real
             // request.
             if (!parseDouble(v, s) || s < 0) return std::string("needs a number of seconds, 0 or more");
             o.seconds = s;
             return std::string();
         }},
    };
    return table;
}

// A flag can only be switched on: parse writes true through the member pointer, and repeating a
// flag changes nothing.
const std::map<std::string, bool HostOptions::*>& flagOptions() {
    static const std::map<std::string, bool HostOptions::*> table = {
        {"--headless", &HostOptions::headless}, {"--realtime", &HostOptions::realtime},
        {"--no-jvm", &HostOptions::noJvm},       {"--check-jni", &HostOptions::checkJni},
        {"--quiet", &HostOptions::quiet},        {"--help", &HostOptions::help},
        {"--walk", &HostOptions::walk},          {"--verbose", &HostOptions::verbose},
        {"-h", &HostOptions::help},              {"--version", &HostOptions::version},
    };
    return table;
}

}  // namespace

// Writes width and height only when both are good, so a failed call keeps the old frame size.
bool HostOptionsParser::parseFrame(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    // There must be text on both sides of the first 'x': "x768" and "1024x" stop here. In
    // "800x600x2" the split leaves "600x2", which the number check then refuses.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    uint32_t w = 0, h = 0;
    if (!parseUnsigned32(text.substr(0, x), w) || !parseUnsigned32(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

OptionsResult HostOptionsParser::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string, because building a std::string from a null pointer is
    // undefined.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args);
}

// On an error, ok stays false and options holds what was stored before the bad argument, so
// callers must look at ok first.
OptionsResult HostOptionsParser::parse(const std::vector<std::string>& args) {
    OptionsResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Only names starting with "--" are split, and at the first '=': "--data=a=b" gives the
        // value "a=b", while "-h=1" stays whole and is reported as unknown.
        if (name.rfind("--", 0) == 0) {
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        if (auto f = flagOptions().find(name); f != flagOptions().end()) {
            if (inlineValue) {
                r.error = "option " + name + " takes no value";
                return r;
            }
            r.options.*(f->second) = true;
            continue;
        }
        auto v = valueOptions().find(name);
        if (v == valueOptions().end()) {
            r.error = (name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + name +
                      " (see --help)";
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "option " + name + " needs a value";
                return r;
            }
            // The next argument is taken whatever it looks like, which is how "--trace -" reaches
            // standard output. The index moves on so that the value is not read again as an
            // option.
            value = args[++i];
        }
        std::string problem = v->second(r.options, value);
        if (!problem.empty()) {
            r.error = "option " + name + " \"" + value + "\": " + problem;
            return r;
        }
    }
    r.ok = true;
    return r;
}

std::string HostOptionsParser::languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // The first variable with any text decides, even if its language code is empty: with
        // LC_ALL=C and LANG=de_DE the result is the empty code, and LANG is not consulted.
        if (v && *v) return plat::Device::languageFromLocale(v);
    }
    return "";
}

std::string HostOptionsParser::usage() {
    return "usage: velmorin [options]\n"
           "Plays the game in a window (when a display is present) or headless.\n"
           "\n"
           "  --assets DIR       asset folder (default: the placeholder pack of the build)\n"
           "  --data DIR         writable folder for the store and the game's pictures\n"
           "  --frame WxH        device frame in pixels (default 1024x768)\n"
           "  --language CODE    device language (default: from the locale)\n"
           "  --seed N           seed of the game's random numbers\n"
           "  --script FILE      commands to play, one a line (see docs/trace.md)\n"
           "  --trace FILE       write the trace as JSON Lines (\"-\": standard output)\n"
           "  --shots DIR        folder for screenshots and dumps (default: .)\n"
           "  --seconds S        run at least S seconds of game time\n"
           "  --headless         no window, even when a display is present\n"
           "  --realtime         headless, but at the real-time pace\n"
           "  --host-missing L   host methods or classes to lack (comma-separated)\n"
           "  --no-jvm           run without a host\n"
           "  --check-jni        run the Java VM with -Xcheck:jni\n"
           "  --host-jar FILE    the Java stand-ins of the host\n"
           "  --quiet            no log lines on the console\n"
           "  --verbose          the game's debug lines on the console too (by default\n"
           "                     only its warnings and errors; the trace has them all)\n"
           "  --walk             play the built-in walk through every screen (what a\n"
           "                     headless run without --script or --seconds does)\n"
           "  --monkey SEED      random play from SEED: a start on a committed script,\n"
           "                     then --seconds (default 120)\n"
           "  --record FILE      the commands the walk or the monkey played, as a script\n"
           "  --help, --version\n"
           "\n"
           "In a window: the mouse is the finger, Escape or Backspace the back key,\n"
           "closing the window ends the run.\n";
}

}  // namespace velmorin
