#pragma once
// What the ui tests share: a fixture with a 1024 x 768 window, a running
// scene and one pinned font; pictures made in the test; frames rendered from
// a node; touches injected as the host does; log counting.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/SpriteFrameCache.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/SystemFont.h"

namespace plat::test {

constexpr const char* kPinnedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
inline uint32_t R(uint32_t p) { return p & 0xFF; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint32_t B(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint32_t A(uint32_t p) { return p >> 24; }

inline Texture2D* solidTexture(int w, int h, uint32_t color) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(R(color));
        px[i + 1] = static_cast<uint8_t>(G(color));
        px[i + 2] = static_cast<uint8_t>(B(color));
        px[i + 3] = static_cast<uint8_t>(A(color));
    }
    return Texture2D::createWithData(px.data(), w, h, false);
}

struct Frame {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // (x, y) with y from the top row.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // The same with y counted up from the bottom row (scene coordinates).
    uint32_t atUp(int x, int y) const { return at(x, h - 1 - y); }
    bool inked(int x, int yUp) const {
        uint32_t p = atUp(x, yUp);
        return R(p) != 0 || G(p) != 0 || B(p) != 0;
    }
};

// `root` drawn into w x h pixels, one design unit per pixel, on opaque black.
inline Frame renderNode(Node* root, int w, int h) {
    Frame f;
    f.w = w;
    f.h = h;
    f.px.assign(static_cast<size_t>(w) * h, 0);
    Renderer::getInstance()->renderFrame(root, f.px.data(), w, h,
                                         Size(static_cast<float>(w), static_cast<float>(h)),
                                         Color4B(0, 0, 0, 255));
    return f;
}

// A fresh folder for picture files, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        char tmpl[] = "/tmp/ui-test-XXXXXX";
        char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
        path_ += '/';
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + name; }
    // A solid PNG; returns its full path.
    std::string writePng(const std::string& name, int w, int h, uint32_t color) const {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(R(color));
            px[i + 1] = static_cast<uint8_t>(G(color));
            px[i + 2] = static_cast<uint8_t>(B(color));
            px[i + 3] = static_cast<uint8_t>(A(color));
        }
        RefPtr<Image> img(Image::createWithRawData(px.data(), w, h, false));
        img->saveToFile(file(name), false);
        return file(name);
    }

private:
    std::string path_;
};

inline std::vector<RecordedEvent> logsTagged(const std::string& tag) {
    return Recorder::instance().eventsOf("log", "tag", Value(tag));
}

// A 1024 x 768 window, an entered scene, the pinned font, a quiet log.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        Director* d = Director::getInstance();
        d->reset();
        if (!d->getOpenGLView()) d->setOpenGLView(GLView::createWithFrameSize("ui-test", Size(1024.f, 768.f)));
        d->getOpenGLView()->setFrameSize(1024.f, 768.f);
        d->getOpenGLView()->setDesignResolutionSize(1024.f, 768.f, ResolutionPolicy::EXACT_FIT);
        SystemFont::setFontFileOverride(kPinnedFont);
        scene_ = Scene::create();
        d->runWithScene(scene_);
        d->mainLoop(0.f);
        Recorder::instance().clear();
    }
    void TearDown() override {
        Director::getInstance()->reset();
        AutoreleasePool::current().drain();
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        SystemFont::setFontFileOverride("");
        AutoreleasePool::current().drain();
        Recorder::instance().clear();
    }

    // One frame of the main loop.
    void frame(float dt = 1.f / 60.f) { Director::getInstance()->mainLoop(dt); }
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // Touches at GL (design) points, as the host injects them.
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }
    Vec2 view(const Vec2& gl) const { return Director::getInstance()->convertToUI(gl); }
    bool down(const Vec2& gl) { return dispatcher()->handleTouchBegan(1, view(gl)); }
    bool move(const Vec2& gl) { return dispatcher()->handleTouchMoved(1, view(gl)); }
    bool up(const Vec2& gl) { return dispatcher()->handleTouchEnded(1, view(gl)); }
    void tap(const Vec2& gl) {
        down(gl);
        up(gl);
    }

    Scene* scene_ = nullptr;
};

}  // namespace plat::test
