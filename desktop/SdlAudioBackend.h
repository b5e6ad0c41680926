#pragma once
// Sound through SDL2_mixer for window mode. Timing stays with the game clock:
// an inner HeadlessAudioBackend decides when an effect or the music has
// ended (from the clip's length, as in headless runs), so a trace does not
// depend on the sound device; the mixer only makes the sound, and a channel
// still playing when its effect has ended is stopped then.
//
// The mixer has no pitch: effects play at their recorded rate whatever the
// game asks (logged once). Pan and gain are honoured.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "plat/audio/AudioBackend.h"
#include "plat/audio/HeadlessAudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace velmorin {

class SdlAudioBackend : public plat::AudioBackend {
public:
    // Opens the sound device; null with `error` when it cannot.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }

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
    double effectPosition(unsigned id) const override { return clock_.effectPosition(id); }
    double musicPosition() const override { return clock_.musicPosition(); }

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunk(const std::string& fullPath);
    // The mixer channel still playing effect `id`, or -1.
    int channelOf(unsigned id) const;
    void halt(unsigned id);

    plat::HeadlessAudioBackend clock_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> unreadable_;
    std::map<unsigned, int> channels_;  // effect id -> channel
    std::map<int, unsigned> owners_;    // channel -> effect id
    Mix_Music* music_ = nullptr;
    std::vector<unsigned> ended_;
    bool pitchLogged_ = false;
};

}  // namespace velmorin
