// Make-up and its album played end to end through the desktop host, from
// the committed scripts: made up, two photos, the newest deleted in the
// album and the other saved to the gallery; then a second launch over the
// same data folder finds the album as the first left it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

using plat::Value;

class MakeupAlbumSessionTest : public SessionTest {
protected:
    // The texture rectangles of the album's photo sprites (pictures of `owner`'s files).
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

TEST_F(MakeupAlbumSessionTest, MadeUpTwoPhotosOneDeletedOneSavedAndTheAlbumSurvivesARelaunch) {
    // First launch.
    play(committedScript("makeup_album.txt"), "first.jsonl");
    Trace first = trace("first.jsonl");

    EXPECT_EQ(screensShown(first),
              (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen", "MakeupView"}));

    // Made up before the photos: a beard and a hat went on.
    EXPECT_EQ(debugLines(first, "change"), (std::vector<std::string>{"change", "change_glass"}));

    // Two photos, window-sized RGB, in the make-up album's own files.
    EXPECT_EQ(writtenFiles(first),
              (std::vector<std::string>{"My_Album_0_7.png", "My_Album_1_7.png", "Image_Save.png"}));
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
        EXPECT_EQ(field(e, "parent").asString(), "MakeupView");
    }
    EXPECT_EQ(debugLines(first, "HowMuch_Photos"),
              (std::vector<std::string>{"HowMuch_Photos 1", "HowMuch_Photos 2", "HowMuch_Photos 1"}));
    EXPECT_EQ(countPicture(field(readDump("album_two"), "root"), "Photo_Panel.png"), 2);
    // Make-up photos show the picture's columns from 80 on, 772 x 790 from row 10.
    std::vector<std::vector<int>> rects;
    photoRects(field(readDump("album_two"), "root"), rects);
    EXPECT_EQ(rects, (std::vector<std::vector<int>>{{80, 10, 772, 790}, {80, 10, 772, 790}}));
    EXPECT_EQ(countPicture(field(readDump("album_after_delete"), "root"), "Photo_Panel.png"), 1);
    EXPECT_EQ(countPicture(field(readDump("closed"), "root"), "Photo_Panel.png"), 0);
    EXPECT_EQ(debugLines(first, "DEl_Tag"), std::vector<std::string>{"DEl_Tag==== 1"});

    // The gallery got the saved panel.
    auto gallery = first.of("file", "op", "copy");
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_EQ(field(gallery[0], "path").asString(), "gallery/Image_Save.png");

    // What the store holds between the runs: photo 0 listed, 1 given back.
    EXPECT_TRUE(stored("int Saved_Album_Photo_0_7=0"));
    EXPECT_TRUE(stored("int Saved_Album_Photo_1_7=-1"));
    EXPECT_TRUE(stored("bool My_Album_0_7.png=true"));
    EXPECT_TRUE(stored("bool My_Album_1_7.png=false"));
    EXPECT_TRUE(stored("string Share_Image_Name=My_Album_0_7.png"));
    const std::string keptPhoto = readText(dir_ / "data/My_Album_0_7.png");
    ASSERT_FALSE(keptPhoto.empty());

    // Second launch over the same data folder.
    play(committedScript("makeup_album_relaunch.txt"), "second.jsonl");
    Trace second = trace("second.jsonl");
    auto loads = second.of("store", "op", "load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(field(loads[0], "found").asBool());
    // The kept photo is still listed and its picture untouched; the new photo
    // takes the number the delete freed.
    EXPECT_EQ(writtenFiles(second), std::vector<std::string>{"My_Album_1_7.png"});
    EXPECT_EQ(debugLines(second, "HowMuch_Photos"), std::vector<std::string>{"HowMuch_Photos 2"});
    EXPECT_EQ(countPicture(field(readDump("album_relaunched"), "root"), "Photo_Panel.png"), 2);
    EXPECT_TRUE(readText(dir_ / "data/My_Album_0_7.png") == keptPhoto);
    EXPECT_TRUE(stored("int Saved_Album_Photo_0_7=0"));
    EXPECT_TRUE(stored("int Saved_Album_Photo_1_7=1"));
    EXPECT_TRUE(stored("int Saved_Album_Photo_2_7=-1"));
}

}  // namespace
}  // namespace velmorin::test
