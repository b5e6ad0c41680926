#pragma once
// What the game asks of the device: its language code and the accelerometer
// switch. Tests and the desktop host set the language; it starts empty.

#include <string>

namespace plat {

class Device {
public:
    // Two lower-case letters ("fr"), or "" when unknown.
    static std::string getLanguageCode();
    // Takes a code as a host gives it: ASCII letters are lower-cased; a code
    // that is then not exactly two letters a-z is logged and stored as "".
    static void setLanguageCode(const std::string& code);
    // The language of a POSIX locale name: the letters before '_' or '.'
    // ("fr_FR.UTF-8" -> "fr"); "C", "POSIX" and "" give "". The result may
    // still need setLanguageCode's check.
    static std::string languageFromLocale(const std::string& locale);

    static void setAccelerometerEnabled(bool on);
    static bool isAccelerometerEnabled();
    // Seconds between acceleration samples (default 1/60).
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
};

}  // namespace plat
