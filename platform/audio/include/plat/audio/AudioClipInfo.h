#pragma once
// The length of a sound clip, read from its file without decoding it:
//  - MP3 (MPEG-1/2/2.5, layers I-III): ID3v2 tags are skipped and the frames
//    are walked by their headers (bit rate, sample rate, padding), counting
//    samples; a leading Xing/Info/VBRI frame holds no sound and is not
//    counted. Junk between frames is skipped when the next two headers agree.
//  - WAV (RIFF/WAVE): the data chunk's size over the byte rate (the "fact"
//    sample count for compressed formats); a data size past the end of the
//    file counts only the bytes present.
//  - Ogg Vorbis and Ogg Opus: the last granule position of the first
//    logical stream over the sample rate (Opus: 48 kHz, less the pre-skip).
// The format is told from the bytes, not from the name.

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class AudioClipInfo {
public:
    enum class Format { UNKNOWN, MP3, WAV, OGG };

    Format format = Format::UNKNOWN;
    // Seconds; negative when the length cannot be told.
    double seconds = -1.0;
    int sampleRate = 0;
    int channels = 0;

    bool hasLength() const { return seconds >= 0.0; }

    static AudioClipInfo fromBytes(const uint8_t* data, size_t size);
    // Reads the file at `fullPath` (no name resolution); unknown when it
    // cannot be read.
    static AudioClipInfo fromFile(const std::string& fullPath);
    static const char* formatName(Format f);
};

}  // namespace plat
