#pragma once
// Small helpers for the render tests over the shared pictures and frames
// (PixelTestSupport.h): a pixel as text, a scratch folder for files, logs.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "TempFolder.h"
#include "plat/core/Recorder.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Texture2D.h"
#include "plat/storage/FileUtils.h"

namespace plat::test {

inline std::string hexPixel(uint32_t p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%u,%u,%u,%u)", R(p), G(p), B(p), A(p));
    return buf;
}

// A fresh folder used as the only asset root and as the writable folder.
class ScratchFolder : public TempFolder {
public:
    ScratchFolder() : TempFolder("render-test") {
        FileUtils::getInstance()->setAssetRoots({path()});
        FileUtils::getInstance()->setWritablePath(path());
    }
    ~ScratchFolder() { FileUtils::getInstance()->reset(); }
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
};

inline std::vector<RecordedEvent> allLogs() { return Recorder::instance().eventsOf("log"); }

}  // namespace plat::test
