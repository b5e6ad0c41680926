#pragma once
// The hub tests: the game launched as the engine launches it (the shell's
// GameTest: a new install, the placeholder pack, no device language, the
// deterministic 1/60 s clock), then driven as a child drives it - taps and
// drags in design units, the back key - and read back from the scene graph,
// the store, the written files and the recorder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommonFunctions.h"
#include "GameApplication.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/input/InputInjector.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/scene/TransitionScene.h"
#include "plat/storage/Device.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/Label.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif

namespace hubtest {

constexpr const char* kPinnedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The process's one application object.
inline GameApplication* application() {
    static GameApplication* app = new GameApplication();
    return app;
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

inline std::vector<std::string> texts(const plat::Value& list) {
    std::vector<std::string> out;
    for (const plat::Value& v : list.asVector()) out.push_back(v.asString());
    return out;
}

// Debug-log texts (tag "").
inline std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("log", "tag", plat::Value("")))
        out.push_back(e.get("text").asString());
    return out;
}

inline bool logged(const std::string& text) {
    for (const auto& t : logTexts())
        if (t == text) return true;
    return false;
}

// "Role.method(args)" of every "host" event, found or not.
inline std::vector<std::string> hostCalls() {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("host")) {
        std::string s = e.get("role").asString() + "." + e.get("method").asString() + "(";
        auto args = texts(e.get("args"));
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
        out.push_back(s + ")");
    }
    return out;
}

// The world (design) point of `local` in `node`'s own coordinates.
inline plat::Vec2 worldOf(const plat::Node* node, const plat::Vec2& local) { return node->convertToWorldSpace(local); }

// The world point of the centre of `node`'s bounding box.
inline plat::Vec2 centreOf(const plat::Node* node) {
    const plat::Rect box = node->getBoundingBox();
    const plat::Vec2 c(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    return node->getParent() ? node->getParent()->convertToWorldSpace(c) : c;
}

inline std::vector<std::string> audioFiles(const std::string& op) {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("audio", "op", plat::Value(op)))
        out.push_back(e.get("file").asString());
    return out;
}

inline int count(const std::vector<std::string>& list, const std::string& item) {
    int n = 0;
    for (const auto& s : list) n += s == item;
    return n;
}

// Names of the "scene" events: the screen each change brought, with
// the transition's class + "->" for changes through one.
inline std::vector<std::string> sceneChanges() {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("scene")) {
        std::string s = e.get("name").asString();
        if (e.has("transition")) s = e.get("transition").asString() + "->" + s;
        out.push_back(s);
    }
    return out;
}

// A scratch writable folder per fixture.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-hub-XXXXXX").string();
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

// Each test starts as a new install would: globals at their initial
// values, an empty store in a scratch folder, the placeholder pack, no
// device language, a director without a scene or view.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::setLogToStderr(false);
        plat::TestClock::setUp();
        plat::Director::getInstance()->setOpenGLView(nullptr);  // the launch makes the view
        plat::FileUtils::getInstance()->setWritablePath(dir_.path());
        plat::FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
        std::error_code ec;
        std::filesystem::remove(dir_.path() + plat::UserDefault::kFileName, ec);
        std::filesystem::remove(dir_.path() + "Image_Save.png", ec);
        plat::UserDefault::getInstance()->reset();
        plat::Device::setLanguageCode("");
        plat::MessageBox::setHandler(nullptr);
        plat::AudioEngine::getInstance()->reset();
        plat::Label::setFontFileOverride(kPinnedFont);
        GameRandom::seed(GameRandom::kDefaultSeed);
        resetGameGlobalsForTest();
        application();
        plat::Recorder::instance().clear();
    }
    void TearDown() override {
        plat::TestClock::tearDown();
        resetGameGlobalsForTest();
        plat::UserDefault::getInstance()->reset();
        plat::FileUtils::getInstance()->reset();
        plat::Device::setLanguageCode("");
        plat::AudioEngine::getInstance()->reset();
        plat::Label::setFontFileOverride("");
        plat::setLogToStderr(true);
    }

    // The engine's start: context attributes, then the launch; then the
    // splash's 0.2 s until the main screen replaces it.
    void launchToMainScreen() {
        application()->initGLContextAttrs();
        ASSERT_TRUE(application()->applicationDidFinishLaunching());
        plat::TestClock::tickSeconds(0.25);
        ASSERT_EQ(runningScreen(), "MainScreen");
    }

    // The layer of the running screen of type T (not through a transition).
    template <class T>
    static T* screen() {
        plat::Scene* s = running();
        if (!s) return nullptr;
        for (plat::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    // Frames until `name` is the running screen (transitions included).
    static bool runUntilScreen(const std::string& name, double maxSeconds = 3.0) {
        plat::TestClock::tickUntil([&name] { return runningScreen() == name; },
                                   static_cast<int>(maxSeconds * 60));
        return runningScreen() == name;
    }

    static bool inTransition() { return plat::Director::getInstance()->isInTransition(); }
    static bool inputOn() { return plat::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    // A finger down and up at one design point, a frame apart.
    void tap(const plat::Vec2& at) {
        input_.touchDownAt(at);
        plat::TestClock::tick();
        input_.touchUpAt(at);
    }
    // Down at `from`, `steps` moves a frame apart along the line, up at `to`.
    void drag(const plat::Vec2& from, const plat::Vec2& to, int steps = 10) {
        input_.touchDownAt(from);
        for (int i = 1; i <= steps; ++i) {
            plat::TestClock::tick();
            input_.touchMoveAt(from + (to - from) * (static_cast<float>(i) / steps));
        }
        plat::TestClock::tick();
        input_.touchUpAt(to);
    }
    void back() { input_.back(); }

    static int hostCallCount(const std::string& call) { return count(hostCalls(), call); }

    ScratchDir dir_;
    plat::InputInjector input_;
};

}  // namespace hubtest
