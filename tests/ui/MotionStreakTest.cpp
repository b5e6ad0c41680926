// Motion streaks: recording from the first given position, minimum segment,
// fading, and the ribbon's pixels.

#include <vector>

#include "UiTestSupport.h"
#include "plat/ui/MotionStreak.h"

namespace plat::test {
namespace {

class MotionStreakTest : public UiTest {
protected:
    MotionStreak* streak(float fade, float minSeg, float stroke) {
        MotionStreak* s = MotionStreak::create(fade, minSeg, stroke, Color3B::WHITE,
                                               solidTexture(4, 4, rgba(255, 255, 255)));
        scene_->addChild(s);
        return s;
    }
};

TEST_F(MotionStreakTest, RecordsFromTheFirstGivenPosition) {
    MotionStreak* s = streak(0.25f, 0.f, 10.f);
    frames(5);
    EXPECT_TRUE(s->getPoints().empty()) << "nothing before a position is given";
    s->setPosition(Vec2(10, 32));
    frame();
    ASSERT_EQ(s->getPoints().size(), 1u);
    EXPECT_EQ(s->getPoints()[0].position, Vec2(10, 32)) << "not the node's initial (0, 0)";
    EXPECT_EQ(s->getPosition(), Vec2(10, 32));
}

TEST_F(MotionStreakTest, MinimumSegmentAndPointBudget) {
    MotionStreak* s = streak(1.f, 5.f, 4.f);
    for (int i = 0; i < 20; ++i) {
        s->setPosition(Vec2(10.f + i, 10.f));  // one unit a frame
        frame();
    }
    // A point is added only every 5 units or so.
    EXPECT_GE(s->getPoints().size(), 4u);
    EXPECT_LE(s->getPoints().size(), 5u);

    MotionStreak* dense = streak(0.25f, 0.f, 4.f);
    for (int i = 0; i < 40; ++i) {
        dense->setPosition(Vec2(10.f + i, 10.f));
        frame();
    }
    // fade 0.25 s: points older than that have faded out; at most fade·60 + 2.
    EXPECT_LE(dense->getPoints().size(), 17u);
    EXPECT_GE(dense->getPoints().size(), 14u);
}

TEST_F(MotionStreakTest, RibbonPixelsAlongThePathFadeAway) {
    MotionStreak* s = streak(0.25f, 0.f, 10.f);
    for (int i = 0; i <= 8; ++i) {
        s->setPosition(Vec2(10.f + 5.f * i, 32.f));
        frame();
    }
    Frame f = renderNode(scene_, 64, 64);
    // The newest part is bright, on the path and within half the stroke of it.
    EXPECT_GT(R(f.atUp(48, 32)), 200u);
    EXPECT_TRUE(f.inked(40, 35));
    EXPECT_FALSE(f.inked(40, 40)) << "beyond half the stroke";
    EXPECT_FALSE(f.inked(55, 32)) << "past the head";
    EXPECT_FALSE(f.inked(2, 2)) << "nothing at the origin";
    // Older points are dimmer.
    EXPECT_LT(R(f.atUp(16, 32)), R(f.atUp(48, 32)));

    // Held still, the trail fades out completely (what is left sits at the head).
    frames(30);
    for (const auto& p : s->getPoints()) EXPECT_EQ(p.position, Vec2(50, 32));
    Frame later = renderNode(scene_, 64, 64);
    EXPECT_EQ(later.px, std::vector<uint32_t>(later.px.size(), rgba(0, 0, 0)));
}

TEST_F(MotionStreakTest, ColourTintsTheRibbon) {
    MotionStreak* s = MotionStreak::create(0.5f, 0.f, 8.f, Color3B(255, 0, 0), solidTexture(4, 4, rgba(255, 255, 255)));
    scene_->addChild(s);
    for (int i = 0; i <= 4; ++i) {
        s->setPosition(Vec2(10.f + 10.f * i, 20.f));
        frame();
    }
    Frame f = renderNode(scene_, 64, 40);
    uint32_t p = f.atUp(45, 20);
    EXPECT_GT(R(p), 200u);
    EXPECT_EQ(G(p), 0u);
    EXPECT_EQ(B(p), 0u);
}

}  // namespace
}  // namespace plat::test
