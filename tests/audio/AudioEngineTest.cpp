/*
 * Plays small generated clips through the AudioEngine singleton and moves time on only by calling
 * update, so clip ends fall on known frames without a sound device. Most tests compare three views
 * of one action: the engine's own answers, the state of the HeadlessAudioBackend behind it, and
 * the "audio" events left in the Recorder. Engine, FileUtils and Recorder outlive a test, so the
 * fixture resets them before and after each one. The last test swaps in a backend that only notes
 * its calls, to see exactly what the engine passes on.
 */
#include "plat/audio/AudioEngine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "ClipFiles.h"
#include "plat/audio/HeadlessAudioBackend.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/storage/FileUtils.h"

namespace plat {
namespace {

using namespace plat::test;

// As a float, 1/60 rounds up slightly, so 108 steps add up to just over 1.8 s and do not fall
// short of the clip's end.
constexpr float kFrame = 1.f / 60.f;

// MPEG-2.5 layer III at 8 kHz: 0.072 s a frame, so lengths fall on whole
// 1/60 s frames (1.8 s = 108 frames, 0.504 s = 30.24 frames).
std::string mp3Seconds(int frames) {
    // These settings mean 8 kbit/s at 8000 Hz, so a frame is 72 bytes and holds 576 samples, 576 /
    // 8000 = 0.072 s.
    Mp3Frame f;
    f.versionBits = 0;
    f.bitrateIndex = 1;
    f.rateIndex = 2;
    f.mono = true;
    return repeat(f.make(), frames);
}

class AudioEngineTest : public ::testing::Test {
protected:
    // The Recorder is cleared last, so that nothing the resets may record is counted by a test.
    void SetUp() override {
        setLogToStderr(false);
        // mkdtemp replaces the X's in place and therefore needs the string's writable buffer. The
        // directory is new for each test.
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-audio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl + "/";
        // The space before the dot is part of the name, and the tests ask for the clip with it.
        put("Velmorin .mp3", mp3Seconds(25));     // 1.8 s
        put("Tap Button.mp3", mp3Seconds(7));     // 0.504 s
        put("MAIN SCREEN.mp3", mp3Seconds(25));   // 1.8 s
        put("rub loop.wav", wavOf(1.0));
        // The file exists but has no readable length, unlike a missing one, which is not found at
        // all.
        put("broken.mp3", "this is no sound");
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setAssetRoots({root_});
        engine()->reset();
        Recorder::instance().clear();
    }
    // The engine is reset while the clips still exist; only then are the asset roots dropped and
    // the directory deleted.
    void TearDown() override {
        engine()->reset();
        FileUtils::getInstance()->reset();
        std::filesystem::remove_all(root_);
        Recorder::instance().clear();
        setLogToStderr(true);
    }

    // The stream is a temporary, so the file is flushed and closed before put returns.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + name, std::ios::binary) << bytes;
    }
    static AudioEngine* engine() { return AudioEngine::getInstance(); }
    // The cast gives null when another kind of backend is installed, so tests may use this only
    // while the headless one is active.
    static HeadlessAudioBackend* headless() { return dynamic_cast<HeadlessAudioBackend*>(engine()->getBackend()); }
    // Takes n single steps and not one long one, so an end is noticed on the same frame as in a
    // running game at 60 frames a second.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine()->update(kFrame);
    }
    // Returns the events with this op since the last clear, which is why some tests clear the
    // Recorder in the middle.
    static std::vector<RecordedEvent> audio(const char* op) {
        return Recorder::instance().eventsOf("audio", "op", Value(op));
    }

    // Ends in a slash, because put appends the file name directly.
    std::string root_;
};

TEST_F(AudioEngineTest, EffectIdsAreUniqueNonZeroAndNeverReused) {
    std::set<unsigned> ids;
    unsigned last = 0;
    // The rows rotate through a one-shot, a missing file and a loop. A missing file still uses up
    // an id, so ids must rise on every call, whatever becomes of the sound.
    for (int i = 0; i < 5000; ++i) {
        const char* file = i % 3 == 0 ? "Tap Button.mp3" : i % 3 == 1 ? "missing.mp3" : "rub loop.wav";
        unsigned id = engine()->playEffect(file, i % 3 == 2);
        EXPECT_NE(id, 0u);
        EXPECT_GT(id, last);
        last = id;
        ids.insert(id);
        if (i % 7 == 0) engine()->stopEffect(id);
        // 40 frames are 0.667 s, longer than the 0.504 s clip. The loops never end by themselves
        // and pile up until stopAllEffects.
        if (i % 100 == 0) frames(40);  // lets one-shots end
        if (i % 1000 == 0) engine()->stopAllEffects();
    }
    EXPECT_EQ(ids.size(), 5000u);
    engine()->reset();
    EXPECT_GT(engine()->playEffect("Tap Button.mp3"), last) << "not even a reset reuses an id";
}

TEST_F(AudioEngineTest, StoppingAnIdThatIsNotPlayingDoesNothing) {
    unsigned ended = engine()->playEffect("Tap Button.mp3");
    // 30 frames make only 0.5 s, so the 31st is the one that passes 0.504 s.
    frames(31);  // 0.504 s is over
    ASSERT_FALSE(engine()->isEffectPlaying(ended));
    unsigned missing = engine()->playEffect("missing.mp3");
    unsigned voice = engine()->playEffect("Velmorin .mp3");
    unsigned rub = engine()->playEffect("rub loop.wav", true);
    unsigned stopped = engine()->playEffect("Tap Button.mp3");
    engine()->stopEffect(stopped);

    // The ids stand for the ways of not playing: zero, a number no effect here has, run to its
    // end, file not found, and already stopped. No frame passes in the loop, so the voice clip
    // cannot end by itself.
    for (unsigned id : {0u, 999999u, ended, missing, stopped}) {
        // Clearing on each pass ties the single stop event below to this call. A stop that finds
        // nothing is still recorded, with playing false.
        Recorder::instance().clear();
        engine()->stopEffect(id);
        EXPECT_TRUE(engine()->isEffectPlaying(voice)) << id;
        EXPECT_TRUE(engine()->isEffectPlaying(rub)) << id;
        EXPECT_EQ(headless()->effectCount(), 2u) << id;
        auto stops = audio("stop");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0].get("id"), Value(id));
        EXPECT_EQ(stops[0].get("playing"), Value(false));
    }
    engine()->stopEffect(rub);
    EXPECT_FALSE(engine()->isEffectPlaying(rub));
    EXPECT_FALSE(headless()->hasEffect(rub));
    // The event of the loop's last pass is still there, so the stop of rub is the last one and not
    // the only one.
    EXPECT_EQ(audio("stop").back().get("playing"), Value(true));
    engine()->stopAllEffects();
    EXPECT_EQ(headless()->effectCount(), 0u);
    EXPECT_TRUE(engine()->getPlayingEffects().empty());
}

TEST_F(AudioEngineTest, AClipEndsAfterItsLengthReadFromTheFile) {
    unsigned voice = engine()->playEffect("Velmorin .mp3");
    unsigned rub = engine()->playEffect("rub loop.wav", true);
    // 107 frames are 1.783 s, just short of 1.8 s; the next one reaches the end. This pins the
    // length to a single frame.
    frames(107);
    EXPECT_TRUE(engine()->isEffectPlaying(voice)) << "1.8 s clip, 107 frames played";
    EXPECT_TRUE(audio("ended").empty());
    frames(1);
    EXPECT_FALSE(engine()->isEffectPlaying(voice));
    auto ended = audio("ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].get("id"), Value(voice));
    EXPECT_EQ(ended[0].get("file"), Value("Velmorin .mp3"));
    // A looping effect plays until it is stopped.
    frames(600);
    EXPECT_TRUE(engine()->isEffectPlaying(rub));
    EXPECT_EQ(audio("ended").size(), 1u);
}

TEST_F(AudioEngineTest, PausedTimeDoesNotCountAndPitchChangesTheLength) {
    unsigned paused = engine()->playEffect("Velmorin .mp3");
    unsigned fast = engine()->playEffect("Velmorin .mp3", false, 2.0f);
    // At pitch 2 the 1.8 s clip takes 0.9 s, which is exactly 54 frames. The other clip is then
    // halfway through.
    frames(54);
    EXPECT_FALSE(engine()->isEffectPlaying(fast)) << "twice as fast: 0.9 s";
    engine()->pauseAllEffects();
    frames(300);
    EXPECT_TRUE(engine()->isEffectPlaying(paused));
    engine()->resumeAllEffects();
    // The 300 paused frames must not count: 54 + 53 = 107 leaves the clip playing, and one more
    // makes 108.
    frames(53);
    EXPECT_TRUE(engine()->isEffectPlaying(paused));
    frames(1);
    EXPECT_FALSE(engine()->isEffectPlaying(paused));
}

TEST_F(AudioEngineTest, PauseAllAndResumeAll) {
    unsigned a = engine()->playEffect("rub loop.wav", true);
    unsigned b = engine()->playEffect("Velmorin .mp3");
    // Pausing b by itself first shows that resumeAllEffects does not remember who paused an
    // effect.
    engine()->pauseEffect(b);
    engine()->pauseAllEffects();
    EXPECT_TRUE(headless()->isEffectPaused(a));
    unsigned c = engine()->playEffect("Velmorin .mp3");
    EXPECT_FALSE(headless()->isEffectPaused(c)) << "started after the pause: plays";
    engine()->resumeAllEffects();
    EXPECT_FALSE(headless()->isEffectPaused(a));
    EXPECT_FALSE(headless()->isEffectPaused(b)) << "resume all resumes every paused effect";
    EXPECT_EQ(audio("pauseAll").size(), 1u);
    EXPECT_EQ(audio("resumeAll").size(), 1u);
}

TEST_F(AudioEngineTest, VolumesApplyToWhatPlaysAndSurvivePauseAndResume) {
    unsigned full = engine()->playEffect("rub loop.wav", true);
    unsigned half = engine()->playEffect("rub loop.wav", true, 1.f, 0.f, 0.5f);
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);

    engine()->setEffectsVolume(0.5f);
    engine()->setBackgroundMusicVolume(0.25f);
    // The backend gets the effect's own gain times the effects volume: 1 * 0.5 = 0.5 and 0.5 * 0.5
    // = 0.25. Music has a separate volume.
    EXPECT_FLOAT_EQ(headless()->effectGain(full), 0.5f);
    EXPECT_FLOAT_EQ(headless()->effectGain(half), 0.25f);
    EXPECT_FLOAT_EQ(headless()->musicVolume(), 0.25f);

    // The game's background handler, a mute while away, the foreground handler.
    engine()->pauseAllEffects();
    engine()->pauseBackgroundMusic();
    // The volume changes while everything is paused, so a resume that restored the gain from
    // before the pause would bring the sound back at 0.5.
    engine()->setEffectsVolume(0.f);
    EXPECT_FLOAT_EQ(headless()->effectGain(full), 0.f) << "paused effects take the change too";
    engine()->resumeAllEffects();
    engine()->resumeBackgroundMusic();
    EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), 0.f);
    EXPECT_FLOAT_EQ(headless()->effectGain(full), 0.f);
    EXPECT_FLOAT_EQ(headless()->effectGain(half), 0.f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(headless()->musicVolume(), 0.25f);
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());

    // New effects and new music take the current volumes.
    engine()->setEffectsVolume(1.f);
    unsigned later = engine()->playEffect("rub loop.wav", true, 1.f, 0.f, 0.8f);
    EXPECT_FLOAT_EQ(headless()->effectGain(later), 0.8f);
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);
    EXPECT_FLOAT_EQ(headless()->musicVolume(), 0.25f);

    auto vols = audio("effectsVolume");
    // One event for each call of setEffectsVolume: 0.5, 0 and 1. Pausing and resuming add none.
    ASSERT_EQ(vols.size(), 3u);
    EXPECT_EQ(vols[0].get("v"), Value(0.5f));
    EXPECT_EQ(audio("musicVolume")[0].get("v"), Value(0.25f));
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    // NaN needs its own row because every ordering comparison with it is false, so a plain clamp
    // would let it through. Here it must become 0.
    const std::pair<float, float> cases[] = {{-1.f, 0.f}, {2.f, 1.f}, {0.3f, 0.3f}, {std::nanf(""), 0.f}};
    for (const auto& [given, kept] : cases) {
        engine()->setEffectsVolume(given);
        engine()->setBackgroundMusicVolume(given);
        EXPECT_EQ(engine()->getEffectsVolume(), kept) << given;
        EXPECT_EQ(engine()->getBackgroundMusicVolume(), kept) << given;
    }
}

TEST_F(AudioEngineTest, AnEmptyNameOrAMissingFileIsHarmlessAndLoggedOnce) {
    // Three rounds of three effects give nine effect events but only three log lines: a name is
    // logged the first time, and null counts as the empty name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(engine()->playEffect("It's shower time"), 0u);
        EXPECT_NE(engine()->playEffect(""), 0u);
        EXPECT_NE(engine()->playEffect(nullptr), 0u);
        engine()->playBackgroundMusic("missing music.mp3", true);
    }
    EXPECT_EQ(headless()->effectCount(), 0u);
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    // Nothing was started for these ids, so no end may be reported for them later.
    frames(10);
    EXPECT_TRUE(audio("ended").empty());
    auto logs = Recorder::instance().eventsOf("log", "tag", Value("audio"));
    ASSERT_EQ(logs.size(), 3u) << "one line per name: the clip, the empty name, the music";
    EXPECT_EQ(logs[0].get("text"), Value("sound \"It's shower time\" not found"));
    auto effects = audio("effect");
    ASSERT_EQ(effects.size(), 9u);
    for (const auto& e : effects) EXPECT_EQ(e.get("found"), Value(false));
    EXPECT_EQ(audio("music")[0].get("found"), Value(false));
}

TEST_F(AudioEngineTest, AClipOfUnknownLengthEndsAtOnce) {
    unsigned id = engine()->playEffect("broken.mp3");
    engine()->playEffect("broken.mp3");
    // The clip counts as playing until the next update, since ends are only collected there. Each
    // play gets its own ended event, but the name is logged once.
    EXPECT_TRUE(engine()->isEffectPlaying(id));
    frames(1);
    EXPECT_FALSE(engine()->isEffectPlaying(id));
    EXPECT_EQ(audio("ended").size(), 2u);
    EXPECT_EQ(Recorder::instance().eventsOf("log", "tag", Value("audio")).size(), 1u);
}

TEST_F(AudioEngineTest, MusicPlaysFromTheStartAndPausesAndResumes) {
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());
    frames(30);
    // The tolerance covers the rounding of thirty float steps; after a new play the position must
    // be exactly 0.
    EXPECT_NEAR(engine()->getMusicState().position, 0.5, 1e-4);
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);
    EXPECT_DOUBLE_EQ(engine()->getMusicState().position, 0.0) << "a new play starts from the beginning";

    engine()->pauseBackgroundMusic();
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    frames(600);
    engine()->resumeBackgroundMusic();
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());
    // Ten seconds are more than five rounds of the 1.8 s clip.
    frames(600);  // looping music never ends
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());

    engine()->stopBackgroundMusic();
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    EXPECT_FALSE(headless()->isMusicActive());
    engine()->resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());

    auto music = audio("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].get("file"), Value("MAIN SCREEN.mp3"));
    EXPECT_EQ(music[0].get("loop"), Value(true));
    EXPECT_EQ(music[0].get("found"), Value(true));
    EXPECT_EQ(audio("stopMusic").size(), 1u);
    EXPECT_EQ(audio("pauseMusic").size(), 1u);
    // The resume after the stop is recorded too, although it had nothing to resume.
    EXPECT_EQ(audio("resumeMusic").size(), 2u);
}

TEST_F(AudioEngineTest, NonLoopingMusicEndsAndMissingMusicStopsTheOld) {
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", false);
    frames(108);
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    ASSERT_EQ(audio("musicEnded").size(), 1u);
    EXPECT_EQ(audio("musicEnded")[0].get("file"), Value("MAIN SCREEN.mp3"));

    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);
    // A request for missing music still ends the track before it, so the result is silence and not
    // the old music.
    engine()->playBackgroundMusic("LEVEL SCREEN.mp3", true);  // not in the assets
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    EXPECT_FALSE(headless()->isMusicActive());
}

TEST_F(AudioEngineTest, RecordsEffectsAsTheTraceSpells) {
    unsigned id = engine()->playEffect("Tap Button.mp3");
    engine()->playEffect("Tap Button.mp3", true, 1.5f, -0.5f, 0.25f);
    engine()->preloadEffect("Velmorin .mp3");
    engine()->preloadEffect("missing.mp3");
    auto effects = audio("effect");
    ASSERT_EQ(effects.size(), 2u);
    // The whole line is compared, so key order and number format count, and a play with default
    // settings must leave out pitch, pan and gain. The id is put in at run time because ids go on
    // rising from test to test.
    EXPECT_EQ(effects[0].toJsonLine(), "{\"f\":0,\"t\":0.000,\"k\":\"audio\",\"op\":\"effect\",\"file\":\"Tap Button.mp3\","
                                       "\"loop\":false,\"id\":" + std::to_string(id) + ",\"found\":true}");
    // 1.5, -0.5 and 0.25 are exact in binary, so they compare equal as float or double.
    EXPECT_EQ(effects[1].get("pitch"), Value(1.5f));
    EXPECT_EQ(effects[1].get("pan"), Value(-0.5f));
    EXPECT_EQ(effects[1].get("gain"), Value(0.25f));
    auto preloads = audio("preload");
    ASSERT_EQ(preloads.size(), 2u);
    EXPECT_EQ(preloads[0].get("found"), Value(true));
    EXPECT_EQ(preloads[1].get("found"), Value(false));
}

TEST_F(AudioEngineTest, TheDumpListsWhatPlays) {
    unsigned id = engine()->playEffect("rub loop.wav", true, 1.f, 0.f, 0.5f);
    engine()->playBackgroundMusic("MAIN SCREEN.mp3", true);
    engine()->setEffectsVolume(0.5f);
    frames(90);  // 1.5 s into a 1 s loop
    auto playing = engine()->getPlayingEffects();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].id, id);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    // The position is the place within the loop: 1.5 s into a 1 s clip is 0.5.
    EXPECT_NEAR(playing[0].position, 0.5, 1e-4);
    std::string json = engine()->dumpState().toJson();
    EXPECT_NE(json.find("\"file\":\"rub loop.wav\""), std::string::npos) << json;
    // Searches for a run of text, so file, loop and playing must stay in this order at the front
    // of the music object.
    EXPECT_NE(json.find("\"music\":{\"file\":\"MAIN SCREEN.mp3\",\"loop\":true,\"playing\":true"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"effectsVolume\":0.5"), std::string::npos) << json;
}

// A backend that only notes what it was asked, to check the engine's side of
// the interface.
class NotingBackend : public AudioBackend {
public:
    // Not owned: the test's vector must outlive this backend.
    std::vector<std::string>* calls;
    // Ids that the next takeEndedEffects will report as finished.
    std::vector<unsigned> toEnd;
    explicit NotingBackend(std::vector<std::string>* c) : calls(c) {}
    const char* name() const override { return "noting"; }
    void playEffect(unsigned id, const std::string& path, bool loop, float, float, float gain) override {
        // Keeps only the part after the last slash, as the temporary directory differs from run to
        // run. With no slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
        // path.
        calls->push_back("play " + std::to_string(id) + " " + path.substr(path.rfind('/') + 1) + (loop ? " loop " : " ") +
                         formatNumber(gain));
    }
    void stopEffect(unsigned id) override { calls->push_back("stop " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { calls->push_back("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { calls->push_back("resume " + std::to_string(id)); }
    void setEffectGain(unsigned id, float g) override { calls->push_back("gain " + std::to_string(id) + " " + formatNumber(g)); }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void playMusic(const std::string&, bool, float) override { calls->push_back("music"); }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void update(float) override {}
    std::vector<unsigned> takeEndedEffects() override {
        std::vector<unsigned> out;
        // The swap leaves toEnd empty, so each id is reported once.
        out.swap(toEnd);
        return out;
    }
    bool takeMusicEnded() override { return false; }
};

TEST_F(AudioEngineTest, TheEngineHandsABackendResolvedPathsAndFinalGains) {
    std::vector<std::string> calls;
    auto backend = std::make_unique<NotingBackend>(&calls);
    // The engine takes ownership below and leaves the unique_ptr empty, so the test keeps a plain
    // pointer to fill toEnd.
    NotingBackend* raw = backend.get();
    engine()->setBackend(std::move(backend));
    engine()->setEffectsVolume(0.5f);
    unsigned id = engine()->playEffect("Tap Button.mp3", false, 1.f, 0.f, 0.5f);
    engine()->playEffect("missing.mp3");
    raw->toEnd = {id, 424242};  // an id the engine never made is ignored
    engine()->update(kFrame);
    EXPECT_FALSE(engine()->isEffectPlaying(id));
    ASSERT_EQ(audio("ended").size(), 1u);
    // Comparing the full list also shows what was not passed on: no call for the missing file, and
    // no stop for an effect that the backend itself reported as ended. The gain is 0.5 * 0.5 =
    // 0.25.
    EXPECT_EQ(calls, (std::vector<std::string>{"play " + std::to_string(id) + " Tap Button.mp3 0.25"}));
    engine()->setBackend(nullptr);  // before `calls` goes away
}

}  // namespace
}  // namespace plat
