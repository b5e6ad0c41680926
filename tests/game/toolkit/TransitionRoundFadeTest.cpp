// The round-fade transition: its timing, its mask, input around it, the
// incoming scene's timers, its pixels, and the banner rule applied to it.

#include <cstdint>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/input/InputInjector.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"

using namespace plat;

namespace {

// A screen: a scene holding one full-window colour layer named `name`.
Scene* screen(const std::string& name, const Color4B& colour) {
    // The class name sits on the layer, and the scene events report the screen by it, for example
    // as "IncomingScreen". The layer is also the scene's first child, which is how the tests reach
    // it through getChildren()[0] to attach listeners and timers.
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(colour);
    layer->setClassName(name);
    scene->addChild(layer);
    return scene;
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

class RoundFadeTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        // The clock, the asset roots and the emptied store have to be in place before any scene
        // runs, so the base set-up goes first.
        ToolkitTest::SetUp();
        out_ = screen("OutgoingScreen", Color4B(255, 0, 0, 255));
        Director::getInstance()->runWithScene(out_);
        tick();
        // Drops whatever entering the outgoing screen recorded, so that in the tests the first
        // scene event is the start of the transition.
        Recorder::instance().clear();
    }

    // Starts a round fade into `in`; after this the transition is running.
    TransitionRoundFade* fadeTo(Scene* in, float duration) {
        TransitionRoundFade* t = TransitionRoundFade::create(duration, in);
        transition_.reset(t);
        Director::getInstance()->replaceScene(t);
        // The replacement is applied by the next frame, not by the call. This tick is that start
        // frame, and the frame counts in the tests begin after it.
        tick();
        EXPECT_EQ(Director::getInstance()->getRunningScene(), t);
        return t;
    }

    // Looks the mask up anew on each call, so it gives null once the transition has dropped its
    // mask. It reads transition_, so call it only after that is set.
    Sprite* mask() const { return dynamic_cast<Sprite*>(transition_->getChildByTag(TransitionRoundFade::kMaskTag)); }

    Scene* out_ = nullptr;
    // Holds a reference of the test's own, so the transition's flags and children can still be
    // read after the director has moved on to the incoming scene.
    RefPtr<TransitionRoundFade> transition_;
};

struct TimingCase {
    float duration;
    // Half the duration at 60 frames a second: 1.0 s gives 30 and 0.5 s gives 15.
    int swapFrame;  // frames after the start frame
    // One frame after the full duration: 60 + 1 for 1.0 s, 30 + 1 for 0.5 s.
    int handOverFrame;
};

class RoundFadeTimingTest : public RoundFadeTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoundFadeTimingTest, ShrinksSwapsGrowsAndHandsOver) {
    const TimingCase c = GetParam();
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    TransitionRoundFade* t = fadeTo(in, c.duration);
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getPictureName(), "TransitionRoundFade.png");
    EXPECT_EQ(mask()->getLocalZOrder(), 2);
    // The constant is too large for a signed int, so the cast turns it into the negative value
    // that a node's int tag holds.
    EXPECT_EQ(mask()->getTag(), static_cast<int>(0xFADEFADEu));
    EXPECT_EQ(mask()->getPosition(), Vec2(512, 384));
    EXPECT_FLOAT_EQ(mask()->getScale(), 17.f);
    EXPECT_FALSE(in->isVisible());
    EXPECT_TRUE(out_->isVisible());
    EXPECT_TRUE(in->isRunning());  // entered at the start, though hidden

    // Stops one frame short of the swap, at frame 29 for 1.0 s, so the single tick below pins the
    // swap to its exact frame.
    tick(c.swapFrame - 1);
    EXPECT_FALSE(t->isSwapped());
    EXPECT_GT(mask()->getScale(), 1.f);
    tick();
    EXPECT_TRUE(t->isSwapped());
    EXPECT_NEAR(mask()->getScale(), 1.f, 1e-4);  // the growth has just begun
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out_->isVisible());

    // For 1.0 s this is 61 - 30 - 1 = 30 frames, 60 in all. The fade is then finished, but the
    // transition stays the running scene until the next frame replaces it.
    tick(c.handOverFrame - c.swapFrame - 1);
    EXPECT_TRUE(t->isFinished());
    EXPECT_FLOAT_EQ(mask()->getScale(), 17.f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), t);
    tick();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), in);
    // On exit the mask went, without cleanup.
    EXPECT_EQ(t->getChildByTag(TransitionRoundFade::kMaskTag), nullptr);
    EXPECT_TRUE(t->isHandedOver());
}

INSTANTIATE_TEST_SUITE_P(Durations, RoundFadeTimingTest,
                         ::testing::Values(TimingCase{1.0f, 30, 61}, TimingCase{0.5f, 15, 31}));

TEST_F(RoundFadeTest, TheSceneEventsNameTheTransitionAndTheScreens) {
    fadeTo(screen("IncomingScreen", Color4B(0, 255, 0, 255)), 1.0f);
    // About 66 frames, enough to pass the hand-over at frame 61.
    tickSeconds(1.1);
    auto scenes = toolkittest::events("scene");
    // One event for the change to the transition and one for the hand-over. The second is a plain
    // scene change, so it carries no transition field.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].get("transition").asString(), "TransitionRoundFade");
    EXPECT_FLOAT_EQ(scenes[0].get("duration").asFloat(), 1.f);
    EXPECT_EQ(scenes[0].get("to").asString(), "IncomingScreen");
    EXPECT_EQ(scenes[1].get("name").asString(), "IncomingScreen");
    EXPECT_FALSE(scenes[1].has("transition"));
}

TEST_F(RoundFadeTest, InputIsOffThroughoutAndOnAfterWhateverTheScreensDo) {
    dispatcher()->setEnabled(false);  // the caller locked input before starting
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, in->getChildren()[0]);

    fadeTo(in, 1.0f);
    EXPECT_FALSE(dispatcher()->isEnabled());
    InputInjector input;
    for (int f = 1; f <= 60; ++f) {
        // Switched on before the tick, so the check after the tick shows that the transition turns
        // input off again within one frame.
        if (f == 10) dispatcher()->setEnabled(true);  // a screen switches it on mid-way
        tick();
        EXPECT_FALSE(dispatcher()->isEnabled()) << f;
        input.touchDownAt(Vec2(512, 384));
        input.touchUpAt(Vec2(512, 384));
    }
    // From frame 30 the incoming layer is visible and its listener would claim a touch, so only
    // the disabled dispatcher keeps the count at 0.
    EXPECT_EQ(touches, 0);
    tick();  // the hand-over
    ASSERT_EQ(Director::getInstance()->getRunningScene(), in);
    EXPECT_TRUE(dispatcher()->isEnabled());
    input.touchDownAt(Vec2(512, 384));
    input.touchUpAt(Vec2(512, 384));
    EXPECT_EQ(touches, 1);
}

TEST_F(RoundFadeTest, ATimerOfTheIncomingBuildFiresAsTheTransitionEnds) {
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    // As the screens' builds do: lock input, open it again after 1.0 s.
    int64_t firedAt = -1;
    bool inTransitionWhenFired = false;
    // Scheduled while the scene is not yet running. The delay is counted from the moment the scene
    // is entered, not from this call.
    in->getChildren()[0]->scheduleOnce(
        [&](float) {
            firedAt = Recorder::instance().frame();
            dispatcher()->setEnabled(true);
            inTransitionWhenFired = Director::getInstance()->isInTransition();
        },
        1.0f, "Touch_Enable");
    const int64_t start = Recorder::instance().frame();  // the frame that applies the change
    fadeTo(in, 1.0f);
    tick(59);
    EXPECT_EQ(firedAt, -1);
    // The tick in fadeTo runs as frame start, the 59 ticks after it reach start + 59, and this one
    // runs as start + 60.
    tick();
    // Entered with the transition: 1.0 s after its start, the frame before the hand-over.
    EXPECT_EQ(firedAt - start, 60);
    EXPECT_TRUE(inTransitionWhenFired);
    EXPECT_FALSE(dispatcher()->isEnabled());  // the transition keeps it off to its end
    tick();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), in);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), in);
}

TEST_F(RoundFadeTest, TheIncomingSceneEndsAtScaleOneAndTheOrigin) {
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    // Scale, position and rotation are all moved off their defaults, so the values checked at the
    // end can only come from the transition's reset.
    in->setScale(0.5f);
    in->setPosition(Vec2(10, 20));
    in->setRotation(15.f);
    fadeTo(in, 1.0f);
    tickSeconds(1.1);
    ASSERT_EQ(Director::getInstance()->getRunningScene(), in);
    EXPECT_FLOAT_EQ(in->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(in->getScaleY(), 1.f);
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(in->getRotation(), 0.f);
    EXPECT_TRUE(in->isVisible());
}

TEST_F(RoundFadeTest, AfterBannerScalingTheTransitionAndItsSceneKeepTheFactor) {
    UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.91f);
    Director::getInstance()->setSceneChangeHook(&demoClass::applyBannerRuleOnSceneChange);
    out_->setScaleY(0.91f);  // the banner scaling of the running screen
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    TransitionRoundFade* t = fadeTo(in, 1.0f);
    // The factor has moved from the outgoing scene to the transition, and the outgoing scene is
    // back at 1.
    EXPECT_FLOAT_EQ(t->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(out_->getScaleY(), 1.f);
    tickSeconds(1.1);
    ASSERT_EQ(Director::getInstance()->getRunningScene(), in);
    // The finish reset it to 1; the rule ran after it.
    EXPECT_FLOAT_EQ(in->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(in->getScaleX(), 1.f);
    auto scenes = toolkittest::events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_FLOAT_EQ(scenes[0].get("scaleY").asFloat(), 0.91f);
    EXPECT_FLOAT_EQ(scenes[1].get("scaleY").asFloat(), 0.91f);
}

TEST_F(RoundFadeTest, TheColourFormChangesNothing) {
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    TransitionRoundFade* t = TransitionRoundFade::create(1.0f, in, Color3B(10, 20, 30));
    ASSERT_NE(t, nullptr);
    // The colour is stored with alpha 0, and the form without a colour gives black with alpha 0.
    EXPECT_EQ(t->getColor4B(), Color4B(10, 20, 30, 0));
    EXPECT_EQ(TransitionRoundFade::create(1.0f, in)->getColor4B(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(t->getClassName(), "TransitionRoundFade");
    transition_.reset(t);
    Director::getInstance()->replaceScene(t);
    // The start frame plus the 61 frames to the hand-over, the same timing as without a colour.
    tick(62);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), in);
    EXPECT_EQ(TransitionRoundFade::create(1.0f, nullptr), nullptr);
}

TEST_F(RoundFadeTest, WithoutTheMaskPictureTheScenesStillChange) {
    FileUtils::getInstance()->setAssetRoots({dir_.path()});  // a pack without the mask
    // A texture cached by an earlier test would still supply the picture, whatever the asset roots
    // say.
    TextureCache::getInstance()->removeAllTextures();
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    fadeTo(in, 1.0f);
    // The mask node is created even without a texture, so the frame counts stay those of a normal
    // fade.
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getTexture(), nullptr);
    tick(61);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), in);
    EXPECT_EQ(toolkittest::countLogged(
                  "TransitionRoundFade: no mask picture \"TransitionRoundFade.png\"; the scenes change without it"),
              1);
}

TEST_F(RoundFadeTest, TheSwapShowsTheIncomingSceneThroughTheHole) {
    Scene* in = screen("IncomingScreen", Color4B(0, 255, 0, 255));
    TransitionRoundFade* t = fadeTo(in, 1.0f);
    // Draws the transition at a quarter of the design size, 1024 x 768 to 256 x 192. Pixels lie
    // row by row, so the centre is index 96 * 256 + 128.
    auto draw = [&] {
        std::vector<uint32_t> px(256 * 192, 0);
        Renderer::getInstance()->renderFrame(t, px.data(), 256, 192, Size(1024, 768), Color4B(0, 0, 0, 255));
        return px;
    };
    // Red is in the lowest byte, then green, then blue. The margins of 20 and 230 leave room for
    // blending and filtering at the mask's edges.
    auto green = [](uint32_t p) { return (p & 0xFF) < 20 && ((p >> 8) & 0xFF) > 230 && ((p >> 16) & 0xFF) < 20; };
    auto red = [](uint32_t p) { return (p & 0xFF) > 230 && ((p >> 8) & 0xFF) < 20; };
    auto black = [](uint32_t p) { return (p & 0xFFFFFF) == 0; };

    // At the start the mask's hole covers the window: the outgoing scene shows.
    auto first = draw();
    EXPECT_TRUE(red(first[96 * 256 + 128]));
    EXPECT_TRUE(red(first[2 * 256 + 2]));

    tick(30);  // the swap
    ASSERT_TRUE(t->isSwapped());
    auto swap = draw();
    EXPECT_TRUE(green(swap[96 * 256 + 128]));  // the centre, through the hole
    EXPECT_TRUE(black(swap[2 * 256 + 2]));     // a corner, under the mask
    // Column 250 of 256 is about x = 1000 in the design, well outside the hole while the mask is
    // at scale 1.
    EXPECT_TRUE(black(swap[96 * 256 + 250]));  // the right edge

    tick(30);  // grown back
    auto end = draw();
    EXPECT_TRUE(green(end[2 * 256 + 2]));
}
