/*
 * Finds a clip's length, rate and channels by handing its bytes to the decoding library for its
 * format. readFile loads the file and passes it to readBytes, which looks at the first bytes and
 * picks one reader; that reader opens the library on the bytes, copies out the numbers and closes
 * it again. Each reader sets the format before it opens anything, so a failed clip keeps the
 * format that was tried, with a negative frame count and the reason in problem.
 */
#include "plat/audio/ClipReader.h"

#include <mpg123.h>
#include <opus/opusfile.h>
#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "plat/storage/FileUtils.h"

namespace plat {

namespace {

// The bytes of a clip as a seekable stream; each library's callbacks below
// forward to it.
struct MemoryStream {
    // Borrowed: the caller keeps the bytes alive while a reader runs. pos stays between 0 and
    // size, so size - pos in read cannot wrap around.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;

    size_t read(void* out, size_t n) {
        if (n > size - pos) n = size - pos;
        if (n > 0) std::memcpy(out, data + pos, n);
        pos += n;
        return n;
    }
    // The new position, or -1 (and no move) for one outside the bytes.
    int64_t seek(int64_t offset, int whence) {
        // With 100 bytes, -10 from SEEK_END gives 90 and 1 from SEEK_END gives -1; the end itself,
        // 100, is a valid position.
        int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(pos) : int64_t(size);
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
        // Checked before adding: a library's offset could be anything.
        if (offset < -base || offset > int64_t(size) - base) return -1;
        const int64_t target = base + offset;
        pos = size_t(target);
        return target;
    }
};

MemoryStream& streamOf(void* handle) { return *static_cast<MemoryStream*>(handle); }

// --- MP3: libmpg123 ------------------------------------------------------------

mpg123_ssize_t mpgRead(void* h, void* out, size_t n) { return mpg123_ssize_t(streamOf(h).read(out, n)); }
off_t mpgSeek(void* h, off_t offset, int whence) { return off_t(streamOf(h).seek(offset, whence)); }

// Takes every clip with neither a RIFF/WAVE nor an Ogg mark, so the format it sets is an
// assumption until the library finds frames.
void readMp3(MemoryStream& s, ClipInfo& info) {
    info.format = ClipInfo::Format::MP3;
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> mh(mpg123_new(nullptr, &err), mpg123_delete);
    if (!mh) {
        info.problem = "the MP3 decoder did not start";
        return;
    }
    // Quiet: the library would print its complaints about bad frames itself.
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_replace_reader_handle(mh.get(), mpgRead, mpgSeek, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh.get(), &s) != MPG123_OK ||
        mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK) {
        info.problem = "no MPEG audio frames";
        return;
    }
    // The scan counts the frames there are, not those the header promises.
    off_t samples = mpg123_scan(mh.get()) == MPG123_OK ? mpg123_length(mh.get()) : off_t(MPG123_ERR);
    // The length has been read by now, so the stream can go. A failed scan leaves samples at
    // MPG123_ERR, which is negative and ends in the branch below.
    mpg123_close(mh.get());
    if (samples < 0 || rate <= 0) {
        info.problem = "its MPEG frames cannot be counted";
        return;
    }
    info.frames = int64_t(samples);
    info.sampleRate = int(rate);
    info.channels = channels;
}

// --- Ogg Opus: libopusfile -----------------------------------------------------

// The first packet of an Ogg stream names its codec.
bool isOpus(const MemoryStream& s) {
    if (s.size < 27) return false;
    // A page header has 27 bytes, and byte 26 counts the table entries after it; with one entry
    // the packet starts at 28.
    size_t packet = 27 + size_t(s.data[26]);
    return packet + 8 <= s.size && std::memcmp(s.data + packet, "OpusHead", 8) == 0;
}

void readOpus(MemoryStream& s, ClipInfo& info) {
    info.format = ClipInfo::Format::OGG_OPUS;
    int err = 0;
    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> of(op_open_memory(s.data, s.size, &err), op_free);
    // The -1 asks for the whole file with all its links. A failed open and a failed count both end
    // up negative.
    ogg_int64_t samples = of ? op_pcm_total(of.get(), -1) : -1;
    if (samples < 0) {
        info.problem = "a broken Opus stream";
        return;
    }
    info.frames = int64_t(samples);
    info.sampleRate = 48000;  // Opus always decodes at 48 kHz
    info.channels = op_channel_count(of.get(), -1);
}

// --- Ogg Vorbis: libvorbisfile ---------------------------------------------------

size_t vorbisRead(void* out, size_t size, size_t count, void* h) {
    // Works like fread: the result counts whole items, not bytes, and a zero item size must not
    // reach the division.
    return size == 0 ? 0 : streamOf(h).read(out, size * count) / size;
}
// The library expects 0 for success, not the new position.
int vorbisSeek(void* h, ogg_int64_t offset, int whence) { return streamOf(h).seek(offset, whence) < 0 ? -1 : 0; }
long vorbisTell(void* h) { return long(streamOf(h).pos); }

void readVorbis(MemoryStream& s, ClipInfo& info) {
    info.format = ClipInfo::Format::OGG_VORBIS;
    // There is no close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks = {vorbisRead, vorbisSeek, nullptr, vorbisTell};
    OggVorbis_File vf;
    // A failed open clears `vf` itself.
    if (ov_open_callbacks(&s, &vf, nullptr, 0, callbacks) != 0) {
        info.problem = "no Ogg Vorbis or Opus stream";
        return;
    }
    ogg_int64_t samples = ov_pcm_total(&vf, -1);
    const vorbis_info* vi = ov_info(&vf, 0);
    if (samples >= 0 && vi && vi->rate > 0) {
        info.frames = int64_t(samples);
        info.sampleRate = int(vi->rate);
        info.channels = vi->channels;
    } else {
        info.problem = "a broken Ogg Vorbis stream";
    }
    // Needed on both branches, as the open succeeded and vf holds memory.
    ov_clear(&vf);
}

// --- WAV: libsndfile ---------------------------------------------------------------

sf_count_t sndLength(void* h) { return sf_count_t(streamOf(h).size); }
sf_count_t sndSeek(sf_count_t offset, int whence, void* h) { return streamOf(h).seek(offset, whence); }
sf_count_t sndRead(void* out, sf_count_t n, void* h) { return n <= 0 ? 0 : sf_count_t(streamOf(h).read(out, size_t(n))); }
sf_count_t sndTell(void* h) { return sf_count_t(streamOf(h).pos); }

void readWav(MemoryStream& s, ClipInfo& info) {
    info.format = ClipInfo::Format::WAV;
    // The null is the write callback, which SFM_READ does not need.
    SF_VIRTUAL_IO io = {sndLength, sndSeek, sndRead, nullptr, sndTell};
    SF_INFO sf = {};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &sf, &s);
    if (!file) {
        info.problem = "a WAV file its reader does not take";
        return;
    }
    // The counts are in sf, not in the file handle, so they can be read after closing.
    sf_close(file);
    if (sf.frames < 0 || sf.samplerate <= 0) {
        info.problem = "a WAV file without a length";
        return;
    }
    info.frames = int64_t(sf.frames);
    info.sampleRate = sf.samplerate;
    info.channels = sf.channels;
}

}  // namespace

ClipInfo ClipReader::readBytes(const uint8_t* data, size_t size) {
    ClipInfo info;
    if (!data || size == 0) {
        info.problem = "an empty file";
        return info;
    }
    // The stream lives in this call; the readers release their library before they return, so no
    // pointer to it stays behind.
    MemoryStream s{data, size};
    // WAV needs both marks, as RIFF also heads other kinds of file.
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        readWav(s, info);
    else if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        isOpus(s) ? readOpus(s, info) : readVorbis(s, info);
    else
        readMp3(s, info);
    return info;
}

ClipInfo ClipReader::readFile(const std::string& fullPath) {
    std::string bytes;
    if (!FileUtils::readWholeFile(fullPath, bytes)) {
        ClipInfo info;
        info.problem = "the file cannot be read";
        return info;
    }
    return readBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

const char* ClipReader::formatName(ClipInfo::Format f) {
    switch (f) {
        case ClipInfo::Format::MP3: return "mp3";
        case ClipInfo::Format::OGG_VORBIS: return "ogg vorbis";
        case ClipInfo::Format::OGG_OPUS: return "ogg opus";
        case ClipInfo::Format::WAV: return "wav";
        default: return "unknown";
    }
}

}  // namespace plat
