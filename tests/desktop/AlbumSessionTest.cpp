// Dress-up and make-up with their albums played end to end through the
// desktop host, from the committed scripts: two items put on, two photos,
// the newest deleted in the album and the other saved to the gallery; then a
// second launch over the same data folder finds the album as the first left
// it. Each activity keeps its own album (its owner number in every file and
// store key) and shows its photos from its own column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

using plat::Value;

struct AlbumCase {
    const char* name;
    const char* screen;          // the activity the map leads to
    const char* script;          // first launch
    const char* relaunchScript;  // second launch, same data folder
    int owner;                   // the album's number in file names and keys
    int photoColumn;             // where the album's photo rectangle starts
};

// Dress-up puts on a cap and glasses, make-up a beard and a hat: both log
// "change" and "change_glass".
const AlbumCase kAlbumCases[] = {
    {"DressUp", "DressUpView", "dressup_album.txt", "dressup_album_relaunch.txt", 2, 190},
    {"Makeup", "MakeupView", "makeup_album.txt", "makeup_album_relaunch.txt", 7, 80},
};

class AlbumSessionTest : public SessionTest, public ::testing::WithParamInterface<AlbumCase> {
protected:
    // "My_Album_<number>_<owner>.png" and the other per-owner names.
    std::string photo(int number) const {
        return "My_Album_" + std::to_string(number) + "_" + std::to_string(GetParam().owner) + ".png";
    }
    std::string slotKey(int slot) const {
        return "Saved_Album_Photo_" + std::to_string(slot) + "_" + std::to_string(GetParam().owner);
    }
    // The texture rectangles of the album's photo sprites.
    static void photoRects(const Value& node, std::vector<std::vector<int>>& out) {
        const std::string picture = field(node, "picture").asString();
        if (picture.find("My_Album_") != std::string::npos) {
            std::vector<int> r;
            for (const Value& x : field(node, "rect").asVector()) r.push_back(x.asInt());
            out.push_back(r);
        }
        const Value& kids = field(node, "children");
        if (kids.getType() == Value::Type::VECTOR)
            for (const Value& c : kids.asVector()) photoRects(c, out);
    }
};

TEST_P(AlbumSessionTest, TwoPhotosOneDeletedOneSavedAndTheAlbumSurvivesARelaunch) {
    const AlbumCase& c = GetParam();
    // First launch.
    play(committedScript(c.script), "first.jsonl");
    Trace first = trace("first.jsonl");

    EXPECT_EQ(screensShown(first), (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen", c.screen}));

    // Two items on before the photos.
    EXPECT_EQ(debugLines(first, "change"), (std::vector<std::string>{"change", "change_glass"}));

    // Two photos, window-sized RGB, in the activity's own album files.
    EXPECT_EQ(writtenFiles(first), (std::vector<std::string>{photo(0), photo(1), "Image_Save.png"}));
    for (const auto& e : first.of("file", "op", "write")) {
        EXPECT_EQ(field(e, "w").asInt(), 1024);
        EXPECT_EQ(field(e, "h").asInt(), 768);
        EXPECT_EQ(field(e, "channels").asInt(), 3);
    }
    // The album over the scene: after each photo, and once more to rebuild
    // itself after the delete.
    EXPECT_EQ(first.of("overlay", "op", "add").size(), 3u);
    for (const auto& e : first.of("overlay", "op", "add")) {
        EXPECT_EQ(field(e, "name").asString(), "AlbumView");
        EXPECT_EQ(field(e, "parent").asString(), c.screen);
    }
    EXPECT_EQ(debugLines(first, "HowMuch_Photos"),
              (std::vector<std::string>{"HowMuch_Photos 1", "HowMuch_Photos 2", "HowMuch_Photos 1"}));
    EXPECT_EQ(countPicture(field(readDump("album_two"), "root"), "Photo_Panel.png"), 2);
    // Each photo shows 772 x 790 of its picture from row 10, from the
    // activity's own column.
    std::vector<std::vector<int>> rects;
    photoRects(field(readDump("album_two"), "root"), rects);
    const std::vector<int> rect{c.photoColumn, 10, 772, 790};
    EXPECT_EQ(rects, (std::vector<std::vector<int>>{rect, rect}));
    EXPECT_EQ(countPicture(field(readDump("album_after_delete"), "root"), "Photo_Panel.png"), 1);
    EXPECT_EQ(countPicture(field(readDump("closed"), "root"), "Photo_Panel.png"), 0);
    EXPECT_EQ(debugLines(first, "DEl_Tag"), std::vector<std::string>{"DEl_Tag==== 1"});

    // The gallery got the saved panel.
    auto gallery = first.of("file", "op", "copy");
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_EQ(field(gallery[0], "path").asString(), "gallery/Image_Save.png");

    // What the store holds between the runs: photo 0 listed, 1 given back.
    EXPECT_TRUE(stored("int " + slotKey(0) + "=0"));
    EXPECT_TRUE(stored("int " + slotKey(1) + "=-1"));
    EXPECT_TRUE(stored("bool " + photo(0) + "=true"));
    EXPECT_TRUE(stored("bool " + photo(1) + "=false"));
    EXPECT_TRUE(stored("string Share_Image_Name=" + photo(0)));
    const std::string keptPhoto = readText(dir_ / ("data/" + photo(0)));
    ASSERT_FALSE(keptPhoto.empty());

    // Second launch over the same data folder.
    play(committedScript(c.relaunchScript), "second.jsonl");
    Trace second = trace("second.jsonl");
    auto loads = second.of("store", "op", "load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(field(loads[0], "found").asBool());
    // The kept photo is still listed and its picture untouched; the new photo
    // takes the number the delete freed.
    EXPECT_EQ(writtenFiles(second), std::vector<std::string>{photo(1)});
    EXPECT_EQ(debugLines(second, "HowMuch_Photos"), std::vector<std::string>{"HowMuch_Photos 2"});
    EXPECT_EQ(countPicture(field(readDump("album_relaunched"), "root"), "Photo_Panel.png"), 2);
    EXPECT_TRUE(readText(dir_ / ("data/" + photo(0))) == keptPhoto);
    EXPECT_TRUE(stored("int " + slotKey(0) + "=0"));
    EXPECT_TRUE(stored("int " + slotKey(1) + "=1"));
    EXPECT_TRUE(stored("int " + slotKey(2) + "=-1"));
}

INSTANTIATE_TEST_SUITE_P(Activities, AlbumSessionTest, ::testing::ValuesIn(kAlbumCases),
                         [](const ::testing::TestParamInfo<AlbumCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmorin::test
