#include "ScreenReach.h"

#include <algorithm>

namespace velmorin {

namespace {

// The screens whose steps are scenes of their own, and how many there are.
struct Stepped {
    const char* screen;
    int steps;
};
constexpr Stepped kStepped[] = {{"Brush_view", 2}, {"FoodView", 27}};

int stepsOf(const std::string& screen) {
    for (const Stepped& s : kStepped)
        if (screen == s.screen) return s.steps;
    return 0;
}

std::vector<std::string> buildEveryScreen() {
    // 1. The screens in the game's order, stepped ones expanded.
    static const char* const kScreens[] = {
        "SplashActivity", "MainScreen",  "MainScreen+LanguageSelection", "LevelScreen",
        "LevelScreen+LanguageSelection", "BathView", "Brush_view", "levle_complet_screen",
        "MakeupView",     "MakeupView+AlbumView", "DressUpView", "DressUpView+AlbumView",
        "FoodView",       "NightView",   "NightView+LevelCOmpletionScreen", "SleepingView",
        "SleepingView+LevelCOmpletionScreen"};
    std::vector<std::string> out;
    for (const char* s : kScreens) {
        const int steps = stepsOf(s);
        if (steps == 0) out.emplace_back(s);
        for (int i = 1; i <= steps; ++i) out.push_back(std::string(s) + "." + std::to_string(i));
    }
    return out;
}

}  // namespace

const std::vector<std::string>& ScreenReach::everyScreen() {
    static const std::vector<std::string> kEvery = buildEveryScreen();
    return kEvery;
}

void ScreenReach::see(const std::string& kind, const Field& field) {
    if (kind == "overlay") {
        if (field("op") == "add") reached_.insert(field("parent") + "+" + field("name"));
        return;
    }
    if (kind != "scene") return;
    // 1. A transition starts: remembered until its screen is handed over.
    const std::string name = field("name");
    const std::string transition = field("transition");
    if (!transition.empty()) {
        transition_ = transition;
        return;
    }
    // 2. A screen handed over; a stepped one counts on from its step before
    // when it follows itself through a plain fade (after its last step it
    // starts again).
    const int steps = stepsOf(name);
    if (steps > 0) {
        step_ = name == screen_ && transition_ == "TransitionFade" ? step_ % steps + 1 : 1;
        reached_.insert(name + "." + std::to_string(step_));
    } else {
        reached_.insert(name);
    }
    screen_ = name;
    transition_.clear();
}

std::string ScreenReach::list() const {
    std::string out;
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
    const std::vector<std::string>& every = everyScreen();
    for (const std::string& s : every)
        if (reached_.count(s)) add(s);
    for (const std::string& s : reached_)
        if (std::find(every.begin(), every.end(), s) == every.end()) add(s);
    return out;
}

std::vector<std::string> ScreenReach::missing() const {
    std::vector<std::string> out;
    for (const std::string& s : everyScreen())
        if (!reached_.count(s)) out.push_back(s);
    return out;
}

}  // namespace velmorin
