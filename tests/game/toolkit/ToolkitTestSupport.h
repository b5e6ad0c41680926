#pragma once
// What the scene-toolkit tests share: a director with a 1024 x 768 window
// (or another design size), the placeholder asset pack, a scratch writable
// folder, an empty store, a running scene with one screen layer, the audio
// clock advanced every frame as the host does, and helpers that read the
// recorder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/render/GLProgramCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Scheduler.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/Label.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif

namespace toolkittest {

using gametest::events;
using gametest::kPinnedFont;
using gametest::logTexts;

inline int countLogged(const std::string& text) {
    int n = 0;
    for (const auto& t : logTexts())
        if (t == text) ++n;
    return n;
}

// Assertion reports ("Assert failed: ...") so far.
inline int countAsserts() {
    int n = 0;
    for (const auto& t : logTexts())
        if (t.rfind("Assert failed: ", 0) == 0) ++n;
    return n;
}

// Audio "effect" events of one file.
inline std::vector<plat::RecordedEvent> effectsOf(const std::string& file) {
    std::vector<plat::RecordedEvent> out;
    for (const auto& e : events("audio", "op", "effect"))
        if (e.get("file").asString() == file) out.push_back(e);
    return out;
}

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::setLogToStderr(false);
        plat::TestClock::setUp();
        plat::FileUtils::getInstance()->setWritablePath(dir_.path());
        plat::FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
        plat::UserDefault::getInstance()->reset();
        plat::AudioEngine::getInstance()->reset();
        plat::Label::setFontFileOverride(kPinnedFont);
        startAudioClock();
        plat::Recorder::instance().clear();
    }

    void TearDown() override {
        plat::TestClock::tearDown();
        plat::UserDefault::getInstance()->reset();
        plat::FileUtils::getInstance()->reset();
        plat::AudioEngine::getInstance()->reset();
        plat::Label::setFontFileOverride("");
        plat::setLogToStderr(true);
    }

    // The audio engine's clock, first thing of every frame's scheduler work
    // after the actions (as the desktop host wires it).
    static void startAudioClock() {
        static int clockTarget = 0;
        plat::Director::getInstance()->getScheduler()->schedule(
            [](float dt) { plat::AudioEngine::getInstance()->update(dt); }, &clockTarget, 0.f,
            plat::Scheduler::REPEAT_FOREVER, 0.f, false, "toolkit-test-audio-clock");
    }

    // A window of another design size under exact fit (the design factors
    // follow it at once).
    static void setDesignSize(float w, float h) {
        plat::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(w, h,
                                                                                plat::ResolutionPolicy::EXACT_FIT);
    }

    // A scene holding one layer named `screen`, run as the first scene and
    // entered (one frame).
    plat::Layer* startScreen(const std::string& screen = "ToolkitScreen") {
        scene_ = plat::Scene::create();
        layer_ = plat::Layer::create();
        layer_->setClassName(screen);
        scene_->addChild(layer_);
        plat::Director::getInstance()->runWithScene(scene_);
        plat::TestClock::tick();
        return layer_;
    }

    static void tick(int frames = 1) { plat::TestClock::tick(frames); }
    static void tickSeconds(double s) { plat::TestClock::tickSeconds(s); }

    gametest::ScratchDir dir_{"velmorin-toolkit"};
    plat::Scene* scene_ = nullptr;
    plat::Layer* layer_ = nullptr;
};

}  // namespace toolkittest
