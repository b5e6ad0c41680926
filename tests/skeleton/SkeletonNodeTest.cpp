/*
 * Drives animated skeleton nodes from creation to pixels and compares the results with
 * hand-computed numbers. Most tests create a node from fixture files, pose it by animation or by
 * writing to a slot, then read back bones, bounds, log lines or a software-rendered 100 x 100
 * frame. Node, data and texture caches, the scheduler and the event recorder are process-wide, so
 * the fixture silences and clears the recorder before each test and empties pool and caches after
 * it. Tests that count log lines or events depend on that clearing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestSupport.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scheduler.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/SkeletonDataCache.h"

using namespace plat;
using skeltest::dataPath;

namespace {

// Red sits in the lowest byte and alpha in the highest, the same order in which hex() takes a
// pixel apart. Opaque yellow, rgba(255, 255, 0), is therefore 0xFF00FFFF.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) { return r | (g << 8) | (b << 16) | (a << 24); }
const uint32_t kRed = rgba(255, 0, 0), kGreen = rgba(0, 255, 0), kBlue = rgba(0, 0, 255),
               kWhite = rgba(255, 255, 255), kBlack = rgba(0, 0, 0), kYellow = rgba(255, 255, 0);

// Pixels are compared as text so that a failure prints four decimal channels instead of one large
// integer. The longest result, "(255,255,255,255)", is 17 characters and fits the buffer.
std::string hex(uint32_t p) {
    char b[32];
    std::snprintf(b, sizeof b, "(%u,%u,%u,%u)", p & 255, (p >> 8) & 255, (p >> 16) & 255, p >> 24);
    return b;
}

class SkeletonNodeTest : public ::testing::Test {
protected:
    void SetUp() override { skeltest::quiet(); }
    // The pool is drained first, so that nodes waiting in it are released before the data and
    // textures they draw with are dropped from the caches. The recorder goes last, which also
    // removes whatever the teardown itself logged.
    void TearDown() override {
        AutoreleasePool::current().drain();
        SkeletonDataCache::instance().purge();
        TextureCache::getInstance()->removeAllTextures();
        Recorder::instance().clear();
    }

    SkeletonAnimation* hero() {
        return SkeletonAnimation::create(dataPath("hero-3.8.json"), dataPath("hero-legacy.atlas"), 1.f);
    }

    // `root` drawn into a 100 x 100 frame of 100 x 100 units.
    static std::vector<uint32_t> render(Node* root) {
        // The frame is cleared to opaque black, so a pixel nothing covers compares equal to
        // kBlack, alpha included. Frame size and unit size match, which lets tests use node
        // coordinates directly as pixel coordinates.
        std::vector<uint32_t> px(100 * 100, 0);
        Renderer::getInstance()->renderFrame(root, px.data(), 100, 100, Size(100, 100), Color4B(0, 0, 0, 255));
        return px;
    }
    // The pixel under the point (x, y) of the frame (y up).
    static uint32_t at(const std::vector<uint32_t>& px, float x, float y) {
        // Row 0 of the buffer is the top of the picture, hence the flip: (22, 24) reads column 22
        // of row 76, index 7622. Callers must keep 0 <= x < 100 and 0 < y <= 100, since y = 0
        // would give row 100, one past the end.
        int col = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(100.f - y));
        return px[static_cast<size_t>(row) * 100 + col];
    }
};

TEST_F(SkeletonNodeTest, CreateShowsTheSetupPoseAndPlaysNothing) {
    SkeletonAnimation* node = hero();
    ASSERT_TRUE(node);
    EXPECT_STREQ(node->typeName(), "SkeletonAnimation");
    EXPECT_EQ(node->getFile(), dataPath("hero-3.8.json"));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(1), nullptr);
    Bone* arm = node->findBone("arm");
    ASSERT_TRUE(arm);
    EXPECT_FLOAT_EQ(arm->getRotation(), 45.f);
    // The world scale is right without any update() call, so creation must already have computed
    // the world transforms.
    EXPECT_NEAR(arm->getWorldScaleX(), 2.f, 1e-4f);
    EXPECT_TRUE(node->findSlot("body cuts/_0003_01"));
    // Data is shared between nodes of the same files and scale.
    SkeletonAnimation* other = hero();
    EXPECT_EQ(other->getSkeletonData(), node->getSkeletonData());
}

TEST_F(SkeletonNodeTest, MissingOrMalformedFilesGiveNoNode) {
    struct Case {
        const char* json;
        const char* atlas;
    };
    const Case cases[] = {
        {"no-such.json", "hero-legacy.atlas"},
        {"hero-3.8.json", "no-such.atlas"},
        {"broken.json", "hero-legacy.atlas"},
        {"badparent.json", "hero-legacy.atlas"},
    };
    for (const Case& c : cases) {
        // Clearing inside the loop makes the count below belong to this case alone.
        skeltest::quiet();
        EXPECT_EQ(SkeletonAnimation::create(dataPath(c.json), dataPath(c.atlas), 1.f), nullptr) << c.json;
        EXPECT_EQ(skeltest::skeletonLogs().size(), 2u) << c.json;  // the reader's line and the node's
    }
}

TEST_F(SkeletonNodeTest, AdvancesInItsOwnUpdate) {
    SkeletonAnimation* node = hero();
    ASSERT_TRUE(node);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // No running scene enters this node, so the test calls onEnter() itself; that is what
    // registers the node with the scheduler.
    node->onEnter();
    EXPECT_TRUE(scheduler->isUpdateScheduled(node));
    node->setAnimation(1, "rotate", true);
    scheduler->update(0.25f);
    scheduler->update(0.25f);
    // Two steps of 0.25 reach time 0.5, where "rotate" adds 45 degrees to the hip's setup rotation
    // of 30.
    EXPECT_NEAR(node->findBone("hip")->getRotation(), 75.f, 1e-3f);
    EXPECT_NEAR(node->getCurrent(1)->getTrackTime(), 0.5f, 1e-5f);
    // Undoes the manual onEnter(). The scheduler belongs to the Director and outlives this test,
    // so the node must not stay registered with it.
    node->onExit();
    node->cleanup();
}

TEST_F(SkeletonNodeTest, BoundingBoxOfThePosedSkeleton) {
    // One 20 x 10 region (transparent) on a bone at (100, 50) turned 90 degrees.
    auto* node = SkeletonAnimation::create(dataPath("box.json"), dataPath("hero-legacy.atlas"), 1.f);
    ASSERT_TRUE(node);
    node->setPosition(200, 300);
    node->setScale(2.f);
    Rect box = node->getBoundingBox();
    // Turned by 90 degrees, the 20 x 10 region spans x 95 to 105 and y 40 to 60 in skeleton units.
    // Node scale 2 and position (200, 300) make that an origin of (390, 380) and a size of 20 x
    // 40. The region being transparent does not matter, as the box follows geometry and not
    // pixels.
    EXPECT_NEAR(box.origin.x, 200 + 2 * 95, 1e-3f);
    EXPECT_NEAR(box.origin.y, 300 + 2 * 40, 1e-3f);
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 40, 1e-3f);

    node->setAnimation(0, "move", false);
    // A zero step applies the animation's pose at time 0 without advancing it. The left edge moves
    // from 95 to 105, so the box now starts at x 410.
    node->update(0.f);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 200 + 2 * 105, 1e-3f);
    EXPECT_NEAR(box.origin.y, 300 + 2 * 40, 1e-3f);

    // No attachment at all: a point at the node's origin.
    node->setAttachment("hidden", "");
    box = node->getBoundingBox();
    EXPECT_EQ(box, Rect(200, 300, 0, 0));
}

// Region on a bone turned 90 degrees at the node's origin (50, 50); mesh of
// the rotated "rot" region on a bone at (20, 20) turned -90 degrees.
TEST_F(SkeletonNodeTest, RegionAndMeshPixelsLandWhereTheTransformSays) {
    Node* root = Node::create();
    auto* node = SkeletonAnimation::create(dataPath("pixels.json"), dataPath("hero4.atlas"), 1.f);
    ASSERT_TRUE(node);
    node->setPosition(50, 50);
    root->addChild(node);

    // The four quadrants have different colours, so a mirrored, swapped or wrongly turned picture
    // misses at least one probe.
    struct Probe {
        const char* what;
        float lx, ly;  // in the attachment's own space
        uint32_t colour;
    };
    // Counter-clockwise rotation about the origin with y up. The region's red probe (-4, 4) turned
    // by 90 becomes (-4, -4), so red is expected at pixel (46, 46).
    auto turn = [](float deg, float x, float y) {
        float r = deg * static_cast<float>(M_PI) / 180;
        return Vec2(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r));
    };
    const Probe region[] = {{"region top-left", -4, 4, kRed}, {"region top-right", 4, 4, kGreen},
                            {"region bottom-left", -4, -4, kBlue}, {"region bottom-right", 4, -4, kWhite}};
    const Probe mesh[] = {{"mesh top-left", -4, 2, kRed}, {"mesh top-right", 4, 2, kGreen},
                          {"mesh bottom-left", -4, -2, kBlue}, {"mesh bottom-right", 4, -2, kWhite}};

    // Renders afresh on each call. Only the region's angle varies; the mesh stays at -90, which
    // puts its red probe (-4, 2) at (20 + 2, 20 + 4) = (22, 24).
    auto check = [&](float regionTurn) {
        std::vector<uint32_t> px = render(root);
        for (const Probe& p : region) {
            Vec2 w = Vec2(50, 50) + turn(regionTurn, p.lx, p.ly);
            EXPECT_EQ(hex(at(px, w.x, w.y)), hex(p.colour)) << p.what << " turned " << regionTurn;
        }
        for (const Probe& p : mesh) {
            Vec2 w = Vec2(20, 20) + turn(-90, p.lx, p.ly);
            EXPECT_EQ(hex(at(px, w.x, w.y)), hex(p.colour)) << p.what;
        }
        return px;
    };
    check(90);

    // Posed by an animation: the region's bone turns a further 90 degrees.
    node->setAnimation(0, "turn", false);
    node->update(0.5f);
    check(180);

    // Slot colours tint; alpha 0 hides.
    node->findSlot("region")->getColor() = Color4F(1, 0, 0, 1);
    // Rendering without another update() keeps the colour just written to the slot from being
    // posed over.
    std::vector<uint32_t> px = render(root);
    // At 180 degrees the white quadrant's probe lands on (46, 54) and the green one's on (46, 46).
    // The tint multiplies per channel, so white keeps its red while green has none to keep.
    const Vec2 white = Vec2(50, 50) + turn(180, 4, -4), green = Vec2(50, 50) + turn(180, 4, 4);
    EXPECT_EQ(hex(at(px, white.x, white.y)), hex(kRed));  // white, tinted red
    EXPECT_EQ(hex(at(px, green.x, green.y)), hex(kBlack));  // green x red
    node->findSlot("region")->getColor().a = 0.f;
    px = render(root);
    for (const Probe& p : region) {
        Vec2 w = Vec2(50, 50) + turn(180, p.lx, p.ly);
        EXPECT_EQ(hex(at(px, w.x, w.y)), hex(kBlack)) << p.what;
    }
}

// "glow" (hidden at setup) adds an opaque yellow from the second atlas page
// over the mesh's red and blue quadrants.
TEST_F(SkeletonNodeTest, AdditiveSlotsAddTheirColour) {
    Node* root = Node::create();
    auto* node = SkeletonAnimation::create(dataPath("pixels.json"), dataPath("hero4.atlas"), 1.f);
    ASSERT_TRUE(node);
    node->setPosition(50, 50);
    root->addChild(node);
    // Writing the slot's alpha is enough to show it; no animation or update() is involved.
    node->findSlot("glow")->getColor().a = 1.f;
    std::vector<uint32_t> px = render(root);
    EXPECT_EQ(hex(at(px, 22, 24)), hex(kYellow));  // red + yellow
    // This is the probe that proves addition: blue (0, 0, 255) plus yellow (255, 255, 0) gives
    // white, where ordinary blending of an opaque yellow would leave yellow. At the red probe both
    // ways would look the same.
    EXPECT_EQ(hex(at(px, 18, 24)), hex(kWhite));   // blue + yellow
    EXPECT_EQ(hex(at(px, 22, 16)), hex(kGreen));   // not covered
}

// A node made from empty data (what the game falls back to) takes every call.
TEST_F(SkeletonNodeTest, EmptyDataIsHarmless) {
    Node* root = Node::create();
    auto* node = SkeletonAnimation::createWithData(std::make_shared<SkeletonData>(), "missing.json");
    ASSERT_TRUE(node);
    root->addChild(node);
    EXPECT_EQ(node->setAnimation(1, "Idle", true), nullptr);
    EXPECT_EQ(node->addAnimation(1, "Idle", true), nullptr);
    EXPECT_EQ(node->findBone("bone3"), nullptr);
    EXPECT_EQ(node->findSlot("Shirt"), nullptr);
    node->update(0.5f);
    node->setPosition(10, 20);
    EXPECT_EQ(node->getBoundingBox(), Rect(10, 20, 0, 0));
    std::vector<uint32_t> px = render(root);
    EXPECT_EQ(hex(at(px, 10, 20)), hex(kBlack));
}

// A game asks a broken skeleton for its animations every frame: each
// missing name is reported once per skeleton, every call still refused.
TEST_F(SkeletonNodeTest, AMissingAnimationIsReportedOncePerSkeleton) {
    // Both nodes share one data object, so the second node's own report at the end shows that
    // reported names are remembered per node and not with the data.
    auto empty = std::make_shared<SkeletonData>();
    auto* first = SkeletonAnimation::createWithData(empty, "missing.json");
    auto* second = SkeletonAnimation::createWithData(empty, "missing.json");
    ASSERT_TRUE(first && second);
    // Drops anything logged during creation, so the counts below start from zero.
    skeltest::quiet();
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_EQ(first->setAnimation(1, "Idle", true), nullptr);
        EXPECT_EQ(first->addAnimation(1, "Blink", false), nullptr);
        first->update(1.f / 60.f);
    }
    auto lines = skeltest::skeletonLogs();
    // 1200 refused calls leave two lines, one per missing name.
    ASSERT_EQ(lines.size(), 2u) << "Idle and Blink, once each";
    EXPECT_EQ(second->setAnimation(0, "Idle", true), nullptr);
    // The recorder was not cleared in between, so this is the two earlier lines plus one.
    EXPECT_EQ(skeltest::skeletonLogs().size(), 3u) << "another skeleton reports its own";
}

TEST_F(SkeletonNodeTest, ChildrenDrawAfterTheSkeleton) {
    Node* root = Node::create();
    auto* node = SkeletonAnimation::create(dataPath("pixels.json"), dataPath("hero4.atlas"), 1.f);
    ASSERT_TRUE(node);
    node->setPosition(50, 50);
    root->addChild(node);
    std::vector<uint8_t> yellow(4 * 4 * 4);
    // Four bytes per pixel in R, G, B, A order, for 4 x 4 pixels.
    for (size_t i = 0; i < yellow.size(); i += 4) {
        yellow[i] = 255; yellow[i + 1] = 255; yellow[i + 2] = 0; yellow[i + 3] = 255;
    }
    Sprite* above = Sprite::createWithTexture(Texture2D::createWithData(yellow.data(), 4, 4, false));
    Sprite* below = Sprite::createWithTexture(Texture2D::createWithData(yellow.data(), 4, 4, false));
    above->setPosition(-4, -4);  // over the red quadrant (turned 90 degrees)
    below->setPosition(4, 4);    // under the white quadrant
    // The sign of the z order decides the side: 1 draws over the skeleton, -1 under it. Positions
    // are relative to the node at (50, 50), so the sprites sit around (46, 46) and (54, 54).
    node->addChild(above, 1);
    node->addChild(below, -1);
    std::vector<uint32_t> px = render(root);
    EXPECT_EQ(hex(at(px, 46, 46)), hex(kYellow));
    EXPECT_EQ(hex(at(px, 54, 54)), hex(kWhite));
}

TEST_F(SkeletonNodeTest, TracesAndDumpsNameTheFile) {
    SkeletonAnimation* node = hero();
    ASSERT_TRUE(node);
    node->setAnimation(1, "idle", true);
    node->addAnimation(1, "short", false);
    node->addAnimation(1, "walk", false, 0.5f);
    node->findSlot("body")->getColor().a = 0.f;
    node->update(0.25f);

    auto ev = Recorder::instance().eventsOf("skeleton");
    // Three events for the three calls that started or queued an animation; creation and update()
    // add none.
    ASSERT_EQ(ev.size(), 3u);
    for (const auto& e : ev) EXPECT_EQ(e.get("node").asString(), dataPath("hero-3.8.json"));

    ValueList d = node->describe();
    // The entries are read by position: file, then tracks, then slot alphas. Reordering describe()
    // breaks this test.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].second.asString(), dataPath("hero-3.8.json"));
    const ValueVector& tracks = d[1].second.asVector();
    ASSERT_EQ(tracks.size(), 1u);
    // Comparing JSON text fixes key order and number format as well as values. Track 0 was never
    // used and gets no entry; "queued" lists the waiting animations in the order they were added.
    EXPECT_EQ(Value(tracks[0]).toJson(),
              R"({"track":1,"name":"idle","loop":true,"time":0.25,"queued":["short","walk"]})");
    EXPECT_EQ(d[2].second.toJson(), R"({"body":0})");  // only the alpha that differs from setup
}

}  // namespace
