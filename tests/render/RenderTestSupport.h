#pragma once
// Small helpers for the render tests: pictures made in the test, frames
// rendered from a node, a scratch folder for files, log counting.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plat/core/Recorder.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"
#include "plat/storage/FileUtils.h"

namespace plat::test {

constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
inline uint32_t R(uint32_t p) { return p & 0xFF; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint32_t B(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint32_t A(uint32_t p) { return p >> 24; }

inline std::string hexPixel(uint32_t p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%u,%u,%u,%u)", R(p), G(p), B(p), A(p));
    return buf;
}

// A picture of straight colours from a function of (x, y), y from the top.
inline std::vector<uint8_t> makePixels(int w, int h, const std::function<uint32_t(int, int)>& f) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = f(x, y);
            uint8_t* o = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            o[0] = static_cast<uint8_t>(R(p));
            o[1] = static_cast<uint8_t>(G(p));
            o[2] = static_cast<uint8_t>(B(p));
            o[3] = static_cast<uint8_t>(A(p));
        }
    return out;
}

inline Texture2D* makeTexture(int w, int h, const std::function<uint32_t(int, int)>& f) {
    std::vector<uint8_t> px = makePixels(w, h, f);
    return Texture2D::createWithData(px.data(), w, h, false);
}

inline Texture2D* solidTexture(int w, int h, uint32_t color) {
    return makeTexture(w, h, [color](int, int) { return color; });
}

struct Frame {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// `root` drawn into w x h pixels; the design size defaults to w x h.
inline Frame renderNode(Node* root, int w, int h, Size design = Size(), uint32_t clear = rgba(0, 0, 0, 255)) {
    if (design.width == 0.f) design = Size(static_cast<float>(w), static_cast<float>(h));
    Frame f;
    f.w = w;
    f.h = h;
    f.px.assign(static_cast<size_t>(w) * h, 0);
    Renderer::getInstance()->renderFrame(root, f.px.data(), w, h, design,
                                         Color4B(static_cast<uint8_t>(R(clear)), static_cast<uint8_t>(G(clear)),
                                                 static_cast<uint8_t>(B(clear)), static_cast<uint8_t>(A(clear))));
    return f;
}

// A fresh folder used as the only asset root and as the writable folder.
class ScratchFolder {
public:
    ScratchFolder() {
        char tmpl[] = "/tmp/render-test-XXXXXX";
        char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
        path_ += '/';
        FileUtils::getInstance()->setAssetRoots({path_});
        FileUtils::getInstance()->setWritablePath(path_);
    }
    ~ScratchFolder() {
        FileUtils::getInstance()->reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    // Writes a PNG made from straight pixels; returns its full path.
    std::string writePng(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& f,
                         bool alpha = true) const {
        std::vector<uint8_t> px = makePixels(w, h, f);
        Image* img = Image::createWithRawData(px.data(), w, h, false);
        img->saveToFile(file(name), !alpha);
        return file(name);
    }
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        FILE* fp = std::fopen(file(name).c_str(), "wb");
        if (!fp) return;
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
    }

private:
    std::string path_;
};

inline std::vector<RecordedEvent> logsTagged(const std::string& tag) {
    return Recorder::instance().eventsOf("log", "tag", Value(tag));
}

inline std::vector<RecordedEvent> allLogs() { return Recorder::instance().eventsOf("log"); }

}  // namespace plat::test
