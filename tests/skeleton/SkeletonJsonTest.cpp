/*
 * Checks that skeleton files of several format versions are read into the same data, and that
 * damaged ones are refused. Most tests load the versions listed by the support code and hold each
 * to one set of expected values. Others feed short JSON texts straight to the reader, to separate
 * input that is rejected with null and one log line from input that is read with defaults. The
 * last test covers the cache that shares loaded data between holders.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "plat/skeleton/MeshAttachment.h"
#include "plat/skeleton/RegionAttachment.h"
#include "plat/skeleton/SkeletonDataCache.h"

using namespace plat;
using skeltest::dataPath;

namespace {

class SkeletonJsonTest : public ::testing::Test {
protected:
    void SetUp() override { skeltest::quiet(); }
};

TEST_F(SkeletonJsonTest, ReadsEveryVersionAlike) {
    for (const auto& v : skeltest::versions()) {
        SCOPED_TRACE(v.json);
        auto d = skeltest::load(v.json, v.atlas);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->versionMajor, v.major);
        EXPECT_EQ(d->versionMinor, v.minor);
        EXPECT_FLOAT_EQ(d->width, 32.f);

        ASSERT_EQ(d->bones.size(), 13u);
        const BoneData* arm = d->findBone("arm");
        ASSERT_TRUE(arm);
        // Bones refer to their parent by index into the bone list, not by name or pointer.
        EXPECT_EQ(arm->parent, d->findBoneIndex("hip"));
        EXPECT_FLOAT_EQ(arm->length, 10.f);
        EXPECT_FLOAT_EQ(arm->scaleX, 2.f);
        EXPECT_EQ(d->findBone("cNoScaleOrReflection")->inherit, Inherit::NO_SCALE_OR_REFLECTION);
        EXPECT_EQ(d->findBone("cOnlyTranslation")->inherit, Inherit::ONLY_TRANSLATION);

        ASSERT_EQ(d->slots.size(), 5u);
        const SlotData* armSlot = d->findSlot("arm");
        // Colours are stored as fractions, so a byte of 128 reads as 128 / 255, a little over one
        // half.
        EXPECT_FLOAT_EQ(armSlot->color.g, 128.f / 255);
        EXPECT_EQ(armSlot->blendMode, SkeletonBlendMode::ADDITIVE);
        EXPECT_FLOAT_EQ(d->findSlot("body cuts/_0003_01")->color.a, 128.f / 255);
        EXPECT_EQ(d->findSlot("body")->attachmentName, "square");

        // Skins: default first, then "red"; the bounding box was skipped.
        ASSERT_EQ(d->skins.size(), 2u);
        EXPECT_EQ(d->getDefaultSkin()->getName(), "default");
        EXPECT_TRUE(d->findSkin("red"));
        const int extra = d->findSlotIndex("extra");
        // Attachments are looked up by slot index and name together. A skipped one is simply
        // absent and gives null.
        EXPECT_EQ(d->getDefaultSkin()->getAttachment(extra, "bb"), nullptr);
        // The cast gives null both for a missing attachment and for one of another type, so the
        // assertion below covers the two cases.
        auto* wmesh = dynamic_cast<MeshAttachment*>(d->getDefaultSkin()->getAttachment(extra, "wmesh"));
        ASSERT_TRUE(wmesh);
        EXPECT_TRUE(wmesh->isWeighted());
        EXPECT_EQ(wmesh->vertexCount(), 3u);
        auto* rot = dynamic_cast<RegionAttachment*>(d->getDefaultSkin()->getAttachment(d->findSlotIndex("arm"), "rot"));
        ASSERT_TRUE(rot);
        // The region has to be linked to the atlas while loading; its name shows that the right
        // one was found.
        ASSERT_TRUE(rot->region);
        EXPECT_EQ(rot->region->name, "rot");

        const EventData* hit = d->findEvent("hit");
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->intValue, 3);
        EXPECT_EQ(hit->stringValue, "pow");
    }
}

// Animations keep file order and repeated names; durations count every
// timeline, the skipped deform keys included.
TEST_F(SkeletonJsonTest, AnimationNamesAndDurationsInFileOrder) {
    const std::vector<std::string> names = {"rotate", "stepped", "bezier", "wrap",   "fade", "blink", "walk",
                                            "walk",   "deformed", "order", "events", "attach", "idle", "short"};
    // Entries pair up with the names by position, so the two "walk" animations keep their own
    // lengths, 1 and 3. The values are exact in binary, which lets the vectors be compared without
    // a tolerance.
    const std::vector<float> durations = {1, 1, 1, 1, 2, 0.5f, 1, 3, 2.5f, 0, 1, 0.5f, 1, 0.5f};
    for (const auto& v : skeltest::versions()) {
        SCOPED_TRACE(v.json);
        auto d = skeltest::load(v.json, v.atlas);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getAnimationNames(), names);
        EXPECT_EQ(d->getAnimationDurations(), durations);
        EXPECT_FLOAT_EQ(d->getAnimationDuration("walk"), 1.f);  // the first of the two
        EXPECT_FLOAT_EQ(d->getAnimationDuration("Walk"), 0.f);  // case counts
        // An unknown name gives 0, the same as the existing "order" animation, so a length of 0
        // does not tell whether an animation exists.
        EXPECT_FLOAT_EQ(d->getAnimationDuration("nothing"), 0.f);
    }
}

TEST_F(SkeletonJsonTest, SkippedPartsAreLoggedOncePerKind) {
    auto d = skeltest::load("hero-3.8.json", "hero-legacy.atlas");
    ASSERT_TRUE(d);
    auto logs = skeltest::skeletonLogs();
    // Other messages may be logged as well, so only these two kinds are counted. Each must appear
    // exactly once for the whole file.
    int boundingBoxes = 0, deforms = 0;
    for (const auto& l : logs) {
        if (l.find("boundingbox attachments skipped") != std::string::npos) ++boundingBoxes;
        if (l.find("\"deform\" timelines skipped") != std::string::npos) ++deforms;
    }
    EXPECT_EQ(boundingBoxes, 1);
    EXPECT_EQ(deforms, 1);
}

TEST_F(SkeletonJsonTest, DataScaleMultipliesLengths) {
    for (const auto& v : skeltest::versions()) {
        SCOPED_TRACE(v.json);
        auto d = skeltest::load(v.json, v.atlas, 2.f);
        ASSERT_TRUE(d);
        // Setup x is 10 in the file, doubled by the scale passed to load().
        EXPECT_FLOAT_EQ(d->findBone("hip")->x, 20.f);
        EXPECT_FLOAT_EQ(d->findBone("arm")->length, 20.f);
        EXPECT_FLOAT_EQ(d->findBone("hip")->rotation, 30.f);  // angles are not lengths
        auto* sq = dynamic_cast<RegionAttachment*>(d->getDefaultSkin()->getAttachment(0, "square"));
        ASSERT_TRUE(sq);
        EXPECT_FLOAT_EQ(sq->width, 32.f);
        // Translate keys are lengths too: "stepped" ends at (10, 20) x 2.
        const Timeline& t = *d->findAnimation("stepped")->getTimelines()[0];
        // The first argument is the key, the second the value within it: key 1 holds x = 10 and y
        // = 20 before scaling.
        EXPECT_FLOAT_EQ(t.getValue(1, 0), 20.f);
        EXPECT_FLOAT_EQ(t.getValue(1, 1), 40.f);
    }
}

TEST_F(SkeletonJsonTest, MalformedInputLogsAndGivesNothing) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The first two are not valid JSON. The others parse but break a rule of the format: an object
    // at the top, at least one bone, a single root, and slots and skins that refer to things that
    // exist.
    const Case cases[] = {
        {"", "empty"},
        {"{\"bones\": [", "truncated"},
        {"[1, 2]", "not an object"},
        {"{}", "no bones"},
        {"{\"bones\": [{\"name\": \"a\"}, {\"name\": \"b\"}]}", "second root"},
        {"{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"x\"}]}", "slot on unknown bone"},
        {"{\"bones\": [{\"name\": \"a\"}], \"skins\": {\"default\": {\"nope\": {}}}}", "skin of unknown slot"},
    };
    for (const Case& c : cases) {
        skeltest::quiet();
        EXPECT_EQ(SkeletonJson::read(c.text, nullptr, 1.f, "case.json"), nullptr) << c.why;
        // Exactly one line: reading stops at the first problem, and the message is not repeated on
        // the way out.
        EXPECT_EQ(skeltest::skeletonLogs().size(), 1u) << c.why;
    }
    // The same result is required when the text comes from a file, including one that does not
    // exist.
    for (const char* file : {"broken.json", "badparent.json", "no-such.json"}) {
        skeltest::quiet();
        EXPECT_EQ(SkeletonJson::readFile(dataPath(file), nullptr, 1.f), nullptr) << file;
        EXPECT_EQ(skeltest::skeletonLogs().size(), 1u) << file;
    }
}

// Odd but readable input keeps going: bad values read as their defaults.
TEST_F(SkeletonJsonTest, StrangeValuesReadAsDefaults) {
    // A string or null where a number belongs, an unreadable colour, a number as attachment name,
    // keys that go back in time, and an animation that is no object.
    const char* json = R"({"bones": [{"name": "r", "x": "ten", "scaleX": null}],
        "slots": [{"name": "s", "bone": "r", "color": "zz", "attachment": 5}],
        "animations": {"a": {"bones": {"r": {"rotate": [{"time": 1, "angle": 5}, {"time": 0.5, "angle": 1}]}}},
                       "b": 7}})";
    auto d = SkeletonJson::read(json, nullptr, 1.f, "odd.json");
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->bones[0].x, 0.f);
    EXPECT_FLOAT_EQ(d->bones[0].scaleX, 1.f);
    EXPECT_FLOAT_EQ(d->slots[0].color.r, 1.f);
    EXPECT_EQ(d->slots[0].attachmentName, "");
    // Only "a" is kept; "b" is dropped without failing the file.
    ASSERT_EQ(d->animations.size(), 1u);
    // Keys out of order are held at the time before them.
    EXPECT_FLOAT_EQ(d->animations[0]->getDuration(), 1.f);
}

TEST_F(SkeletonJsonTest, CacheSharesDataByFilesAndScale) {
    SkeletonDataCache& cache = SkeletonDataCache::instance();
    // The cache is shared by the whole process, so it is emptied first for the size check below to
    // hold.
    cache.purge();
    auto a = cache.get(dataPath("hero-3.8.json"), dataPath("hero-legacy.atlas"), 1.f);
    auto b = cache.get(dataPath("hero-3.8.json"), dataPath("hero-legacy.atlas"), 1.f);
    auto c = cache.get(dataPath("hero-3.8.json"), dataPath("hero-legacy.atlas"), 0.5f);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);
    // The scale is part of the key because it is already multiplied into the data: at 0.5 the
    // hip's x is 5, not 10.
    EXPECT_NE(a, c);
    EXPECT_FLOAT_EQ(c->findBone("hip")->x, 5.f);
    EXPECT_EQ(cache.get(dataPath("broken.json"), dataPath("hero-legacy.atlas"), 1.f), nullptr);
    // One entry per scale; the repeated request adds none, and neither does the failed load.
    EXPECT_EQ(cache.size(), 2u);
    // Drops only the cache's own references. The shared pointers held here keep the data alive.
    cache.purge();
    EXPECT_EQ(a->findBone("hip")->x, 10.f);  // still usable by its holders
}

}  // namespace
