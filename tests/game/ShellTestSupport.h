#pragma once
// Shared by the shell and host tests: each test starts as a new process
// would - globals at their initial values, an empty store in a scratch
// folder, the placeholder asset pack, no device language, a director
// without a scene or view - on the deterministic clock of 1/60 s frames.
//
// The one application object of the process is made once (GameApplication
// refuses a second); tests launch it as the engine does with launch().

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "GameTestSupport.h"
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

using gametest::events;
using gametest::hostCalls;
using gametest::logged;
using gametest::logTexts;
using gametest::running;
using gametest::runningScreen;
using gametest::store;
using gametest::texts;

// The process's application object, made on first use by `make` (a plain
// `new GameApplication` unless a test binary goes through the native entry).
inline GameApplication* application(GameApplication* (*make)() = nullptr) {
    static GameApplication* app = make ? make() : new GameApplication();
    return app;
}

// Store "set" events of one key.
inline std::vector<plat::RecordedEvent> storeSets(const std::string& key) {
    std::vector<plat::RecordedEvent> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("store", "op", plat::Value("set")))
        if (e.get("key").asString() == key) out.push_back(e);
    return out;
}

using gametest::GameWorld;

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

// A fixture over `Base` holding the world and the application, with the
// launches above as members; each fixture sets both up in its own order.
template <class Base>
class LaunchFixture : public Base {
protected:
    bool launch() { return shelltest::launch(app_); }
    void launchToMainScreen() { shelltest::launchToMainScreen(app_); }
    void launchToTestScreen() { shelltest::launchToTestScreen(app_); }

    GameWorld world_;
    GameApplication* app_ = nullptr;
};

class GameTest : public LaunchFixture<::testing::Test> {
protected:
    void SetUp() override {
        world_.setUp();
        app_ = application();
    }
    void TearDown() override { world_.tearDown(); }
};

}  // namespace shelltest
