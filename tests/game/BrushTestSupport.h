#pragma once
// The tooth-brushing tests: the game launched to its main screen as the hub
// tests launch it, then the tooth-brushing scene opened the way the bath's
// tooth brush opens it (a plain fade of 0.1 s), driven by a finger given in
// the scene layer's own coordinates (the layer is squeezed to 0.8 wide, so
// they differ from the window's).

#include "Brush_view.h"
#include "HubTestSupport.h"
#include "ParticleSetup.h"
#include "SkeletonSprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/render/Sprite.h"
#include "plat/scene/TransitionFade.h"

namespace brushtest {

using namespace plat;
using hubtest::audioFiles;
using hubtest::count;
using hubtest::sceneChanges;
using hubtest::running;
using hubtest::hostCalls;
using hubtest::runningScreen;

// The scene's places, written out here (not read from Brush_view, so that a
// wrong entry there shows): the paste stage's eleven
// checkpoints and the tube's home, the brushing stage's rest points.
inline const std::vector<Vec2> kCheckpointRows = {Vec2(408, 364), Vec2(393, 372), Vec2(378, 384), Vec2(360, 397),
                                                  Vec2(337, 408), Vec2(314, 424), Vec2(311, 440), Vec2(361, 394),
                                                  Vec2(390, 391), Vec2(410, 370), Vec2(410, 352)};
inline const Vec2 kTubeHome(806, 545);
inline const Vec2 kBrushRest(952, 143);
inline const Vec2 kGlassArrival(930, 153);

class BrushTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        launchToMainScreen();
    }

    // The bath's way in: a plain fade of 0.1 s to a new tooth-brushing scene.
    Brush_view* openBrushing() {
        Director::getInstance()->replaceScene(TransitionFade::create(0.1f, Brush_view::createScene()));
        if (!runUntilScreen("Brush_view")) return nullptr;
        TestClock::tickUntil([] { return !inTransition(); }, 60);
        return screen<Brush_view>();
    }

    // The window point of a point of the scene layer.
    static Vec2 window(Brush_view* v, const Vec2& layerPoint) { return v->convertToWorldSpace(layerPoint); }

    // The centre of a node's box, in the layer's coordinates.
    static Vec2 middle(const Node* n) {
        const Rect b = n->getBoundingBox();
        return Vec2(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2);
    }

    // A finger in layer coordinates, each call a frame after the one before.
    void down(Brush_view* v, const Vec2& p) {
        TestClock::tick();
        input_.touchDownAt(window(v, p));
    }
    void move(Brush_view* v, const Vec2& p) {
        TestClock::tick();
        input_.touchMoveAt(window(v, p));
    }
    void up(Brush_view* v, const Vec2& p) {
        TestClock::tick();
        input_.touchUpAt(window(v, p));
    }

    static int effectCount(const std::string& file) { return count(audioFiles("effect"), file); }

    // ---- a whole scene, played as a child plays it ------------------------------

    // The paste stage to its end: the tube held, the eraser marker taken over
    // each checkpoint in turn until it is marked, the tube let go.
    void pasteAll(Brush_view* v) {
        TestClock::tickSeconds(0.2);
        down(v, kTubeHome);
        for (size_t i = 0; i < kCheckpointRows.size(); ++i)
            for (int n = 0; n < 14 && !v->isCheckpointMarked(i); ++n)
                move(v, kCheckpointRows[i] + Vec2(180.f + static_cast<float>(n % 2) * 2.f, 150.f));
        up(v, kTubeHome);
    }
    // Brushing to its end (41 moves with the hit box over the foam), then the
    // glass, once it has slid in, carried to the mouth: the gargle.
    void brushAndGargle(Brush_view* v) {
        TestClock::tickSeconds(0.6);
        const Vec2 foam = v->getCharacter()->convertToWorldSpace(v->getFoam()->getPosition());
        const Vec2 finger = foam + Vec2(230, -30);
        down(v, middle(v->getBrush()));
        for (int i = 0; i < 41; ++i) move(v, finger + Vec2(static_cast<float>(i % 2), 0));
        up(v, finger);
        TestClock::tickSeconds(1.1);
        const Rect& m = Brush_view::kMouth;
        down(v, kGlassArrival);
        move(v, Vec2(m.getMidX(), m.getMidY()) + Vec2(40, -100));
        up(v, Vec2(m.getMidX(), m.getMidY()) + Vec2(40, -100));  // while input is off
    }
};

}  // namespace brushtest
