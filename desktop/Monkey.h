#pragma once
// The monkey: random play from a seed, for `velmorin --monkey SEED`. It taps
// anywhere, drags, taps twice in a row, presses the back key, opens the
// language popup and picks in it, sends the host's callbacks with odd
// values, puts odd values in the shared store, sends the app to the
// background and back, changes the device language, and goes through the
// level map into every house in turn (Pilot.h finds the way), where it plays
// on at random, reaching whatever those screens lead to.
//
// Every input is a script line played through the pilot, so the session's
// record (--record) is a script that replays the run exactly. The same seed
// makes the same run. It plays until `seconds` of game time have passed.

#include <cstdint>
#include <random>
#include <string>

namespace velmorin {

class Pilot;

class Monkey {
public:
    Monkey(Pilot& pilot, uint32_t seed) : pilot_(pilot), random_(seed) {}

    // Plays until the game clock reaches `seconds` or the run ends.
    void play(double seconds);

private:
    // One random move; each returns false once the run ends.
    bool tapAnywhere();
    bool dragAnywhere();
    bool doubleTap();
    bool languagePopup();
    bool hostCallback();
    bool storeValue();
    bool appSwitch();
    bool deviceLanguage();
    bool oddTouch();
    bool visitHouse();

    uint32_t below(uint32_t n) { return static_cast<uint32_t>(random_() % n); }
    double between(double a, double b) { return a + (b - a) * (static_cast<double>(random_()) / 4294967296.0); }
    std::string point();
    template <size_t N>
    const char* pick(const char* const (&choices)[N]) { return choices[below(N)]; }

    Pilot& pilot_;
    std::mt19937 random_;
    int nextHouse_ = 0;  // 1-based; 0 before the first visit
};

}  // namespace velmorin
