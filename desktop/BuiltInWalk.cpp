#include "BuiltInWalk.h"

#include <cstdio>

#include "LevelScreen.h"
#include "Pilot.h"

namespace velmorin {

namespace {

// A shot of what runs, named by its place in the walk.
void shoot(Pilot& pilot, BuiltInWalk::Result& r) {
    char name[96];
    const std::string screen = Pilot::screen();
    std::snprintf(name, sizeof name, "%02zu_%s", r.shots.size() + 1,
                  screen.empty() ? "Transition" : screen.c_str());
    if (pilot.play(std::string("shot ") + name)) r.shots.push_back(name);
}

}  // namespace

BuiltInWalk::Result BuiltInWalk::play(Pilot& pilot) {
    Result r;
    auto step = [&](bool reached, const std::string& what) {
        if (!reached && !pilot.ended()) r.missed.push_back(what);
        return reached;
    };

    // 1. The main screen, past the splash and its input lock.
    if (step(pilot.toMainScreen(), "the main screen")) shoot(pilot, r);
    // 2. The level map.
    if (step(pilot.toMap(), "the level map")) shoot(pilot, r);
    // 3. Each house and back; a moment inside so the screen has built itself.
    for (int k = 1; k <= static_cast<int>(LevelScreen::kHouses.size()) && !pilot.ended(); ++k) {
        const std::string house = std::string("house ") + std::to_string(k) + " (" +
                                  LevelScreen::kHouses[static_cast<size_t>(k - 1)].textKey + ")";
        if (!step(pilot.openHouse(k), house)) continue;
        pilot.wait(1.5);
        shoot(pilot, r);
        step(pilot.backToMap(), "the way back from " + house);
    }
    // 4. Home.
    if (step(pilot.toMainScreen(), "the main screen at the end")) shoot(pilot, r);
    return r;
}

}  // namespace velmorin
