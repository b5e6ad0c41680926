/*
 * Drives the key-value store through its singleton: tests set or read keys, flush them to a text
 * file in a temporary folder, then reload or reset and read again. The first key access after a
 * reset loads the file, so tests that plant a store file write it before touching a key. Results
 * are checked from three sides: the values returned, the files left on disk, and the events and
 * log lines kept by the recorder. Store, file helper and crash point are process-wide state, so
 * the fixture sets them up before each test and clears them afterwards.
 */
#include "plat/storage/UserDefault.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "TestSupport.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/StoreFile.h"

namespace plat {
namespace {

using test::fileExists;
using test::readFile;
using test::writeFile;

// Each test gets its own writable folder and a store that has not been read.
class UserDefaultTest : public test::QuietTest {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        // The folder must be set before the first key access, because that access looks for the
        // store file under it.
        FileUtils::getInstance()->setWritablePath(dir_.path());
        UserDefault::getInstance()->reset();
        AtomicFile::setCrashPointForTesting(AtomicFile::CrashPoint::NONE);
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT, so a crash point armed by a test that stopped
        // half way is cleared here and cannot break the flushes of later tests.
        AtomicFile::setCrashPointForTesting(AtomicFile::CrashPoint::NONE);
        // The singletons outlive the fixture, while dir_ is destroyed only after TearDown has
        // returned, so the folder still exists while they are reset.
        UserDefault::getInstance()->reset();
        FileUtils::getInstance()->reset();
        QuietTest::TearDown();
    }

    UserDefault* store() { return UserDefault::getInstance(); }
    // Names the default location only. A test that calls setStorePath has to check its own path
    // instead.
    std::string storeFile() const { return dir_ / UserDefault::kFileName; }

    // GoogleTest builds a new fixture object for each test, so files planted by one test are not
    // seen by the next.
    test::TempDir dir_;
};

TEST_F(UserDefaultTest, MissingKeysReadAsTheStoreDefaults) {
    EXPECT_FALSE(store()->getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 0);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.f);
    EXPECT_EQ(store()->getDoubleForKey("d"), 0.0);
    EXPECT_EQ(store()->getStringForKey("1000"), "");
    // Asked after the reads on purpose: a getter that falls back to a default must not insert the
    // key.
    EXPECT_FALSE(store()->hasKey("IsLocalAppLanguage"));
    EXPECT_FALSE(fileExists(storeFile())) << "reading must not create the file";
    auto loads = Recorder::instance().eventsOf("store", "op", Value("load"));
    // Six accesses but one load: the first triggers it, and finding no file still counts as
    // loaded. ASSERT is used because loads[0] is read next.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].get("found"), Value(false));
    EXPECT_EQ(loads[0].get("keys"), Value(0));
}

TEST_F(UserDefaultTest, ExplicitDefaultsApplyOnlyToMissingKeys) {
    EXPECT_TRUE(store()->getBoolForKey("b", true));
    EXPECT_EQ(store()->getIntegerForKey("i", -1), -1);
    EXPECT_EQ(store()->getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", 7.25), 7.25);
    EXPECT_EQ(store()->getStringForKey("s", "fallback"), "fallback");

    // Each value stored here is the false, zero or empty one of its type and differs from the
    // explicit default used below. A getter that took such a value for a missing key would return
    // true, -1, 2.5, 7.25 or "fallback".
    store()->setBoolForKey("b", false);
    store()->setIntegerForKey("i", 0);
    store()->setFloatForKey("f", 0.f);
    store()->setDoubleForKey("d", 0.0);
    store()->setStringForKey("s", "");
    EXPECT_FALSE(store()->getBoolForKey("b", true));
    EXPECT_EQ(store()->getIntegerForKey("i", -1), 0);
    EXPECT_EQ(store()->getFloatForKey("f", 2.5f), 0.f);
    EXPECT_EQ(store()->getDoubleForKey("d", 7.25), 0.0);
    EXPECT_EQ(store()->getStringForKey("s", "fallback"), "");
}

TEST_F(UserDefaultTest, EveryTypeSurvivesAFlushAndAReload) {
    store()->setBoolForKey("Ad_Gravity_Bottom", true);
    store()->setIntegerForKey("Saved_Album_Photo_0_7", -1);
    // Neither 0.91f nor 0.1 is exact in binary, so the text in the file needs enough digits to
    // parse back to the identical number.
    store()->setFloatForKey("Scale_Ratio", 0.91f);
    store()->setDoubleForKey("precise", 0.1);
    store()->setStringForKey("Delete1", "My_Album_0_7.png");
    // The line break in the value would split the entry in a file that holds one line per key, so
    // it has to be escaped when written.
    store()->setStringForKey("key with spaces, % and .", "value\nwith a line break");
    ASSERT_TRUE(store()->flush());

    store()->reload();
    EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7"), -1);
    EXPECT_TRUE(store()->getFloatForKey("Scale_Ratio") == 0.91f) << "compared for equality by the banner code";
    EXPECT_TRUE(store()->getDoubleForKey("precise") == 0.1);
    EXPECT_EQ(store()->getStringForKey("Delete1"), "My_Album_0_7.png");
    EXPECT_EQ(store()->getStringForKey("key with spaces, % and ."), "value\nwith a line break");

    // The file is the documented text, one line per key.
    std::string text = readFile(storeFile());
    // As a double, 0.91f is about 0.910000026. The file must hold the short form that still reads
    // back as the same float.
    EXPECT_NE(text.find("float Scale_Ratio=0.91\n"), std::string::npos) << text;
    EXPECT_NE(text.find("bool Ad_Gravity_Bottom=true\n"), std::string::npos) << text;
    // The doubled backslash is C++ escaping: the file holds one backslash followed by n. Spaces,
    // the percent sign and the dot in the key are written as they are.
    EXPECT_NE(text.find("string key with spaces, % and .=value\\nwith a line break\n"), std::string::npos) << text;
}

TEST_F(UserDefaultTest, ChangesWithoutAFlushAreLostOnReload) {
    store()->setIntegerForKey("kept", 1);
    store()->flush();
    store()->setIntegerForKey("kept", 2);
    store()->setIntegerForKey("lost", 3);
    EXPECT_TRUE(store()->isDirty());
    // Reload drops unsaved changes without writing them: "kept" goes from 2 back to the flushed 1,
    // and "lost" never reached the file.
    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("kept"), 1);
    EXPECT_FALSE(store()->hasKey("lost"));
}

TEST_F(UserDefaultTest, ReadsOfAnotherTypeConvertTheStoredValue) {
    store()->setFloatForKey("f", 2.75f);
    store()->setStringForKey("s", "12");
    store()->setIntegerForKey("i", 3);
    // Conversion to an integer truncates: 2.75 gives 2, where rounding would give 3. For the bool
    // read below, the nonzero 3 counts as true.
    EXPECT_EQ(store()->getIntegerForKey("f"), 2);
    EXPECT_EQ(store()->getIntegerForKey("s"), 12);
    EXPECT_EQ(store()->getStringForKey("i"), "3");
    EXPECT_TRUE(store()->getBoolForKey("i"));
    EXPECT_EQ(store()->getDoubleForKey("f"), 2.75);
    // The latest set decides the type.
    store()->setStringForKey("f", "now text");
    // Read without conversion, so this shows that the entry itself changed from float to string.
    EXPECT_EQ(store()->getValueForKey("f"), Value(std::string("now text")));
}

TEST_F(UserDefaultTest, DeletedKeysReadAsDefaultsAfterAReload) {
    store()->setIntegerForKey("SpineIndex", 1);
    store()->flush();
    store()->deleteValueForKey("SpineIndex");
    EXPECT_FALSE(store()->hasKey("SpineIndex"));
    // The file still holds the value 1 from the first flush. Without this second flush the reload
    // would bring the deleted key back.
    store()->flush();
    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("SpineIndex", 9), 9);
}

// A crash at each step of a flush leaves the old contents or the new ones,
// and the next process reads whichever it is, never a torn file.
TEST_F(UserDefaultTest, AFlushInterruptedAtAnyStepLeavesOldOrNewContents) {
    using CP = AtomicFile::CrashPoint;
    // newContents is true only for the point after the rename, since the rename is the step that
    // puts the new file in the store's place.
    struct Case {
        CP point;
        bool newContents;
    };
    const Case cases[] = {
        {CP::TORN_TEMP, false},
        {CP::BEFORE_SYNC, false},
        {CP::BEFORE_RENAME, false},
        {CP::AFTER_RENAME, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // Both steps are needed: the reset drops the values the last round left in memory, and the
        // removal drops those it left on disk.
        store()->reset();
        std::filesystem::remove(storeFile());
        store()->setIntegerForKey("Saved_Album_Photo_0_7", 4);
        store()->setStringForKey("Delete1", "old");
        ASSERT_TRUE(store()->flush());
        const std::string oldText = readFile(storeFile());

        store()->setIntegerForKey("Saved_Album_Photo_0_7", -1);
        store()->setStringForKey("Delete1", std::string(5000, 'n'));  // a torn copy would be visible
        AtomicFile::setCrashPointForTesting(c.point);
        // False is expected even after the rename, when the new contents are already in place. A
        // failed flush therefore does not prove that the file is unchanged.
        EXPECT_FALSE(store()->flush());
        // What the crash left beside the store: the temporary file, torn or
        // whole (nothing once renamed).
        std::vector<std::string> leftovers;
        // rfind with position 0 is a starts-with test: it matches the store's own temporary files
        // whatever follows ".tmp.".
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            if (e.path().filename().string().rfind(std::string(UserDefault::kFileName) + ".tmp.", 0) == 0)
                leftovers.push_back(e.path().string());
        ASSERT_EQ(leftovers.size(), c.point == CP::AFTER_RENAME ? 0u : 1u);
        if (!leftovers.empty()) {
            // Compares two truths: a whole temporary file holds the 5000 letters plus the other
            // entry, so only the torn one may be shorter than 5000.
            EXPECT_EQ(readFile(leftovers[0]).size() < 5000, c.point == CP::TORN_TEMP);
            // Taken away by hand so that the next round counts only its own leftover.
            std::filesystem::remove(leftovers[0]);
        }

        // The next process.
        store()->reset();
        if (c.newContents) {
            EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7"), -1);
            EXPECT_EQ(store()->getStringForKey("Delete1"), std::string(5000, 'n'));
        } else {
            EXPECT_EQ(readFile(storeFile()), oldText);
            EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7"), 4);
            EXPECT_EQ(store()->getStringForKey("Delete1"), "old");
        }
        // An interrupted flush is not damage, so neither outcome may be set aside as corrupt.
        EXPECT_FALSE(fileExists(storeFile() + ".corrupt"));

        // The next flush goes through.
        store()->setBoolForKey("after", true);
        // The test does not disarm the crash point itself. This flush relies on the point no
        // longer applying after the interrupted flush and the reset.
        ASSERT_TRUE(store()->flush());
        store()->reset();
        EXPECT_TRUE(store()->getBoolForKey("after"));
    }
}

TEST_F(UserDefaultTest, AFirstFlushInterruptedBeforeTheRenameLeavesNoStore) {
    store()->setIntegerForKey("k", 1);
    AtomicFile::setCrashPointForTesting(AtomicFile::CrashPoint::BEFORE_RENAME);
    EXPECT_FALSE(store()->flush());
    // A failed flush keeps the changes pending, so a later flush can still write them.
    EXPECT_TRUE(store()->isDirty());
    store()->reset();
    EXPECT_FALSE(store()->hasKey("k"));
    EXPECT_FALSE(fileExists(storeFile()));
}

// One line that cannot be read costs that line only: the album's keys
// around it survive, a copy of the file is kept, and the next flush writes
// the store without it.
TEST_F(UserDefaultTest, ABadLineIsSkippedWithOneWarningAndEveryOtherEntryKept) {
    // Trailing letters, no digits, a number beyond the 64-bit signed range, and zero bytes. The
    // explicit lengths matter: "int X=" is 6 characters plus 3 zero bytes, and without the 9 the
    // string would end at the first zero and repeat the second case.
    const std::string cases[] = {
        "int X=3abc",
        "int X=",
        "int X=12345678901234567890",
        std::string("int X=\0\0\0", 9),
        std::string("\0\0\0\0\0\0\0\0", 8),
    };
    for (const std::string& badLine : cases) {
        SCOPED_TRACE(testing::PrintToString(badLine));
        store()->reset();
        // The ".corrupt" copy of the previous round has to go, or this round's copy would get a
        // numbered name.
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(e.path());
        Recorder::instance().clear();
        const std::string text = "# a store\nint Saved_Album_Photo_0_7=2\n" + badLine +
                                 "\nbool My_Album_2_7.png=true\nstring Delete1=My_Album_0_7.png\n";
        writeFile(storeFile(), text);

        EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7", -1), 2);
        EXPECT_TRUE(store()->getBoolForKey("My_Album_2_7.png"));
        EXPECT_EQ(store()->getStringForKey("Delete1"), "My_Album_0_7.png");
        EXPECT_FALSE(store()->hasKey("X"));
        EXPECT_EQ(store()->getKeys().size(), 3u);
        EXPECT_EQ(readFile(storeFile() + ".corrupt"), text) << "a copy of the damaged file";
        const auto warnings = test::logsTagged("storage");
        size_t naming = 0;
        // Each comparison adds 0 or 1, so this counts the warnings that name the line.
        for (const auto& w : warnings) naming += w.get("text").asString().find("line 3 skipped") != std::string::npos;
        EXPECT_EQ(naming, 1u) << "one warning naming line 3";
        auto loads = Recorder::instance().eventsOf("store", "op", Value("load"));
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].get("keys"), Value(3));
        EXPECT_EQ(loads[0].get("skipped"), Value(1));
        EXPECT_EQ(loads[0].get("keptAs"), Value(std::string(UserDefault::kFileName) + ".corrupt"));

        // The next flush writes the readable entries; the next launch reads
        // them without a warning and keeps no second copy.
        EXPECT_TRUE(store()->flush());
        Recorder::instance().clear();
        store()->reset();
        EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7", -1), 2);
        EXPECT_EQ(store()->getKeys().size(), 3u);
        EXPECT_TRUE(test::logsTagged("storage").empty());
        // The first copy is still there, so a second one would have taken this name.
        EXPECT_FALSE(fileExists(storeFile() + ".corrupt.1"));
    }
}

// A file of which no line can be read is no store: kept aside whole, and
// the store starts empty.
TEST_F(UserDefaultTest, AFileWithNothingReadableIsKeptAsideAndTheStoreStartsEmpty) {
    // The length 16 keeps the zero bytes, at which a plain C string would end: 8 characters, then
    // 4, then the 4 letters.
    const std::string garbage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "\x01\x02 not a store line\n";
    writeFile(storeFile(), garbage);

    EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7", -1), -1);
    EXPECT_TRUE(store()->getAll().empty());
    // Moved, not copied: with no readable entry, nothing is left to serve from the original place.
    EXPECT_FALSE(fileExists(storeFile()));
    EXPECT_EQ(readFile(storeFile() + ".corrupt"), garbage) << "nothing is lost";
    EXPECT_EQ(test::logsTagged("storage").size(), 1u) << "one line, not one for each bad line";
    auto loads = Recorder::instance().eventsOf("store", "op", Value("load"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].get("corrupt"), Value(true));
    EXPECT_EQ(loads[0].get("keptAs"), Value(std::string(UserDefault::kFileName) + ".corrupt"));

    // The game goes on and writes a fresh store.
    store()->setIntegerForKey("Saved_Album_Photo_0_7", 0);
    ASSERT_TRUE(store()->flush());
    store()->reset();
    EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_0_7", -1), 0);

    // A second corrupt file does not replace the first one kept aside.
    writeFile(storeFile(), "broken again\n");
    // Without the reset the store would go on answering from memory and not see the planted file.
    store()->reset();
    EXPECT_TRUE(store()->getAll().empty());
    EXPECT_EQ(readFile(storeFile() + ".corrupt"), garbage);
    EXPECT_EQ(readFile(storeFile() + ".corrupt.1"), "broken again\n");
}

TEST_F(UserDefaultTest, AnUnreadableStoreIsMovedAsideToo) {
    // A folder where the file should be cannot be read as a store.
    std::filesystem::create_directory(storeFile());
    EXPECT_FALSE(store()->hasKey("x"));
    // The folder is moved as a whole, which frees the name. A file cannot be renamed onto a
    // folder, so the flush below would otherwise fail.
    EXPECT_TRUE(std::filesystem::is_directory(storeFile() + ".corrupt"));
    store()->setBoolForKey("x", true);
    EXPECT_TRUE(store()->flush());
    store()->reset();
    EXPECT_TRUE(store()->getBoolForKey("x"));
}

// Temporary files of flushes a kill interrupted are removed when the store
// is read at start; those of a live process and other files stay.
TEST_F(UserDefaultTest, StaleTemporaryFilesAreRemovedAtStart) {
    writeFile(storeFile(), StoreFile::serialize({{"k", Value(1)}}));
    // A process id that no process has: past the kernel's largest.
    const std::string gone = storeFile() + ".tmp.99999999.0";
    // The first number after ".tmp." is a process id. This one is alive, so the id alone does not
    // decide whether a file stays.
    const std::string mine = storeFile() + ".tmp." + std::to_string(::getpid()) + ".3";
    const std::string live = storeFile() + ".tmp.1.0";  // init never goes away
    // Its process is gone too, but it belongs to another file, so the cleanup must match the
    // store's name as well.
    const std::string other = dir_ / "Other.txt.tmp.99999999.0";
    for (const std::string& f : {gone, mine, live, other}) writeFile(f, "half a flu");

    // This first read triggers both the load and the cleanup, so it must come before the file
    // checks.
    EXPECT_EQ(store()->getIntegerForKey("k"), 1);
    EXPECT_FALSE(fileExists(gone));
    EXPECT_FALSE(fileExists(mine)) << "this process has no flush under way while it reads";
    EXPECT_TRUE(fileExists(live));
    EXPECT_TRUE(fileExists(other));
    EXPECT_EQ(test::logsTagged("storage").size(), 2u) << "one line for each file removed";
    EXPECT_EQ(readFile(storeFile()), StoreFile::serialize({{"k", Value(1)}}));
}

TEST_F(UserDefaultTest, AByteOrderMarkBeforeTheFirstLineIsAccepted) {
    const std::string body = StoreFile::serialize({{"MyMultiLanguageID", Value(19)}, {"Ad_Gravity_Bottom", Value(true)}});
    writeFile(storeFile(), "\xEF\xBB\xBF" + body);
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));
    // The mark is not treated as damage: no copy is kept and nothing is logged.
    EXPECT_FALSE(fileExists(storeFile() + ".corrupt"));
    EXPECT_TRUE(test::logsTagged("storage").empty());
    // A mark anywhere else is still no store line.
    ValueMap out;
    EXPECT_FALSE(StoreFile::parse(body + "\xEF\xBB\xBFint x=1\n", out));
}

TEST_F(UserDefaultTest, AHostPresetsTheStoreByWritingItsFile) {
    // The hand-written line is appended straight to the serialized text, which works only because
    // that text ends with a line break.
    writeFile(storeFile(), StoreFile::serialize({{"IsLocalAppLanguage", Value(true)},
                                                 {"MyMultiLanguageID", Value(19)},
                                                 {"Scale_Ratio", Value(0.91f)}}) +
                               "string 1000=spine\n");
    EXPECT_TRUE(store()->getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store()->getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_EQ(store()->getStringForKey("1000"), "spine");
    auto loads = Recorder::instance().eventsOf("store", "op", Value("load"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].get("keys"), Value(4));
    // The event holds the bare file name, so it does not vary with the temporary folder.
    EXPECT_EQ(loads[0].get("path"), Value(UserDefault::kFileName));
}

TEST_F(UserDefaultTest, AHostChangesKeysWhileTheGameRuns) {
    EXPECT_TRUE(store()->presetValue("Ad_Gravity_Bottom", "bool", "false"));
    EXPECT_TRUE(store()->presetValue("SpineResetData", Value(1002)));
    // Refused because the text is not a number; the next one because a map is no storable value.
    // Neither may leave "x" behind.
    EXPECT_FALSE(store()->presetValue("x", "int", "twelve"));
    EXPECT_FALSE(store()->presetValue("x", Value(ValueMap{})));
    EXPECT_FALSE(store()->hasKey("x"));
    EXPECT_FALSE(store()->getBoolForKey("Ad_Gravity_Bottom", true));
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1002);
    store()->presetRemove("SpineResetData");
    EXPECT_FALSE(store()->hasKey("SpineResetData"));

    auto sets = Recorder::instance().eventsOf("store", "op", Value("set"));
    // Only the two accepted presets are recorded as sets.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].get("by"), Value("host"));
    EXPECT_EQ(sets[0].get("type"), Value("bool"));
    EXPECT_EQ(test::logsTagged("storage").size(), 2u);
}

TEST_F(UserDefaultTest, RecordsSetsRemovesAndFlushes) {
    store()->setFloatForKey("Scale_Ratio", 0.91f);
    store()->setStringForKey("Share_Image_Name", "My_Album_2_7.png");
    store()->deleteValueForKey("Share_Image_Name");
    store()->flush();

    auto events = Recorder::instance().eventsOf("store");
    // The load comes first because the first set triggers it.
    ASSERT_EQ(events.size(), 5u);  // load, set, set, remove, flush
    EXPECT_EQ(events[0].get("op"), Value("load"));
    EXPECT_EQ(events[1].get("key"), Value("Scale_Ratio"));
    EXPECT_EQ(events[1].get("type"), Value("float"));
    EXPECT_EQ(events[1].toJsonLine(),
              "{\"f\":0,\"t\":0.000,\"k\":\"store\",\"op\":\"set\",\"key\":\"Scale_Ratio\",\"type\":\"float\","
              "\"value\":0.91}");
    // The game's own sets carry no "by" field, which tells them apart from the host's.
    EXPECT_FALSE(events[1].has("by"));
    EXPECT_EQ(events[3].get("op"), Value("remove"));
    EXPECT_EQ(events[4].get("op"), Value("flush"));
    EXPECT_EQ(events[4].get("ok"), Value(true));
}

TEST_F(UserDefaultTest, AFlushWithNothingChangedLeavesTheFileAlone) {
    store()->setIntegerForKey("SpineIndex", 1);
    store()->flush();
    // The store does not notice this edit and still holds 1 in memory, so a needless rewrite would
    // replace the 7 with 1.
    writeFile(storeFile(), "int SpineIndex=7\n");  // stands in for "the file was not rewritten"
    store()->setIntegerForKey("SpineIndex", 1);     // same value: nothing changes
    // Having nothing to write counts as success.
    EXPECT_TRUE(store()->flush());
    EXPECT_EQ(readFile(storeFile()), "int SpineIndex=7\n");
    // A real change is written.
    store()->setIntegerForKey("SpineIndex", 2);
    store()->flush();
    EXPECT_NE(readFile(storeFile()).find("int SpineIndex=2\n"), std::string::npos);
}

// The album keeps 20 slots for 9 owners and flushes after every write.
TEST_F(UserDefaultTest, ManySmallWritesEachFlushedAllPersist) {
    char key[64];
    for (int owner = 1; owner <= 9; ++owner)
        for (int slot = 0; slot < 20; ++slot) {
            std::snprintf(key, sizeof key, "Saved_Album_Photo_%d_%d", slot, owner);
            // Slots divisible by 3 hold their own number and the others -1, so below slot 18 reads
            // 18 and slot 19 reads -1.
            store()->setIntegerForKey(key, slot % 3 == 0 ? slot : -1);
            store()->flush();
        }
    store()->setBoolForKey("My_Album_19_7.png", true);
    store()->flush();
    store()->reset();
    // 9 owners times 20 slots make 180 keys, plus the one bool. The reset before it makes the
    // count come from the file.
    EXPECT_EQ(store()->getKeys().size(), 181u);
    EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_18_9"), 18);
    EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_19_1"), -1);
    EXPECT_TRUE(store()->getBoolForKey("My_Album_19_7.png"));
}

TEST_F(UserDefaultTest, AStorePathCanBeChosen) {
    const std::string path = dir_ / "elsewhere/store.txt";
    std::filesystem::create_directories(dir_ / "elsewhere");
    // Chosen before the first key access, so both the load and the flush use this path.
    store()->setStorePath(path);
    store()->setIntegerForKey("k", 5);
    store()->flush();
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(fileExists(storeFile()));
    EXPECT_EQ(store()->getStorePath(), path);
}

TEST_F(UserDefaultTest, ANullKeyIsReportedAndIgnored) {
    // The read falls back to the caller's default, 4, as for a missing key.
    EXPECT_EQ(store()->getIntegerForKey(nullptr, 4), 4);
    store()->setIntegerForKey(nullptr, 1);
    auto logs = Recorder::instance().eventsOf("log");
    // One read and one write leave four log events between them; the first holds the assertion
    // text and the second has priority E.
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].get("text"), Value("Assert failed: UserDefault: the key must not be null"));
    EXPECT_EQ(logs[1].get("prio"), Value("E"));
    // The refused write leaves no set event.
    EXPECT_TRUE(Recorder::instance().eventsOf("store", "op", Value("set")).empty());
}

}  // namespace
}  // namespace plat
