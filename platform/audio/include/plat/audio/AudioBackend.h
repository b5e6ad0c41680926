#pragma once
// What AudioEngine drives: something that makes (or pretends to make) sound.
// The engine keeps the game-facing state (ids, volumes, pause flags), does
// all the recording and resolves file names; a backend only plays the
// resolved files it is handed. Effects are named by the engine's ids.
//
// Backends: HeadlessAudioBackend (tests, headless runs: times clips from
// their files, advancing with update(dt)); the desktop host adds an SDL one.

#include <string>
#include <vector>

namespace plat {

class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual const char* name() const = 0;

    // `gain` is the effect's own gain times the effects volume, 0..1.
    // `pan` is -1 (left) .. 1 (right); `pitch` a playback rate (1 = as
    // recorded).
    virtual void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void setEffectGain(unsigned id, float gain) = 0;
    virtual void preloadEffect(const std::string& fullPath) = 0;
    virtual void unloadEffect(const std::string& fullPath) = 0;

    // Music starts from its beginning; `volume` 0..1.
    virtual void playMusic(const std::string& fullPath, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Advances by `dt` seconds of game time (a real-time backend may only
    // collect what finished meanwhile).
    virtual void update(float dt) = 0;
    // Effects that ended by themselves since the last call, in the order
    // they ended (ids ascending within one update).
    virtual std::vector<unsigned> takeEndedEffects() = 0;
    // Whether the music ended by itself since the last call.
    virtual bool takeMusicEnded() = 0;

    // Seconds played so far (for dumps); negative when unknown.
    virtual double effectPosition(unsigned id) const;
    virtual double musicPosition() const;
};

}  // namespace plat
