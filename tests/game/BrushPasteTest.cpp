// The toothpaste stage: the erasable snapshot, the checkpoints, and the
// switch to the brushing stage.

#include "BrushTestSupport.h"
#include "LevelScreen.h"
#include "plat/render/Image.h"
#include "plat/render/RenderTexture.h"

namespace brushtest {
namespace {

// Alpha of the canvas at a point of the layer (the canvas covers the layer
// one pixel a unit).
int canvasAlpha(Brush_view* v, const Vec2& p) {
    Image* image = v->getCanvas()->newImage(true);
    const int x = static_cast<int>(p.x), y = image->getHeight() - 1 - static_cast<int>(p.y);
    const int a = image->getData()[(static_cast<size_t>(y) * image->getWidth() + x) * 4 + 3];
    image->release();
    return a;
}

// The finger point that puts the eraser marker's centre on `p`.
Vec2 fingerFor(const Vec2& p) { return p + Vec2(180, 150); }

class PasteStageTest : public BrushTest {
protected:
    // A scene in the paste stage with its snapshot drawn and the tube held.
    Brush_view* holdTube() {
        Brush_view* v = openBrushing();
        if (!v) return nullptr;
        TestClock::tickSeconds(0.2);  // the snapshot is drawn 0.1 s after the build
        down(v, kTubeHome);
        return v;
    }
    // Moves back and forth over checkpoint i until it is marked.
    void markByHand(Brush_view* v, size_t i) {
        for (int n = 0; n < 14 && !v->isCheckpointMarked(i); ++n)
            move(v, fingerFor(kCheckpointRows[i]) + Vec2(static_cast<float>(n % 2) * 2.f, 0));
    }
};

TEST_F(PasteStageTest, BuildsThePasteStageWhileBathViewIsClear) {
    Brush_view* v = openBrushing();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isPasteStage());
    EXPECT_EQ(hostCallCount("Analytics.sendScreen(Velmorin : Brush_view)"), 1);
    ASSERT_NE(bath_view_particl, nullptr);
    EXPECT_EQ(bath_view_particl->getParent(), v);
    EXPECT_EQ(bath_view_particl->getLocalZOrder(), 100);
    EXPECT_EQ(v->getTube()->getPosition(), kTubeHome);
    EXPECT_EQ(v->getBrush()->getPictureName(), "Paste-on-Brush.png");
    EXPECT_EQ(v->getBareBrush()->getRotation(), 30.0f);
    EXPECT_FLOAT_EQ(v->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(v->getBackground()->getScaleX(), 1.3f);
    EXPECT_FALSE(v->getEraserMarker()->isVisible());
    EXPECT_EQ(v->getCharacter(), nullptr);

    TestClock::tickSeconds(1.0);
    EXPECT_EQ(effectCount("Apply some paste on the tooth brush.mp3"), 1);
}

TEST_F(PasteStageTest, SnapshotCoversTheCanvasUntilErased) {
    Brush_view* v = openBrushing();
    ASSERT_NE(v, nullptr);
    TestClock::tickSeconds(0.2);
    EXPECT_EQ(canvasAlpha(v, Vec2(800, 100)), 255);
    EXPECT_EQ(canvasAlpha(v, Vec2(350, 380)), 255) << "the pasted brush is hidden under the snapshot";
    EXPECT_FLOAT_EQ(running()->getScaleY(), 1.0f);
}

TEST_F(PasteStageTest, FirstStrokeJoinsTheOriginAndLaterOnesTheLastPoint) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    const Vec2 first = kTubeHome + Vec2(-100, 0);
    move(v, first);
    EXPECT_NEAR(v->getPreviousStrokePoint().x, first.x, 0.01);
    EXPECT_NEAR(v->getPreviousStrokePoint().y, first.y, 0.01);
    // The band runs from (0, 0) - (180, 150) to the finger - (180, 150).
    const Vec2 onBand = (Vec2(0, 0) + first) * 0.5f - Vec2(180, 150);
    EXPECT_EQ(canvasAlpha(v, onBand), 0);
    EXPECT_EQ(canvasAlpha(v, Vec2(800, 100)), 255);
    up(v, first);

    // A new drag starts where the last one ended, not where the finger lands.
    TestClock::tickSeconds(0.3);
    down(v, kTubeHome);
    const Vec2 second = kTubeHome + Vec2(0, 80);
    move(v, second);
    const Vec2 joint = (first + second) * 0.5f - Vec2(180, 150);
    EXPECT_EQ(canvasAlpha(v, joint), 0);
}

TEST_F(PasteStageTest, MovesOfAUnitOrLessAddUp) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    const Vec2 start = kTubeHome + Vec2(-50, 0);
    move(v, start);
    move(v, start + Vec2(0.7f, 0));
    EXPECT_NEAR(v->getPreviousStrokePoint().x, start.x, 0.01) << "0.7 units draw nothing";
    move(v, start + Vec2(1.4f, 0));
    EXPECT_NEAR(v->getPreviousStrokePoint().x, start.x + 1.4f, 0.05) << "1.4 units from the last drawn point";
}

TEST_F(PasteStageTest, OneCheckpointAMoveInTableOrder) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    // The marker's box over (404, 368) holds checkpoints 0, 1 and 9.
    const Vec2 finger = fingerFor(Vec2(404, 368));
    move(v, finger);
    EXPECT_EQ(v->markedCheckpoints(), 1);
    EXPECT_TRUE(v->isCheckpointMarked(0));
    move(v, finger + Vec2(0.5f, 0));
    EXPECT_TRUE(v->isCheckpointMarked(1));
    move(v, finger);
    EXPECT_TRUE(v->isCheckpointMarked(9));
    EXPECT_EQ(v->markedCheckpoints(), 3);
    move(v, finger + Vec2(0.5f, 0));
    EXPECT_EQ(v->markedCheckpoints(), 3);
    EXPECT_EQ(effectCount("towel RUB 2.mp3"), 1) << "one rub clip within its 0.2 s hold";
}

TEST_F(PasteStageTest, CheckpointsAreTestedAtTheMarkerOnly) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    // A fast stroke straight across checkpoint 6 (311, 440): erased, not marked.
    move(v, fingerFor(Vec2(250, 440)));
    move(v, fingerFor(Vec2(370, 440)));
    EXPECT_EQ(canvasAlpha(v, Vec2(311, 440)), 0);
    EXPECT_FALSE(v->isCheckpointMarked(6));
}

TEST_F(PasteStageTest, PasteDoneThenBathViewAndTheBrushingStage) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    for (size_t i = 0; i < kCheckpointRows.size(); ++i) markByHand(v, i);
    ASSERT_TRUE(v->isPasteDone());
    EXPECT_EQ(v->markedCheckpoints(), 11);
    EXPECT_EQ(effectCount("Wonderful.mp3"), 1);
    EXPECT_EQ(v->getDragMode(), Brush_view::kTube) << "the drag mode stays until the lift";
    EXPECT_EQ(canvasAlpha(v, Vec2(800, 100)), 0) << "the canvas is cleared";
    EXPECT_FALSE(bath_view) << "set only when the stage switches";

    // Further moves change nothing.
    const Vec2 strokeEnd = v->getPreviousStrokePoint();
    move(v, fingerFor(Vec2(404, 368)) + Vec2(30, 30));
    EXPECT_EQ(v->getPreviousStrokePoint(), strokeEnd);
    EXPECT_EQ(effectCount("Wonderful.mp3"), 1);
    up(v, fingerFor(Vec2(404, 368)));

    TestClock::tickSeconds(0.2);
    EXPECT_EQ(count(audioFiles("effect"), "PARTICLE 1.mp3"), 1);
    EXPECT_FALSE(bath_view);
    TestClock::tickUntil([] { return bath_view; }, 90);
    EXPECT_TRUE(bath_view);
    ASSERT_TRUE(inTransition());
    EXPECT_EQ(sceneChanges().back(), "TransitionFade->Brush_view");
    TestClock::tickUntil([] { return !inTransition(); }, 60);
    Brush_view* brushing = screen<Brush_view>();
    ASSERT_NE(brushing, nullptr);
    EXPECT_NE(brushing, v);
    EXPECT_FALSE(brushing->isPasteStage());
}

TEST_F(PasteStageTest, TheStageIsFixedAtTheBuild) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    up(v, kTubeHome);
    TestClock::tickSeconds(0.3);
    // bath_view set under a scene built in the paste stage: its touches stay
    // in the paste branch (the brushing stage's glass does not exist here).
    bath_view = true;
    down(v, kTubeHome);
    EXPECT_EQ(v->getDragMode(), Brush_view::kTube);
    move(v, fingerFor(kCheckpointRows[0]));
    EXPECT_TRUE(v->isCheckpointMarked(0));
    up(v, fingerFor(kCheckpointRows[0]));
}

TEST_F(PasteStageTest, TheTubeCannotBeGrabbedWhileItGlidesHome) {
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    move(v, kTubeHome + Vec2(-40, 0));
    up(v, kTubeHome + Vec2(-40, 0));
    down(v, kTubeHome + Vec2(-35, 0));
    EXPECT_EQ(v->getDragMode(), Brush_view::kNothing);
    up(v, kTubeHome);
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(v->getTube()->getPosition(), kTubeHome);
    down(v, kTubeHome);
    EXPECT_EQ(v->getDragMode(), Brush_view::kTube);
    EXPECT_EQ(effectCount("other button.mp3"), 2);
}

TEST_F(PasteStageTest, BackKeyLeavesForTheMapWithBathViewClear) {
    Brush_view* v = openBrushing();
    ASSERT_NE(v, nullptr);
    TestClock::tickSeconds(1.1);
    back();
    EXPECT_FALSE(inputOn());
    TestClock::tick();
    EXPECT_EQ(sceneChanges().back(), "TransitionRoundFade->LevelScreen");
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_FALSE(bath_view);
}

TEST_F(PasteStageTest, ALaterSceneOpensAtBrushing) {
    // The paste stage finished once, then home through the brushing stage's
    // back key and in again, as a replay through the bath comes in.
    Brush_view* v = holdTube();
    ASSERT_NE(v, nullptr);
    for (size_t i = 0; i < kCheckpointRows.size(); ++i) markByHand(v, i);
    up(v, kTubeHome);
    TestClock::tickUntil([] { return bath_view && !inTransition(); }, 120);
    ASSERT_TRUE(bath_view);
    TestClock::tickSeconds(1.1);
    back();
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    TestClock::tickUntil([] { return !inTransition(); }, 90);

    Recorder::instance().clear();
    Brush_view* later = openBrushing();
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->isPasteStage());
    EXPECT_EQ(later->getTube(), nullptr);
    EXPECT_NE(later->getCharacter(), nullptr);
    TestClock::tickSeconds(1.1);
    EXPECT_EQ(effectCount("Apply some paste on the tooth brush.mp3"), 0);
}

}  // namespace
}  // namespace brushtest
