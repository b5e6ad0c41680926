#pragma once
// The endless right-to-left flight of the night-garden and bedtime creatures
// (butterflies, bubbles, bees; blue bugs, fireflies). One builder for both
// scenes: each creature gets a FlightPlan (its durations and rotations) and
// the scene's shared angle A, its whole path is drawn once when it is built,
// and it flies that same path on every pass.
//
// The loop, in raw units (no design factors):
//   start     (1300 + 100u, startY + startSpan u), off screen to the right
//   then      a delay of the creature's start delay, and 4294967295 times:
//   leg 1     a move to (250 + 100u, (r mod 501) + 100), with the leg's
//             rotation at the same time when it has one
//   leg 2     a move to (-200 - 100u, 100 + 580u), off screen to the left,
//             with its rotation at the same time
//   back      a move of 0 s to (1300 + 100u, 100 + 500u), a rotation of 0 s
//             to 0 degrees and Show: a tapped (hidden) creature returns here.
// u is r / 2^32 of a fresh primary value r (GameRandom::unitBy2Pow32).
//
// Draw order, all from the primary source: start x, start y, leg-1 x, leg-1
// y, leg-2 x, leg-2 y, back x, back y; then leg 1's move time and rotation
// angle; then leg 2's move time, rotation angle and (only for a rotation
// timed by a draw of its own) rotation time.
//
// The shared angle A = (r mod 31) + 30 is drawn once per scene by the scene
// (drawSharedAngle) before its first creature.

#include <cstdint>

#include "plat/core/Geometry.h"

namespace plat {
class Action;
class Node;
}  // namespace plat

class CreatureFlight {
public:
    static constexpr unsigned int kPasses = 4294967295u;
    // The tag of the flight action on the creature.
    static constexpr int kFlightTag = 6104;

    // A leg's rotation target.
    enum class Turn {
        None,        // no rotation on this leg
        MinusA,      // to -A
        ModPlusBase, // to (r mod n) + base
        MaskPlusBase // to (r & n) + base
    };
    // How long a leg's rotation takes.
    enum class TurnTime {
        Fixed,    // `turnSeconds`
        SameAsMove,
        OwnDraw   // moveBase + moveSpan u of a draw of its own
    };
    struct Leg {
        double moveBase = 0, moveSpan = 0;  // the move takes moveBase + moveSpan u seconds
        bool wholeSeconds = false;          // the move time is cut to its integer part
        Turn turn = Turn::None;
        uint32_t n = 0;
        int base = 0;
        TurnTime turnTime = TurnTime::Fixed;
        float turnSeconds = 0;
    };
    struct Plan {
        double startY = 50, startSpan = 530;
        Leg leg1, leg2;
    };
    // A creature's drawn path.
    struct Path {
        plat::Vec2 start, leg1Target, leg2Target, back;
        float leg1Seconds = 0, leg2Seconds = 0;
        bool leg1Turns = false, leg2Turns = false;
        float leg1Angle = 0, leg2Angle = 0;
        float leg1TurnSeconds = 0, leg2TurnSeconds = 0;
        // One pass: both legs (the jump back takes no time).
        float passSeconds() const { return leg1Seconds + leg2Seconds; }
    };

    // (r mod 31) + 30: 30..60 degrees.
    static int drawSharedAngle();
    // Draws a creature's path (order above).
    static Path drawPath(const Plan& plan, int angleA);
    // The delay and the endless loop of `path`.
    static plat::Action* buildLoop(const Path& path, float startDelay);
    // Draws the path, puts the creature at its start and runs the loop
    // (tagged kFlightTag). A null creature draws nothing and gets nothing.
    static Path fly(plat::Node* creature, const Plan& plan, int angleA, float startDelay);
    // A tap at `point` (the scene layer's coordinates) hits a creature that
    // is visible and whose bounding box holds the point; a tapped creature
    // stays hidden until its next pass.
    static bool isHit(const plat::Node* creature, const plat::Vec2& point);

    CreatureFlight() = delete;
};
