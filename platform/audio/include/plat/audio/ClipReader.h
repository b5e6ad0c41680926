#pragma once
// The length of a sound clip, told by the libraries that decode it, so a
// headless clock ends a clip when a player would stop playing it:
//  - MP3 (MPEG-1/2/2.5, layers I-III): libmpg123 scans every frame with
//    gapless decoding on, so the encoder's delay and padding that a LAME/Info
//    tag names do not count; ID3 tags are skipped.
//  - Ogg Opus: libopusfile, in 48 kHz samples less the pre-skip and the end
//    trim; other Ogg (Vorbis): libvorbisfile, the last granule position.
//  - WAV: libsndfile (PCM, float and the compressed formats it knows).
// The format is told from the first bytes, not from the name. Every library
// reads from memory, so a file is read once and a buffer (a fuzzer's) goes
// through the same path.

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

struct ClipInfo {
    enum class Format { UNKNOWN, MP3, OGG_VORBIS, OGG_OPUS, WAV };

    Format format = Format::UNKNOWN;
    int64_t frames = -1;  // samples per channel; negative when the length cannot be told
    int sampleRate = 0;
    int channels = 0;
    std::string problem;  // why there is no length, in a few words

    bool hasLength() const { return frames >= 0 && sampleRate > 0; }
    double seconds() const { return hasLength() ? double(frames) / sampleRate : 0.0; }
};

class ClipReader {
public:
    static ClipInfo readBytes(const uint8_t* data, size_t size);
    // Reads the file at `fullPath` (no name resolution).
    static ClipInfo readFile(const std::string& fullPath);
    static const char* formatName(ClipInfo::Format f);
};

}  // namespace plat
