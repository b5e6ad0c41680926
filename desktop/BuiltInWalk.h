#pragma once
// The walk `velmorin` plays when it runs headless with neither a script nor
// --seconds (or with --walk): a short look at every screen there is, so a
// first run shows something and ends by itself.
//
// In order: the main screen once its input lock is over, the level map
// after the play button, then for each house of the map (LevelScreen::kHouses)
// its screen, entered by a tap and left by the back key, and the main screen
// again. A screenshot is taken of each, named by its place in the walk and
// the screen it shows ("01_MainScreen.png", "03_BathView.png", ...). The way
// there is found on the live screens (see Pilot.h), so the walk follows the
// game as its screens change; a screen that does not answer is reported and
// the walk goes on.

#include <string>
#include <vector>

namespace velmorin {

class Pilot;

class BuiltInWalk {
public:
    struct Result {
        std::vector<std::string> shots;   // the names of the shots taken, in order
        std::vector<std::string> missed;  // the steps that did not get where they meant to
    };

    // Plays the walk through `pilot`.
    static Result play(Pilot& pilot);
};

}  // namespace velmorin
