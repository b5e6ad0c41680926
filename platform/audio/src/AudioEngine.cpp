/*
 * Keeps track of which effects and which music play, at what gain and under which two master
 * volumes, while a backend does the playing. A play request is resolved to a full path and
 * recorded, then enters the engine's own state and reaches the backend. Effects leave the map when
 * they are stopped or when update collects the ended ids from the backend, so finished sounds stay
 * listed until update is called.
 */
#include "plat/audio/AudioEngine.h"

#include <cmath>

#include "plat/audio/HeadlessAudioBackend.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/storage/FileUtils.h"

namespace plat {

namespace {

float clamp01(float v) {
    if (!(v > 0.f)) return 0.f;  // NaN included
    return v > 1.f ? 1.f : v;
}

void record(ValueList fields) { Recorder::instance().record("audio", std::move(fields)); }

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<HeadlessAudioBackend>()) {}

// Returns the full path, or an empty string when the file is not found. The insert runs for failed
// lookups alone and succeeds once per name, so a sound that is requested again and again logs one
// line until reset clears the set.
std::string AudioEngine::resolve(const char* file, const char* what) {
    std::string name = file ? file : "";
    std::string full = name.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty() && missingLogged_.insert(name).second) {
        if (name.empty())
            logModule("audio", "%s with an empty file name ignored", what);
        else
            logModule("audio", "%s \"%s\" not found", what, name.c_str());
    }
    return full;
}

// --- Effects -----------------------------------------------------------------

unsigned AudioEngine::playEffect(const char* file, bool loop, float pitch, float pan, float gain) {
    // The id is taken before the lookup, so a missing file uses one up too; later calls with that
    // id find no entry and do nothing but record.
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 2^32 plays later: skip 0, which means "no effect"
    std::string name = file ? file : "";
    std::string full = resolve(file, "sound");
    ValueList fields{{"op", "effect"}, {"file", name}, {"loop", loop}, {"id", id}, {"found", !full.empty()}};
    if (pitch != 1.f) fields.emplace_back("pitch", pitch);
    if (pan != 0.f) fields.emplace_back("pan", pan);
    if (gain != 1.f) fields.emplace_back("gain", gain);
    record(std::move(fields));
    if (full.empty()) return id;

    Effect e;
    e.file = name;
    e.loop = loop;
    e.pitch = pitch;
    // A pan of 2.5 becomes 1, and NaN or infinity becomes the centre, 0.
    e.pan = std::isfinite(pan) ? std::fmax(-1.f, std::fmin(1.f, pan)) : 0.f;
    e.gain = clamp01(gain);
    effects_[id] = e;
    // The backend gets the final gain: 0.5 at an effects volume of 0.5 arrives as 0.25. The entry
    // keeps the 0.5, so that a later volume change can be computed afresh.
    backend_->playEffect(id, full, loop, pitch, e.pan, e.gain * effectsVolume_);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    auto it = effects_.find(id);
    bool live = it != effects_.end();
    record({{"op", "stop"}, {"id", id}, {"playing", live}});
    if (!live) return;
    effects_.erase(it);
    backend_->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    bool live = it != effects_.end();
    record({{"op", "pause"}, {"id", id}, {"playing", live}});
    if (!live || it->second.paused) return;
    it->second.paused = true;
    backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    bool live = it != effects_.end();
    record({{"op", "resume"}, {"id", id}, {"playing", live}});
    if (!live || !it->second.paused) return;
    it->second.paused = false;
    // The gain goes first, so that the sound does not resume at an older one.
    backend_->setEffectGain(id, it->second.gain * effectsVolume_);
    backend_->resumeEffect(id);
}

void AudioEngine::stopAllEffects() {
    record({{"op", "stopAll"}});
    for (const auto& e : effects_) backend_->stopEffect(e.first);
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    record({{"op", "pauseAll"}});
    for (auto& [id, e] : effects_) {
        if (e.paused) continue;
        e.paused = true;
        backend_->pauseEffect(id);
    }
}

void AudioEngine::resumeAllEffects() {
    record({{"op", "resumeAll"}});
    for (auto& [id, e] : effects_) {
        if (!e.paused) continue;
        e.paused = false;
        backend_->setEffectGain(id, e.gain * effectsVolume_);
        backend_->resumeEffect(id);
    }
}

void AudioEngine::preloadEffect(const char* file) {
    std::string full = resolve(file, "sound");
    record({{"op", "preload"}, {"file", file ? file : ""}, {"found", !full.empty()}});
    if (!full.empty()) backend_->preloadEffect(full);
}

void AudioEngine::unloadEffect(const char* file) {
    record({{"op", "unload"}, {"file", file ? file : ""}});
    std::string name = file ? file : "";
    // Looks the name up without resolve, so unloading a missing file does not log it as missing or
    // use up its one message.
    std::string full = name.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(name);
    if (!full.empty()) backend_->unloadEffect(full);
}

// --- Music -------------------------------------------------------------------

void AudioEngine::playBackgroundMusic(const char* file, bool loop) {
    std::string name = file ? file : "";
    std::string full = resolve(file, "music");
    record({{"op", "music"}, {"file", name}, {"loop", loop}, {"found", !full.empty()}});
    // The old music ends even when the new file is missing, which then leaves no music playing.
    if (music_.playing) backend_->stopMusic();
    music_ = MusicState();
    if (full.empty()) return;
    music_.file = name;
    music_.loop = loop;
    music_.playing = true;
    backend_->playMusic(full, loop, musicVolume_);
}

// The argument has no effect.
void AudioEngine::stopBackgroundMusic(bool) {
    record({{"op", "stopMusic"}});
    if (music_.playing) backend_->stopMusic();
    music_ = MusicState();
}

void AudioEngine::pauseBackgroundMusic() {
    record({{"op", "pauseMusic"}});
    if (!music_.playing || music_.paused) return;
    music_.paused = true;
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record({{"op", "resumeMusic"}});
    if (!music_.playing || !music_.paused) return;
    music_.paused = false;
    backend_->setMusicVolume(musicVolume_);
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return music_.playing && !music_.paused; }

void AudioEngine::preloadBackgroundMusic(const char* file) {
    // Checks and records whether the file exists; the backend is not asked to load anything.
    std::string full = resolve(file, "music");
    record({{"op", "preload"}, {"file", file ? file : ""}, {"found", !full.empty()}, {"music", true}});
}

// --- Volumes -----------------------------------------------------------------

void AudioEngine::applyEffectGains() {
    // Covers paused effects too. Each gain is computed from the stored one, so repeated volume
    // changes do not add up.
    for (const auto& [id, e] : effects_) backend_->setEffectGain(id, e.gain * effectsVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    record({{"op", "effectsVolume"}, {"v", effectsVolume_}});
    applyEffectGains();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    record({{"op", "musicVolume"}, {"v", musicVolume_}});
    // Sent even when no music plays; the stored value also goes along with the next playMusic.
    backend_->setMusicVolume(musicVolume_);
}

// --- Time --------------------------------------------------------------------

void AudioEngine::update(float dt) {
    // The negated test also turns away NaN, which fails every comparison; zero passes.
    if (!(dt >= 0.f) || !std::isfinite(dt)) return;
    backend_->update(dt);
    for (unsigned id : backend_->takeEndedEffects()) {
        auto it = effects_.find(id);
        // An id the engine has already dropped, by a stop for instance, is passed over without an
        // ended record.
        if (it == effects_.end()) continue;
        record({{"op", "ended"}, {"id", id}, {"file", it->second.file}});
        effects_.erase(it);
    }
    // takeMusicEnded stands first so that it is called in each update, even with no music playing.
    if (backend_->takeMusicEnded() && music_.playing) {
        record({{"op", "musicEnded"}, {"file", music_.file}});
        music_ = MusicState();
    }
}

// Stops the old backend's sounds before it is destroyed and forgets them, as they are not carried
// over. Null selects a headless backend. The music volume is handed on here; the effects volume
// needs no call, since it is part of each gain sent later.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        for (const auto& e : effects_) backend_->stopEffect(e.first);
        if (music_.playing) backend_->stopMusic();
    }
    effects_.clear();
    music_ = MusicState();
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
}

// setBackend comes first, while the old sounds are still known and can be stopped. It passes on
// the old music volume, so the default is sent again afterwards. Ids are not restarted, which
// keeps one from before the reset from matching the next new effect.
void AudioEngine::reset() {
    setBackend(nullptr);
    effectsVolume_ = 1.f;
    musicVolume_ = 1.f;
    backend_->setMusicVolume(1.f);
    missingLogged_.clear();
}

// --- Queries -----------------------------------------------------------------

std::vector<AudioEngine::EffectState> AudioEngine::getPlayingEffects() const {
    std::vector<EffectState> out;
    out.reserve(effects_.size());
    for (const auto& [id, e] : effects_) {
        EffectState s;
        s.id = id;
        s.file = e.file;
        s.loop = e.loop;
        s.paused = e.paused;
        s.pitch = e.pitch;
        s.pan = e.pan;
        s.gain = e.gain;
        s.volume = e.gain * effectsVolume_;
        s.position = backend_->effectPosition(id);
        out.push_back(s);
    }
    return out;
}

AudioEngine::MusicState AudioEngine::getMusicState() const {
    MusicState m = music_;
    // No music gives -1, which keeps it apart from a piece at its very start.
    m.position = music_.playing ? backend_->musicPosition() : -1.0;
    return m;
}

Value AudioEngine::dumpState() const {
    ValueVector effects;
    for (const EffectState& s : getPlayingEffects()) {
        effects.emplace_back(ValueList{{"id", s.id},
                                       {"file", s.file},
                                       {"loop", s.loop},
                                       {"paused", s.paused},
                                       {"volume", s.volume},
                                       {"position", s.position}});
    }
    MusicState m = getMusicState();
    ValueList music{{"file", m.file}, {"loop", m.loop}, {"playing", m.playing}, {"paused", m.paused},
                    {"position", m.position}};
    return Value(ValueList{{"effects", Value(std::move(effects))},
                           {"music", Value(std::move(music))},
                           {"effectsVolume", effectsVolume_},
                           {"musicVolume", musicVolume_}});
}

}  // namespace plat
