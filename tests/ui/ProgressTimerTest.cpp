// Progress timers: the percentage rule, the bar's pixels in both fill
// directions, the radial sweep, and the progress actions.

#include <cmath>
#include <limits>
#include <vector>

#include "UiTestSupport.h"
#include "plat/render/Sprite.h"
#include "plat/ui/ProgressFromTo.h"
#include "plat/ui/ProgressTimer.h"
#include "plat/ui/ProgressTo.h"

namespace plat::test {
namespace {

// Adds a bar builder and a text view of rendered pixels to the shared window fixture. Tests draw
// root_ directly with renderNode, so a timer needs the running scene only where actions must
// advance it.
class ProgressTimerTest : public UiTest {
protected:
    // A bar over a w x h white picture, its corner at the origin.
    ProgressTimer* bar(int w, int h, const Vec2& midpoint, const Vec2& rate) {
        ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solidTexture(w, h, rgba(255, 255, 255))));
        t->setType(ProgressTimer::Type::BAR);
        t->setMidpoint(midpoint);
        t->setBarChangeRate(rate);
        // With a zero anchor, column x of the picture is column x of the frame, so expected rows
        // can be counted from the left edge.
        t->setAnchorPoint(Vec2::ZERO);
        root_->addChild(t);
        return t;
    }
    // Which pixels of the w x h frame are inked, as rows of '#' and '.', top first.
    static std::vector<std::string> picture(const Frame& f) {
        std::vector<std::string> rows;
        for (int y = 0; y < f.h; ++y) {
            std::string row;
            // Frame::inked counts y up from the bottom, so the row is flipped: in a frame 4 high,
            // text row 0 reads y = 3.
            for (int x = 0; x < f.w; ++x) row += f.inked(x, f.h - 1 - y) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // The reference held here keeps the node alive through the pool drain in TearDown; it goes
    // with the fixture.
    RefPtr<Node> root_{Node::create()};
};

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    ProgressTimer* t = bar(10, 4, Vec2(0, 1), Vec2(1, 0));
    struct Case {
        float in, out;
    };
    // NaN compares false with everything, so a clamp built on comparisons alone may pass it on;
    // the rule here is that it becomes 0. Both ends of the range are themselves valid values.
    for (Case c : std::vector<Case>{{30.f, 30.f}, {-5.f, 0.f}, {150.f, 100.f}, {100.f, 100.f},
                                    {std::numeric_limits<float>::quiet_NaN(), 0.f}, {95.f, 95.f}}) {
        t->setPercentage(c.in);
        EXPECT_EQ(t->getPercentage(), c.out);
    }
    // A decrease at 0 leaves 0, an increase at 100 leaves 100.
    t->setPercentage(0.f);
    t->setPercentage(t->getPercentage() - 5.f);
    EXPECT_EQ(t->getPercentage(), 0.f);
}

TEST_F(ProgressTimerTest, DefaultsAndContentSize) {
    // Made without bar(), which would overwrite the type, midpoint, rate and anchor checked here.
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solidTexture(30, 8, rgba(255, 0, 0))));
    EXPECT_EQ(t->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(t->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(t->getBarChangeRate(), Vec2(1, 1));
    EXPECT_EQ(t->getPercentage(), 0.f);
    EXPECT_EQ(t->getContentSize(), Size(30, 8));
    EXPECT_EQ(t->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ProgressTimerTest, LeftToRightBarAt30And70Percent) {
    ProgressTimer* t = bar(10, 4, Vec2(0, 1), Vec2(1, 0));
    t->setPercentage(30.f);
    // 30% of 10 columns is 3. The frame is two columns wider than the bar, so ink past the
    // picture's right edge would show as well.
    EXPECT_EQ(picture(renderNode(root_.get(), 12, 4)),
              (std::vector<std::string>{"###.........", "###.........", "###.........", "###........."}));
    t->setPercentage(70.f);
    EXPECT_EQ(picture(renderNode(root_.get(), 12, 4)),
              (std::vector<std::string>{"#######.....", "#######.....", "#######.....", "#######....."}));
    t->setPercentage(0.f);
    EXPECT_EQ(picture(renderNode(root_.get(), 12, 4)), std::vector<std::string>(4, "............"));
}

TEST_F(ProgressTimerTest, BottomUpLevelAt30And70Percent) {
    // The rate's x of 0 keeps the full width at any level, its y of 1 lets the height follow the
    // percentage, and the midpoint's y of 0 makes it grow from the bottom.
    ProgressTimer* t = bar(3, 10, Vec2(1, 0), Vec2(0, 1));
    t->setPercentage(30.f);
    // Rows are listed top first, so at 30% of 10 the seven empty rows come before the three filled
    // ones.
    std::vector<std::string> expected(7, "...");
    expected.insert(expected.end(), 3, "###");
    EXPECT_EQ(picture(renderNode(root_.get(), 3, 10)), expected);
    t->setPercentage(70.f);
    expected.assign(3, "...");
    expected.insert(expected.end(), 7, "###");
    EXPECT_EQ(picture(renderNode(root_.get(), 3, 10)), expected);
}

// Half of a two-coloured picture: the half on the filled side shows, in its
// own colours (the texture rectangle follows the bar, both axes).
TEST_F(ProgressTimerTest, BarShowsTheMatchingPartOfThePicture) {
    struct Case {
        const char* name;
        bool splitLeftRight;  // else top red / bottom blue
        // Along the axis the rate selects, a midpoint of 0 fills from the left or bottom and 1
        // from the right or top.
        Vec2 midpoint, rate;
        uint32_t shownColour;
    };
    // Opposite directions share one picture, so a texture rectangle that failed to follow the bar
    // would show the wrong colour in one of them.
    const std::vector<Case> cases = {
        {"left to right", true, Vec2(0, 1), Vec2(1, 0), rgba(255, 0, 0)},
        {"right to left", true, Vec2(1, 0), Vec2(1, 0), rgba(0, 0, 255)},
        {"bottom up", false, Vec2(1, 0), Vec2(0, 1), rgba(0, 0, 255)},
        {"top down", false, Vec2(0, 1), Vec2(0, 1), rgba(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is drawn alone. The last timer stays in root_ for the opacity check after the
        // loop.
        root_->removeAllChildren();
        std::vector<uint8_t> px(8 * 8 * 4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool red = c.splitLeftRight ? x < 4 : y < 4;  // y from the top row
                uint8_t* p = &px[(y * 8 + x) * 4];
                p[0] = red ? 255 : 0;
                p[2] = red ? 0 : 255;
                p[3] = 255;
            }
        ProgressTimer* t =
            ProgressTimer::create(Sprite::createWithTexture(Texture2D::createWithData(px.data(), 8, 8, false)));
        t->setType(ProgressTimer::Type::BAR);
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->setAnchorPoint(Vec2::ZERO);
        t->setPercentage(50.f);
        root_->addChild(t);
        Frame f = renderNode(root_.get(), 8, 8);
        int shown = 0, other = 0;
        for (uint32_t p : f.px) {
            if (p == c.shownColour) ++shown;
            else if (p != rgba(0, 0, 0)) ++other;
        }
        // Half of the 64 pixels. Anything neither the expected colour nor the black background
        // lands in other, which catches the wrong half and blended edges alike.
        EXPECT_EQ(shown, 32);
        EXPECT_EQ(other, 0);
    }

    // The timer's opacity dims it.
    ProgressTimer* t = static_cast<ProgressTimer*>(root_->getChildren().back());
    t->setOpacity(128);
    Frame f = renderNode(root_.get(), 8, 8);
    // The remaining timer is the top-down one, whose red half covers the top row, y = 7. Opacity
    // 128 over black gives 255 * 128 / 255 = 128, with 1 allowed for rounding.
    EXPECT_NEAR(static_cast<int>(R(f.atUp(0, 7))), 128, 1);
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTheTop) {
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solidTexture(20, 20, rgba(255, 255, 255))));
    t->setAnchorPoint(Vec2::ZERO);
    root_->addChild(t);
    t->setPercentage(25.f);
    Frame f = renderNode(root_.get(), 20, 20);
    // The centre is at 10, so samples at 4 and 15 lie well inside their quadrants, clear of the
    // sweep's edges.
    EXPECT_TRUE(f.inked(15, 15)) << "top right";
    EXPECT_FALSE(f.inked(4, 15)) << "top left";
    EXPECT_FALSE(f.inked(15, 4)) << "bottom right";
    // Three quarters of a turn leave only the last quadrant, top left, empty.
    t->setPercentage(75.f);
    f = renderNode(root_.get(), 20, 20);
    EXPECT_TRUE(f.inked(15, 4));
    EXPECT_TRUE(f.inked(4, 4));
    EXPECT_FALSE(f.inked(4, 15));
    t->setReverseDirection(true);
    t->setPercentage(25.f);
    f = renderNode(root_.get(), 20, 20);
    EXPECT_TRUE(f.inked(4, 15));
    EXPECT_FALSE(f.inked(15, 15));
}

TEST_F(ProgressTimerTest, ProgressActions) {
    ProgressTimer* t = bar(10, 4, Vec2(0, 1), Vec2(1, 0));
    // The main loop steps actions only for nodes in the running scene, so root_ has to join it
    // here.
    scene_->addChild(root_.get());
    t->setPercentage(20.f);
    // Run between frames: the next frame is its start (a step of dt 0).
    t->runAction(ProgressTo::create(1.f, 80.f));
    // One frame starts the action and 30 more make 0.5 s: 20 + (80 - 20) * 0.5 = 50.
    frames(31);
    EXPECT_NEAR(t->getPercentage(), 50.f, 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(t->getPercentage(), 80.f);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);

    t->runAction(ProgressFromTo::create(1.2f, 0.f, 100.f));
    EXPECT_FLOAT_EQ(t->getPercentage(), 80.f) << "nothing changes before the first step";
    // The starting frame plus 36 steps is 0.6 s, half of 1.2 s. The 40 frames after that run past
    // the end, where the value must stop at exactly 100.
    frames(37);
    EXPECT_NEAR(t->getPercentage(), 50.f, 0.5f);
    frames(40);
    EXPECT_FLOAT_EQ(t->getPercentage(), 100.f);

    // Reversing swaps the ends, so this runs from 90 down to 10.
    RefPtr<ProgressFromTo> back(ProgressFromTo::create(1.f, 10.f, 90.f)->reverse());
    t->runAction(back.get());
    frames(61);
    EXPECT_FLOAT_EQ(t->getPercentage(), 10.f);

    // On anything but a progress timer: reported, nothing changes.
    Node* plain = Node::create();
    scene_->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50.f));
    frames(10);
    // SetUp clears the recorder, so the report comes from this test.
    EXPECT_FALSE(Recorder::instance().eventsOf("log", "tag", Value("assert")).empty());
}

}  // namespace
}  // namespace plat::test
