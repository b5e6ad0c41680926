/*
 * Builds clips in memory and checks the length AudioClipInfo reads from their headers and framing.
 * The tests pass byte strings through infoOf, and in the tables each row's text names the case
 * that fails. Expected lengths are worked out apart from the reader: samples over the sample rate
 * for MP3 and Ogg, data bytes over the byte rate for WAV.
 */
#include "plat/audio/AudioClipInfo.h"

#include <gtest/gtest.h>

#include "ClipFiles.h"

namespace plat {
namespace {

using namespace plat::test;

AudioClipInfo infoOf(const std::string& bytes) {
    return AudioClipInfo::fromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(AudioClipInfo, Mp3LengthIsTheSumOfItsFramesForEveryVersionAndLayer) {
    struct Case {
        const char* what;
        Mp3Frame frame;
        int frames;
        double seconds;
        int rate;
    };
    Mp3Frame mpeg2;
    mpeg2.versionBits = 2;
    mpeg2.bitrateIndex = 8;
    mpeg2.rateIndex = 0;
    Mp3Frame mpeg25;
    mpeg25.versionBits = 0;
    mpeg25.bitrateIndex = 1;
    mpeg25.rateIndex = 2;
    mpeg25.mono = true;
    Mp3Frame layer2;
    layer2.layerBits = 2;
    layer2.bitrateIndex = 8;
    layer2.rateIndex = 1;
    // Layer bits count backwards, so 3 is layer I. Its size goes in 4-byte slots: 12 * 128000 /
    // 32000 * 4 = 192 bytes for 384 samples.
    Mp3Frame layer1;
    layer1.layerBits = 3;
    layer1.bitrateIndex = 4;
    layer1.rateIndex = 2;
    const Case cases[] = {
        {"MPEG-1 layer III 44.1 kHz", Mp3Frame(), 100, 100 * 1152 / 44100.0, 44100},
        {"MPEG-2 layer III 22.05 kHz", mpeg2, 50, 50 * 576 / 22050.0, 22050},
        {"MPEG-2.5 layer III 8 kHz mono", mpeg25, 10, 10 * 576 / 8000.0, 8000},
        {"MPEG-1 layer II 48 kHz", layer2, 20, 20 * 1152 / 48000.0, 48000},
        {"MPEG-1 layer I 32 kHz", layer1, 25, 25 * 384 / 32000.0, 32000},
    };
    for (const auto& c : cases) {
        AudioClipInfo info = infoOf(repeat(c.frame.make(), c.frames));
        EXPECT_EQ(info.format, AudioClipInfo::Format::MP3) << c.what;
        EXPECT_DOUBLE_EQ(info.seconds, c.seconds) << c.what;
        EXPECT_EQ(info.sampleRate, c.rate) << c.what;
    }
}

TEST(AudioClipInfo, Mp3TagsInfoFramesPaddingAndJunkDoNotCount) {
    Mp3Frame padded;
    padded.padding = 1;
    const std::string plain = Mp3Frame().make();
    const std::string pad = padded.make();
    ASSERT_EQ(pad.size(), plain.size() + 1);
    const double frame = 1152 / 44100.0;

    struct Case {
        const char* what;
        std::string bytes;
        int frames;
    };
    const Case cases[] = {
        {"alternating padding", repeat(plain + pad, 20), 40},
        {"ID3v2 in front, ID3v1 behind", id3Tag(300) + repeat(plain, 10) + "TAG" + std::string(125, ' '), 10},
        {"two ID3v2 tags", id3Tag(20) + id3Tag(40) + repeat(plain, 7), 7},
        {"Xing header frame", Mp3Frame().make(std::string(32, '\0') + "Xing") + repeat(plain, 12), 12},
        {"Info header frame", Mp3Frame().make(std::string(32, '\0') + "Info") + repeat(plain, 3), 3},
        {"junk between frames", repeat(plain, 5) + "\xff\xff junk \xff" + repeat(plain, 5), 10},
        {"junk in front", std::string("\xff\x00\xff\xe0 nothing", 13) + repeat(plain, 4), 4},
        {"cut-off last frame", repeat(plain, 6) + plain.substr(0, 100), 6},
    };
    for (const auto& c : cases) {
        AudioClipInfo info = infoOf(c.bytes);
        EXPECT_EQ(info.format, AudioClipInfo::Format::MP3) << c.what;
        EXPECT_NEAR(info.seconds, c.frames * frame, 1e-9) << c.what;
    }
}

TEST(AudioClipInfo, WavLengthIsItsDataOverItsByteRate) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
    };
    // RIFF chunks are padded to an even size, so the 3-byte LIST chunk takes a fourth byte that
    // must be skipped to find the data. Where the stated size exceeds the file, the bytes present
    // count: 800 / 8000 = 0.1 s, not the 10 s that 80000 would give.
    const Case cases[] = {
        {"CD quality, one second", wav(44100, 2, 16, 176400), 1.0},
        {"8 kHz mono, a quarter second", wavOf(0.25), 0.25},
        {"odd-sized chunk before the data", wav(8000, 1, 8, 4000, -1, "LIST" + le(3, 4) + "abc" + '\0'), 0.5},
        {"data size past the end of the file", wav(8000, 1, 8, 800, 80000), 0.1},
        {"streamed (size unknown)", wav(8000, 1, 8, 1600, 0xFFFFFFFFL), 0.2},
    };
    for (const auto& c : cases) {
        AudioClipInfo info = infoOf(c.bytes);
        EXPECT_EQ(info.format, AudioClipInfo::Format::WAV) << c.what;
        EXPECT_DOUBLE_EQ(info.seconds, c.seconds) << c.what;
    }
    // A WAV without its data chunk has no length.
    std::string noData = "RIFF" + le(4, 4) + "WAVE";
    EXPECT_EQ(infoOf(noData).format, AudioClipInfo::Format::WAV);
    EXPECT_FALSE(infoOf(noData).hasLength());
}

TEST(AudioClipInfo, OggLengthIsTheLastGranuleOfTheFirstStream) {
    // Stream 7 ends at granule 88200, and 88200 / 44100 = 2 s. A granule of all ones is no
    // position, and the 999999 belongs to stream 8; taking either would give a wrong length.
    const std::string vorbis = oggPage(0, 7, 0, vorbisId(44100, 2), 2) + oggPage(0, 7, 1, std::string(300, 'c')) +
                               oggPage(44100, 7, 2, std::string(40, 'a')) +
                               oggPage(~uint64_t(0), 7, 3, std::string(255, 'b')) +  // no packet ends here
                               oggPage(999999, 8, 0, "another stream") +
                               oggPage(88200, 7, 4, std::string(10, 'a'), 4);
    AudioClipInfo v = infoOf(vorbis);
    EXPECT_EQ(v.format, AudioClipInfo::Format::OGG);
    EXPECT_DOUBLE_EQ(v.seconds, 2.0);
    EXPECT_EQ(v.sampleRate, 44100);
    EXPECT_EQ(v.channels, 2);

    // Opus granules count 48 kHz samples and include the pre-skip, so 48312 - 312 = 48000 samples,
    // or 1 s.
    const std::string opus = oggPage(0, 1, 0, opusHead(1, 312), 2) + oggPage(0, 1, 1, "OpusTags") +
                             oggPage(48000 + 312, 1, 2, std::string(100, 'o'), 4);
    AudioClipInfo o = infoOf(opus);
    EXPECT_EQ(o.format, AudioClipInfo::Format::OGG);
    EXPECT_DOUBLE_EQ(o.seconds, 1.0);

    // Only the headers: a clip of no length; a codec we do not know: unknown.
    EXPECT_DOUBLE_EQ(infoOf(oggPage(0, 1, 0, vorbisId(8000, 1), 2)).seconds, 0.0);
    // The literal is split because F is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    EXPECT_FALSE(infoOf(oggPage(0, 1, 0, std::string("\x7f" "FLAC") + std::string(20, '\0'), 2)).hasLength());
}

TEST(AudioClipInfo, AnythingElseHasNoLength) {
    // The RIFF row passes its length, since the zero bytes inside would end a plain C string
    // early.
    const std::string cases[] = {"", "hello", std::string(1000, '\xff'), std::string("RIFF\x10\0\0\0AVI LIST", 16), "OggS"};
    for (const auto& bytes : cases) EXPECT_FALSE(infoOf(bytes).hasLength()) << bytes.substr(0, 10);
    EXPECT_FALSE(AudioClipInfo::fromFile("/nonexistent/clip.mp3").hasLength());
}

}  // namespace
}  // namespace plat
