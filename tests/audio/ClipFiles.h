#pragma once
// Builds small sound files whose length falls where a test wants it: MP3
// frames (headers and a silent payload, no Info tag, so every frame counts)
// and PCM WAV.

#include <cstdint>
#include <string>

namespace plat::test {

struct Mp3Frame {
    int versionBits = 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layerBits = 1;    // 1 layer III, 2 layer II, 3 layer I
    int bitrateIndex = 9;  // MPEG-1 layer III: 128 kbit/s
    int rateIndex = 0;     // MPEG-1: 44100
    bool mono = false;
    int padding = 0;

    // Bytes of one frame for these settings.
    size_t bytes() const {
        static const int kMpeg1L3[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
        static const int kMpeg1L2[] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
        static const int kMpeg1L1[] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
        static const int kMpeg2L23[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
        static const int kRates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
        int rate = kRates[versionBits == 3 ? 2 : versionBits == 2 ? 1 : 0][rateIndex];
        int layer = 4 - layerBits;
        long br;
        if (versionBits == 3)
            br = (layer == 3 ? kMpeg1L3 : layer == 2 ? kMpeg1L2 : kMpeg1L1)[bitrateIndex] * 1000L;
        else
            br = kMpeg2L23[bitrateIndex] * 1000L;
        if (layer == 1) return size_t((12 * br / rate + padding) * 4);
        if (layer == 2 || versionBits == 3) return size_t(144 * br / rate + padding);
        return size_t(72 * br / rate + padding);
    }

    std::string make() const {
        std::string f(bytes(), '\0');
        f[0] = char(0xFF);
        f[1] = char(0xE0 | versionBits << 3 | layerBits << 1 | 1);
        f[2] = char(bitrateIndex << 4 | rateIndex << 2 | padding << 1);
        f[3] = char(mono ? 0xC0 : 0x00);
        return f;
    }
};

inline std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

inline std::string le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char(i < 8 ? (v >> (8 * i)) & 0xFF : 0);
    return s;
}

// PCM WAV: `dataBytes` of silence.
inline std::string wav(int rate, int channels, int bits, size_t dataBytes) {
    int blockAlign = channels * bits / 8;
    std::string fmt = le(1, 2) + le(uint64_t(channels), 2) + le(uint64_t(rate), 4) +
                      le(uint64_t(rate) * uint64_t(blockAlign), 4) + le(uint64_t(blockAlign), 2) + le(uint64_t(bits), 2);
    std::string body = "WAVE";
    body += "fmt " + le(16, 4) + fmt;
    body += "data" + le(dataBytes, 4) + std::string(dataBytes, '\0');
    return "RIFF" + le(body.size(), 4) + body;
}

// A mono 8-bit 8 kHz WAV lasting `seconds`.
inline std::string wavOf(double seconds) { return wav(8000, 1, 8, size_t(seconds * 8000 + 0.5)); }

}  // namespace plat::test
