// The bone-following sprite on the test rig: root, body (y 40 under the
// root), arm (y 80 under the body), so the arm's world position is (0, 120).

#include <cmath>
#include <string>

#include "CommonFunctions.h"
#include "SkeletonSprite.h"
#include "ToolkitTestSupport.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonAnimation.h"

using namespace plat;
using toolkittest::ToolkitTest;

namespace {

constexpr const char* kPicture = "toolkit_test_picture.png";

// Bone world values carry float rounding (cos 90 degrees is not 0).
::testing::AssertionResult near(const Vec2& actual, const Vec2& expected) {
    // Each axis is compared on its own with a strict limit of 0.001. A NaN fails both comparisons
    // and so counts as not near.
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x
                                         << ", " << expected.y << ")";
}

}  // namespace

// Sprites made here are children of rig_, so their positions are in the rig's coordinates and
// leave out its own place at (300, 200). A sprite placed in layer coordinates would be off by that
// amount.
class SkeletonSpriteTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        startScreen();
        rig_ =
            createSkeletonAnimation(layer_, "toolkit_test_rig.json", "toolkit_test_rig.atlas", 1.f, Vec2(300, 200), 1);
        // The tests dereference this bone unchecked; a fatal failure in SetUp keeps gtest from
        // running their bodies.
        ASSERT_NE(rig_->findBone("arm"), nullptr);
    }

    // As the bath makes its drops: position following only.
    SkeletonSprite* positionOnly() {
        // Position following is on from create, so switching off the other two leaves it as the
        // only one. The bone is attached later by the test.
        SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
        s->CanUpdateScaling(false);
        s->CanUpdateRotation(false);
        return s;
    }

    SkeletonAnimation* rig_ = nullptr;
};

// All three kinds of following start switched on, but there is no bone until AttachBone. The child
// count is compared with its earlier value, so children the rig may already have do not matter.
TEST_F(SkeletonSpriteTest, CreateAddsTheSpriteToItsSkeleton) {
    const size_t before = rig_->getChildrenCount();
    SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), rig_);
    EXPECT_EQ(s->getLocalZOrder(), 0);
    EXPECT_EQ(rig_->getChildrenCount(), before + 1);
    EXPECT_EQ(s->getSkeletonNode(), rig_);
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_EQ(s->getClassName(), "SkeletonSprite");
    EXPECT_TRUE(s->GetAttachedScaling());
    EXPECT_TRUE(s->GetAttachedRotation());
    EXPECT_TRUE(s->GetAttachedPosition());
    EXPECT_EQ(s->GetBone(), nullptr);

    SkeletonSprite* part = SkeletonSprite::create(kPicture, Rect(0, 0, 10, 8), rig_);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(10, 8));
}

// Neither failure leaves a child on the rig. The assert count stays at 1 after the second call, so
// that 1 is still the null name's line and the unknown picture added none.
TEST_F(SkeletonSpriteTest, FailedBuildsMakeNoSprite) {
    const size_t before = rig_->getChildrenCount();
    EXPECT_EQ(SkeletonSprite::create(nullptr, rig_), nullptr);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Invalid filename for sprite"), 1);
    EXPECT_EQ(SkeletonSprite::create("no such drop.png", rig_), nullptr);
    EXPECT_EQ(toolkittest::countAsserts(), 1);  // a missing picture: only the image reader's line
    EXPECT_EQ(rig_->getChildrenCount(), before);
}

// The offset is added to the bone's position in rig coordinates: the arm at (0, 120) with (300,
// -20) gives (300, 100).
struct OffsetCase {
    const char* bone;
    Vec2 offset;
    Vec2 expected;
};
// Readable, stable case names in test listings.
void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.bone << " offset " << c.offset.x << "," << c.offset.y;
}

class BoneOffsetTest : public SkeletonSpriteTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(BoneOffsetTest, RidesOnTheBoneWithItsOffsetEveryFrame) {
    const OffsetCase c = GetParam();
    SkeletonSprite* s = positionOnly();
    s->AttachBone(c.bone, c.offset.x, c.offset.y);
    tick();
    EXPECT_TRUE(near(s->getPosition(), c.expected));
    // The bone moves: the sprite follows on the next frame.
    rig_->findBone(c.bone)->setX(rig_->findBone(c.bone)->getX() + 25.f);
    // One tick is enough for both steps, the bone's new world position and the sprite's reading of
    // it. The shift is exactly 25 because no parent bone is turned or scaled.
    tick();
    EXPECT_TRUE(near(s->getPosition(), c.expected + Vec2(25, 0)));
    // Skeleton coordinates: moving and scaling the skeleton node carries it along.
    rig_->setPosition(Vec2(400, 300));
    rig_->setScale(2.f);
    tick();
    EXPECT_TRUE(near(s->getPosition(), c.expected + Vec2(25, 0)));
    // For the first case the sprite is at (325, 100) in the rig; doubled that is (650, 200), and
    // with the rig's place added (1050, 500).
    const Vec2 world = rig_->convertToWorldSpace(s->getPosition());
    EXPECT_TRUE(near(world, Vec2(400.f + 2.f * (c.expected.x + 25.f), 300.f + 2.f * c.expected.y)));
}

INSTANTIATE_TEST_SUITE_P(Offsets, BoneOffsetTest,
                         ::testing::Values(OffsetCase{"arm", Vec2(300, -20), Vec2(300, 100)},
                                           OffsetCase{"arm", Vec2(-150, 60), Vec2(-150, 180)},
                                           OffsetCase{"body", Vec2(0, 0), Vec2(0, 40)},
                                           OffsetCase{"root", Vec2(10, 10), Vec2(10, 10)}));

// With the last of the three switches off, an attached bone has no effect on the sprite; with it
// on, the sprite would go to (300, 100).
TEST_F(SkeletonSpriteTest, WithoutPositionFollowingItKeepsItsPosition) {
    SkeletonSprite* s = positionOnly();
    s->setPosition(Vec2(7, 9));
    s->CanUpdatePosition(false);
    s->AttachBone("arm", 300, -20);
    tick(3);
    EXPECT_EQ(s->getPosition(), Vec2(7, 9));
}

// All three switches are on here, so only the lack of a bone keeps the frame update from
// overwriting position, rotation and scale.
TEST_F(SkeletonSpriteTest, BeforeAnyBoneItDoesNotMove) {
    SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
    s->setPosition(Vec2(7, 9));
    s->setRotation(12.f);
    s->setScale(0.5f);
    tick(3);
    EXPECT_EQ(s->getPosition(), Vec2(7, 9));
    EXPECT_FLOAT_EQ(s->getRotation(), 12.f);
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.5f);
}

// The offsets cross over together with the axes: sprite x is bone y plus offset y, and sprite y is
// bone x plus offset x. Bone (1, 2) with offset (0.5, 0.25) gives x = 2 + 0.25 = 2.25 and y = 1 +
// 0.5 = 1.5.
struct ScaleCase {
    Vec2 boneScale;       // local scale of the arm (its parents at 1)
    Vec2 offsetScale;     // offsetScaleX, offsetScaleY
    Vec2 expectedSprite;  // x from the bone's y, y from the bone's x
};
// gtest finds this overload through the argument's type when it prints a parameter; without it the
// struct would show as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "bone scale " << c.boneScale.x << "," << c.boneScale.y << " offset " << c.offsetScale.x << ","
        << c.offsetScale.y;
}

class BoneScaleTest : public SkeletonSpriteTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BoneScaleTest, ScaleAxesAreCrossedAndOffsetsAdded) {
    const ScaleCase c = GetParam();
    SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
    s->CanUpdateRotation(false);
    s->AttachBone("arm", 0, 0, c.offsetScale.x, c.offsetScale.y, 0);
    Bone* arm = rig_->findBone("arm");
    arm->setScaleX(c.boneScale.x);
    arm->setScaleY(c.boneScale.y);
    tick();
    // Confirms that the bone really has the intended world scale, so a failure in the next two
    // checks lies in how the sprite maps it.
    EXPECT_FLOAT_EQ(arm->getWorldScaleX(), c.boneScale.x);
    EXPECT_FLOAT_EQ(arm->getWorldScaleY(), c.boneScale.y);
    EXPECT_FLOAT_EQ(s->getScaleX(), c.expectedSprite.x);
    EXPECT_FLOAT_EQ(s->getScaleY(), c.expectedSprite.y);
}

INSTANTIATE_TEST_SUITE_P(Scales, BoneScaleTest,
                         ::testing::Values(ScaleCase{Vec2(1, 2), Vec2(0, 0), Vec2(2, 1)},
                                           ScaleCase{Vec2(1, 2), Vec2(0.5f, 0.25f), Vec2(2.25f, 1.5f)},
                                           ScaleCase{Vec2(3, 1), Vec2(0, 0), Vec2(1, 3)}));

// The sprite's rotation is the offset minus the bone's local rotation: 30 with offset 10 gives
// -20, and -90 gives 90. With the parent at 45 the arm's world turn would be 75, yet -30 is
// expected.
struct RotationCase {
    float boneDegrees;    // counter-clockwise, relative to its parent
    float parentDegrees;  // the body's turn (not added)
    float offset;
    float expected;  // the node's clockwise rotation
};
void PrintTo(const RotationCase& c, std::ostream* os) {
    *os << "bone " << c.boneDegrees << " parent " << c.parentDegrees << " offset " << c.offset;
}

class BoneRotationTest : public SkeletonSpriteTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BoneRotationTest, TurnsAgainstTheBonesLocalRotation) {
    const RotationCase c = GetParam();
    SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
    s->CanUpdateScaling(false);
    s->AttachBone("arm", 0, 0, 0, 0, c.offset);
    rig_->findBone("arm")->setRotation(c.boneDegrees);
    rig_->findBone("body")->setRotation(c.parentDegrees);
    tick();
    EXPECT_FLOAT_EQ(s->getRotation(), c.expected);
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.f);  // scaling off
}

INSTANTIATE_TEST_SUITE_P(Rotations, BoneRotationTest,
                         ::testing::Values(RotationCase{30, 0, 0, -30}, RotationCase{30, 45, 0, -30},
                                           RotationCase{30, 0, 10, -20}, RotationCase{-90, 0, 0, 90}));

// A failed AttachBone still stores the name and the offsets; only the bone stays null, and the
// frame update then leaves the sprite alone. The later call with just a name finds the arm and
// uses the stored (300, -20), so the sprite lands at (0 + 300, 120 - 20).
TEST_F(SkeletonSpriteTest, AMissingBoneIsReportedAndTheSpriteStaysUntilOneIsFound) {
    SkeletonSprite* s = positionOnly();
    s->setPosition(Vec2(5, 5));
    s->AttachBone("Beard", 300, -20);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Argument must be non-NULL, Can not find Bone"), 1);
    EXPECT_EQ(s->GetBone(), nullptr);
    EXPECT_STREQ(s->GetBoneName(), "Beard");
    tick(3);
    EXPECT_EQ(s->getPosition(), Vec2(5, 5));

    s->AttachBone("arm");  // keeps the offsets
    EXPECT_EQ(s->GetBone(), rig_->findBone("arm"));
    tick();
    EXPECT_TRUE(near(s->getPosition(), Vec2(300, 100)));
}

// With no skeleton AttachBone ends as it does for an unknown bone: the same assert line is logged,
// the bone stays null and the offsets are kept.
TEST_F(SkeletonSpriteTest, AnEmptySpriteHasNoSkeletonToSearch) {
    SkeletonSprite* s = SkeletonSprite::create();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSkeletonNode(), nullptr);
    s->AttachBone("arm", 1, 2);
    EXPECT_EQ(s->GetBone(), nullptr);
    EXPECT_FLOAT_EQ(s->GetOffsetX(), 1.f);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Argument must be non-NULL, Can not find Bone"), 1);
}

TEST_F(SkeletonSpriteTest, AccessorsAndTheExcludedList) {
    SkeletonSprite* s = SkeletonSprite::create(kPicture, rig_);
    s->SetTrack(3);
    EXPECT_EQ(s->GetTrack(), 3);
    s->SetForcedVisibility(true);
    EXPECT_TRUE(s->GetForcedVisibility());
    // Every offset has a different value, so two arguments stored in each other's place would show
    // up below.
    s->AttachBone("arm", 1, 2, 0.5f, 0.25f, 15.f);
    EXPECT_FLOAT_EQ(s->GetOffsetX(), 1.f);
    EXPECT_FLOAT_EQ(s->GetOffsetY(), 2.f);
    EXPECT_FLOAT_EQ(s->GetOffsetScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(s->GetOffsetScaleY(), 0.25f);
    EXPECT_FLOAT_EQ(s->GetOffsetRotation(), 15.f);

    s->ExcludedAnimationInList("Idle");
    EXPECT_EQ(toolkittest::countAsserts(), 0);
    // An animation the rig does not have is reported but still joins the list, which keeps the
    // order of the calls.
    s->ExcludedAnimationInList("Dance");
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Invalid Animation Name"), 1);
    EXPECT_EQ(s->GetExcludedAnimations(), (std::vector<std::string>{"Idle", "Dance"}));
}
