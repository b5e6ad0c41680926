/*
 * Simulates sound playback by time alone: each effect, and the one music track, is a clock that
 * update() advances by the frame time. Starting a sound looks up its clip length, cached by path.
 * When a clock that does not loop reaches that length, update() drops it and notes the end. Noted
 * ends wait until takeEndedEffects() and takeMusicEnded() hand them over and clear them.
 */
#include "plat/audio/HeadlessAudioBackend.h"

#include <cmath>

#include "plat/audio/ClipReader.h"
#include "plat/core/Log.h"

namespace plat {

namespace {
// Sums of float frame times fall a hair short of the exact length.
constexpr double kEndSlack = 1e-6;
}  // namespace

double HeadlessAudioBackend::clipLength(const std::string& fullPath) {
    auto it = lengths_.find(fullPath);
    if (it != lengths_.end()) return it->second;
    ClipInfo info = ClipReader::readFile(fullPath);
    double len = info.seconds();
    // An unknown length is cached below like a known one, so the file is not read again until
    // unloadEffect() drops the entry. The set of logged paths outlives that, which keeps the
    // warning to one per path.
    if (!info.hasLength() && unknownLogged_.insert(fullPath).second)
        logModule("audio", "cannot tell the length of %s (%s: %s); it ends at once", fullPath.c_str(),
                  ClipReader::formatName(info.format), info.problem.c_str());
    lengths_[fullPath] = len;
    return len;
}

void HeadlessAudioBackend::playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float,
                                      float gain) {
    Clock c;
    c.path = fullPath;
    c.loop = loop;
    c.active = true;
    // A pitch that is zero, negative, NaN or infinite plays at normal speed. The clock runs in
    // real time, so pitch shortens the length instead: a 3 s clip at pitch 1.5 lasts 2 s.
    double rate = std::isfinite(pitch) && pitch > 0.f ? pitch : 1.0;
    c.length = clipLength(fullPath) / rate;
    c.gain = gain;
    // Reusing an id replaces its clock, and the sound it displaces is not reported as ended.
    effects_[id] = c;
}

void HeadlessAudioBackend::stopEffect(unsigned id) { effects_.erase(id); }

void HeadlessAudioBackend::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = true;
}

void HeadlessAudioBackend::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = false;
}

void HeadlessAudioBackend::setEffectGain(unsigned id, float gain) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.gain = gain;
}

void HeadlessAudioBackend::preloadEffect(const std::string& fullPath) { clipLength(fullPath); }

void HeadlessAudioBackend::unloadEffect(const std::string& fullPath) { lengths_.erase(fullPath); }

void HeadlessAudioBackend::playMusic(const std::string& fullPath, bool loop, float volume) {
    music_ = Clock();
    music_.path = fullPath;
    music_.loop = loop;
    music_.active = true;
    music_.length = clipLength(fullPath);
    musicVolume_ = volume;
    // Drops an end of the previous track that nobody has taken yet, so it cannot be mistaken for
    // the end of this one.
    musicEnded_ = false;
}

void HeadlessAudioBackend::stopMusic() { music_ = Clock(); }

void HeadlessAudioBackend::pauseMusic() {
    if (music_.active) music_.paused = true;
}

void HeadlessAudioBackend::resumeMusic() {
    if (music_.active) music_.paused = false;
}

void HeadlessAudioBackend::setMusicVolume(float volume) { musicVolume_ = volume; }

void HeadlessAudioBackend::update(float dt) {
    // The negated comparison also rejects NaN, which would otherwise stay in every running clock
    // for good.
    if (!(dt >= 0.f) || !std::isfinite(dt)) return;
    for (auto it = effects_.begin(); it != effects_.end();) {
        Clock& c = it->second;
        if (!c.paused) c.elapsed += dt;
        if (!c.loop && c.elapsed + kEndSlack >= c.length) {
            ended_.push_back(it->first);
            // erase() returns the next element, so the iterator advances by itself only in the
            // other branch.
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
    if (music_.active && !music_.paused) {
        music_.elapsed += dt;
        if (!music_.loop && music_.elapsed + kEndSlack >= music_.length) {
            music_ = Clock();
            musicEnded_ = true;
        }
    }
}

std::vector<unsigned> HeadlessAudioBackend::takeEndedEffects() {
    std::vector<unsigned> out;
    // The swap leaves the member list empty, so each end is handed over once.
    out.swap(ended_);
    return out;
}

bool HeadlessAudioBackend::takeMusicEnded() {
    bool e = musicEnded_;
    musicEnded_ = false;
    return e;
}

double HeadlessAudioBackend::effectPosition(unsigned id) const {
    auto it = effects_.find(id);
    if (it == effects_.end()) return -1.0;
    const Clock& c = it->second;
    // A looping clock's elapsed time keeps growing, so it is wrapped here: 7.5 s into a 3 s loop
    // reads 1.5. The length test avoids fmod by zero, which gives NaN.
    if (c.loop && c.length > 0.0) return std::fmod(c.elapsed, c.length);
    return c.elapsed;
}

double HeadlessAudioBackend::musicPosition() const {
    if (!music_.active) return -1.0;
    if (music_.loop && music_.length > 0.0) return std::fmod(music_.elapsed, music_.length);
    return music_.elapsed;
}

bool HeadlessAudioBackend::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

float HeadlessAudioBackend::effectGain(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? -1.f : it->second.gain;
}

}  // namespace plat
