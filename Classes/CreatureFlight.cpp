/*
 * Draws a creature's random flight path and turns it into a repeating action. In fly, drawPath
 * takes all the random values, buildLoop makes actions from them without drawing more, and the
 * creature is placed at the start before the loop runs. The shared angle is drawn separately and
 * handed in by the caller. The draws come one after another from GameRandom::next, so adding,
 * dropping or reordering one shifts the values that later draws receive.
 */
#include "CreatureFlight.h"

#include <cmath>

#include "GameRandom.h"
#include "plat/actions/Actions.h"
#include "plat/scene/Node.h"

using namespace plat;

namespace {

double u() { return GameRandom::unitBy2Pow32(GameRandom::next()); }

// The two random cases take one value each; MinusA and None take none. For MaskPlusBase, n is a
// bit mask: with n 31, base 30 and a drawn 100, 100 & 31 is 4 and the angle is 34.
float drawAngle(const CreatureFlight::Leg& leg, int angleA) {
    switch (leg.turn) {
        case CreatureFlight::Turn::MinusA: return static_cast<float>(-angleA);
        case CreatureFlight::Turn::ModPlusBase:
            return static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), static_cast<int>(leg.n), leg.base));
        case CreatureFlight::Turn::MaskPlusBase:
            return static_cast<float>(static_cast<int>(GameRandom::next() & leg.n) + leg.base);
        case CreatureFlight::Turn::None: break;
    }
    return 0.f;
}

float drawMoveSeconds(const CreatureFlight::Leg& leg) {
    const double seconds = leg.moveBase + leg.moveSpan * u();
    return static_cast<float>(leg.wholeSeconds ? std::floor(seconds) : seconds);
}

// The leg's move time, rotation angle and rotation time, in that order.
void drawLeg(const CreatureFlight::Leg& leg, int angleA, float& moveSeconds, bool& turns, float& angle,
             float& turnSeconds) {
    moveSeconds = drawMoveSeconds(leg);
    turns = leg.turn != CreatureFlight::Turn::None;
    // A leg without a turn takes no further draws and leaves angle and turnSeconds as the caller
    // had them, which is 0 in a fresh Path.
    if (!turns) return;
    angle = drawAngle(leg, angleA);
    switch (leg.turnTime) {
        case CreatureFlight::TurnTime::Fixed: turnSeconds = leg.turnSeconds; break;
        case CreatureFlight::TurnTime::SameAsMove: turnSeconds = moveSeconds; break;
        // A second draw from the same range as the move, including its wholeSeconds cut, so the
        // two times can differ.
        case CreatureFlight::TurnTime::OwnDraw: turnSeconds = drawMoveSeconds(leg); break;
    }
}

FiniteTimeAction* legAction(const Vec2& target, float moveSeconds, bool turns, float angle, float turnSeconds) {
    MoveTo* move = MoveTo::create(moveSeconds, target);
    if (!turns) return move;
    return Spawn::create(move, RotateTo::create(turnSeconds, angle));
}

}  // namespace

int CreatureFlight::drawSharedAngle() { return GameRandom::modPlusBase(GameRandom::next(), 31, 30); }

CreatureFlight::Path CreatureFlight::drawPath(const Plan& plan, int angleA) {
    Path p;
    // Positions first, in the order the loop visits them.
    p.start.x = static_cast<float>(1300 + 100 * u());
    p.start.y = static_cast<float>(plan.startY + plan.startSpan * u());
    p.leg1Target.x = static_cast<float>(250 + 100 * u());
    p.leg1Target.y = static_cast<float>(GameRandom::modPlusBase(GameRandom::next(), 501, 100));
    p.leg2Target.x = static_cast<float>(-200 - 100 * u());
    p.leg2Target.y = static_cast<float>(100 + 580 * u());
    p.back.x = static_cast<float>(1300 + 100 * u());
    p.back.y = static_cast<float>(100 + 500 * u());
    drawLeg(plan.leg1, angleA, p.leg1Seconds, p.leg1Turns, p.leg1Angle, p.leg1TurnSeconds);
    drawLeg(plan.leg2, angleA, p.leg2Seconds, p.leg2Turns, p.leg2Angle, p.leg2TurnSeconds);
    return p;
}

Action* CreatureFlight::buildLoop(const Path& p, float startDelay) {
    // Only the first pass begins at the start position; later ones begin at the back position,
    // where the previous pass ended. Turning to 0 there undoes the legs' rotation before the next
    // pass.
    auto* pass = Sequence::create(
        legAction(p.leg1Target, p.leg1Seconds, p.leg1Turns, p.leg1Angle, p.leg1TurnSeconds),
        legAction(p.leg2Target, p.leg2Seconds, p.leg2Turns, p.leg2Angle, p.leg2TurnSeconds),
        MoveTo::create(0.f, p.back), RotateTo::create(0.f, 0.f), Show::create());
    // The delay stands outside the Repeat, so it is waited once and not before each pass.
    return Sequence::create(DelayTime::create(startDelay), Repeat::create(pass, kPasses));
}

CreatureFlight::Path CreatureFlight::fly(Node* creature, const Plan& plan, int angleA, float startDelay) {
    if (!creature) return Path();
    Path p = drawPath(plan, angleA);
    creature->setPosition(p.start);
    Action* loop = buildLoop(p, startDelay);
    loop->setTag(kFlightTag);
    creature->runAction(loop);
    return p;
}

bool CreatureFlight::isHit(const Node* creature, const Vec2& point) {
    return creature && creature->isVisible() && creature->getBoundingBox().containsPoint(point);
}
