/*
 * Converts between PNG bytes in memory and 8-bit RGBA pixels through libpng. decodePng and
 * encodePng check their arguments, then call decodeInto and encodeInto, which do the libpng work.
 * An error inside libpng reaches onPngError, which stores the message in the ErrorSink and jumps
 * back to the setjmp of the running function; that one frees its structures and returns false. The
 * outer functions turn the stored message into the caller's error text and leave an empty result
 * on failure.
 */
#include "plat/render/PngCodec.h"

#include <png.h>

#include <cstring>

namespace plat {

namespace {

// Sides of at most 16384 pixels (a 1 GiB picture at most).
constexpr png_uint_32 kMaxSide = 16384;
// 8 MiB, the most memory libpng may take for one chunk.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr double kMaxDeflateRatio = 1032.0;

struct ReadCursor {
    const uint8_t* data;
    size_t length;
    size_t pos;
};

struct ErrorSink {
    std::string text;
};

// libpng requires that an error handler does not return, hence the jump. The first message is
// kept, as it is the one nearest the cause.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    if (sink && sink->text.empty()) sink->text = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* cur = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // pos never passes length, so the subtraction cannot wrap; pos + count could overflow for a
    // huge count.
    if (cur->length - cur->pos < count) png_error(png, "truncated data");
    std::memcpy(out, cur->data + cur->pos, count);
    cur->pos += count;
}

void writeBytes(png_structp png, png_bytep in, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), in, in + count);
}

void flushNothing(png_structp) {}

// Separate from decodePng so that no C++ object with a destructor lives in
// the frame setjmp returns to.
bool decodeInto(const uint8_t* data, size_t length, DecodedPng& out, ErrorSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, onPngError, onPngWarning);
    if (!png) {
        sink.text = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        sink.text = "out of memory";
        return false;
    }
    ReadCursor cursor{data, length, 0};
    // Allocated before setjmp and never reassigned, so the pointer is still valid after a jump and
    // both exits can delete it.
    std::vector<png_bytep>* rows = new std::vector<png_bytep>();
    // setjmp returns 0 at first; a later png_error comes back here with a non-zero value.
    // Resetting out drops a picture that was only partly decoded.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete rows;
        out = DecodedPng();
        return false;
    }
    png_set_read_fn(png, &cursor, readBytes);
    // libpng's own limits: sides beyond ours and oversized ancillary chunks
    // are refused while the header is read, before anything is allocated.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    // Depth and channels are still those of the file, as no conversion is set up yet. The size
    // estimate below needs them so: it measures the data the file has to unpack to.
    int bitDepth = png_get_bit_depth(png, info);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) png_error(png, "unsupported picture size");
    // Deflate expands at most 1032 times: a file too short to hold the
    // picture its header promises is refused before the picture is allocated.
    const double pixelBytes = static_cast<double>(w) * h * png_get_channels(png, info) * bitDepth / 8.0;
    // A 1000 x 1000 picture with four 8-bit channels needs 4000000 bytes. A file of 3872 bytes
    // just passes, since 3872 * 1032 + 4096 = 4000000; one of 3871 bytes is refused. The 4096
    // leaves room for tiny pictures.
    if (pixelBytes > static_cast<double>(length) * kMaxDeflateRatio + 4096.0)
        png_error(png, "file too short for its picture size");

    // Everything to 8-bit RGBA.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Pictures with neither an alpha channel nor a tRNS chunk get an opaque fourth byte, so that
    // each pixel takes four bytes whatever the file's format.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Brings info up to date with the conversions above; before this call png_get_rowbytes would
    // still give the file's own row size.
    png_read_update_info(png, info);
    // The row pointers below are set w * 4 bytes apart, so a longer row would run into the next
    // one or past the buffer's end.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row layout");

    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    rows->resize(h);
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = out.rgba.data() + static_cast<size_t>(y) * w * 4;
    // Reads all passes of an interlaced picture, which is why every row must be in place
    // beforehand.
    png_read_image(png, rows->data());
    // Reads on to the end chunk, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    delete rows;
    return true;
}

bool encodeInto(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
                ErrorSink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onPngError, onPngWarning);
    if (!png) {
        sink.text = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        sink.text = "out of memory";
        return false;
    }
    // Holds one row without alpha, three bytes a pixel. It is on the heap for the same reason as
    // rows in decodeInto: the error branch can free it.
    std::vector<uint8_t>* rowBuf = new std::vector<uint8_t>(static_cast<size_t>(width) * 3);
    // Bytes written before an error stay in out here; encodePng clears them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        delete rowBuf;
        return false;
    }
    png_set_write_fn(png, &out, writeBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast settings: snapshots are written while the game runs. One filter
    // (each byte less its left neighbour) in place of trying all five on
    // every row, and zlib's fastest level; the files stay a little larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgba + static_cast<size_t>(y) * width * 4;
        if (withAlpha) {
            png_write_row(png, const_cast<png_bytep>(src));
        } else {
            uint8_t* dst = rowBuf->data();
            // Drops each fourth byte: pixel 2 moves from bytes 8 to 10 of the source to bytes 6 to
            // 8 of the row.
            for (int x = 0; x < width; ++x) {
                dst[x * 3 + 0] = src[x * 4 + 0];
                dst[x * 3 + 1] = src[x * 4 + 1];
                dst[x * 3 + 2] = src[x * 4 + 2];
            }
            png_write_row(png, dst);
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    delete rowBuf;
    return true;
}

}  // namespace

bool decodePng(const uint8_t* data, size_t length, DecodedPng& out, std::string& error) {
    out = DecodedPng();
    // The length test comes first because png_sig_cmp reads eight bytes.
    if (!data || length < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    ErrorSink sink;
    bool ok = decodeInto(data, length, out, sink);
    if (!ok) error = sink.text.empty() ? "corrupt data" : sink.text;
    return ok;
}

bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
               std::string& error) {
    out.clear();
    if (!rgba || width <= 0 || height <= 0) {
        error = "empty picture";
        return false;
    }
    ErrorSink sink;
    bool ok = encodeInto(rgba, width, height, withAlpha, out, sink);
    if (!ok) {
        error = sink.text.empty() ? "write failed" : sink.text;
        out.clear();
    }
    return ok;
}

}  // namespace plat
