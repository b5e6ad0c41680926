/*
 * Works out how long a clip in memory plays by parsing its container, without decoding any sound.
 * fromFile loads the bytes and hands them to fromBytes, which tries the WAV and Ogg readers by
 * their opening marks and leaves everything else to the MP3 frame walk. A reader returns true once
 * it recognises the format, even if it finds no length, so true ends the search but does not
 * promise a usable duration.
 */
#include "plat/audio/AudioClipInfo.h"

#include <cstring>

#include "plat/storage/FileUtils.h"

namespace plat {

namespace {

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

// --- MP3 ---------------------------------------------------------------------

struct MpegHeader {
    int version = 0;  // 1 MPEG-1, 2 MPEG-2, 25 MPEG-2.5
    int layer = 0;    // 1..3
    int sampleRate = 0;
    int channels = 0;
    size_t frameBytes = 0;
    int samples = 0;
};

// Reads one four-byte frame header and derives the frame's size from it, as the stream stores no
// frame length. For example FF FB 90 00 has version bits 3, layer bits 1, bitrate index 9 and rate
// index 0: MPEG-1 layer III, 128 kbit/s, 44100 Hz, so 144 * 128000 / 44100 = 417 bytes.
bool readMpegHeader(const uint8_t* p, size_t avail, MpegHeader& h) {
    if (avail < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    static const int kBitrates[5][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},     // MPEG-2/2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},          // MPEG-2/2.5 layer II, III
    };
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    int versionBits = (p[1] >> 3) & 3;
    int layerBits = (p[1] >> 1) & 3;
    int bitrateIndex = p[2] >> 4;
    int rateIndex = (p[2] >> 2) & 3;
    int padding = (p[2] >> 1) & 1;
    // Reserved or unusable values end here, before they index the tables: rate index 3 would run
    // past a row of kRates, and bitrate index 0 gives no rate to compute a size from.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.layer = 4 - layerBits;
    int table = h.version == 1 ? h.layer - 1 : (h.layer == 1 ? 3 : 4);
    long bitrate = kBitrates[table][bitrateIndex] * 1000L;
    h.sampleRate = kRates[h.version == 1 ? 0 : h.version == 2 ? 1 : 2][rateIndex];
    h.channels = (p[3] >> 6) == 3 ? 1 : 2;
    if (h.layer == 1) {
        h.frameBytes = size_t((12 * bitrate / h.sampleRate + padding) * 4);
        h.samples = 384;
    } else if (h.layer == 2 || h.version == 1) {
        h.frameBytes = size_t(144 * bitrate / h.sampleRate + padding);
        h.samples = 1152;
    } else {
        h.frameBytes = size_t(72 * bitrate / h.sampleRate + padding);
        h.samples = 576;
    }
    return h.frameBytes >= 4;
}

bool sameStream(const MpegHeader& a, const MpegHeader& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// A header at `pos` that is believable: its successor is a matching header or
// the end of the data.
bool frameAt(const uint8_t* d, size_t size, size_t pos, MpegHeader& h) {
    if (!readMpegHeader(d + pos, size - pos, h)) return false;
    size_t next = pos + h.frameBytes;
    // A frame that runs past the data is refused and one that ends exactly there is accepted;
    // fewer than four bytes left over cannot hold a header to check.
    if (next >= size) return next == size;
    MpegHeader n;
    return size - next < 4 || (readMpegHeader(d + next, size - next, n) && sameStream(h, n));
}

// Tells a frame that carries an encoder's tag in place of sound, so that readMp3 leaves it out of
// the count. The Xing or Info mark follows the side information: in MPEG-1 stereo it sits 4 + 32 =
// 36 bytes from the frame start.
bool isInfoFrame(const uint8_t* d, size_t size, size_t pos, const MpegHeader& h) {
    bool mono = h.channels == 1;
    size_t side = h.version == 1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    size_t x = pos + 4 + side;
    if (h.layer == 3 && x + 4 <= size && x + 4 <= pos + h.frameBytes &&
        (std::memcmp(d + x, "Xing", 4) == 0 || std::memcmp(d + x, "Info", 4) == 0))
        return true;
    size_t v = pos + 4 + 32;
    return h.layer == 3 && v + 4 <= size && v + 4 <= pos + h.frameBytes && std::memcmp(d + v, "VBRI", 4) == 0;
}

// Steps over ID3v2 tags, several in a row if need be. The size uses seven bits per byte, so 00 00
// 02 01 means 2 * 128 + 1 = 257, and the tag takes 267 bytes with its header. The result may lie
// past the end when a tag claims too much, so compare it with the size before use.
size_t skipId3(const uint8_t* d, size_t size) {
    size_t pos = 0;
    while (pos + 10 <= size && std::memcmp(d + pos, "ID3", 3) == 0) {
        const uint8_t* s = d + pos + 6;
        if ((s[0] | s[1] | s[2] | s[3]) & 0x80) break;
        size_t len = size_t(s[0]) << 21 | size_t(s[1]) << 14 | size_t(s[2]) << 7 | s[3];
        pos += 10 + len + ((d[pos + 5] & 0x10) ? 10 : 0);
    }
    return pos;
}

bool readMp3(const uint8_t* d, size_t size, AudioClipInfo& info) {
    size_t pos = skipId3(d, size);
    uint64_t samples = 0;
    bool first = true;
    MpegHeader stream;
    while (pos + 4 <= size) {
        MpegHeader h;
        // The first frame has to be confirmed by its successor, because chance bytes can look like
        // a header; later ones need to match the stream already found.
        bool ok = first ? frameAt(d, size, pos, h)
                        : (readMpegHeader(d + pos, size - pos, h) && sameStream(h, stream));
        if (!ok) {
            // Resynchronise on the next believable frame.
            ++pos;
            while (pos + 4 <= size && !(d[pos] == 0xFF && frameAt(d, size, pos, h) && (first || sameStream(h, stream))))
                ++pos;
            if (pos + 4 > size) break;
        }
        if (first) {
            stream = h;
            first = false;
            if (isInfoFrame(d, size, pos, h)) {
                pos += h.frameBytes;
                continue;
            }
        }
        if (pos + h.frameBytes > size) break;  // a cut-off last frame plays nothing
        samples += uint64_t(h.samples);
        pos += h.frameBytes;
    }
    if (first) return false;
    info.format = AudioClipInfo::Format::MP3;
    info.sampleRate = stream.sampleRate;
    info.channels = stream.channels;
    info.seconds = double(samples) / stream.sampleRate;
    return true;
}

// --- WAV ---------------------------------------------------------------------

bool readWav(const uint8_t* d, size_t size, AudioClipInfo& info) {
    // Walks the chunks and computes the length at the end. Once the RIFF and WAVE marks match, the
    // result is true even without a length, which keeps fromBytes from trying other formats.
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return false;
    info.format = AudioClipInfo::Format::WAV;
    uint16_t format = 0;
    uint32_t byteRate = 0, rate = 0, blockAlign = 0, factSamples = 0;
    bool haveFmt = false, haveFact = false, haveData = false;
    uint64_t dataBytes = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* c = d + pos;
        uint64_t len = le32(c + 4);
        size_t body = pos + 8;
        size_t avail = size - body;
        if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16 && avail >= 16) {
            format = le16(d + body);
            info.channels = le16(d + body + 2);
            rate = le32(d + body + 4);
            byteRate = le32(d + body + 8);
            blockAlign = le16(d + body + 12);
            haveFmt = true;
        } else if (std::memcmp(c, "fact", 4) == 0 && len >= 4 && avail >= 4) {
            factSamples = le32(d + body);
            haveFact = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            // A data chunk cut short, or one whose size field exceeds the file, counts the bytes
            // that are present.
            dataBytes = len < avail ? len : avail;
            haveData = true;
        }
        // Leaves before pos could pass the end. Otherwise a chunk of odd length is followed by one
        // pad byte: length 5 moves on by 8 + 5 + 1 = 14.
        if (len >= avail) break;
        pos = body + size_t(len) + (len & 1);
    }
    info.sampleRate = int(rate);
    if (!haveFmt || !haveData) return true;  // a WAV without a length
    // For format codes other than these three, the fact chunk's sample count is preferred to a
    // length computed from the byte rate.
    if (format != 1 && format != 3 && format != 0xFFFE && haveFact && rate > 0) {
        info.seconds = double(factSamples) / rate;
        return true;
    }
    if (byteRate == 0) byteRate = blockAlign * rate;
    if (byteRate > 0) info.seconds = double(dataBytes) / byteRate;
    return true;
}

// --- Ogg ---------------------------------------------------------------------

bool readOgg(const uint8_t* d, size_t size, AudioClipInfo& info) {
    // Follows the first stream in the file and takes its last granule position as the length;
    // pages with another serial do not count.
    if (size < 4 || std::memcmp(d, "OggS", 4) != 0) return false;
    info.format = AudioClipInfo::Format::OGG;
    bool haveStream = false, opus = false;
    uint32_t serial = 0, rate = 0;
    uint16_t preSkip = 0;
    uint64_t lastGranule = 0;
    bool haveGranule = false;
    size_t pos = 0;
    while (pos + 27 <= size) {
        if (std::memcmp(d + pos, "OggS", 4) != 0) {
            const void* next = std::memchr(d + pos + 1, 'O', size - pos - 1);
            if (!next) break;
            pos = size_t(static_cast<const uint8_t*>(next) - d);
            continue;
        }
        const uint8_t* p = d + pos;
        size_t segs = p[26];
        if (pos + 27 + segs > size) break;
        size_t body = 0;
        for (size_t i = 0; i < segs; ++i) body += p[27 + i];
        size_t start = pos + 27 + segs;
        if (start + body > size) body = size - start;
        uint64_t granule = le64(p + 6);
        uint32_t pageSerial = le32(p + 14);
        if (!haveStream) {
            const uint8_t* b = d + start;
            if (body >= 16 && std::memcmp(b, "\x01vorbis", 7) == 0) {
                info.channels = b[11];
                rate = le32(b + 12);
            } else if (body >= 16 && std::memcmp(b, "OpusHead", 8) == 0) {
                opus = true;
                info.channels = b[9];
                preSkip = le16(b + 10);
                rate = 48000;
            } else {
                return true;  // another codec: no length
            }
            haveStream = true;
            serial = pageSerial;
        } else if (pageSerial == serial && granule != ~uint64_t(0)) {
            // A granule of all ones means that no packet ends on the page, so it tells no
            // position.
            lastGranule = granule;
            haveGranule = true;
        }
        pos = start + body;
    }
    if (!haveStream || rate == 0) return true;
    info.sampleRate = int(rate);
    if (!haveGranule) {
        info.seconds = 0.0;
        return true;
    }
    // Opus granules include the pre-skip: 48312 less 312 is 48000 samples, or 1 s. A granule below
    // the pre-skip gives zero instead of wrapping around.
    uint64_t samples = opus ? (lastGranule > preSkip ? lastGranule - preSkip : 0) : lastGranule;
    info.seconds = double(samples) / rate;
    return true;
}

}  // namespace

AudioClipInfo AudioClipInfo::fromBytes(const uint8_t* data, size_t size) {
    AudioClipInfo info;
    if (!data || size == 0) return info;
    // MP3 comes last, since its reader searches the whole buffer for a frame instead of testing a
    // mark at the start.
    if (readWav(data, size, info) || readOgg(data, size, info)) return info;
    readMp3(data, size, info);
    return info;
}

AudioClipInfo AudioClipInfo::fromFile(const std::string& fullPath) {
    std::string bytes;
    if (!FileUtils::readWholeFile(fullPath, bytes)) return {};
    return fromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

const char* AudioClipInfo::formatName(Format f) {
    switch (f) {
        case Format::MP3: return "mp3";
        case Format::WAV: return "wav";
        case Format::OGG: return "ogg";
        default: return "unknown";
    }
}

}  // namespace plat
