// Factories, design factors, tap sound and pulses, label fit, jelly effects.

#include <cmath>
#include <functional>
#include <string>

#include "CommonFunctions.h"
#include "StartInFrame.h"
#include "ToolkitTestSupport.h"
#include "plat/actions/Actions.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/SkeletonData.h"
#include "plat/ui/Label.h"
#include "plat/ui/Menu.h"

using namespace plat;
using toolkittest::ToolkitTest;

namespace {

constexpr const char* kPicture = "toolkit_test_picture.png";  // 64 x 32
// The tests below rely on what this rig holds: a bone named body whose setup pose has world y 40,
// and four animations in a fixed order, two of them named exactly Idle. Changing the rig file
// means changing those expectations too.
constexpr const char* kRigJson = "toolkit_test_rig.json";
constexpr const char* kRigAtlas = "toolkit_test_rig.atlas";

}  // namespace

// --- design factors ----------------------------------------------------------------------

struct FactorCase {
    float w, h;
    float posx, posy;
};

class DesignFactorTest : public ToolkitTest, public ::testing::WithParamInterface<FactorCase> {};

// The factors are read before and after the window changes within one test, so a value kept from
// its first use would fail: in the 2048 x 960 case POSX has to go from 1 to 2.
TEST_P(DesignFactorTest, FollowTheWindowAtEveryUse) {
    const FactorCase c = GetParam();
    EXPECT_FLOAT_EQ(POSX, 1.f);  // the 1024 x 768 design window first
    setDesignSize(c.w, c.h);
    EXPECT_FLOAT_EQ(POSX, c.posx);
    EXPECT_FLOAT_EQ(POSY, c.posy);
    // screenScale is the mean of the two factors: 2 and 1.25 give 1.625, the figure the
    // ShakingJelly case spells out.
    EXPECT_FLOAT_EQ(screenScale, (c.posx + c.posy) / 2.f);
}

// Each axis is divided by the design side that matches the window's orientation: 2048 x 960 is
// wide, so 2048 / 1024 = 2 and 960 / 768 = 1.25, while 600 x 800 is tall and takes 768 and 1024.
// The square window is the edge case: both of its axes are divided by 1024.
INSTANTIATE_TEST_SUITE_P(Windows, DesignFactorTest,
                         ::testing::Values(FactorCase{1024, 768, 1.f, 1.f}, FactorCase{2048, 960, 2.f, 1.25f},
                                           FactorCase{768, 1024, 1.f, 1.f},
                                           FactorCase{600, 800, 600.f / 768.f, 800.f / 1024.f},
                                           FactorCase{1000, 1000, 1000.f / 1024.f, 1000.f / 1024.f}));

// --- sprite factories --------------------------------------------------------------------

struct ParentCase {
    const char* name;
    // A function instead of a ready node, because googletest evaluates the parameter lists before
    // any test body runs, when the fixture has set up nothing yet.
    std::function<Node*()> make;
    bool designScaled;
};

class SpriteFactoryTest : public ToolkitTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SpriteFactoryTest, DesignScaleOnlyUnderLayers) {
    setDesignSize(2048, 960);  // POSX 2, POSY 1.25: the axes stay apart
    startScreen();
    Node* parent = GetParam().make();
    layer_->addChild(parent);
    const float sx = GetParam().designScaled ? 2.f : 1.f;
    const float sy = GetParam().designScaled ? 1.25f : 1.f;

    struct Made {
        Sprite* sprite;
        Vec2 position;
        int z;
        Size size;
    };
    // One entry per overload. The forms that take no z are expected at 0, and the Rect form takes
    // its content size from the cut-out, 16 x 12, not from the 64 x 32 picture.
    const Made made[] = {
        {createSprite(parent, kPicture, Vec2(10, 20)), Vec2(10, 20), 0, Size(64, 32)},
        {createSprite(parent, kPicture, Vec2(30, 40), 7), Vec2(30, 40), 7, Size(64, 32)},
        {createSprite(parent, kPicture, 50.f, 60.f, -3), Vec2(50, 60), -3, Size(64, 32)},
        {createSprite(parent, kPicture, Rect(8, 4, 16, 12), 70.f, 80.f), Vec2(70, 80), 0, Size(16, 12)},
    };
    for (const Made& m : made) {
        ASSERT_NE(m.sprite, nullptr);
        EXPECT_EQ(m.sprite->getParent(), parent);
        EXPECT_EQ(m.sprite->getPosition(), m.position);
        EXPECT_EQ(m.sprite->getLocalZOrder(), m.z);
        EXPECT_EQ(m.sprite->getContentSize(), m.size);
        EXPECT_FLOAT_EQ(m.sprite->getScaleX(), sx) << GetParam().name;
        EXPECT_FLOAT_EQ(m.sprite->getScaleY(), sy) << GetParam().name;
        EXPECT_EQ(m.sprite->getPictureName(), kPicture);
    }
    EXPECT_EQ(made[3].sprite->getTextureRect(), Rect(8, 4, 16, 12));
}

// The parent's type decides: Menu and LayerColor scale their sprites as Layer does, while a
// Sprite, a skeleton or a plain Node leaves them at 1. The last argument turns each name into a
// test name suffix, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Parents, SpriteFactoryTest,
    ::testing::Values(ParentCase{"Layer", [] { return Layer::create(); }, true},
                      ParentCase{"Menu", [] { return Menu::create(); }, true},
                      ParentCase{"LayerColor", [] { return LayerColor::create(Color4B(0, 0, 0, 255)); }, true},
                      ParentCase{"Sprite", [] { return Sprite::create(kPicture); }, false},
                      ParentCase{"SkeletonAnimation",
                                 [] { return SkeletonAnimation::create(kRigJson, kRigAtlas, 1.f); }, false},
                      ParentCase{"Node", [] { return Node::create(); }, false}),
    [](const ::testing::TestParamInfo<ParentCase>& p) { return std::string(p.param.name); });

TEST_F(ToolkitTest, SpritesUnderLayersEndAtScaleOneUnderTheDesignWindow) {
    startScreen();
    Sprite* s = createSprite(layer_, kPicture, Vec2(1, 2));
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 1.f);
}

// --- missing files -----------------------------------------------------------------------

TEST_F(ToolkitTest, SpriteFactoriesOnAMissingPictureGiveAnEmptySpriteInPlace) {
    startScreen();
    // Position and z-order are applied although the picture failed to load, so all four entries
    // share one expected place and the caller gets a node rather than null.
    Sprite* forms[] = {
        createSprite(layer_, "no such picture.png", Vec2(10, 20)),
        createSprite(layer_, "no such picture.png", Vec2(10, 20), 4),
        createSprite(layer_, "no such picture.png", 10.f, 20.f, 4),
        createSprite(layer_, "no such picture.png", Rect(0, 0, 8, 8), 10.f, 20.f),
    };
    for (Sprite* s : forms) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getTexture(), nullptr);
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        EXPECT_EQ(s->getParent(), layer_);
        EXPECT_EQ(s->getPosition(), Vec2(10, 20));
    }
    EXPECT_EQ(forms[1]->getLocalZOrder(), 4);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Invalid filename for sprite"), 4);
    // The screen goes on: frames run with the empty sprites in place.
    tick(3);
}

TEST_F(ToolkitTest, SkeletonFactoryOnMissingFilesGivesASkeletonNodeWithNoData) {
    startScreen();
    struct Files {
        const char* json;
        const char* atlas;
    };
    const Files cases[] = {{"no such rig.json", kRigAtlas}, {kRigJson, "no such rig.atlas"}, {nullptr, nullptr}};
    for (const Files& f : cases) {
        SkeletonAnimation* node = createSkeletonAnimation(layer_, f.json, f.atlas, 0.5f, Vec2(100, 50), 3);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), layer_);
        EXPECT_EQ(node->getLocalZOrder(), 3);
        EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
        EXPECT_EQ(node->getPosition(), Vec2(100, 50));
        // The data object exists with empty lists, so code that walks bones or animations needs no
        // special case. Code that uses a bone or track it asked for does, as both calls below give
        // null.
        ASSERT_NE(node->getSkeletonData(), nullptr);
        EXPECT_TRUE(node->getSkeletonData()->bones.empty());
        EXPECT_TRUE(node->getSkeletonData()->animations.empty());
        // What screens then do with it is harmless.
        EXPECT_EQ(node->findBone("bone3"), nullptr);
        EXPECT_EQ(node->setAnimation(0, "Idle", true), nullptr);
        EXPECT_FLOAT_EQ(GetAnimationDuration(node, "Idle"), 0.f);
    }
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Invalid skeleton file or atlas for skeleton animation"), 3);
    tick(3);
}

// Unlike a missing file, a missing parent yields no node at all. Each factory reports it once,
// hence the count of 2.
TEST_F(ToolkitTest, FactoriesWithoutAParentReportAndGiveNull) {
    startScreen();
    EXPECT_EQ(createSprite(nullptr, kPicture, Vec2(0, 0)), nullptr);
    EXPECT_EQ(createSkeletonAnimation(nullptr, kRigJson, kRigAtlas, 1.f, Vec2(0, 0), 0), nullptr);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Argument must be non-NULL, parent"), 2);
}

// --- skeleton factory and durations ------------------------------------------------------

TEST_F(ToolkitTest, SkeletonFactoryPlacesTheSetupPoseWithoutDesignScale) {
    // The factors are 2 and 1.25 here, yet the rig must end at 0.75 on both axes even under a
    // Layer: unlike createSprite, this factory applies just the scale it is given.
    setDesignSize(2048, 960);
    startScreen();
    SkeletonAnimation* rig = createSkeletonAnimation(layer_, kRigJson, kRigAtlas, 0.75f, Vec2(300, 200), 5);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->getParent(), layer_);
    EXPECT_EQ(rig->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(rig->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(rig->getScaleY(), 0.75f);
    EXPECT_EQ(rig->getPosition(), Vec2(300, 200));
    // The 0.75 sits on the node and is not built into the skeleton data, so bone coordinates stay
    // in the rig's own units: body reads 40 below, not 40 * 0.75 = 30.
    EXPECT_FLOAT_EQ(rig->getSkeletonData()->scale, 1.f);
    tickSeconds(1.0);
    // Nothing plays: no track, bones where the setup pose has them.
    EXPECT_EQ(rig->getCurrent(0), nullptr);
    EXPECT_TRUE(toolkittest::events("skeleton").empty());
    Bone* body = rig->findBone("body");
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(body->getWorldY(), 40.f);
}

TEST_F(ToolkitTest, AnimationDurationMatchesNamesExactlyAndTakesTheFirst) {
    startScreen();
    SkeletonAnimation* rig = createSkeletonAnimation(layer_, kRigJson, kRigAtlas, 1.f, Vec2(0, 0), 0);
    // The rig holds, in this order: Idle 1.5, idle 0.7, Idle 3, Walk 0.8.
    struct Case {
        const char* name;
        float seconds;
    };
    // Idle gives 1.5 from the first match; the later entry of 3 s cannot be reached by name. A
    // difference in case or a trailing space counts as no match and gives 0, so a caller cannot
    // tell an unknown name from an animation of no length.
    const Case cases[] = {{"Idle", 1.5f}, {"idle", 0.7f}, {"IDLE", 0.f}, {"Walk", 0.8f},
                          {"walk", 0.f},  {"Run", 0.f},   {"", 0.f},     {"Idle ", 0.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GetAnimationDuration(rig, c.name), c.seconds) << c.name;
    EXPECT_FLOAT_EQ(GetAnimationDuration(rig, nullptr), 0.f);
    EXPECT_FLOAT_EQ(GetAnimationDuration(nullptr, "Idle"), 0.f);
}

// --- tap sound and tap pulse -------------------------------------------------------------

TEST_F(ToolkitTest, TapSoundPlaysTheButtonEffectOnce) {
    startScreen();
    TapSound();
    auto played = toolkittest::effectsOf("other button.mp3");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].get("loop").asBool());
    EXPECT_TRUE(played[0].get("found").asBool());
    // Pitch, pan and gain at 1, 0, 1 are not written out.
    EXPECT_FALSE(played[0].has("pitch"));
    EXPECT_FALSE(played[0].has("gain"));
    EXPECT_EQ(toolkittest::events("audio", "op", "effect").size(), 1u);
}

struct TapCase {
    float designW, designH;
    float startX, startY;
};

class TapEffectTest : public ToolkitTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapEffectTest, EndsAtScreenScaleWhateverTheScaleWas) {
    const TapCase c = GetParam();
    setDesignSize(c.designW, c.designH);
    startScreen();
    const float s = screenScale;
    Sprite* button = createSprite(layer_, kPicture, Vec2(100, 100));
    button->setScale(c.startX, c.startY);
    // Runs for 2 s, longer than the 0.4 s watched, so it is still there at the end unless the tap
    // stops the node's other actions.
    button->runAction(MoveBy::create(2.f, Vec2(100, 0)));
    plat::test::inNextFrame([button] { TapEffect(button); });  // each tick one step of it
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);  // the move goes on

    float peak = 0.f, trough = 1e9f;
    bool peaked = false;
    for (int i = 0; i < 24; ++i) {  // 0.4 s
        tick();
        peak = std::max(peak, button->getScaleX());
        // The trough counts from the moment the peak is seen. Without this flag the start itself
        // would pass the undershoot check: a button at 0.8 with s = 1 is already below 0.995.
        if (peak > s * 1.05f) peaked = true;
        if (peaked) trough = std::min(trough, button->getScaleX());
    }
    // The end is uniform: in the 2048 x 960 window both axes settle at 1.625, not at the 2 and
    // 1.25 that createSprite gives. The scale before the tap is not restored.
    EXPECT_FLOAT_EQ(button->getScaleX(), s);
    EXPECT_FLOAT_EQ(button->getScaleY(), s);
    // Up to the 1.1 step, then eased back-out: it overshoots its end on the
    // way down before settling.
    EXPECT_GT(peak, s * 1.05f);
    EXPECT_LT(trough, s * 0.995f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
}

// The start of 0 shows that the targets are absolute: an effect that multiplied the current scale
// would leave the button at 0. The start of 0.5 by 2 shows unequal axes being brought together.
INSTANTIATE_TEST_SUITE_P(Scales, TapEffectTest,
                         ::testing::Values(TapCase{1024, 768, 0.8f, 0.8f}, TapCase{1024, 768, 0.5f, 2.f},
                                           TapCase{2048, 960, 1.f, 1.f}, TapCase{2048, 960, 0.f, 0.f}));

// --- delayed endless pulse ---------------------------------------------------------------

struct PulseCase {
    float sx, sy;
};

class ScaleInOutTest : public ToolkitTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(ScaleInOutTest, PulsesByAddingATenthAfterTheDelay) {
    const PulseCase c = GetParam();
    startScreen();
    Sprite* node = createSprite(layer_, kPicture, Vec2(100, 100));
    node->setScale(c.sx, c.sy);
    plat::test::inNextFrame([node] { ScaleInOutEffect(node, 1.0f); });
    ASSERT_NE(node->getActionByTag(kScaleInOutTag), nullptr);

    tickSeconds(1.0);  // the delay: unchanged
    EXPECT_FLOAT_EQ(node->getScaleX(), c.sx);
    EXPECT_FLOAT_EQ(node->getScaleY(), c.sy);
    tickSeconds(0.5);  // top of the pulse
    EXPECT_NEAR(node->getScaleX(), c.sx + 0.1f, 1e-5);
    EXPECT_NEAR(node->getScaleY(), c.sy + 0.1f, 1e-5);
    tickSeconds(0.5);  // back
    EXPECT_NEAR(node->getScaleX(), c.sx, 1e-5);
    EXPECT_NEAR(node->getScaleY(), c.sy, 1e-5);
    // A cycle is half a second up and half a second down, so 60.5 s is 60 whole cycles and one
    // half: the node is at the top again.
    tickSeconds(60.5);  // many cycles later the phase is still exact
    EXPECT_NEAR(node->getScaleX(), c.sx + 0.1f, 1e-5);
    EXPECT_NEAR(node->getScaleY(), c.sy + 0.1f, 1e-5);
    EXPECT_NE(node->getActionByTag(kScaleInOutTag), nullptr);
}

// With a scale of 1, adding a tenth and multiplying by 1.1 agree. The second case tells them
// apart: 0.6 and 2.1 by adding, 0.55 and 2.2 by multiplying.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleInOutTest, ::testing::Values(PulseCase{1.f, 1.f}, PulseCase{0.5f, 2.f}));

TEST_F(ToolkitTest, ScaleInOutEffectTwiceStartsOnePulse) {
    startScreen();
    Sprite* node = createSprite(layer_, kPicture, Vec2(100, 100));
    plat::test::inNextFrame([node] {
        ScaleInOutEffect(node, 0.5f);
        ScaleInOutEffect(node, 0.0f);  // while the first waits in its delay
    });
    // The second call is dropped and does not replace the first. The timing below confirms it:
    // after a delay of 0.5 s the top comes at 1.0 s, where a pulse without delay would be back at
    // its base.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tickSeconds(0.75);
    node->setScale(3.f);
    ScaleInOutEffect(node, 0.0f);  // while the first pulses
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tickSeconds(0.25);
    // Still the first pulse: it measures from 1.0, not from 3.
    EXPECT_NEAR(node->getScaleX(), 1.1f, 1e-5);

    node->stopActionByTag(kScaleInOutTag);
    ScaleInOutEffect(node, 0.0f);  // once it is gone, a new one starts
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// --- label fit -----------------------------------------------------------------------------

struct WrapCase {
    const char* name;
    const char* text;
    float fixedWidth;  // 0: the measured text
    float fontSize;
    float targetWidth;
    float expectedSize;
};

class WrapTextTest : public ToolkitTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTextTest, ShrinksTheFontToFitTheWidthOnly) {
    const WrapCase c = GetParam();
    startScreen();
    Label* label = Label::createWithSystemFont(c.text, "Arial Rounded MT Bold", c.fontSize);
    ASSERT_NE(label, nullptr);
    // A fixed width makes the ratio independent of the font's metrics, so the table can hold exact
    // sizes.
    if (c.fixedWidth > 0.f) label->setDimensions(c.fixedWidth, 0.f);
    layer_->addChild(label);
    wrapText(label, Size(c.targetWidth, 1.f));  // the height is not looked at
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.expectedSize);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(toolkittest::countAsserts(), 0);
}

// The sizes follow from target / width * font, cut to a whole number and applied when smaller than
// the current size: 300 / 600 * 45 = 22.5 gives 22, and 599 / 600 * 45 = 44.9 gives 44.
// NarrowLabel would get 67 and so keeps 45. FractionalFont fits already, but 602 / 600 * 45.5 =
// 45.65 is cut to 45, so it still loses its fraction. An empty text or a target width of 0 leaves
// the font alone.
INSTANTIATE_TEST_SUITE_P(Labels, WrapTextTest,
                         ::testing::Values(WrapCase{"HalfWidth", "Level Completed", 600, 45, 300, 22},
                                           WrapCase{"NarrowLabel", "Level Completed", 200, 45, 300, 45},
                                           WrapCase{"ExactFit", "Level Completed", 600, 45, 600, 45},
                                           WrapCase{"JustUnder", "Level Completed", 600, 45, 599, 44},
                                           WrapCase{"EmptyText", "", 0, 45, 300, 45},
                                           WrapCase{"NoTargetWidth", "Level Completed", 600, 45, 0, 45},
                                           WrapCase{"FractionalFont", "Level Completed", 600, 45.5f, 602, 45}),
                         [](const ::testing::TestParamInfo<WrapCase>& p) { return std::string(p.param.name); });

TEST_F(ToolkitTest, WrapTextUsesTheMeasuredWidthOfTheText) {
    startScreen();
    Label* label = Label::createWithSystemFont("Night View", "Arial Rounded MT Bold", 45);
    const float w = label->getContentSize().width;
    ASSERT_GT(w, 10.f);
    const float target = w / 3.f;
    wrapText(label, Size(target, 0.f));
    // The expectation repeats the arithmetic instead of stating 15, because a float quotient
    // slightly under a third would be cut to 14.
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), static_cast<float>(static_cast<int>((target / w) * 45.f)));
    EXPECT_LT(label->getContentSize().width, w);
    wrapText(nullptr, Size(10, 10));  // ignored
}

// --- jelly effects -------------------------------------------------------------------------

struct JellyCase {
    const char* name;
    std::function<void(Sprite*)> run;
    // Both times count from the start of the effect. The test ticks to this one and then by the
    // difference, so endSeconds must not be smaller.
    double midSeconds;
    Vec2 midScale;
    double endSeconds;
    Vec2 endScale;
};

class JellyTest : public ToolkitTest, public ::testing::WithParamInterface<JellyCase> {};

TEST_P(JellyTest, StepsThroughItsScalesAndEndsAtRest) {
    const JellyCase& c = GetParam();
    setDesignSize(2048, 960);  // POSX 2, POSY 1.25, screenScale 1.625
    startScreen();
    Sprite* sprite = createSprite(layer_, kPicture, Vec2(200, 100));
    // Started inside a frame so that each following tick counts in full. An action run between
    // frames spends its first tick on a step of dt 0, which would put both samples one frame
    // early.
    plat::test::inNextFrame([&] { c.run(sprite); });
    tickSeconds(c.midSeconds);
    EXPECT_NEAR(sprite->getScaleX(), c.midScale.x, 1e-4) << c.name;
    EXPECT_NEAR(sprite->getScaleY(), c.midScale.y, 1e-4) << c.name;
    tickSeconds(c.endSeconds - c.midSeconds);
    EXPECT_NEAR(sprite->getScaleX(), c.endScale.x, 1e-4) << c.name;
    EXPECT_NEAR(sprite->getScaleY(), c.endScale.y, 1e-4) << c.name;
    EXPECT_NEAR(sprite->getPositionX(), 200.f, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 100.f, 1e-3);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// Sprites start at 2 by 1.25. BouncingJelly narrows x to 0.85 * 2 = 1.7 while y is back at 1.25.
// ShakingJelly works from screenScale, so its middle is 1.625 * 1.2 = 1.95 and it ends at 1.625 on
// both axes, not at the sprite's own start. SimpleJelly ends at 1 whatever the window, and the 99
// shows that its last argument does not lengthen it: all is over by 1.0 s.
INSTANTIATE_TEST_SUITE_P(Effects, JellyTest,
                         ::testing::Values(
                             // delay 0.5, then steps of 0.25: the second ends at 1.0 s; the jump takes 0.5.
                             JellyCase{"BouncingJelly", [](Sprite* s) { MyEffect::BouncingJelly(s, 0.25f, 0.5f); }, 1.0,
                                       Vec2(0.85f * 2.f, 1.25f), 1.75, Vec2(2.f, 1.25f)},
                             // squash for b = 0.5, then back in a = 0.3.
                             JellyCase{"SmartJelly", [](Sprite* s) { MyEffect::SmartJelly(s, 0.3f, 0.5f); }, 0.5,
                                       Vec2(2.f, 0.5f), 0.8, Vec2(2.f, 1.25f)},
                             // absolute scales, not design-scaled.
                             JellyCase{"SimpleJelly", [](Sprite* s) { MyEffect::SimpleJelly(s, 0.2f, 99.f); }, 0.6,
                                       Vec2(1.2f, 1.f), 1.0, Vec2(1.f, 1.f)},
                             JellyCase{"ShakingJelly", [](Sprite* s) { MyEffect::ShakingJelly(s, 0.2f, 0.4f); }, 0.6,
                                       Vec2(1.625f * 1.2f, 1.625f * 1.2f), 1.4, Vec2(1.625f, 1.625f)}),
                         [](const ::testing::TestParamInfo<JellyCase>& p) { return std::string(p.param.name); });

// JellyTest checks the position just at the end, so the height of the jump is tested here alone.
// With no delay, two steps of 0.25 s come first and the jump follows. POSY is 1 in this window, so
// y peaks at 100 + 25 = 125.
TEST_F(ToolkitTest, BouncingJellyJumpsAndLandsWhereItStarted) {
    startScreen();
    Sprite* sprite = createSprite(layer_, kPicture, Vec2(200, 100));
    plat::test::inNextFrame([sprite] { MyEffect::BouncingJelly(sprite, 0.25f, 0.f); });
    tickSeconds(0.75);  // the top of the jump (0.5 .. 1.0 s): 25 * POSY up
    EXPECT_NEAR(sprite->getPositionY(), 125.f, 1e-2);
    EXPECT_NEAR(sprite->getPositionX(), 200.f, 1e-3);
    tickSeconds(0.25);
    EXPECT_NEAR(sprite->getPositionY(), 100.f, 1e-3);
}
