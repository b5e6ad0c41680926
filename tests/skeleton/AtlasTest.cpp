/*
 * Checks that atlas text turns into pages and regions with the right pixel sizes, texture
 * coordinates and rotation. The same regions are read from two files in different syntaxes, and
 * the tests loop over both with one set of expected values. Further tests cover several pages, a
 * page size taken from the picture itself, and input that must give null and a single log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SkeletonTestSupport.h"
#include "plat/skeleton/Atlas.h"

using namespace plat;
using skeltest::dataPath;

namespace {

class AtlasTest : public ::testing::Test {
protected:
    // Also empties the collected log, which is why the bad-input test calls it again before each
    // case it counts.
    void SetUp() override { skeltest::quiet(); }
};

// Both region syntaxes describe the same regions of page.png (64 x 32).
TEST_F(AtlasTest, LegacyAndNewSyntaxGiveTheSameRegions) {
    for (const char* file : {"hero-legacy.atlas", "hero4.atlas"}) {
        SCOPED_TRACE(file);
        std::unique_ptr<Atlas> atlas = Atlas::load(dataPath(file));
        ASSERT_TRUE(atlas);
        const AtlasPage& page = atlas->pages()[0];
        EXPECT_EQ(page.name, "page.png");
        EXPECT_EQ(page.path, dataPath("page.png"));
        EXPECT_EQ(page.width, 64);
        EXPECT_EQ(page.height, 32);
        EXPECT_EQ(page.minFilter, "Nearest");

        const AtlasRegion* sq = atlas->findRegion("square");
        ASSERT_TRUE(sq);
        EXPECT_EQ(sq->degrees, 0);
        EXPECT_EQ(sq->width, 16);
        EXPECT_EQ(sq->originalWidth, 16);
        // 16 of 64 pixels across and 16 of 32 down: coordinates are fractions of the page, not
        // pixels.
        EXPECT_FLOAT_EQ(sq->u2, 0.25f);
        EXPECT_FLOAT_EQ(sq->v2, 0.5f);

        const AtlasRegion* trim = atlas->findRegion("trim");
        ASSERT_TRUE(trim);
        EXPECT_EQ(trim->x, 32);
        // Offsets and original size describe the picture before its empty border was trimmed, so
        // the region can be placed as if it were whole.
        EXPECT_FLOAT_EQ(trim->offsetX, 2.f);
        EXPECT_FLOAT_EQ(trim->offsetY, 3.f);
        EXPECT_EQ(trim->originalWidth, 16);
        EXPECT_EQ(trim->originalHeight, 12);
        EXPECT_EQ(atlas->findRegion("missing"), nullptr);
    }
}

// "rot" is a 16 x 8 picture stored turned: its footprint in the page is 8 x 16.
TEST_F(AtlasTest, RotatedRegionCoordinates) {
    for (const char* file : {"hero-legacy.atlas", "hero4.atlas"}) {
        SCOPED_TRACE(file);
        std::unique_ptr<Atlas> atlas = Atlas::load(dataPath(file));
        ASSERT_TRUE(atlas);
        const AtlasRegion* r = atlas->findRegion("rot");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->degrees, 90);
        EXPECT_TRUE(r->rotated());
        // Width and height are those of the upright picture, so on the page they change places: u2
        // is (16 + 8) / 64 and v2 is (0 + 16) / 32.
        EXPECT_EQ(r->width, 16);
        EXPECT_EQ(r->height, 8);
        EXPECT_FLOAT_EQ(r->u, 16.f / 64);
        EXPECT_FLOAT_EQ(r->v, 0.f);
        EXPECT_FLOAT_EQ(r->u2, 24.f / 64);  // x + height
        EXPECT_FLOAT_EQ(r->v2, 16.f / 32);  // y + width

        // Corners of the picture (y down) to the page: turned counter-clockwise.
        struct Corner {
            float pu, pv, u, v;
        };
        const Corner corners[] = {
            {0, 0, 16.f / 64, 0.5f},  // top-left     -> bottom-left of the footprint
            {1, 0, 16.f / 64, 0.f},   // top-right    -> top-left
            {1, 1, 24.f / 64, 0.f},   // bottom-right -> top-right
            {0, 1, 24.f / 64, 0.5f},  // bottom-left  -> bottom-right
        };
        for (const Corner& c : corners) {
            // Moving right in the picture moves up on the page, and moving down moves right. For
            // (1, 1): u = 16/64 + 8/64 = 24/64 and v = 0.5 - 0.5 = 0.
            Vec2 uv = r->regionUV(c.pu, c.pv);
            EXPECT_FLOAT_EQ(uv.x, c.u) << c.pu << "," << c.pv;
            EXPECT_FLOAT_EQ(uv.y, c.v) << c.pu << "," << c.pv;
        }
    }
}

TEST_F(AtlasTest, SeveralPagesAndPageProperties) {
    std::unique_ptr<Atlas> atlas = Atlas::load(dataPath("hero4.atlas"));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_FALSE(atlas->pages()[0].pma);
    EXPECT_TRUE(atlas->pages()[1].pma);
    const AtlasRegion* other = atlas->findRegion("other");
    ASSERT_TRUE(other);
    // A region refers to its page by index. Its coordinates are fractions of that page, here
    // reaching the right edge.
    EXPECT_EQ(other->page, 1);
    EXPECT_FLOAT_EQ(other->u2, 1.f);
}

TEST_F(AtlasTest, MissingPageSizeIsReadFromThePicture) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("skeleton_atlas_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(dataPath("page.png"), dir / "page.png", fs::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(dir / "nosize.atlas") << "\npage.png\nformat: RGBA8888\nsquare\n  xy: 0, 0\n  size: 16, 16\n";
    std::unique_ptr<Atlas> atlas = Atlas::load((dir / "nosize.atlas").string());
    // Removed before the checks, so that a failed one does not leave the directory behind. The
    // size must therefore have been read while loading.
    fs::remove_all(dir);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pages()[0].width, 64);
    EXPECT_EQ(atlas->pages()[0].height, 32);
    EXPECT_FLOAT_EQ(atlas->findRegion("square")->u2, 0.25f);
}

TEST_F(AtlasTest, BadInputLogsAndGivesNothing) {
    struct Case {
        const char* text;
        const char* why;
    };
    // None of these yields a page: the last has property lines with no page name for them to
    // belong to.
    const Case cases[] = {{"", "empty"}, {"\n\n  \n", "blank lines only"}, {"size: 4,4\nfilter: Linear\n", "no page name"}};
    for (const Case& c : cases) {
        skeltest::quiet();
        EXPECT_EQ(Atlas::parse(c.text, "x.atlas"), nullptr) << c.why;
        EXPECT_EQ(skeltest::skeletonLogs().size(), 1u) << c.why;
    }
    skeltest::quiet();
    EXPECT_EQ(Atlas::load(dataPath("no-such.atlas")), nullptr);
    // A file that cannot be read ends like bad text: null and exactly one log line.
    EXPECT_EQ(skeltest::skeletonLogs().size(), 1u);
}

}  // namespace
