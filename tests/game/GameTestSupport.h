#pragma once
// What every game test binary shares: a scratch writable folder, the pinned
// font, helpers that read the recorder and the running scene, and a new
// process's world (globals at their initial values, an empty store in a
// scratch folder, the placeholder asset pack, no device language, a director
// without a scene or view, the deterministic clock). The shell, hub, host and
// toolkit supports build their fixtures on these.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "GameRandom.h"
#include "TempFolder.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/Device.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/UserDefault.h"

#ifndef VELMORIN_ASSETS_DIR
#error "VELMORIN_ASSETS_DIR must name the placeholder asset pack"
#endif

namespace gametest {

constexpr const char* kPinnedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using ScratchDir = plat::test::TempFolder;

inline std::vector<plat::RecordedEvent> events(const std::string& kind) {
    return plat::Recorder::instance().eventsOf(kind);
}

inline std::vector<plat::RecordedEvent> events(const std::string& kind, const std::string& key,
                                               const std::string& value) {
    return plat::Recorder::instance().eventsOf(kind, key, plat::Value(value));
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

// The character's slots that the screens hide or fade, written out here
// (not read from the screens' own tables, so that a wrong entry there shows).
inline const std::vector<std::string> kClothesSlots = {"Shirt", "L_Slive", "R_Slive", "Pent"};
inline const std::vector<std::string> kFaceBubbleSlots = {"Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02"};
// One per dirt patch 1..8 of the bath.
inline const std::vector<std::string> kDirtSlots = {
    "body cuts/_0003_01", "body cuts/_0007_05", "body cuts/_0005_03", "body cuts/_0006_04",
    "body cuts/_0004_02", "body cuts/_0008_06", "face cuts/_0001_01", "face cuts/_0002_02"};
// Lists joined in order.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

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
    ScratchDir dir_{"velmorin-game"};
};

}  // namespace gametest
