/*
 * Holds the device settings in process-wide variables, with one mutex guarding them all so that
 * any thread may read or change them. Setters check their input before taking the lock: a bad
 * language code is stored as "", while a bad interval leaves the earlier one in place.
 */
#include "plat/storage/Device.h"

#include <cmath>
#include <mutex>

#include "plat/core/Log.h"

namespace plat {

namespace {

std::mutex gMutex;
std::string gLanguage;
bool gAccelerometer = false;
float gAccelInterval = 1.f / 60.f;

}  // namespace

std::string Device::getLanguageCode() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gLanguage;
}

void Device::setLanguageCode(const std::string& code) {
    std::string lower = code;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Empty is accepted without a log line; "FR" has become "fr" and passes, "fra" does not.
    bool ok = lower.empty() ||
              (lower.size() == 2 && lower[0] >= 'a' && lower[0] <= 'z' && lower[1] >= 'a' && lower[1] <= 'z');
    if (!ok) {
        logModule("storage", "device language \"%s\" is not a two-letter code; using \"\"", code.c_str());
        lower.clear();
    }
    std::lock_guard<std::mutex> lock(gMutex);
    gLanguage = lower;
}

std::string Device::languageFromLocale(const std::string& locale) {
    // Without a separator find_first_of gives npos and substr keeps the whole name; '@' ends the
    // language too, so "de@euro" gives "de".
    std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    if (lang == "C" || lang == "POSIX") return {};
    return lang;
}

void Device::setAccelerometerEnabled(bool on) {
    std::lock_guard<std::mutex> lock(gMutex);
    gAccelerometer = on;
}

bool Device::isAccelerometerEnabled() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gAccelerometer;
}

void Device::setAccelerometerInterval(float seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // isfinite then refuses infinity.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        logModule("storage", "accelerometer interval %f ignored", static_cast<double>(seconds));
        return;
    }
    std::lock_guard<std::mutex> lock(gMutex);
    gAccelInterval = seconds;
}

float Device::getAccelerometerInterval() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gAccelInterval;
}

}  // namespace plat
