#pragma once
// What a run has shown of the game, screen by screen, read from its trace
// events: each screen handed over (a "scene" event without a transition),
// each overlay laid over a screen ("overlay" add). The monkey reports it at
// the end of a run, its tests check it against what each seed must reach,
// and tools/monkey.sh counts it over many runs.
//
// Names: a screen by its class ("BathView"); a screen of numbered steps, each
// its own scene handed over from the one before through a plain fade, by its
// class and step ("FoodView.2", "Brush_view.2"), step 1 being any other way
// in; an overlay by its screen and its class ("NightView+LevelCOmpletionScreen").

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velmorin {

class ScreenReach {
public:
    // A text field of the event being read ("" when it has none).
    using Field = std::function<std::string(const char* key)>;

    // Every screen a child can reach, in the game's order.
    static const std::vector<std::string>& everyScreen();

    // One trace event of `kind`; events of other kinds are passed over.
    void see(const std::string& kind, const Field& field);

    const std::set<std::string>& reached() const { return reached_; }
    // Of everyScreen(), those reached (in its order), then any other reached
    // (sorted); one space between two.
    std::string list() const;
    // Of everyScreen(), those not reached.
    std::vector<std::string> missing() const;

private:
    std::set<std::string> reached_;
    std::string screen_;      // the screen handed over last
    std::string transition_;  // the transition since then, if any
    int step_ = 0;
};

}  // namespace velmorin
