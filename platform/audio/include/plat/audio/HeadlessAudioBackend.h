#pragma once
// A backend without sound: it keeps every effect and the music as a clock.
// A non-looping effect ends once it has played its clip's length (read from
// the file by ClipReader, divided by its pitch when that is positive),
// counted in update(dt) while it is not paused; a looping one plays until it
// is stopped. A file whose length cannot be told (missing, not MP3, WAV or
// Ogg, or broken) counts as 0 s long and ends in the next update (logged once
// per file, with the reason). Non-looping music ends the same way.
//
// Lengths are cached by path; unloadEffect() forgets one.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "plat/audio/AudioBackend.h"

namespace plat {

class HeadlessAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "headless"; }

    void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void setEffectGain(unsigned id, float gain) override;
    void preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;

    void playMusic(const std::string& fullPath, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void update(float dt) override;
    std::vector<unsigned> takeEndedEffects() override;
    bool takeMusicEnded() override;
    double effectPosition(unsigned id) const override;
    double musicPosition() const override;

    // --- Inspection (tests) ---------------------------------------------------
    bool hasEffect(unsigned id) const { return effects_.count(id) != 0; }
    bool isEffectPaused(unsigned id) const;
    // The gain the effect plays at now; negative when there is no such effect.
    float effectGain(unsigned id) const;
    size_t effectCount() const { return effects_.size(); }
    bool isMusicActive() const { return music_.active; }
    bool isMusicPaused() const { return music_.active && music_.paused; }
    float musicVolume() const { return musicVolume_; }
    // The clip length used for `fullPath` (reads it when not cached).
    double clipLength(const std::string& fullPath);

private:
    struct Clock {
        std::string path;
        bool loop = false;
        bool paused = false;
        bool active = false;
        double length = 0.0;  // seconds of playback
        double elapsed = 0.0;
        float gain = 1.f;
    };

    std::map<unsigned, Clock> effects_;
    Clock music_;
    float musicVolume_ = 1.f;
    std::map<std::string, double> lengths_;
    std::set<std::string> unknownLogged_;
    std::vector<unsigned> ended_;
    bool musicEnded_ = false;
};

}  // namespace plat
