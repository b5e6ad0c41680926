#pragma once
// Shared by the shell and host tests: each test starts as a new process
// would - globals at their initial values, an empty store in a scratch
// folder, the placeholder asset pack, no device language, a director
// without a scene or view - on the deterministic clock of 1/60 s frames.
//
// The one application object of the process is made once (GameApplication
// refuses a second); tests launch it as the engine does with launch().

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/Device.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/UserDefault.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif

namespace shelltest {

class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-shell-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl + "/";
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The process's application object, made on first use by `make` (a plain
// `new GameApplication` unless a test binary goes through the native entry).
inline GameApplication* application(GameApplication* (*make)() = nullptr) {
    static GameApplication* app = make ? make() : new GameApplication();
    return app;
}

inline std::vector<plat::RecordedEvent> events(const std::string& kind) {
    return plat::Recorder::instance().eventsOf(kind);
}

inline std::vector<std::string> texts(const plat::Value& list) {
    std::vector<std::string> out;
    for (const plat::Value& v : list.asVector()) out.push_back(v.asString());
    return out;
}

// Debug-log texts (tag ""), or those of another tag.
inline std::vector<std::string> logTexts(const std::string& tag = "") {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("log", "tag", plat::Value(tag)))
        out.push_back(e.get("text").asString());
    return out;
}

inline bool logged(const std::string& text, const std::string& tag = "") {
    for (const auto& t : logTexts(tag))
        if (t == text) return true;
    return false;
}

// "Role.method(args)" of every "host" event, found or not.
inline std::vector<std::string> hostCalls() {
    std::vector<std::string> out;
    for (const auto& e : events("host")) {
        std::string s = e.get("role").asString() + "." + e.get("method").asString() + "(";
        auto args = texts(e.get("args"));
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
        out.push_back(s + ")");
    }
    return out;
}

// Store "set" events of one key.
inline std::vector<plat::RecordedEvent> storeSets(const std::string& key) {
    std::vector<plat::RecordedEvent> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("store", "op", plat::Value("set")))
        if (e.get("key").asString() == key) out.push_back(e);
    return out;
}

inline plat::Scene* running() { return plat::Director::getInstance()->getRunningScene(); }

// The class name of the running scene's first named child.
inline std::string runningScreen() {
    plat::Scene* s = running();
    if (!s) return "";
    for (plat::Node* c : s->getChildren())
        if (!c->getClassName().empty()) return c->getClassName();
    return s->getClassName();
}

inline plat::UserDefault* store() { return plat::UserDefault::getInstance(); }

// A new process's world, set up and taken down around each test.
class GameWorld {
public:
    void setUp() {
        plat::setLogToStderr(false);
        plat::TestClock::setUp();
        plat::Director::getInstance()->setOpenGLView(nullptr);  // the launch makes the view
        plat::FileUtils::getInstance()->setWritablePath(dir_.path());
        plat::FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
        std::error_code ec;
        std::filesystem::remove(dir_.path() + plat::UserDefault::kFileName, ec);  // a new install
        plat::UserDefault::getInstance()->reset();
        plat::Device::setLanguageCode("");
        plat::MessageBox::setHandler(nullptr);
        plat::AudioEngine::getInstance()->reset();
        GameRandom::seed(GameRandom::kDefaultSeed);
        resetGameGlobalsForTest();
        plat::Recorder::instance().clear();
    }

    void tearDown() {
        plat::TestClock::tearDown();
        resetGameGlobalsForTest();
        plat::UserDefault::getInstance()->reset();
        plat::FileUtils::getInstance()->reset();
        plat::Device::setLanguageCode("");
        plat::AudioEngine::getInstance()->reset();
        plat::setLogToStderr(true);
    }

    const std::string& dir() const { return dir_.path(); }

private:
    ScratchDir dir_;
};

// What the engine does at start: context attributes, then the launch.
inline bool launch(GameApplication* app) {
    app->initGLContextAttrs();
    return app->applicationDidFinishLaunching();
}

// Launch and run until the main screen has replaced the splash.
inline void launchToMainScreen(GameApplication* app) {
    ASSERT_TRUE(launch(app));
    plat::TestClock::tickSeconds(0.25);
    ASSERT_EQ(runningScreen(), "MainScreen");
}

// A quiet screen of the tests' own: a scene holding one empty layer named
// `name`, so that banner and callback tests see only what the shell does.
inline plat::Scene* testScreen(const char* name = "TestScreen") {
    plat::Scene* scene = plat::Scene::create();
    plat::Layer* layer = plat::Layer::create();
    layer->setClassName(name);
    scene->addChild(layer);
    return scene;
}

// Launch, show the splash for a frame, then change to a test screen (a scene
// change after the first scene, as the main screen's would be).
inline void launchToTestScreen(GameApplication* app) {
    ASSERT_TRUE(launch(app));
    plat::TestClock::tick();
    ASSERT_EQ(runningScreen(), "SplashActivity");
    plat::Director::getInstance()->replaceScene(testScreen());
    plat::TestClock::tick();
    ASSERT_EQ(runningScreen(), "TestScreen");
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.setUp();
        app_ = application();
    }
    void TearDown() override { world_.tearDown(); }

    bool launch() { return shelltest::launch(app_); }
    void launchToMainScreen() { shelltest::launchToMainScreen(app_); }
    void launchToTestScreen() { shelltest::launchToTestScreen(app_); }

    GameWorld world_;
    GameApplication* app_ = nullptr;
};

}  // namespace shelltest
