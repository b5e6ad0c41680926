#pragma once
// The audio engine the game calls: sound effects with ids and background
// music, over a replaceable backend (HeadlessAudioBackend unless the host
// sets another). Main-thread only.
//
// Effects
//  - playEffect(file, loop, pitch, pan, gain) returns a new id: non-zero,
//    ascending, never reused within the process (not even after reset()).
//    Every call gets one, also for an empty name or a missing file; such an
//    effect plays nothing and is over at once.
//  - stopEffect(id): stops that effect; 0, an unknown id and the id of an
//    effect that has ended do nothing.
//  - pauseAllEffects() pauses what plays; resumeAllEffects() resumes every
//    paused effect. Effects started while others are paused play at once.
//  - preloadEffect / unloadEffect: read / forget a clip ahead of time
//    (unloading does not stop what plays).
// Music: playBackgroundMusic(file, loop) replaces any music and starts from
// the beginning; stop, pause, resume; isBackgroundMusicPlaying() is true
// while music plays and is not paused. Non-looping music ends by itself.
// Volumes: effects and music volumes 0..1 (outside values clamped, NaN = 0),
// default 1. A change applies at once to what plays (an effect plays at its
// gain times the effects volume), paused sounds included, and stays across
// pause and resume.
// Names are resolved through FileUtils (asset roots or absolute paths). An
// empty name or a missing file is harmless: logged once per name (tag
// "audio") and recorded with "found":false.
//
// Time: the engine does not read a clock. The host calls update(dt) once per
// frame with the frame's dt (the desktop host and the test harness do);
// effects started before the call advance by dt. So that an effect's end is
// stamped with the frame in which it ends, call it after the frame's
// recorder clock is set and before the game's own work of that frame: for
// example as the first per-frame callback on the director's scheduler.
//
// Recorder, kind "audio" (for every backend, so traces do not depend on it):
//   effect {file, loop, id, found[, pitch, pan, gain when not 1, 0, 1]}
//   stop {id, playing}   pause / resume {id, playing}
//   stopAll   pauseAll   resumeAll   ended {id, file}
//   music {file, loop, found}   stopMusic   pauseMusic   resumeMusic
//   musicEnded {file}   effectsVolume {v}   musicVolume {v}
//   preload {file, found[, music:true]}   unload {file}
// "playing" tells whether the id named a live effect.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plat/audio/AudioBackend.h"
#include "plat/core/Value.h"

namespace plat {

class AudioEngine {
public:
    struct EffectState {
        unsigned id = 0;
        std::string file;  // as the game named it
        bool loop = false;
        bool paused = false;
        float pitch = 1.f, pan = 0.f, gain = 1.f;
        float volume = 1.f;     // what it plays at: gain x effects volume
        double position = -1;  // seconds played, negative when unknown
    };
    struct MusicState {
        std::string file;  // "" when no music
        bool loop = false;
        bool playing = false;
        bool paused = false;
        double position = -1;
    };

    static AudioEngine* getInstance();

    unsigned playEffect(const char* file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);

    void playBackgroundMusic(const char* file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const char* file);

    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Advances time by `dt` seconds (see above) and records what ended.
    void update(float dt);

    // Replaces the backend; what played on the old one is dropped without
    // events. Null installs a new headless backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend_.get(); }

    // --- Queries for dumps and tests ------------------------------------------
    bool isEffectPlaying(unsigned id) const { return effects_.count(id) != 0; }
    // Live effects (playing or paused), by id.
    std::vector<EffectState> getPlayingEffects() const;
    MusicState getMusicState() const;
    // {"effects":[{id,file,loop,paused,volume,position}...],"music":{file,
    //  loop,playing,paused,position},"effectsVolume":v,"musicVolume":v}
    Value dumpState() const;

    // Tests: silences everything (no events), volumes back to 1, a fresh
    // headless backend, names logged as missing may log again. Ids go on.
    void reset();

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
        float pitch = 1.f, pan = 0.f, gain = 1.f;
    };

    AudioEngine();
    // The full path of `file`, "" when it cannot be played (logged once).
    std::string resolve(const char* file, const char* what);
    void applyEffectGains();

    std::unique_ptr<AudioBackend> backend_;
    std::map<unsigned, Effect> effects_;
    MusicState music_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    std::set<std::string> missingLogged_;
};

}  // namespace plat
