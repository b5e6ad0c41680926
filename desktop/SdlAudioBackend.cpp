/*
 * Playback calls go first to clock_, which keeps the time, and then to the mixer, which makes the
 * sound. Effect ids and mixer channels are tied by channels_ and owners_, two maps that have to
 * change together. In update the clock names the ended effects; their channels are freed and their
 * ids wait in ended_ until takeEndedEffects collects them.
 */
#include "SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "plat/core/Log.h"

namespace velmorin {

namespace {

constexpr int kChannels = 32;

int mixVolume(float v) {
    // Written as a negation so that NaN counts as silence too. 0.5 gives 64 of 128, and gains
    // above 1 stay at 128.
    if (!(v > 0.f)) return 0;
    return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        // Undoes the earlier steps in reverse, as no object exists yet whose destructor would.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the data it reads is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& fullPath) {
    if (auto it = chunks_.find(fullPath); it != chunks_.end()) return it->second;
    // A failed file is remembered, so it is logged once and not tried again.
    if (unreadable_.count(fullPath)) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
    if (!c) {
        plat::logModule("audio", "SDL_mixer cannot play \"%s\": %s", fullPath.c_str(), Mix_GetError());
        unreadable_.insert(fullPath);
        return nullptr;
    }
    chunks_[fullPath] = c;
    return c;
}

int SdlAudioBackend::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return -1;
    // Both maps must agree; otherwise the channel may belong to another effect, which the caller
    // would then stop or change.
    auto owner = owners_.find(it->second);
    if (owner == owners_.end() || owner->second != id) return -1;
    return it->second;
}

void SdlAudioBackend::halt(unsigned id) {
    int ch = channelOf(id);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        owners_.erase(ch);
    }
    channels_.erase(id);
}

void SdlAudioBackend::playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                                 float gain) {
    // Comes before the early returns, so an effect without a chunk or channel still reaches the
    // clock.
    clock_.playEffect(id, fullPath, loop, pitch, pan, gain);
    if (pitch != 1.f && !pitchLogged_) {
        plat::logModule("audio", "SDL_mixer plays effects at their recorded pitch");
        pitchLogged_ = true;
    }
    Mix_Chunk* c = chunk(fullPath);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return;  // every channel busy: this one stays silent
    // The mixer may hand out a channel whose clip has run out. Its former id is dropped before the
    // new entries are written, since it can be the same id.
    if (auto old = owners_.find(ch); old != owners_.end()) channels_.erase(old->second);
    owners_[ch] = id;
    channels_[id] = ch;
    Mix_Volume(ch, mixVolume(gain));
    // Panning only turns the far side down: 0.5 gives left 128, right 255; -1 gives left 255,
    // right 0.
    float p = std::max(-1.f, std::min(1.f, pan));
    Mix_SetPanning(ch, static_cast<Uint8>(std::lround(p > 0 ? 255 * (1 - p) : 255)),
                   static_cast<Uint8>(std::lround(p < 0 ? 255 * (1 + p) : 255)));
}

void SdlAudioBackend::stopEffect(unsigned id) {
    clock_.stopEffect(id);
    halt(id);
}

void SdlAudioBackend::pauseEffect(unsigned id) {
    clock_.pauseEffect(id);
    if (int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::resumeEffect(unsigned id) {
    clock_.resumeEffect(id);
    if (int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void SdlAudioBackend::setEffectGain(unsigned id, float gain) {
    clock_.setEffectGain(id, gain);
    if (int ch = channelOf(id); ch >= 0) Mix_Volume(ch, mixVolume(gain));
}

void SdlAudioBackend::preloadEffect(const std::string& fullPath) {
    clock_.preloadEffect(fullPath);
    chunk(fullPath);
}

// The chunk stays: unloading must not cut what still plays.
void SdlAudioBackend::unloadEffect(const std::string& fullPath) { clock_.unloadEffect(fullPath); }

void SdlAudioBackend::playMusic(const std::string& fullPath, bool loop, float volume) {
    clock_.playMusic(fullPath, loop, volume);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(fullPath.c_str());
    // music_ is now null, which the next playMusic and the destructor test before freeing.
    if (!music_) {
        plat::logModule("audio", "SDL_mixer cannot play music \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(volume));
    // This count is of plays, so 1 means once, whereas Mix_PlayChannel counts repeats and takes 0.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioBackend::stopMusic() {
    clock_.stopMusic();
    Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic() {
    clock_.pauseMusic();
    Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    clock_.resumeMusic();
    Mix_ResumeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    clock_.setMusicVolume(volume);
    Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudioBackend::update(float dt) {
    clock_.update(dt);
    for (unsigned id : clock_.takeEndedEffects()) {
        halt(id);
        ended_.push_back(id);
    }
}

std::vector<unsigned> SdlAudioBackend::takeEndedEffects() {
    std::vector<unsigned> out;
    // The swap empties ended_, so a queued id is handed out once.
    out.swap(ended_);
    return out;
}

bool SdlAudioBackend::takeMusicEnded() {
    bool ended = clock_.takeMusicEnded();
    // Cuts whatever the mixer is still sounding once the clock calls the music over.
    if (ended) Mix_HaltMusic();
    return ended;
}

}  // namespace velmorin
