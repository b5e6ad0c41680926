/*
 * Checks pose arithmetic without nodes or a renderer: skeleton data is loaded or parsed from
 * inline JSON, a Skeleton is built on it, and bones, vertices, colours and draw order are compared
 * with values worked out by hand. A freshly built Skeleton already stands in its setup pose with
 * world transforms computed. Clips are applied directly at a chosen time, and several tests repeat
 * the same expectations for each supported format version, so a reader that interprets one version
 * differently shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SkeletonTestSupport.h"
#include "plat/skeleton/MeshAttachment.h"
#include "plat/skeleton/RegionAttachment.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/SkeletonJson.h"

using namespace plat;

namespace {

// Absolute tolerance for values that pass through float sines and cosines; values expected to
// survive unchanged use EXPECT_FLOAT_EQ instead.
constexpr float kEps = 1e-4f;
const float kCos30 = std::cos(static_cast<float>(M_PI) / 6), kSin30 = 0.5f;

class SkeletonPoseTest : public ::testing::Test {
protected:
    void SetUp() override { skeltest::quiet(); }
};

TEST_F(SkeletonPoseTest, WorldTransformsUnderParentRotationAndScale) {
    // The fixtures describe the same skeleton in each format, so one set of numbers has to hold
    // for them all.
    for (const auto& v : skeltest::versions()) {
        SCOPED_TRACE(v.json);
        auto d = skeltest::load(v.json, v.atlas);
        ASSERT_TRUE(d);
        Skeleton sk(d);
        const Bone* hip = sk.findBone("hip");
        const Bone* arm = sk.findBone("arm");
        ASSERT_TRUE(hip && arm);
        EXPECT_NEAR(hip->getWorldX(), 10.f, kEps);
        EXPECT_NEAR(hip->getWorldY(), 20.f, kEps);
        EXPECT_NEAR(hip->getWorldRotationX(), 30.f, kEps);
        // arm: 5 along hip's x axis, turned 30 + 45, x scale 2.
        EXPECT_NEAR(arm->getWorldX(), 10.f + 5 * kCos30, kEps);
        // The arm's offset is turned by its parent's 30 degrees: 20 + 5 * 0.5 = 22.5, and x is
        // about 14.33. The arm's own 45 degrees affect its axes, not its position.
        EXPECT_NEAR(arm->getWorldY(), 20.f + 5 * kSin30, kEps);
        EXPECT_NEAR(arm->getWorldRotationX(), 75.f, kEps);
        EXPECT_NEAR(arm->getWorldScaleX(), 2.f, kEps);
        EXPECT_NEAR(arm->getWorldScaleY(), 1.f, kEps);
        EXPECT_FLOAT_EQ(arm->getRotation(), 45.f);  // local

        // The skeleton's own scale and position apply to the root.
        sk.setScaleX(2.f);
        sk.setPosition(100.f, 0.f);
        // World values are results of this call, so it has to follow the changes to scale and
        // position before they are read.
        sk.updateWorldTransform();
        // Scale is applied before position: 10 * 2 + 100 = 120. Only x was scaled, so y stays at
        // 20.
        EXPECT_NEAR(hip->getWorldX(), 120.f, kEps);
        EXPECT_NEAR(hip->getWorldY(), 20.f, kEps);
    }
}

// Parent P: rotation 90, scale 2; parent M: scale x -1. Each child sits at x 10.
TEST_F(SkeletonPoseTest, InheritModes) {
    // (a, c) is where the bone's x axis points in the world and (b, d) its y axis. Under P, a
    // normal child has x axis (0, 2) and y axis (-2, 0): a quarter turn at scale 2.
    struct Case {
        const char* bone;
        float wx, wy, a, b, c, d;
    };
    // The inherit mode changes only the axes. The position goes through the parent's full matrix
    // in each row, so children of P are at (0, 20) and those of M at (-10, 0). The sign of a * d -
    // b * c tells the two "NoScale" modes apart: -1 for mNoScale, which is still mirrored, and +1
    // for mNoScaleOrReflection, which is a half turn.
    const Case cases[] = {
        {"cNormal", 0, 20, 0, -2, 2, 0},
        {"cOnlyTranslation", 0, 20, 1, 0, 0, 1},
        {"cNoRotation", 0, 20, 2, 0, 0, 2},
        {"cNoScale", 0, 20, 0, -1, 1, 0},
        {"cNoScaleOrReflection", 0, 20, 0, -1, 1, 0},
        {"mNoScale", -10, 0, -1, 0, 0, 1},             // keeps the reflection
        {"mNoScaleOrReflection", -10, 0, -1, 0, 0, -1},  // turned instead of mirrored
        {"mNoRotation", -10, 0, 1, 0, 0, 1},
    };
    for (const auto& v : skeltest::versions()) {
        auto d = skeltest::load(v.json, v.atlas);
        ASSERT_TRUE(d);
        // One skeleton serves all the rows because they only read from it.
        Skeleton sk(d);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.json) + " " + c.bone);
            const Bone* b = sk.findBone(c.bone);
            ASSERT_TRUE(b);
            EXPECT_NEAR(b->getWorldX(), c.wx, kEps);
            EXPECT_NEAR(b->getWorldY(), c.wy, kEps);
            EXPECT_NEAR(b->getA(), c.a, kEps);
            EXPECT_NEAR(b->getB(), c.b, kEps);
            EXPECT_NEAR(b->getC(), c.c, kEps);
            EXPECT_NEAR(b->getD(), c.d, kEps);
        }
    }
}

TEST_F(SkeletonPoseTest, AttachmentVertices) {
    auto d = skeltest::load("hero-3.8.json", "hero-legacy.atlas");
    ASSERT_TRUE(d);
    Skeleton sk(d);
    const Bone& hip = *sk.findBone("hip");
    const Bone& arm = *sk.findBone("arm");

    // Region "square" (16 x 16) on hip: bottom-left corner (-8, -8) turned 30 degrees.
    auto* sq = static_cast<RegionAttachment*>(sk.findSlot("body")->getAttachment());
    ASSERT_TRUE(sq);
    float w[8];
    // Writes four x, y pairs, so the array needs eight floats.
    sq->computeWorldVertices(hip, w);
    // Rotating (-8, -8) by 30 degrees gives about (-2.93, -10.93), which places the corner near
    // (7.07, 9.07).
    EXPECT_NEAR(w[0], 10 + (-8 * kCos30 + 8 * kSin30), kEps);
    EXPECT_NEAR(w[1], 20 + (-8 * kSin30 - 8 * kCos30), kEps);

    // Rotated region: corners BL, TL, TR, BR map to the footprint turned.
    auto* rot = static_cast<RegionAttachment*>(sk.findSlot("arm")->getAttachment());
    ASSERT_TRUE(rot);
    // Going from BL to TL changes u, from 24/64 to 16/64, and leaves v alone. In an upright region
    // it would be v that changes, so this order is what shows that the quarter turn in the atlas
    // is undone.
    const float expectUV[8] = {24.f / 64, 0.5f, 16.f / 64, 0.5f, 16.f / 64, 0.f, 24.f / 64, 0.f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(rot->getUVs()[i], expectUV[i]) << i;

    // Weighted mesh: halfway between hip and arm, then 4 along hip's x axis.
    auto* wm = static_cast<MeshAttachment*>(sk.findSlot("extra")->getAttachment());
    ASSERT_TRUE(wm);
    // The caller supplies the room, two floats per vertex. This mesh has three vertices, of which
    // the first two are checked.
    std::vector<float> mv(6);
    // Takes the whole skeleton and not a single bone, because a weighted vertex blends the
    // positions given by several bones.
    wm->computeWorldVertices(sk, *sk.findSlot("extra"), mv.data());
    EXPECT_NEAR(mv[0], (hip.getWorldX() + arm.getWorldX()) / 2, kEps);
    EXPECT_NEAR(mv[1], (hip.getWorldY() + arm.getWorldY()) / 2, kEps);
    // The second vertex follows the hip alone: about (13.46, 22).
    EXPECT_NEAR(mv[2], 10 + 4 * kCos30, kEps);
    EXPECT_NEAR(mv[3], 20 + 4 * kSin30, kEps);

    Rect bounds;
    ASSERT_TRUE(sk.getBounds(bounds));
    // An inequality, since other attachments may reach further out than this corner of "square".
    EXPECT_LE(bounds.getMinX(), w[0]);
    EXPECT_LE(bounds.getMinY(), w[1]);
}

TEST_F(SkeletonPoseTest, FindSlotsAndSkins) {
    auto d = skeltest::load("hero-3.7.json", "hero-legacy.atlas");
    ASSERT_TRUE(d);
    Skeleton sk(d);
    // The slash is simply part of the slot's name. Lookup needs the full name, so "body cuts"
    // finds nothing, and it is case-sensitive, so "Hip" finds nothing either.
    ASSERT_TRUE(sk.findSlot("body cuts/_0003_01"));
    EXPECT_EQ(sk.findSlot("body cuts"), nullptr);
    EXPECT_EQ(sk.findBone("Hip"), nullptr);

    // The "red" skin shows its own "square" (the trimmed region) on body.
    Slot* body = sk.findSlot("body");
    EXPECT_EQ(static_cast<RegionAttachment*>(body->getAttachment())->region->name, "square");
    EXPECT_TRUE(sk.setSkin("red"));
    // The attachment is fetched again because setSkin() has replaced the one the slot was showing.
    auto* red = static_cast<RegionAttachment*>(body->getAttachment());
    EXPECT_EQ(red->region->name, "trim");
    // Trimmed: only the packed 8 x 8 of the 16 x 12 picture, at its place (offset 2, 3).
    EXPECT_FLOAT_EQ(red->getOffsets()[0], -6.f);
    // Offsets are measured from the centre of the untrimmed 16 x 12 picture, whose bottom-left is
    // (-8, -6). Adding the trim offset (2, 3) gives (-6, -3), and the packed 8 x 8 ends at (2, 5),
    // stored at indices 4 and 5 as the top-right corner.
    EXPECT_FLOAT_EQ(red->getOffsets()[1], -3.f);
    EXPECT_FLOAT_EQ(red->getOffsets()[4], 2.f);
    EXPECT_FLOAT_EQ(red->getOffsets()[5], 5.f);
    // Other slots fall back to the default skin.
    EXPECT_TRUE(sk.getAttachment(sk.findSlot("arm")->getData().index, "rot"));
    // An unknown skin is refused and leaves the current one in place.
    EXPECT_FALSE(sk.setSkin("blue"));
    EXPECT_EQ(sk.getSkin()->getName(), "red");

    EXPECT_TRUE(sk.setAttachment("body cuts/_0003_01", "alt"));
    EXPECT_EQ(sk.findSlot("body cuts/_0003_01")->getAttachment()->getName(), "alt");
    // An empty name is a valid request that clears the slot and returns true, whereas an unknown
    // name returns false.
    EXPECT_TRUE(sk.setAttachment("body cuts/_0003_01", ""));
    EXPECT_EQ(sk.findSlot("body cuts/_0003_01")->getAttachment(), nullptr);
    EXPECT_FALSE(sk.setAttachment("body", "nothing"));
}

// Each curve encoding of each version, through AnimationClip::apply.
TEST_F(SkeletonPoseTest, CurvesOfEveryVersion) {
    // Reads the local rotation. The hip's setup value is 30 and rotation keys add to it, which is
    // why the expectations are written as 30 plus something. "bezier" runs from 0 to 100 degrees,
    // so a curve value of 0.875 means 87.5.
    auto rotation = [](Skeleton& sk) { return sk.findBone("hip")->getRotation(); };
    struct Case {
        const char* animation;
        float time;
        std::function<void(Skeleton&, int major)> check;
    };
    const Case cases[] = {
        {"rotate", 0.5f, [&](Skeleton& sk, int) { EXPECT_NEAR(rotation(sk), 30 + 45, kEps); }},
        {"stepped", 0.5f, [](Skeleton& sk, int) { EXPECT_FLOAT_EQ(sk.findBone("hip")->getX(), 10.f); }},
        {"stepped", 1.f,
         [](Skeleton& sk, int) {
             // A stepped key holds until the next one: at 0.5 x is still the setup value 10, and
             // at 1 the position jumps from (10, 20) to (20, 40).
             EXPECT_FLOAT_EQ(sk.findBone("hip")->getX(), 20.f);
             EXPECT_FLOAT_EQ(sk.findBone("hip")->getY(), 40.f);
         }},
        // x = s^3, y = 3s - 3s^2 + s^3: at t = 0.125, s = 0.5 and y = 0.875.
        {"bezier", 0.125f, [&](Skeleton& sk, int) { EXPECT_NEAR(rotation(sk), 30 + 87.5f, 1e-3f); }},
        {"bezier", 1.f, [&](Skeleton& sk, int) { EXPECT_NEAR(rotation(sk), 130, kEps); }},
        // 170 -> -170: 3.x turns the short way through 180, 4.x passes 0.
        {"wrap", 0.5f,
         [&](Skeleton& sk, int major) {
             // Half-way between 170 and -170 is 180 when turning the short way, but 0 when the
             // plain numbers are averaged.
             float expect = major < 4 ? 30 + 180 : 30;
             // The cosine of the difference ignores full turns, so 210 and -150 count as equal. It
             // is flat near zero, so this tolerance allows about 0.8 degrees.
             EXPECT_NEAR(std::cos((rotation(sk) - expect) * static_cast<float>(M_PI) / 180), 1.f, kEps);
         }},
        {"fade", 1.5f, [](Skeleton& sk, int) { EXPECT_NEAR(sk.findSlot("body cuts/_0003_01")->getColor().a, 0.25f, 1e-3f); }},
        {"blink", 0.25f, [](Skeleton& sk, int) { EXPECT_FLOAT_EQ(sk.findSlot("body")->getColor().a, 1.f); }},
        {"blink", 0.5f, [](Skeleton& sk, int) { EXPECT_FLOAT_EQ(sk.findSlot("body")->getColor().a, 0.f); }},
        {"attach", 0.25f, [](Skeleton& sk, int) { EXPECT_EQ(sk.findSlot("body")->getAttachment(), nullptr); }},
        {"attach", 0.5f, [](Skeleton& sk, int) { EXPECT_EQ(sk.findSlot("body")->getAttachment()->getName(), "square"); }},
        {"order", 0.f,
         [](Skeleton& sk, int) {
             std::vector<std::string> names;
             // Comparing the complete list of names also catches a slot that was lost or listed
             // twice.
             for (Slot* s : sk.getDrawOrder()) names.push_back(s->getName());
             EXPECT_EQ(names, (std::vector<std::string>{"arm", "body cuts/_0003_01", "body", "mesh", "extra"}));
         }},
    };
    for (const auto& v : skeltest::versions()) {
        auto d = skeltest::load(v.json, v.atlas);
        ASSERT_TRUE(d);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.json) + " " + c.animation + " at " + std::to_string(c.time));
            // A new skeleton for each case, so that nothing an earlier clip changed leaks into
            // this one.
            Skeleton sk(d);
            const AnimationClip* a = d->findAnimation(c.animation);
            ASSERT_TRUE(a);
            // The checks read local bone values, colours, attachments and draw order, so no
            // updateWorldTransform() is needed afterwards.
            a->apply(sk, c.time, true);
            c.check(sk, v.major);
        }
    }
}

// Two-colour tint: the setup pose's dark colour and the timelines that key
// light and dark together, under each version's name. Half-way from
// (ff0000 80, dark 000000) to (0000ff ff, dark ff8000), linear.
TEST_F(SkeletonPoseTest, DarkColourOfTheSetupPoseAndTwoColourTimelines) {
    struct Case {
        const char* why;
        const char* spine;
        const char* timeline;
        const char* light0;
        const char* light1;
        float alphaAtHalf;  // RGB-only timelines leave the setup alpha
    };
    // With alpha keyed, half-way between 0x80 and 0xff is (128 / 255 + 1) / 2, about 0.751. "rgb2"
    // has no alpha, so the slot keeps 0x40 / 255, about 0.251, from the setup colour ffffff40.
    const Case cases[] = {
        {"3.8 twoColor", "3.8.99", "twoColor", "ff000080", "0000ffff", (128.f / 255 + 1) / 2},
        {"4.2 rgba2", "4.2.22", "rgba2", "ff000080", "0000ffff", (128.f / 255 + 1) / 2},
        {"4.2 rgb2", "4.2.22", "rgb2", "ff0000", "0000ff", 0x40 / 255.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The "spine" version has to match the timeline name, since each version spells it
        // differently. The keys carry no curve, which makes them linear. Slot "plain" has no
        // "dark" and serves as the counter-example.
        const std::string json = std::string(R"({"skeleton": {"spine": ")") + c.spine + R"("},
            "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "color": "ffffff40", "dark": "102030"},
                      {"name": "plain", "bone": "root"}],
            "animations": {"tint": {"slots": {"s": {")" + c.timeline + R"(": [
                {"time": 0, "light": ")" + c.light0 + R"(", "dark": "000000"},
                {"time": 1, "light": ")" + c.light1 + R"(", "dark": "ff8000"}]}}}}})";
        // No atlas is passed, as this skeleton has no attachments that would need a region.
        std::shared_ptr<SkeletonData> d = SkeletonJson::read(json, nullptr, 1.f, "tint.json");
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->findSlot("s")->hasDarkColor);
        EXPECT_FALSE(d->findSlot("plain")->hasDarkColor);
        Skeleton sk(d);
        Slot* slot = sk.findSlot("s");
        ASSERT_TRUE(slot);
        // Checked before the clip is applied, because the timeline overwrites this dark colour.
        EXPECT_NEAR(slot->getDarkColor().r, 0x10 / 255.f, kEps);
        EXPECT_NEAR(slot->getDarkColor().g, 0x20 / 255.f, kEps);
        EXPECT_NEAR(slot->getDarkColor().b, 0x30 / 255.f, kEps);

        const AnimationClip* a = d->findAnimation("tint");
        ASSERT_TRUE(a);
        EXPECT_FLOAT_EQ(a->getDuration(), 1.f);
        a->apply(sk, 0.5f, false);
        const Color4F& light = slot->getColor();
        const Color4F& dark = slot->getDarkColor();
        EXPECT_NEAR(light.r, 0.5f, kEps);
        EXPECT_NEAR(light.g, 0.f, kEps);
        EXPECT_NEAR(light.b, 0.5f, kEps);
        EXPECT_NEAR(light.a, c.alphaAtHalf, kEps);
        EXPECT_NEAR(dark.r, 0.5f, kEps);
        // Dark green runs from 0 to 0x80, so half-way it is 64 / 255, about 0.251.
        EXPECT_NEAR(dark.g, 128.f / 255 / 2, kEps);
        EXPECT_NEAR(dark.b, 0.f, kEps);
        // The dark colour is written with six hex digits, without alpha, and its alpha stays at 1.
        EXPECT_FLOAT_EQ(dark.a, 1.f);
    }
}

// The first eight arguments are four x, y points and the last is the time. The curve parameter is
// found from x, then y is taken there. For the ease-in, parameter 0.5 already has x = 0.6875 and y
// = 0.3125, so time 0.5 comes earlier and its value is lower still. When all x values are equal,
// any parameter fits the time, so the end value 9 is the defined answer.
TEST_F(SkeletonPoseTest, BezierSolvesTimeThenValue) {
    // Straight control points give linear values.
    EXPECT_NEAR(Timeline::bezierAt(0, 0, 1.f / 3, 1.f / 3, 2.f / 3, 2.f / 3, 1, 1, 0.3f), 0.3f, 1e-4f);
    // Ease-in (y stays low early).
    EXPECT_LT(Timeline::bezierAt(0, 0, 0.5f, 0, 1, 0.5f, 1, 1, 0.5f), 0.5f);
    // Zero-length segment: the end value.
    EXPECT_FLOAT_EQ(Timeline::bezierAt(1, 0, 1, 0, 1, 0, 1, 9, 1), 9.f);
}

}  // namespace
