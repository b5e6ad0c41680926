/*
 * Makes placeholder assets in memory and writes them to disk. A picture starts as a Canvas of RGBA
 * bytes, filled and labelled by makePanel, and becomes a file image through encodePng. The other
 * encoders likewise return whole byte vectors or strings, and writeFile is the one place that
 * touches the output folder. No state is shared between calls, so the same input gives the same
 * bytes with the same fonts and libraries.
 */
#include "Writers.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace assetgen {

const char* const kLanguageCodes[55] = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

namespace {

// Tried in order; the first that opens is used.
const char* const kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Draws `text` centred, shrinking the size until it fits the panel.
void drawLabel(Canvas& c, const std::string& text) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return;
    FT_Face face = nullptr;
    for (const char* f : kFonts)
        if (!FT_New_Face(lib, f, 0, &face)) break;
    // Without a usable font the panel simply stays unlabelled.
    if (!face) {
        FT_Done_FreeType(lib);
        return;
    }
    // Starts at a third of the height, between 6 and 48 pixels: a panel 90 high starts at 30.
    int size = std::max(6, std::min(c.h / 3, 48));
    int width = 0;
    for (; size >= 6; size -= 2) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        width = 0;
        for (unsigned char ch : text) {
            if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT)) continue;
            // Advances are in 1/64 pixel. The drawing loop shifts them the same way, so the
            // measured width matches the distance the pen travels.
            width += static_cast<int>(face->glyph->advance.x >> 6);
        }
        // Leaves 4 pixels free on each side. If no size fits, the last width tried stands, penX
        // may go negative, and the bounds check below cuts off both ends of the text.
        if (width <= c.w - 8) break;
    }
    int penX = (c.w - width) / 2;
    int baseline = c.h / 2 + size / 3;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                int x = penX + g->bitmap_left + static_cast<int>(col);
                int y = baseline - g->bitmap_top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
                uint8_t a = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col];
                uint8_t* p = &c.rgba[(static_cast<size_t>(y) * c.w + x) * 4];
                // Coverage pulls each colour towards black and leaves alpha alone: 128 over 200
                // gives 200 * 127 / 255 = 99.
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] * (255 - a) / 255);
            }
        penX += static_cast<int>(g->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

}  // namespace

uint32_t colourFor(const std::string& name) {
    // An FNV-1a hash; unsigned overflow wraps by design. A name gets the same colour on every run.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Light, saturated-enough colours keep the black label readable.
    uint32_t r = 128 + (h & 0x7F), g = 128 + ((h >> 8) & 0x7F), b = 128 + ((h >> 16) & 0x7F);
    return (r << 16) | (g << 8) | b;
}

Canvas makePanel(int w, int h, uint32_t rgb, const std::string& label) {
    Canvas c;
    // Sizes below 1 are raised to 1, so the canvas always has a pixel to index.
    c.w = std::max(1, w);
    c.h = std::max(1, h);
    c.rgba.resize(static_cast<size_t>(c.w) * c.h * 4);
    // A 1024 x 768 panel gets a border of 768 / 32 = 24 pixels, drawn at 60% brightness.
    const int border = std::max(1, std::min(c.w, c.h) / 32);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            bool edge = x < border || y < border || x >= c.w - border || y >= c.h - border;
            uint8_t* p = &c.rgba[(static_cast<size_t>(y) * c.w + x) * 4];
            p[0] = static_cast<uint8_t>(((rgb >> 16) & 0xFF) * (edge ? 0.6 : 1.0));
            p[1] = static_cast<uint8_t>(((rgb >> 8) & 0xFF) * (edge ? 0.6 : 1.0));
            p[2] = static_cast<uint8_t>((rgb & 0xFF) * (edge ? 0.6 : 1.0));
            p[3] = 255;
        }
    if (c.w >= 24 && c.h >= 12) drawLabel(c, label);
    return c;
}

namespace {
// libpng hands over its output in pieces; the pointer is the vector that encodePng registered with
// png_set_write_fn.
void pngWrite(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}
void pngFlush(png_structp) {}
}  // namespace

std::vector<uint8_t> encodePng(const Canvas& c) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in any later call ends in an empty
    // vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.w), static_cast<png_uint_32>(c.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < c.h; ++y)
        png_write_row(png, const_cast<png_bytep>(&c.rgba[static_cast<size_t>(y) * c.w * 4]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The error code keeps this from throwing. If the folder could not be made, opening the file
    // fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "assetgen: cannot write " << path << "\n";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeText(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> silentMp3(double seconds) {
    // 1152 samples per frame at 44100 Hz; 144 * 128000 / 44100 = 417 bytes.
    const double frameSeconds = 1152.0 / 44100.0;
    // Rounds up to whole frames, at least one. The 1e-9 stops floating-point noise from adding a
    // frame to an exact multiple. One second is 38.28 frames, so 39, or 16263 bytes.
    long frames = std::max(1L, static_cast<long>(std::ceil(seconds / frameSeconds - 1e-9)));
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(frames) * 417);
    for (long i = 0; i < frames; ++i) {
        uint8_t header[4] = {0xFF, 0xFB, 0x90, 0xC0};  // MPEG-1 L3, 128k, 44.1k, mono
        out.insert(out.end(), header, header + 4);
        // The header sets no padding, so every frame must be exactly 417 bytes for the next header
        // to fall where a decoder looks for it.
        out.insert(out.end(), 417 - 4, 0);  // zero side info: silence
    }
    return out;
}

std::string base64(const std::vector<uint8_t>& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    // One leftover byte gives two characters and "==", two give three and "=": the single byte "M"
    // becomes "TQ==".
    if (i < in.size()) {
        uint32_t v = in[i] << 16;
        if (i + 1 < in.size()) v |= in[i + 1] << 8;
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += (i + 1 < in.size()) ? t[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<uint8_t> gzip(const std::vector<uint8_t>& in) {
    z_stream zs{};
    // Adding 16 to the 15 window bits asks zlib for a gzip wrapper instead of its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single deflate call with Z_FINISH can complete; the
    // vector is then cut to the bytes produced.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Each input character is looked at once, so the '&' of an entity just added is not
        // escaped again.
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace assetgen
