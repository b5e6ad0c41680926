#pragma once
// The milkshake tests: a step opened as a hand-over builds it, and the
// gesture that finishes it or releases its item off the target, in the step
// layer's coordinates. The fingers' points follow the placeholder pictures'
// sizes (the packet 170 x 260, the pieces 120 x 120, the lid 220 x 70).
#include <string>

#include "FoodGlass.h"
#include "FoodLid.h"
#include "FoodMilk.h"
#include "FoodMilkshake.h"
#include "FoodMixer.h"
#include "FoodPieces.h"
#include "FoodTestSupport.h"
#include "plat/ui/ProgressTimer.h"

namespace milkshaketest {

using foodtest::Vec2;
using plat::TestClock;
using foodtest::runningScreen;

// Where a finger takes the step's item and where it takes it on or off the
// target.
struct Gesture {
    Vec2 grab;
    Vec2 onTarget;
    Vec2 offTarget;
};

inline Gesture gestureFor(const FoodView& f) {
    switch (f.getStep().kind) {
        case FoodKind::Milk: return {Vec2(266, 300), Vec2(470, 480), Vec2(150, 620)};
        case FoodKind::Pieces: return {Vec2(205, 213), Vec2(511, 372), Vec2(205, 620)};
        case FoodKind::Honey: return {f.honeyDrop->getPosition(), Vec2(511, 372), Vec2(148, 650)};
        case FoodKind::Lid: return {Vec2(845, 204), Vec2(511, 372), Vec2(845, 600)};
        case FoodKind::Mixer: {
            const plat::Rect s = FoodMixer::switchBox();
            return {Vec2(s.getMidX(), s.getMidY()), Vec2(s.getMidX(), s.getMidY()), Vec2(700, 600)};
        }
        case FoodKind::Glass: return {Vec2(833, 300), Vec2(518, 407), Vec2(833, 650)};
        default: return {};
    }
}

// The item a drag step moves.
inline plat::Sprite* heldItem(const FoodView& f) {
    switch (f.getStep().kind) {
        case FoodKind::Milk: return f.milkPacket;
        case FoodKind::Pieces: return f.piece;
        case FoodKind::Honey: return f.honeyDrop;
        case FoodKind::Lid: return f.lid;
        case FoodKind::Glass: return f.jug;
        default: return nullptr;
    }
}

class MilkshakeTest : public foodtest::FoodTest {
protected:
    // Step n with everything slid in (the packet and the cup until 1.9 s),
    // the recorder cleared.
    FoodView* openSettled(int n) {
        FoodView* f = openStep(n);
        TestClock::tickSeconds(2.0);
        plat::Recorder::instance().clear();
        return f;
    }

    // Down on the item, a few moves a frame apart towards `to`; the touch
    // stays down.
    void grabAndMove(const Vec2& grab, const Vec2& to, int steps = 6) {
        down(grab);
        for (int i = 1; i <= steps; ++i) {
            TestClock::tick();
            move(grab + (to - grab) * (static_cast<float>(i) / steps));
        }
    }

    // The step's item taken to its target (the mixer: the switch tapped);
    // returns at the move that dropped it (the mixer: one frame after the
    // touch down), so the step's time line starts now. Returns the time that
    // the drop or the touch down is stamped with.
    double finishStep() {
        const Gesture g = gestureFor(*food());
        if (food()->getStep().kind == FoodKind::Mixer) {
            const double at = plat::Recorder::instance().time();
            tapLayer(g.grab);
            return at;
        }
        down(g.grab);
        for (int i = 1; i <= 6 && food()->dragState == 1; ++i) {
            TestClock::tick();
            move(g.grab + (g.onTarget - g.grab) * (static_cast<float>(i) / 6));
        }
        const double at = plat::Recorder::instance().time();
        up(g.onTarget);  // input is off by now: the step never sees it
        return at;
    }
    // The step's item taken off its target and let go there.
    void releaseOff() {
        const Gesture g = gestureFor(*food());
        grabAndMove(g.grab, g.offTarget);
        TestClock::tick();
        up(g.offTarget);
    }

    static int bursts() { return effects("PARTICLE 1.mp3"); }
};

}  // namespace milkshaketest
