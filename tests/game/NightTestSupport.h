#pragma once
// The night-garden, bedtime and completion-overlay tests: the game launched
// as the hub tests launch it, then one activity built straight away (its
// clock starts at the next frame) with input on, as the transition that
// normally brings it would leave it. Creatures are "parked": their flight
// stopped and put where a case wants them, the others far off screen, so a
// tap hits exactly what the case names.

#include <filesystem>
#include <fstream>
#include <string>

#include "HubTestSupport.h"
#include "plat/core/Recorder.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Node.h"
#include "plat/skeleton/SkeletonDataCache.h"
#include "plat/storage/FileUtils.h"

#ifndef NIGHT_TEST_DATA
#error "NIGHT_TEST_DATA must name tests/data/skeleton"
#endif

namespace nighttest {

using hubtest::audioFiles;
using hubtest::count;
using hubtest::logged;
using hubtest::logTexts;
using hubtest::running;
using hubtest::runningScreen;
using hubtest::sceneChanges;

// Far off screen: no touch reaches it.
inline const plat::Vec2 kAway(5000, 5000);

class NightTest : public hubtest::HubTest {
protected:
    void TearDown() override {
        GameRandom::setPrimarySource(nullptr);
        GameRandom::setSecondSource(nullptr);
        plat::SkeletonDataCache::instance().purge();
        hubtest::HubTest::TearDown();
    }

    // A new T as the running screen, settled for one frame, input on, the
    // recorder emptied; built after the map as a house tap builds it (the
    // map clears isMainScreen, so the menu layer shows only home).
    template <class T>
    T* open() {
        if (!running()) launchToMainScreen();
        isMainScreen = false;
        plat::Director::getInstance()->replaceScene(T::createScene());
        plat::TestClock::tick();
        plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        plat::Recorder::instance().clear();
        return screen<T>();
    }

    // The creature's flight stopped and the creature shown upright at `at`
    // (the layer's coordinates).
    static void park(plat::Node* creature, const plat::Vec2& at) {
        creature->stopAllActions();
        creature->setRotation(0);
        creature->setVisible(true);
        creature->setPosition(at);
    }

    // A finger down and up on a point of `layer`'s own coordinates, with no
    // frame in between (what the touch does is seen before the next frame).
    void tapIn(plat::Node* layer, const plat::Vec2& at) {
        const plat::Vec2 world = layer->convertToWorldSpace(at);
        input_.touchDownAt(world);
        input_.touchUpAt(world);
    }

    // The character skeleton of the bedtime scene replaced by one of the
    // test's own (a 300 x 400 body at its origin, the ten slots bedtime
    // hides, "Sleeping" of 2 s and, when asked, "Sleeping_Touch" of
    // `touchSeconds`), found before the pack's.
    void useTestCharacter(bool withTouch, double touchSeconds = 1.5) {
        const std::string root = world_.dir() + "night-character/";
        std::filesystem::create_directories(root);
        std::filesystem::copy_file(NIGHT_TEST_DATA "/page.png", root + "page.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(root + "Tovik_Character For Animation.atlas") << readText(NIGHT_TEST_DATA "/hero-legacy.atlas");
        const char* slots[] = {"Face_Bubbles/_0000_01", "Face_Bubbles/_0001_02", "body cuts/_0003_01",
                               "body cuts/_0007_05",    "body cuts/_0005_03",    "body cuts/_0006_04",
                               "body cuts/_0004_02",    "body cuts/_0008_06",    "face cuts/_0001_01",
                               "face cuts/_0002_02"};
        std::string json = R"({"skeleton": {"spine": "3.8.99"}, "bones": [{"name": "root"}], "slots": [)";
        json += R"({"name": "Body", "bone": "root", "attachment": "body"})";
        for (const char* s : slots) json += std::string(R"(, {"name": ")") + s + R"(", "bone": "root", "attachment": "part"})";
        json += R"(], "skins": [{"name": "default", "attachments": {"Body": {"body": {"path": "square", "width": 300, "height": 400}})";
        for (const char* s : slots)
            json += std::string(R"(, ")") + s + R"(": {"part": {"path": "square", "width": 20, "height": 20}})";
        json += R"(}}], "animations": {"Sleeping": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 0}]}}})";
        if (withTouch)
            json += R"(, "Sleeping_Touch": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": )" +
                    std::to_string(touchSeconds) + R"(, "angle": 0}]}}})";
        json += "}}";
        std::ofstream(root + "Tovik_Character For Animation.json") << json;
        plat::SkeletonDataCache::instance().purge();
        plat::FileUtils::getInstance()->setAssetRoots({root, VELMORIN_ASSETS_DIR});
    }

    static std::string readText(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // Names of the effects played, in order.
    static std::vector<std::string> effects() { return audioFiles("effect"); }

    // The overlay on `layer`, or null.
    template <class Overlay>
    static Overlay* overlayOn(plat::Node* layer) {
        for (plat::Node* c : layer->getChildren())
            if (auto* o = dynamic_cast<Overlay*>(c)) return o;
        return nullptr;
    }
};

}  // namespace nighttest
