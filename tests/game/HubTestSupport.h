#pragma once
// The hub tests: the game launched as the engine launches it (the shell's
// GameTest: a new install, the placeholder pack, no device language, the
// deterministic 1/60 s clock), then driven as a child drives it - taps and
// drags in design units, the back key - and read back from the scene graph,
// the store, the written files and the recorder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommonFunctions.h"
#include "GameApplication.h"
#include "GameTestSupport.h"
#include "plat/core/Recorder.h"
#include "plat/input/InputInjector.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/scene/TransitionScene.h"
#include "plat/ui/Label.h"

namespace hubtest {

using gametest::hostCalls;
using gametest::kPinnedFont;
using gametest::logged;
using gametest::logTexts;
using gametest::running;
using gametest::runningScreen;
using gametest::store;
using gametest::texts;

// The process's one application object.
inline GameApplication* application() {
    static GameApplication* app = new GameApplication();
    return app;
}

// The world (design) point of `local` in `node`'s own coordinates.
inline plat::Vec2 worldOf(const plat::Node* node, const plat::Vec2& local) { return node->convertToWorldSpace(local); }

// The level map's houses and plates, activity k at [k - 1], written out here
// (not read from LevelScreen's own table).
struct HouseRow {
    const char* picture;
    plat::Vec2 at;
    plat::Vec2 plateAt;
    const char* englishPlate;
    const char* textKey;
};
inline const std::vector<HouseRow> kHouseRows = {
    {"LS_Bath_view.png", plat::Vec2(222, 231), plat::Vec2(388, 105), "Bath_view_2.png", "Bath"},
    {"LS_Makup_View.png", plat::Vec2(851, 427), plat::Vec2(910, 274), "Makeup_view.png", "Makeup"},
    {"LS_Dress_up_view.png", plat::Vec2(230, 544), plat::Vec2(366, 400), "Dress_up_View.png", "DRESSUP"},
    {"LS_food_view_1.png", plat::Vec2(565, 703), plat::Vec2(413, 641), "Food_view.png", "Food"},
    {"LS_night_view_1.png", plat::Vec2(623, 1060), plat::Vec2(451, 950), "Night_view_.png", "Night View"},
    {"LS_sleeping-house.png", plat::Vec2(372, 1317), plat::Vec2(503, 1151), "Sleepint_view.png", "Sleeping"},
};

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

// The first child of `screen` of type T (an activity's menu or particle
// layer, whichever class the activity is).
template <class T>
T* childOfType(plat::Node* screen) {
    if (!screen) return nullptr;
    for (plat::Node* c : screen->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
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

// Each test starts as a new install would (the shared game world), with no
// saved share picture and the pinned font.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.setUp();
        std::error_code ec;
        std::filesystem::remove(world_.dir() + "Image_Save.png", ec);
        plat::Label::setFontFileOverride(kPinnedFont);
        application();
        plat::Recorder::instance().clear();
    }
    void TearDown() override {
        world_.tearDown();
        plat::Label::setFontFileOverride("");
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

    gametest::GameWorld world_;
    plat::InputInjector input_;
};

}  // namespace hubtest
