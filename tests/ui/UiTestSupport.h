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

#include "PixelTestSupport.h"
#include "TempFolder.h"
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
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/SystemFont.h"

namespace plat::test {

constexpr const char* kPinnedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A fresh folder for picture files, removed afterwards.
class ScratchFolder : public TempFolder {
public:
    ScratchFolder() : TempFolder("ui-test") {}
    // A solid PNG; returns its full path.
    std::string writePng(const std::string& name, int w, int h, uint32_t color) const {
        std::vector<uint8_t> px = makePixels(w, h, [color](int, int) { return color; });
        RefPtr<Image> img(Image::createWithRawData(px.data(), w, h, false));
        img->saveToFile(file(name), false);
        return file(name);
    }
};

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

    // A listener below everything, to see what a touch is let through to;
    // its began calls are counted in backstopBegan.
    void addBackstop() {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++backstopBegan;
            return true;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, 1);
    }

    Scene* scene_ = nullptr;
    int backstopBegan = 0;
};

}  // namespace plat::test
