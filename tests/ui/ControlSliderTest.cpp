// The slider: value range and clamping, events, dragging along the track
// (also turned upright), and the touches it must leave alone.

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/ui/ControlSlider.h"

namespace plat::test {
namespace {

// Drives a slider through setValue and through touches at world points, and checks its value
// against the events it sends. makeSlider gives the same slider to the tests, listen records the
// value at each change, and along turns a place on the track into a touch point. The slider has
// two ranges: setValue is limited by 0 to 6.8, a drag by the narrower 0.2 to 6.5. Touch tests need
// the slider placed in the scene before they ask for points.
class SliderTest : public UiTest {
protected:
    // Track and progress 100 x 10, thumb 10 x 20; the hue slider's values.
    ControlSlider* makeSlider() {
        ControlSlider* s =
            ControlSlider::create(Sprite::createWithTexture(solidTexture(100, 10, rgba(80, 80, 80))),
                                  Sprite::createWithTexture(solidTexture(100, 10, rgba(0, 200, 0))),
                                  Sprite::createWithTexture(solidTexture(10, 20, rgba(255, 255, 255))));
        s->setMinimumValue(0.f);
        s->setMaximumValue(6.8f);
        s->setMinimumAllowedValue(0.2f);
        s->setMaximumAllowedValue(6.5f);
        // The range and this first value are set before a test calls listen, so none of these
        // calls shows up in events.
        s->setValue(0.2f);
        return s;
    }
    void listen(ControlSlider* s) {
        s->addCallbackForControlEvents(
            [this](Ref* sender, Control::EventType e) {
                // Reads the value during the event, so a list entry is what a handler would see at
                // that moment.
                events.push_back(static_cast<ControlSlider*>(sender)->getValue());
                EXPECT_EQ(e, Control::EventType::VALUE_CHANGED);
            },
            Control::EventType::VALUE_CHANGED);
    }
    // The world point at `fraction` along the track's middle line.
    static Vec2 along(ControlSlider* s, float fraction) {
        // 100 is the track's width, so 0.25 is x = 25 in the slider's own space. Going through its
        // transform makes this right for turned and scaled sliders too; fractions below 0 or above
        // 1 give points past the ends.
        return s->convertToWorldSpace(Vec2(fraction * 100.f, s->getContentSize().height / 2.f));
    }

    std::vector<float> events;
};

TEST_F(SliderTest, SetValueClampsToTheRangeAndAlwaysFires) {
    ControlSlider* s = makeSlider();
    listen(s);
    struct Case {
        float in, out;
    };
    // 0.1 lies below the allowed minimum of 0.2 and is still kept. It comes twice so that the
    // second set changes nothing and yet must add a fifth event.
    const std::vector<Case> cases = {{3.f, 3.f}, {-1.f, 0.f}, {7.f, 6.8f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        s->setValue(c.in);
        EXPECT_FLOAT_EQ(s->getValue(), c.out) << "program values clamp to min..max, not to the allowed range";
    }
    EXPECT_EQ(events.size(), cases.size()) << "every set fires, an unchanged value too";
}

TEST_F(SliderTest, RangeSetBeforeTheCallbackFiresNothingLater) {
    ControlSlider* s = makeSlider();
    listen(s);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(s->getValue(), 0.2f);
    EXPECT_FLOAT_EQ(s->getMinimumValue(), 0.f);
    EXPECT_FLOAT_EQ(s->getMaximumValue(), 6.8f);
    EXPECT_FLOAT_EQ(s->getMinimumAllowedValue(), 0.2f);
    EXPECT_FLOAT_EQ(s->getMaximumAllowedValue(), 6.5f);
}

TEST_F(SliderTest, LayoutFollowsTheValue) {
    ControlSlider* s = makeSlider();
    // The width is the track's, 100, and the height is that of the taller thumb, 20.
    EXPECT_EQ(s->getContentSize(), Size(100, 20));
    s->setValue(3.4f);
    // 3.4 is half of 6.8, so the thumb stands at x = 50 of 100 and the progress picture is cut to
    // the same width.
    EXPECT_NEAR(s->getThumbSprite()->getPosition().x, 50.f, 1e-4f);
    EXPECT_NEAR(s->getProgressSprite()->getTextureRect().size.width, 50.f, 1e-4f);
    s->setValue(6.8f);
    EXPECT_NEAR(s->getThumbSprite()->getPosition().x, 100.f, 1e-4f);
}

// Dragging flat and turned upright (as the make-up scene stands it: anchor
// (0.5, 1), rotated 90 degrees).
TEST_F(SliderTest, DragAlongTheTrack) {
    struct Case {
        const char* name;
        float rotation;
        Vec2 anchor;
        Vec2 position;
        float scale;
    };
    const std::vector<Case> cases = {
        {"flat", 0.f, Vec2(0.5f, 0.5f), Vec2(500, 400), 1.f},
        {"upright", 90.f, Vec2(0.5f, 1.f), Vec2(220, 400), 1.f},
        {"upright and scaled", 90.f, Vec2(0.5f, 1.f), Vec2(220, 400), 1.5f},
        {"turned the other way", -90.f, Vec2(0.5f, 0.5f), Vec2(600, 300), 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slider of the case before must go, or it could take the touch as well; the events
        // are cleared because they are counted per case.
        scene_->removeAllChildren();
        events.clear();
        ControlSlider* s = makeSlider();
        // Position, rotation and scale are set before the first touch, because along() converts
        // through them.
        s->setAnchorPoint(c.anchor);
        s->setPosition(c.position);
        s->setRotation(c.rotation);
        s->setScale(c.scale);
        scene_->addChild(s);
        listen(s);

        // Half the track is 0.5 * 6.8 = 3.4; in the same way 0.25 gives 1.7 and 0.75 gives 5.1.
        // The true result means that the slider claimed the touch.
        EXPECT_TRUE(down(along(s, 0.5f)));
        EXPECT_NEAR(s->getValue(), 3.4f, 0.01f);
        move(along(s, 0.25f));
        EXPECT_NEAR(s->getValue(), 1.7f, 0.01f);
        move(along(s, 1.4f));  // past the end: the largest value a drag may give
        EXPECT_NEAR(s->getValue(), 6.5f, 1e-4f);
        // Before the start of the track a drag stops at the allowed minimum, 0.2, not at 0.
        move(along(s, -0.3f));
        EXPECT_NEAR(s->getValue(), 0.2f, 1e-4f);
        move(along(s, 0.75f));
        // Lifting at the point of the last move leaves the value as it was but still sends the
        // sixth event.
        up(along(s, 0.75f));
        EXPECT_NEAR(s->getValue(), 5.1f, 0.01f);
        EXPECT_EQ(events.size(), 6u) << "began, four moves, and the end";
    }
}

TEST_F(SliderTest, TouchesItMustLeaveAlone) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they get
        // the slider and its parent as arguments.
        void (*setup)(ControlSlider*, Node* parent);
        Vec2 offset;  // from the track's middle
    };
    // The last two cases miss by distance alone. 30 is well above a slider 20 high, and 57 from
    // the middle is 7 past the track's end at 50, more than the 5 of half a thumb.
    const std::vector<Case> cases = {
        {"hidden", [](ControlSlider* s, Node*) { s->setVisible(false); }, Vec2()},
        {"hidden parent", [](ControlSlider*, Node* p) { p->setVisible(false); }, Vec2()},
        {"disabled", [](ControlSlider* s, Node*) { s->setEnabled(false); }, Vec2()},
        {"beside the track", [](ControlSlider*, Node*) {}, Vec2(0, 30)},
        {"past the thumb's reach", [](ControlSlider*, Node*) {}, Vec2(57, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        // Every case adds its own backstop, so the listeners of the case before are cleared first
        // and one tap is counted once.
        dispatcher()->removeAllEventListeners();
        events.clear();
        backstopBegan = 0;
        addBackstop();
        Node* parent = Node::create();
        scene_->addChild(parent);
        ControlSlider* s = makeSlider();
        s->setPosition(Vec2(500, 400));
        parent->addChild(s);
        listen(s);
        // Runs last, when the slider is already inside its parent, so hiding the parent acts on a
        // complete tree.
        c.setup(s, parent);
        tap(Vec2(500, 400) + c.offset);
        EXPECT_TRUE(events.empty());
        // A claimed tap in the middle would have given 3.4, so the starting value shows that
        // nothing moved.
        EXPECT_FLOAT_EQ(s->getValue(), 0.2f);
        EXPECT_EQ(backstopBegan, 1) << "the touch goes on to lower listeners";
    }
}

TEST_F(SliderTest, ClaimedTouchesAreSwallowedAndTheThumbEndReachesHalfAThumb) {
    addBackstop();
    ControlSlider* s = makeSlider();
    s->setPosition(Vec2(500, 400));
    scene_->addChild(s);
    listen(s);
    tap(Vec2(553, 400));  // the right end plus 3, within half the thumb's width
    // The backstop would have counted the tap if the slider had let it through.
    EXPECT_EQ(backstopBegan, 0);
    // 553 is 103 along a track of 100, which would be about 7.0, so the drag limit of 6.5 applies.
    EXPECT_FLOAT_EQ(s->getValue(), 6.5f);
}

TEST_F(SliderTest, TargetSelectorHandlers) {
    struct Target : Node {
        int calls = 0;
        void valueChanged(Ref*, Control::EventType) { ++calls; }
    };
    RefPtr<Target> t(new Target());
    // Drops the reference that new gave, leaving the RefPtr as the only owner.
    t->release();
    ControlSlider* s = makeSlider();
    s->addTargetWithActionForControlEvents(t.get(), cccontrol_selector(Target::valueChanged),
                                           Control::EventType::VALUE_CHANGED);
    s->setValue(1.f);
    EXPECT_EQ(t->calls, 1);
    // A null handler names no particular method; the target's valueChanged is removed all the
    // same, as the unchanged count below shows.
    s->removeTargetWithActionForControlEvents(t.get(), nullptr, Control::EventType::VALUE_CHANGED);
    s->setValue(2.f);
    EXPECT_EQ(t->calls, 1);
}

TEST_F(SliderTest, PicturesThatCannotBeReadGiveNoSlider) {
    // With none of the three pictures readable, create gives null and leaves a log entry tagged
    // "ui".
    EXPECT_EQ(ControlSlider::create("/nonexistent/a.png", "/nonexistent/b.png", "/nonexistent/c.png"), nullptr);
    EXPECT_FALSE(logsTagged("ui").empty());
}

}  // namespace
}  // namespace plat::test
