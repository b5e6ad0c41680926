// The brushing stage: foam, the leaving brush, the glass and the gargle.

#include <cmath>

#include "BrushTestSupport.h"
#include "SkeletonSprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"

namespace brushtest {
namespace {

// Opens Brush_view at its brushing stage and leads it through brush, glass and gargle with
// simulated touches. The helpers turn scene positions into finger points, because the hit box and
// not the finger decides what is touched. finishBrushing is the way into the glass tests: 41
// moves, then a lift, after which the glass needs about a second to arrive.
class BrushingStageTest : public BrushTest {
protected:
    void SetUp() override {
        BrushTest::SetUp();
        // The flag has to be set before the scene is opened, since it makes the scene start at
        // brushing instead of at the paste. The assertion on isPasteStage guards this.
        bath_view = true;
        v = openBrushing();
        ASSERT_NE(v, nullptr);
        ASSERT_FALSE(v->isPasteStage());
        // The helpers grab the brush at its current middle, so the tests start from a brush that
        // has come to rest.
        TestClock::tickSeconds(0.6);  // the brush slides in
        ASSERT_EQ(v->getBrush()->getPosition(), kBrushRest);
    }

    // The finger point that puts the dragged hit box over the foam.
    Vec2 overFoam() const {
        // The foam's position is local to the character, so it goes through the character's
        // transform, scale included. The offset of -30 makes up for the hit box riding 30 units
        // above the brush during a drag.
        const Vec2 foam = v->getCharacter()->convertToWorldSpace(v->getFoam()->getPosition());
        return foam + Vec2(230, -30);
    }
    // Grabs the brush and makes `moves` moves over the foam.
    void brush(int moves) {
        down(v, middle(v->getBrush()));
        // The point shifts by one unit from move to move, so successive moves are never at the
        // same place.
        for (int i = 0; i < moves; ++i) move(v, overFoam() + Vec2(static_cast<float>(i % 2), 0));
    }
    void finishBrushing() {
        // 41 is the smallest number of moves that ends brushing; with 40 the stage would still be
        // open and no glass would come.
        brush(41);
        up(v, overFoam());
    }
    // The finger point that puts the glass's hit box on the mouth.
    static Vec2 atMouth() {
        const Rect& m = Brush_view::kMouth;
        return Vec2(m.origin.x + m.size.width / 2, m.origin.y + m.size.height / 2) + Vec2(40, -100);
    }
    // Either clip may be chosen as the cheer, so the sum tells how often brushing has ended.
    int cheers() const { return effectCount("I feel good.mp3") + effectCount("Wow.mp3"); }

    Brush_view* v = nullptr;
};

TEST_F(BrushingStageTest, Build) {
    SkeletonAnimation* c = v->getCharacter();
    EXPECT_EQ(c->getPosition(), Vec2(558, -658));
    EXPECT_FLOAT_EQ(c->getScale(), 0.9f);
    // No clothes, dirt or face bubbles.
    for (const std::string& name : gametest::joined({gametest::kClothesSlots, gametest::kDirtSlots,
                                                      gametest::kFaceBubbleSlots})) {
        SCOPED_TRACE(name);
        ASSERT_NE(c->findSlot(name), nullptr);
        EXPECT_EQ(c->findSlot(name)->getColor().a, 0.0f);
    }
    EXPECT_EQ(c->findSlot("Head")->getColor().a, 1.0f);
    ASSERT_NE(v->getFoam()->GetBone(), nullptr);
    EXPECT_STREQ(v->getFoam()->GetBoneName(), "Beard_Part");
    EXPECT_EQ(v->getFoam()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(v->getFoam()->getScaleX(), 1.2f);
    EXPECT_FALSE(v->getHitBox()->isVisible());
    EXPECT_GT(v->getGlassBack()->getPositionX(), 1024.f) << "the glass waits off screen";
    // The water and the front hang on the back of the glass and move with it, which is why the
    // later tests check the position of the back alone.
    EXPECT_EQ(v->getWaterLayer()->getParent(), v->getGlassBack());
    EXPECT_EQ(v->getGlassFront()->getParent(), v->getGlassBack());
    // The character brushes in a cycle of two animations.
    TrackEntry* current = c->getCurrent(1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getAnimationName(), "Tooth_Brush");
    ASSERT_NE(current->getNext(), nullptr);
    EXPECT_EQ(current->getNext()->getAnimationName(), "Tooth_Brush");
    EXPECT_EQ(current->getNext()->getNext()->getAnimationName(), "Tooth_Brush_EB");
    TestClock::tickSeconds(1.1);
    EXPECT_EQ(effectCount("Apply some paste on the tooth brush.mp3"), 0) << "no opening voice";
}

TEST_F(BrushingStageTest, FortyMovesDoNotEndBrushingFortyOneDo) {
    brush(40);
    // The foam gains 5 a move, so 40 moves give 200. The 41st does not give 205 but fills it to
    // 255 and ends the stage.
    EXPECT_EQ(v->getFoam()->getOpacity(), 200);
    EXPECT_EQ(v->getDragMode(), Brush_view::kBrush);
    EXPECT_EQ(cheers(), 0);
    move(v, overFoam());
    EXPECT_EQ(v->getFoam()->getOpacity(), 255);
    EXPECT_EQ(v->getDragMode(), Brush_view::kBrushingDone);
    EXPECT_EQ(cheers(), 1);
    EXPECT_EQ(bath_view_particl->getPendingKind(), 0);
    EXPECT_EQ(bath_view_particl->getBurstPosition(), Vec2(575, 226));
    // The rub clip starts at most once per 0.7 s hold: 41 frames hold it once.
    EXPECT_EQ(effectCount("tooth paste apply.mp3"), 1);
}

TEST_F(BrushingStageTest, MovesAwayFromTheFoamDoNotCount) {
    down(v, middle(v->getBrush()));
    // At 200 units to the side the hit box misses the foam. Ten counted moves would have shown as
    // an opacity of 50.
    for (int i = 0; i < 10; ++i) move(v, overFoam() + Vec2(200, 0));
    EXPECT_EQ(v->getFoam()->getOpacity(), 0);
    // The hit box rides 20 units higher at touch-down than during the drag.
    up(v, overFoam());
    // The brush glides home after a lift, and the second grab waits until it has stopped.
    TestClock::tickSeconds(0.6);
    down(v, middle(v->getBrush()));
    EXPECT_NEAR(v->getHitBox()->getPositionY() - v->getBrush()->getPositionY(), 50, 0.01);
    move(v, overFoam());
    EXPECT_NEAR(v->getHitBox()->getPositionY() - v->getBrush()->getPositionY(), 30, 0.01);
}

TEST_F(BrushingStageTest, ProgressIsKeptAcrossALiftAndTheBrushGlidesHome) {
    brush(20);
    up(v, overFoam());
    EXPECT_EQ(v->getDragMode(), Brush_view::kNothing);
    TestClock::tickSeconds(0.6);
    EXPECT_EQ(v->getBrush()->getPosition(), kBrushRest);
    // 20 moves before the lift and 21 after it make 41. If the lift reset the count, 21 moves
    // would leave the brush still in use.
    brush(21);
    EXPECT_EQ(v->getDragMode(), Brush_view::kBrushingDone);
}

TEST_F(BrushingStageTest, TheLeavingBrushCannotBeGrabbed) {
    brush(41);
    up(v, overFoam());
    ASSERT_EQ(cheers(), 1);
    // The brush is still on its way out: a touch on it grabs nothing and
    // brushing does not end a second time.
    TestClock::tickSeconds(0.1);
    const int taps = effectCount("other button.mp3");
    down(v, middle(v->getBrush()));
    // The mode has stayed at kBrushingDone through the lift, unlike a lift in the middle of
    // brushing, which returns it to kNothing.
    EXPECT_EQ(v->getDragMode(), Brush_view::kBrushingDone);
    EXPECT_EQ(effectCount("other button.mp3"), taps);
    for (int i = 0; i < 5; ++i) move(v, overFoam());
    up(v, overFoam());
    TestClock::tickSeconds(0.6);
    EXPECT_EQ(cheers(), 1);
    EXPECT_EQ(v->getBrush()->getScale(), 0.0f);
    EXPECT_EQ(v->getBrush()->getPositionX(), 1500.0f);
}

TEST_F(BrushingStageTest, GlassArrivesAndRestsAtTheBrushPointWhenReleasedShort) {
    finishBrushing();
    TestClock::tickSeconds(1.1);
    EXPECT_EQ(v->getGlassBack()->getPosition(), kGlassArrival);
    down(v, kGlassArrival);
    EXPECT_EQ(v->getDragMode(), Brush_view::kGlass);
    EXPECT_EQ(effectCount("Need to gaargle my mouth.mp3"), 1);
    move(v, Vec2(800, 300));
    EXPECT_EQ(v->getGlassBack()->getPosition(), Vec2(800, 300));
    up(v, Vec2(800, 300));
    TestClock::tickSeconds(0.6);
    // A released glass goes to the brush's rest point and not back to where it arrived, so the
    // second grab below has to aim there.
    EXPECT_EQ(v->getGlassBack()->getPosition(), kBrushRest);
    EXPECT_EQ(v->getDragMode(), Brush_view::kNothing);

    // The prompt plays only at the first touch on the glass.
    down(v, kBrushRest);
    EXPECT_EQ(v->getDragMode(), Brush_view::kGlass);
    EXPECT_EQ(effectCount("Need to gaargle my mouth.mp3"), 1);
}

TEST_F(BrushingStageTest, TheGlassWaitsOffScreenWhileBrushing) {
    // This point is on the glass once it has arrived, so the touch shows that nothing can be
    // grabbed there beforehand.
    down(v, kGlassArrival + Vec2(0, 60));
    EXPECT_EQ(v->getDragMode(), Brush_view::kNothing);
    EXPECT_EQ(effectCount("Need to gaargle my mouth.mp3"), 0);
}

TEST_F(BrushingStageTest, GargleLocksInputThenBurstAndCompletion) {
    finishBrushing();
    TestClock::tickSeconds(1.1);
    down(v, kGlassArrival);
    // This move stops short of the mouth. The phase is still 0, so the change to 5 belongs to the
    // next move.
    move(v, Vec2(700, 200));
    ASSERT_EQ(v->getPhase(), 0);
    move(v, atMouth());
    const int64_t gargleFrame = TestClock::frame();
    // Waits are measured from the start of the gargle, so the frames spent on the checks in
    // between do not shift them. For 3.95 s the target is frame 237; if 73 frames have passed, 164
    // are ticked. Rounding keeps a product just under a whole number from losing a frame.
    auto until = [gargleFrame](double seconds) {
        TestClock::tick(static_cast<int>(gargleFrame + std::lround(seconds * 60) - TestClock::frame()));
    };
    EXPECT_EQ(v->getPhase(), 5);
    EXPECT_EQ(v->getDragMode(), Brush_view::kNothing);
    // The glass is set to a fixed place as the gargle begins, and the drag ends although the
    // finger is still down.
    EXPECT_EQ(v->getGlassBack()->getPosition(), Vec2(722, 180));
    EXPECT_FALSE(inputOn());

    // Input stays off, the back key included.
    TestClock::tickSeconds(1.2);
    EXPECT_FALSE(input_.back()) << "no listener hears it";
    up(v, atMouth());
    TestClock::tick();
    EXPECT_EQ(runningScreen(), "Brush_view");
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(effectCount("Boy 3_Gargle.mp3"), 1);
    TrackEntry* current = v->getCharacter()->getCurrent(1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getAnimationName(), "Water_Spit");
    // The watcher queues a random idle behind the spit.
    ASSERT_NE(current->getNext(), nullptr);
    const std::string idle = current->getNext()->getAnimationName();
    // No random source is fixed in this test, so the watcher may choose any of the four.
    EXPECT_TRUE(idle == "Down" || idle == "Lookaround" || idle == "Idle_1" || idle == "Idle_1_EB") << idle;

    // The phase burst 4.0 s after the gargle began, the completion at 5.0 s.
    const int particles = effectCount("PARTICLE.mp3");
    // Earlier events may have played this clip too, so the burst is checked as an increase over
    // the count taken here. The checks at 3.95 s and 4.05 s enclose the expected 4.0 s.
    until(3.95);
    EXPECT_EQ(effectCount("PARTICLE.mp3"), particles);
    until(4.05);
    EXPECT_EQ(effectCount("PARTICLE.mp3"), particles + 1);
    until(4.95);
    EXPECT_FALSE(inTransition());
    until(5.05);
    ASSERT_TRUE(inTransition());
    EXPECT_EQ(sceneChanges().back(), "TransitionFade->levle_complet_screen");
    ASSERT_TRUE(runUntilScreen("levle_complet_screen", 0.5));
    TestClock::tickUntil([] { return !inTransition(); }, 30);
    EXPECT_TRUE(inputOn()) << "the transition's end switches input back on";
}

TEST_F(BrushingStageTest, BackKeyBeforeTheGargle) {
    TestClock::tickSeconds(0.5);
    back();
    // Input goes off in the same call as the key, while the scene change is looked for one frame
    // later.
    EXPECT_FALSE(inputOn());
    TestClock::tick();
    EXPECT_EQ(sceneChanges().back(), "TransitionRoundFade->LevelScreen");
    EXPECT_TRUE(bath_view) << "never cleared";
}

}  // namespace
}  // namespace brushtest
