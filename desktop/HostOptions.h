#pragma once
// The command line of the desktop host `velmorin`.
//
//   velmorin [options]
//     --assets DIR       asset folder (default: the placeholder pack of the build)
//     --data DIR         writable folder (store, pictures); default as FileUtils
//     --frame WxH        device frame in pixels (default 1024x768)
//     --language CODE    device language; default from the locale (LC_ALL,
//                        LC_MESSAGES, LANG: the letters before '_' or '.';
//                        "C", "POSIX" or nothing give the empty code)
//     --seed N           seed of the game's random numbers (0..4294967295)
//     --script FILE      commands to play (see docs/trace.md)
//     --trace FILE       JSON Lines trace ("-" for standard output)
//     --shots DIR        folder for `shot` and `dump` (default: the current one)
//     --seconds S        run at least S seconds of game time
//     --headless         no window, even when a display is present
//     --realtime         headless frames at the real-time pace
//     --host-missing L   comma-separated host methods or classes to lack
//     --no-jvm           no host at all: every host call finds nothing
//     --check-jni        run the Java VM with -Xcheck:jni
//     --host-jar FILE    the Java stand-ins of the host (default: the build's)
//     --quiet            no log lines on the console
//     --verbose          the game's debug and info lines on the console too
//                        (by default only its warnings and errors)
//     --walk             play the built-in walk (see BuiltInWalk.h); also what a
//                        headless run with neither --script nor --seconds does
//     --monkey SEED      random play from SEED (see Monkey.h): a start on a
//                        committed script, then --seconds of game time
//                        (default 120)
//     --record FILE      write the commands the walk or the monkey played there,
//                        as a script that replays the run
//     --help, --version
// A value may also follow '=' ("--frame=800x600"). Every option may be given
// once; a second one overrides the first.

#include <cstdint>
#include <string>
#include <vector>

namespace velmorin {

struct HostOptions {
    std::string assetsDir;  // "" = the default pack
    std::string dataDir;    // "" = FileUtils' default writable folder
    int frameWidth = 1024;
    int frameHeight = 768;
    bool languageGiven = false;
    std::string language;
    bool seedGiven = false;
    uint32_t seed = 0;
    std::string scriptFile;
    std::string traceFile;
    std::string shotsDir = ".";
    double seconds = -1.0;  // negative: not given
    bool headless = false;
    bool realtime = false;
    std::string hostMissing;
    bool noJvm = false;
    bool checkJni = false;
    std::string hostJar;  // "" = the build's jar
    bool quiet = false;
    bool verbose = false;
    bool walk = false;
    bool monkeyGiven = false;
    uint32_t monkeySeed = 0;
    std::string recordFile;
    bool help = false;
    bool version = false;
};

struct OptionsResult {
    bool ok = false;
    std::string error;  // one line naming the option and what is wrong
    HostOptions options;
};

class HostOptionsParser {
public:
    // argv[0] is the program name and is skipped.
    static OptionsResult parse(int argc, const char* const* argv);
    static OptionsResult parse(const std::vector<std::string>& args);
    // The usage text printed by --help.
    static std::string usage();
    // "WxH" with 1 <= W, H <= 16384.
    static bool parseFrame(const std::string& text, int& width, int& height);
    // The device language of a locale environment: the first non-empty of
    // LC_ALL, LC_MESSAGES, LANG, through Device::languageFromLocale.
    static std::string languageFromEnvironment();
};

}  // namespace velmorin
