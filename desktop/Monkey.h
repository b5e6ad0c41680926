#pragma once
// The monkey: random play from a seed, for `velmorin --monkey SEED`.
//
// The seed first picks a start: one of the roads through the committed
// end-to-end scripts (CommittedScripts.h; the bath and tooth brushing,
// make-up, dress-up, the food sequence, the night garden, bedtime, the tour
// of the houses) and a point on it, and the session plays the road up to
// there (its shots, dumps and quits left out); one seed in eight starts
// from nothing (a choice beside the seven roads). Then it stays a while on the screen it reached, tapping and
// dragging mostly at that screen's own targets, found in the live scene
// graph (buttons, items, creatures, panels: whatever is drawn and smaller
// than the window), and then plays on at random everywhere: it taps
// anywhere or at targets, drags, sweeps a finger over targets, taps twice in
// a row, presses the back key, opens the language popup and picks in it,
// sends the host's callbacks with odd values, puts odd values in the shared
// store, sends the app to the background and back, changes the device
// language, and goes through the level map into every house in turn
// (Pilot.h finds the way), staying a while in each.
//
// Every input is a script line played through the pilot, so the session's
// record (--record) is a script that replays the run exactly. The same seed
// makes the same run. After the start it plays at random for `seconds` of
// game time.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"

namespace velmorin {

class Pilot;

class Monkey {
public:
    // Where the seed starts the run: `lines` of the `of` playable lines of a
    // road (its scripts' names joined by '+'); an empty road for none.
    struct Start {
        std::string road;
        size_t lines = 0;
        size_t of = 0;
    };

    Monkey(Pilot& pilot, uint32_t seed);

    const Start& start() const { return start_; }

    // Plays the start, then at random for `seconds` of game time or until
    // the run ends.
    void play(double seconds);

private:
    // The start's lines, drawn from the seed.
    void pickStart();
    // One random move, staying on the screen or anywhere; each returns false
    // once the run ends.
    bool stayMove();
    bool anyMove();
    bool tapAnywhere();
    bool dragAnywhere();
    bool doubleTap();
    bool tapTarget();
    bool dragTarget();
    bool sweepTargets();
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
    // A target of the running screen, a little off its centre; false when it
    // shows none.
    bool target(plat::Vec2& p);
    template <size_t N>
    const char* pick(const char* const (&choices)[N]) { return choices[below(N)]; }

    Pilot& pilot_;
    std::mt19937 random_;
    Start start_;
    std::vector<std::string> startLines_;
    double stayUntil_ = 0.0;  // game time until which the moves stay on the screen
    int nextHouse_ = 0;       // 1-based; 0 before the first visit
};

}  // namespace velmorin
