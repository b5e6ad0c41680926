#pragma once
// Finds its way round the game from what the running scene shows, for the
// built-in walk and the monkey: it looks at the live scene graph (which
// screen runs, whether a transition or an input lock is on, where the play
// button and the houses are drawn) and answers with script lines that the
// session plays and records, so every run it makes can be replayed with
// --script.
//
// Targets are found on the screens themselves (MainScreen's play and
// language buttons, LevelScreen's houses, one per entry of
// LevelScreen::kHouses), so the pilot follows the game's layout; it knows
// nothing of the activity screens but their way back: the back key, which
// every activity answers by returning to the level map. Every wait is
// bounded: a screen that does not answer makes the step fail, and the caller
// goes on.

#include <functional>
#include <string>

#include "plat/core/Geometry.h"

namespace plat {
class Node;
class Scene;
}  // namespace plat

namespace velmorin {

class Pilot {
public:
    // Plays one script line; false when the run is to end.
    using Play = std::function<bool(const std::string& line)>;

    explicit Pilot(Play play) : play_(std::move(play)) {}

    // One line, as the script would have it; false once the run ends.
    bool play(const std::string& line);
    bool ended() const { return ended_; }
    bool wait(double seconds);
    bool tap(const plat::Vec2& p);
    bool back() { return play("back"); }

    // The running screen as the trace names it; "" while a transition runs.
    static std::string screen();
    // The first layer of the running scene that is a T, or null.
    template <typename T>
    static T* layer();
    // A node's bounding box in the world, in design units, and its centre.
    static plat::Rect worldBox(const plat::Node* node);
    static plat::Vec2 centreOf(const plat::Node* node);
    // Game time, seconds.
    static double now();

    // Plays "wait 0.1" until `done` holds or `seconds` have passed; whether
    // it holds.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    // The main screen with no popup and its input lock over.
    static bool mainScreenReady();
    // The level map at rest (no slide-in, no popup) with input on.
    static bool mapReady();

    // From anywhere to the main screen at rest: back keys (closing popups,
    // leaving activities and the map) until it shows.
    bool toMainScreen();
    // The level map at rest, through the main screen's play button.
    bool toMap();
    // House k (1-based, as LevelScreen::kHouses) tapped from the map, the
    // map scrolled first when the house is out of sight; true once another
    // screen runs.
    bool openHouse(int k);
    // Back keys until the level map shows.
    bool backToMap();
    // The language button of the main screen or the map; null elsewhere.
    static plat::Node* languageButton();

private:
    Play play_;
    bool ended_ = false;
};

}  // namespace velmorin
