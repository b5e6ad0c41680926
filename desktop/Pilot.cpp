/*
 * Steers the game by reading the live scene graph and answering with script lines. Each input,
 * waits included, goes through play(), which hands the line to the callback and sets ended_ at the
 * first refusal, so later lines are dropped and the loops stop. The static queries look up the
 * running scene afresh at each call and keep nothing between calls. The routes build on one
 * another: openHouse() needs toMap(), which may need toMainScreen(), with waitUntil() between
 * inputs to let fades and locks run out.
 */
#include "Pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GameGlobals.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "SceneDump.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TransitionScene.h"
#include "plat/render/Sprite.h"

namespace velmorin {

namespace {

constexpr double kStep = 0.1;         // seconds between two looks at the scene
constexpr double kScreenChange = 3.0;  // a tap or key that changes the screen: a fade and some
constexpr int kBackTries = 8;

// Design units with one decimal: what the script reads back is what was meant.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

bool inputOn() { return plat::Director::getInstance()->getEventDispatcher()->isEnabled(); }

bool inTransition() {
    return dynamic_cast<plat::TransitionScene*>(plat::Director::getInstance()->getRunningScene()) != nullptr;
}

}  // namespace

// Looks at the scene's direct children, not deeper. Callers must expect null whenever a fade may
// be running.
template <typename T>
T* Pilot::layer() {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    if (!scene || inTransition()) return nullptr;
    for (plat::Node* child : scene->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// The template's body is in this source file, so a layer type used from another file needs its
// instantiation here.
template MainScreen* Pilot::layer<MainScreen>();
template LevelScreen* Pilot::layer<LevelScreen>();

bool Pilot::play(const std::string& line) {
    if (ended_) return false;
    if (!play_(line)) ended_ = true;
    return !ended_;
}

bool Pilot::wait(double seconds) { return play("wait " + number(seconds)); }

bool Pilot::tap(const plat::Vec2& p) { return play("tap " + number(p.x) + " " + number(p.y)); }

std::string Pilot::screen() {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    if (!scene || inTransition()) return "";
    return SceneDump::screenName(scene);
}

plat::Rect Pilot::worldBox(const plat::Node* node) {
    plat::Rect box = node->getBoundingBox();
    if (const plat::Node* parent = node->getParent()) box = parent->getNodeToWorldTransform().apply(box);
    return box;
}

plat::Vec2 Pilot::centreOf(const plat::Node* node) {
    const plat::Rect box = worldBox(node);
    return plat::Vec2(box.getMidX(), box.getMidY());
}

// Derived from the frame count, not a wall clock: 90 frames at an interval of 1/60 s read as 1.5 s
// however long they took to run.
double Pilot::now() {
    plat::Director* d = plat::Director::getInstance();
    return static_cast<double>(d->getTotalFrames()) * d->getAnimationInterval();
}

bool Pilot::waitUntil(const std::function<bool()>& done, double seconds) {
    const double until = now() + seconds;
    // The condition is tested before the deadline, so one that already holds plays no line, and
    // one that comes true during the last step still counts. False means either time out or the
    // end of the run.
    while (!done()) {
        if (now() >= until || !wait(kStep)) return false;
    }
    return true;
}

bool Pilot::mainScreenReady() {
    MainScreen* m = layer<MainScreen>();
    return m && inputOn() && !m->getChildByTag(MainScreen::kPopupTag) && m->getShareBusy() == 0 &&
           m->getBackground() && m->getBackground()->getNumberOfRunningActions() == 0;
}

bool Pilot::mapReady() {
    LevelScreen* l = layer<LevelScreen>();
    return l && inputOn() && !isMultiLanguagePopupOpen && l->getBackground() &&
           l->getBackground()->getNumberOfRunningActions() == 0;
}

plat::Node* Pilot::languageButton() {
    if (MainScreen* m = layer<MainScreen>()) return m->getLanguageButton();
    if (LevelScreen* l = layer<LevelScreen>()) return l->getLanguageButton();
    return nullptr;
}

bool Pilot::toMainScreen() {
    // The splash hands over to the main screen by itself.
    waitUntil([] { return !screen().empty() && screen() != "SplashActivity"; }, kScreenChange);
    for (int i = 0; i < kBackTries && !ended_; ++i) {
        // 1. Let a transition and the main screen's own lock run out.
        waitUntil([] { return !screen().empty(); }, kScreenChange);
        // A popup keeps the main screen from being ready, so this wait runs out and the back key
        // below closes it.
        if (screen() == "MainScreen" && waitUntil(&Pilot::mainScreenReady, 6.0)) return true;
        // 2. Otherwise a back key: it closes a popup or leaves the screen.
        const std::string from = screen();
        const bool popup = isMultiLanguagePopupOpen;
        if (!back()) return false;
        // Closing a popup leaves the screen's name as it was, hence the second test. Leaving a
        // screen shows at once, since screen() turns to "" when the fade starts; the next round
        // waits for the fade's end.
        waitUntil([&] { return screen() != from || isMultiLanguagePopupOpen != popup; }, kScreenChange);
    }
    return mainScreenReady();
}

bool Pilot::toMap() {
    if (mapReady()) return true;
    // A map that is still sliding in needs no detour through the main screen: both this and the
    // play button are skipped and the last wait decides.
    if (screen() != "LevelScreen" && !toMainScreen()) return false;
    if (MainScreen* m = layer<MainScreen>()) {
        if (!m->getPlayButton() || !tap(centreOf(m->getPlayButton()))) return false;
        waitUntil([] { return screen() == "LevelScreen"; }, kScreenChange + 1.0);
    }
    return waitUntil(&Pilot::mapReady, 6.0);
}

bool Pilot::openHouse(int k) {
    if (k < 1 || k > static_cast<int>(LevelScreen::kHouses.size()) || !toMap()) return false;
    // 1. Scroll the village when the house stands out of the window.
    plat::Vec2 c = centreOf(layer<LevelScreen>()->getHouse(k));
    if (c.y < 80.f || c.y > 688.f) {
        // The drag that would bring the house to mid-height, 384. A house at y 900 gives shift
        // -516, a drag from 730 to 214; one at y -100 gives 484, from 30 to 514. The clamp to 700
        // keeps the drag's end between 30 and 730.
        const float shift = std::clamp(384.f - c.y, -700.f, 700.f);
        const float from = shift < 0 ? 730.f : 30.f;
        if (!play("drag 980 " + number(from) + " 980 " + number(from + shift) + " 0.5")) return false;
        if (!wait(0.3)) return false;
        // The layer is looked up again because the lines just played may have changed the screen,
        // and the house's centre is measured anew, not taken from the intended shift.
        LevelScreen* l = layer<LevelScreen>();
        if (!l) return false;
        c = centreOf(l->getHouse(k));
    }
    if (c.y < 0.f || c.y > 768.f) return false;
    // 2. The tap; the activity follows after the house's pulse and a fade.
    if (!tap(c)) return false;
    return waitUntil([] { return !screen().empty() && screen() != "LevelScreen"; }, kScreenChange);
}

bool Pilot::backToMap() {
    for (int i = 0; i < kBackTries && !ended_; ++i) {
        waitUntil([] { return !screen().empty(); }, kScreenChange);
        const std::string from = screen();
        if (from == "LevelScreen") return true;
        // From the main screen the map lies forward, so the play button is used and no further
        // back key is sent.
        if (from == "MainScreen") return toMap();
        if (!back()) return false;
        waitUntil([&] { return screen() != from; }, kScreenChange);
    }
    return screen() == "LevelScreen";
}

}  // namespace velmorin
