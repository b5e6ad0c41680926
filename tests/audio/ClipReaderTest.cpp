#include "plat/audio/ClipReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/storage/FileUtils.h"

namespace plat {
namespace {

const std::string kDir = VELMORIN_TEST_DATA "/audio/";

std::string bytesOf(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(FileUtils::readWholeFile(kDir + name, bytes)) << name;
    return bytes;
}

ClipInfo infoOf(const std::string& bytes) {
    return ClipReader::readBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Real encoded clips in tests/data/audio, from sine tones made by
//   sox -D -n -r 44100 -c 2 -b 16 tone44.wav synth 0.3 sine 440    (13230 samples)
//   sox -D -n -r 22050 -c 1 -b 16 tone22.wav synth 0.3 sine 440    (6615 samples)
//   sox -D -n -r 8000 -c 1 -b 16 tone8.wav synth 0.25 sine 440     (2000 samples)
// (SoX 14.4.2, LAME 3.100, vorbis-tools 1.4.2, opus-tools 0.2). The length
// a player plays is the tone's, to the sample: the encoder's delay and
// padding that the LAME/Info tag names do not count.
TEST(ClipReader, RealClipsMeasureTheSamplesTheyPlay) {
    using F = ClipInfo::Format;
    struct Case {
        const char* file;
        const char* made;
        F format;
        int64_t frames;
        int rate;
        int channels;
    };
    const Case cases[] = {
        {"cbr128.mp3", "lame --quiet -b 128 --cbr tone44.wav cbr128.mp3", F::MP3, 13230, 44100, 2},
        {"vbr.mp3", "lame --quiet -V 4 tone44.wav vbr.mp3", F::MP3, 13230, 44100, 2},
        // LAME resamples to 32 kHz for 96 kbit/s: 0.3 s is 9600 samples there.
        {"abr96.mp3", "lame --quiet --abr 96 tone44.wav abr96.mp3", F::MP3, 9600, 32000, 2},
        {"mono22-id3.mp3", "lame --quiet -m m -b 64 --add-id3v2 --tt \"Velmorin test tone\" tone22.wav mono22-id3.mp3",
         F::MP3, 6615, 22050, 1},
        {"mono8k.mp3", "lame --quiet -b 32 tone8.wav mono8k.mp3", F::MP3, 2000, 8000, 1},
        // At 8 kbit/s a frame (72 bytes) has no room for the Info tag: with
        // nothing naming the padding, a player plays all 6 frames of 576.
        {"mono8k-8kbit.mp3", "lame --quiet tone8.wav mono8k-8kbit.mp3", F::MP3, 3456, 8000, 1},
        {"tone.ogg", "oggenc --quiet -q 0 -o tone.ogg tone22.wav", F::OGG_VORBIS, 6615, 22050, 1},
        // Opus plays at 48 kHz: 0.3 s is 14400 samples, the pre-skip left out.
        {"tone.opus", "opusenc --quiet tone44.wav tone.opus", F::OGG_OPUS, 14400, 48000, 2},
        {"tone.wav", "sox -D -n -r 16000 -c 1 -b 16 tone.wav synth 0.2 sine 440", F::WAV, 3200, 16000, 1},
    };
    for (const Case& c : cases) {
        ClipInfo info = ClipReader::readFile(kDir + c.file);
        EXPECT_EQ(info.format, c.format) << c.made;
        EXPECT_EQ(info.frames, c.frames) << c.made;
        EXPECT_EQ(info.sampleRate, c.rate) << c.made;
        EXPECT_EQ(info.channels, c.channels) << c.made;
        EXPECT_DOUBLE_EQ(info.seconds(), double(c.frames) / c.rate) << c.made;
        EXPECT_EQ(info.problem, "") << c.made;
        // The same bytes from memory give the same length.
        EXPECT_EQ(infoOf(bytesOf(c.file)).frames, c.frames) << c.made;
    }
}

TEST(ClipReader, BrokenMissingAndForeignFilesHaveNoLengthAndSayWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        ClipInfo::Format format;
    };
    using F = ClipInfo::Format;
    const Case cases[] = {
        {"empty", "", F::UNKNOWN},
        {"text", "this is no sound", F::MP3},
        {"0xff bytes", std::string(1000, '\xff'), F::MP3},
        {"an MP3 cut inside its first frame", bytesOf("cbr128.mp3").substr(0, 60), F::MP3},
        {"an ID3v2 tag alone", bytesOf("mono22-id3.mp3").substr(0, 140), F::MP3},
        {"Ogg Vorbis headers cut short", bytesOf("tone.ogg").substr(0, 1800), F::OGG_VORBIS},
        {"an Opus stream cut before its only audio page", bytesOf("tone.opus").substr(0, 2962), F::OGG_OPUS},
        {"the Ogg capture pattern alone", "OggS", F::OGG_VORBIS},
        {"a RIFF that is not WAVE", std::string("RIFF\x10\0\0\0AVI LIST", 16), F::MP3},
        {"a WAV without chunks", std::string("RIFF\x04\0\0\0WAVE", 12), F::WAV},
    };
    for (const Case& c : cases) {
        ClipInfo info = infoOf(c.bytes);
        EXPECT_FALSE(info.hasLength()) << c.what;
        EXPECT_EQ(info.format, c.format) << c.what;
        EXPECT_NE(info.problem, "") << c.what;
        EXPECT_EQ(info.seconds(), 0.0) << c.what;
    }
    ClipInfo missing = ClipReader::readFile(kDir + "no such clip.mp3");
    EXPECT_FALSE(missing.hasLength());
    EXPECT_EQ(missing.problem, "the file cannot be read");
}

// A file cut short plays what is left of it: the whole frames of an MP3
// (the Info tag's promise of more does not count), the sample frames of a
// WAV's data.
TEST(ClipReader, ACutFileMeasuresWhatIsLeft) {
    const std::string mp3 = bytesOf("cbr128.mp3");  // 418-byte frames after a 417-byte Info frame
    ClipInfo half = infoOf(mp3.substr(0, mp3.size() / 2));
    EXPECT_EQ(half.frames, 6 * 1152);
    const std::string wav = bytesOf("tone.wav");  // 44 bytes of header, 16-bit mono
    ClipInfo cut = infoOf(wav.substr(0, 44 + 2 * 1000 + 1));
    EXPECT_EQ(cut.frames, 1000);
    EXPECT_EQ(cut.sampleRate, 16000);
}

// The placeholder pack's silent MP3s (tools/assetgen: whole 128 kbit/s frames
// of 1152 samples, no Info tag) play at least the length the manifest asks,
// which the game's sequences are built around, and less than a frame more.
TEST(ClipReader, PlaceholderClipsPlayTheirManifestLength) {
    const double frame = 1152.0 / 44100.0;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORIN_MANIFEST_DIR)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind, name, seconds;
            if (!std::getline(fields, kind, '\t') || kind != "mp3") continue;
            ASSERT_TRUE(std::getline(fields, name, '\t') && std::getline(fields, seconds, '\t')) << line;
            const double asked = std::atof(seconds.c_str());
            ClipInfo info = ClipReader::readFile(std::string(VELMORIN_ASSETS_DIR "/") + name);
            ASSERT_TRUE(info.hasLength()) << name << ": " << info.problem;
            EXPECT_EQ(info.frames % 1152, 0) << name;
            EXPECT_GE(info.seconds(), asked - 1e-9) << name;
            EXPECT_LT(info.seconds(), asked + frame) << name;
            ++clips;
        }
    }
    EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace plat
