/*
 * Tests FileUtils on real files in two scratch folders: one holds the asset roots "a" and "b", the
 * other is the writable folder. Lookups go through the roots in order, while relative names for
 * writing land in the writable folder. FileUtils is a singleton, so the fixture resets it before
 * and after each test. Successful writes, renames, copies and removals are checked through the
 * "file" events in the recorder, failures mostly through the log lines tagged "storage".
 */
#include "plat/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestSupport.h"
#include "plat/storage/Sha256.h"

namespace plat {
namespace {

using test::readFile;
using test::writeFile;

class FileUtilsTest : public test::QuietTest {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        fu()->reset();
        // This name and the next differ in case alone, so the tests need a case-sensitive file
        // system; on another one the second write would replace the first and "upper" would be
        // lost.
        writeFile(assets_ / "a/Tap Button.mp3", "upper");
        writeFile(assets_ / "a/tap button.mp3", "lower");
        writeFile(assets_ / "a/You are done,Your burger is ready.mp3", "comma");
        writeFile(assets_ / "a/It's shower time", "apostrophe");
        writeFile(assets_ / "a/sub dir/x.png", "nested");
        // The same name in both roots with different contents shows which root a lookup chose.
        writeFile(assets_ / "a/shared.png", "from a");
        writeFile(assets_ / "b/shared.png", "from b");
        writeFile(assets_ / "b/only-b.png", "b");
        std::filesystem::create_directories(assets_ / "a/folder.png");
        // One root is given without a closing slash and one with it; both forms must work.
        fu()->setAssetRoots({assets_ / "a", assets_ / "b/"});
        fu()->setWritablePath(data_.path());
    }
    void TearDown() override {
        fu()->reset();
        QuietTest::TearDown();
    }
    static FileUtils* fu() { return FileUtils::getInstance(); }

    test::TempDir assets_;
    test::TempDir data_;
};

TEST_F(FileUtilsTest, NamesResolveUnderTheRootsInOrderAndByteForByte) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: not found
    };
    const Case cases[] = {
        {"Tap Button.mp3", "upper"},
        {"tap button.mp3", "lower"},
        {"TAP BUTTON.mp3", nullptr},
        {"You are done,Your burger is ready.mp3", "comma"},
        {"It's shower time", "apostrophe"},
        {"It's shower time.mp3", nullptr},
        {"sub dir/x.png", "nested"},
        {"shared.png", "from a"},
        {"only-b.png", "b"},
        {"folder.png", nullptr},  // a folder is no file
        {"", nullptr},
        {"missing.png", nullptr},
    };
    // Lookup, existence check and reading must agree on each name: a name that is not found has an
    // empty full path.
    for (const auto& c : cases) {
        std::string full = fu()->fullPathForFilename(c.name);
        EXPECT_EQ(fu()->isFileExist(c.name), c.contents != nullptr) << c.name;
        if (c.contents) {
            EXPECT_EQ(readFile(full), c.contents) << c.name;
            EXPECT_EQ(fu()->getStringFromFile(c.name), c.contents) << c.name;
        } else {
            EXPECT_EQ(full, "") << c.name;
        }
    }
}

TEST_F(FileUtilsTest, AbsolutePathsStandForThemselves) {
    const std::string abs = assets_ / "b/only-b.png";
    EXPECT_EQ(fu()->fullPathForFilename(abs), abs);
    EXPECT_TRUE(fu()->isFileExist(abs));
    EXPECT_FALSE(fu()->isFileExist(assets_ / "b/nothing.png"));
    // The file holds the single character "b", hence size 1; a missing file gives -1, which keeps
    // it apart from an empty one with size 0.
    EXPECT_EQ(fu()->getFileSize(abs), 1);
    EXPECT_EQ(fu()->getFileSize("nothing"), -1);
}

TEST_F(FileUtilsTest, RootsCanBeAddedInFrontOrBehind) {
    fu()->setAssetRoots({});
    EXPECT_FALSE(fu()->isFileExist("shared.png"));
    fu()->addSearchPath(assets_ / "a");
    // The second argument puts the root in front, so "b" is searched before "a" and its copy of
    // shared.png wins. The older root moves to index 1 and is listed with a slash added.
    fu()->addSearchPath(assets_ / "b", true);
    EXPECT_EQ(fu()->getStringFromFile("shared.png"), "from b");
    ASSERT_EQ(fu()->getSearchPaths().size(), 2u);
    EXPECT_EQ(fu()->getSearchPaths()[1], assets_ / "a/");
}

TEST_F(FileUtilsTest, ReadingAMissingFileGivesNothingAndOneLogLine) {
    EXPECT_TRUE(fu()->getDataFromFile("missing.png").empty());
    // The old text must be gone after a failed read, so a caller who ignores the result does not
    // use stale contents.
    std::string out = "stale";
    EXPECT_FALSE(fu()->getContents("missing.png", &out));
    EXPECT_EQ(out, "");
    // One line from getDataFromFile and one from getContents.
    EXPECT_EQ(test::logsTagged("storage").size(), 2u);
    // An empty file is no failure.
    writeFile(assets_ / "a/empty.txt", "");
    EXPECT_TRUE(fu()->getContents("empty.txt", &out));
    EXPECT_EQ(test::logsTagged("storage").size(), 2u);
}

TEST_F(FileUtilsTest, TheWritableFolderEndsWithASlashAndIsCreated) {
    // None of the three levels exists yet, so setWritablePath has to create the parents too.
    const std::string folder = data_ / "deep/er/folder";
    fu()->setWritablePath(folder);
    EXPECT_EQ(fu()->getWritablePath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(fu()->writableFullPath("Image_Save.png"), folder + "/Image_Save.png");
    EXPECT_EQ(fu()->writableFullPath("/abs/x.png"), "/abs/x.png");
}

TEST_F(FileUtilsTest, WritesAreRecordedWithPathAndDigest) {
    const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2};
    // The third argument adds fields to the recorded event beside path, size and digest.
    ASSERT_TRUE(fu()->writeDataToFile(png, "My_Album_0_7.png", {{"w", 1024}, {"h", 768}, {"channels", 3}}));
    // A full path inside the writable folder is recorded relative to it, so this event reads
    // "Image_Save.png" just as if the short name had been given.
    ASSERT_TRUE(fu()->writeDataToFile(png, fu()->getWritablePath() + "Image_Save.png"));
    EXPECT_EQ(readFile(data_ / "My_Album_0_7.png"), std::string(png.begin(), png.end()));
    std::vector<std::string> names;
    // Listing the folder shows any helper file left behind by a write. The order of a directory
    // listing is unspecified, hence the sort.
    for (const auto& e : std::filesystem::directory_iterator(data_.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Image_Save.png", "My_Album_0_7.png"})) << "no temporary left";

    auto writes = Recorder::instance().eventsOf("file", "op", Value("write"));
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].get("path"), Value("My_Album_0_7.png"));
    EXPECT_EQ(writes[0].get("sha256"), Value(Sha256::hex(png.data(), png.size())));
    // The seven bytes of `png`; the width and height are merely passed along and are not read from
    // the data.
    EXPECT_EQ(writes[0].get("bytes"), Value(7));
    EXPECT_EQ(writes[0].get("w"), Value(1024));
    EXPECT_EQ(writes[0].get("channels"), Value(3));
    EXPECT_EQ(writes[1].get("path"), Value("Image_Save.png"));

    // Outside the writable folder the path stays absolute.
    const std::string outside = assets_ / "gallery.txt";
    ASSERT_TRUE(fu()->writeStringToFile("x", outside));
    EXPECT_EQ(Recorder::instance().eventsOf("file").back().get("path"), Value(outside));
}

TEST_F(FileUtilsTest, AFailedWriteReportsFalseAndLogs) {
    // Writing does not create missing parent folders, and an empty name is refused. Neither
    // attempt leaves a "file" event, and each logs one line.
    EXPECT_FALSE(fu()->writeStringToFile("x", "no such folder/file.txt"));
    EXPECT_FALSE(fu()->writeStringToFile("x", ""));
    EXPECT_TRUE(Recorder::instance().eventsOf("file").empty());
    EXPECT_EQ(test::logsTagged("storage").size(), 2u);
}

TEST_F(FileUtilsTest, RemoveRenameAndCopyAreRecorded) {
    // This write is events[0] below; the rename, the copy and the two removals make up the five.
    fu()->writeStringToFile("photo", "My_Album_1_2.png");
    EXPECT_TRUE(fu()->renameFile("My_Album_1_2.png", "My_Album_2_2.png"));
    EXPECT_TRUE(fu()->isFileExist(data_ / "My_Album_2_2.png"));
    // The source is found through the asset roots, while the copy goes to the writable folder.
    EXPECT_TRUE(fu()->copyFile("Tap Button.mp3", "copy.mp3"));
    EXPECT_EQ(readFile(data_ / "copy.mp3"), "upper");
    EXPECT_TRUE(fu()->removeFile("My_Album_2_2.png"));
    // Removing a file that is already gone returns false but is still recorded, with "found" set
    // to false.
    EXPECT_FALSE(fu()->removeFile("My_Album_2_2.png"));
    EXPECT_FALSE(fu()->isFileExist(data_ / "My_Album_2_2.png"));

    auto events = Recorder::instance().eventsOf("file");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].get("op"), Value("rename"));
    EXPECT_EQ(events[1].get("to"), Value("My_Album_2_2.png"));
    EXPECT_EQ(events[2].get("op"), Value("copy"));
    EXPECT_EQ(events[2].get("from"), Value("Tap Button.mp3"));
    // The digest of a copy is that of the copied contents, here "upper".
    EXPECT_EQ(events[2].get("sha256"), Value(Sha256::hex(std::string("upper"))));
    EXPECT_EQ(events[3].get("found"), Value(true));
    EXPECT_EQ(events[4].get("found"), Value(false));
}

}  // namespace
}  // namespace plat
