// The album model as the store holds it: reservation, photos, deleting and
// compaction of one owner's slot list, the repairs of a contradictory store,
// what a kill between flushes leaves, then captured pictures.

#include <cmath>
#include <filesystem>
#include <functional>

#include "AlbumTestSupport.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Sprite.h"
#include "plat/render/Texture2D.h"
#include "plat/scene/Layer.h"

using namespace albumtest;

namespace {

// The literal names below, such as "My_Album_5_7.png", end in the owner's id, so they hold only
// while this constant is 7.
constexpr int kMakeup = AlbumSlots::kMakeupOwner;
constexpr int kDressUp = AlbumSlots::kDressUpOwner;

// One case: the store before, what is done to owner 7's album, and what the
// store holds afterwards.
struct SlotCase {
    const char* name;
    // Deferred in a function because the table is built when the suite is registered, before the
    // fixture has launched the game and its store can be preset.
    std::function<void()> before;
    std::function<int(AlbumSlots&)> act;  // returns the reserved number, or -1
    int reserved;
    // All 20 slots, oldest photo first, since slots() returns the whole list; packed() fills a
    // shorter one up with -1.
    std::vector<int> slotsAfter;
    std::vector<int> inUseAfter;
    const char* delete1;  // "Delete1" afterwards ("" = not written)
};

void noStore() {}

// A camera press taking a picture of `layer` into the album; the number used.
int photoOf(AlbumSlots& a, plat::Node* layer) {
    // takePhoto fills this in, and its number is returned even when the expectation fails. EXPECT
    // is used because gtest's ASSERT macros need a function returning void.
    AlbumSlots::Reservation r;
    EXPECT_TRUE(a.takePhoto(layer, r));
    return r.number;
}

// A camera press on an empty layer: a black picture.
int photo(AlbumSlots& a) { return photoOf(a, plat::Layer::create()); }

int reserve(AlbumSlots& a) { return a.reserve().number; }

// Stores a raw value of any type, which the integer setter in presetSlots cannot do, and flushes
// it so the case starts from a store already on disk. Writes into the makeup owner's list only.
void setSlotValue(int s, const plat::Value& v) {
    hubtest::store()->presetValue(AlbumSlots::slotKey(s, kMakeup), v);
    hubtest::store()->flush();
}

std::vector<int> all20() { return firstNumbers(20); }

std::vector<SlotCase> slotCases() {
    return {
        {"EmptyAlbumReservesZero", noStore, reserve, 0, packed({}), {}, ""},
        {"FirstPhotoIsNumberZeroInSlotZero", noStore, photo, 0, packed({0}), {0}, ""},
        {"TwentyFirstPhotoGivesUpTheOldest",
         [] { presetAlbum(kMakeup, {5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}); }, photo, 5,
         std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 5}, all20(),
         "My_Album_5_7.png"},
        {"EntryWithTwentyGivesNothingUp", [] { presetAlbum(kMakeup, all20()); }, reserve, -1, all20(), all20(), ""},
        {"DeleteInTheMiddleThenReuse", [] { presetAlbum(kMakeup, {0, 1, 2}); },
         [](AlbumSlots& a) {
             // Leaves {0, 2} with 1 as the lowest free number, so the photo takes 1 but goes
             // behind 2: slot order, not the number, tells a photo's age.
             a.remove(1);
             return photo(a);
         },
         1, packed({0, 2, 1}), {0, 1, 2}, ""},
        {"DeleteTheOnlyPhoto", [] { presetAlbum(kMakeup, {0}); },
         [](AlbumSlots& a) {
             a.remove(0);
             return -1;
         },
         -1, packed({}), {}, ""},
        {"DeleteANumberNoSlotListsChangesNoSlot", [] { presetAlbum(kMakeup, {0, 1}); },
         [](AlbumSlots& a) {
             a.remove(7);
             return -1;
         },
         -1, packed({0, 1}), {0, 1}, ""},
        {"OwnersNeverMix", [] { presetAlbum(kDressUp, {0, 1, 2}); }, photo, 0, packed({0}), {0}, ""},
        {"MissingKeysReadEmptyAndFree",
         [] {
             // Removes the keys altogether instead of storing -1, so an absent slot must not be
             // taken for photo 0. Only slot 0 is then given a number, 3, and the new photo lands
             // in slot 1 with the free number 0.
             for (int s = 0; s < 20; ++s) hubtest::store()->deleteValueForKey(AlbumSlots::slotKey(s, kMakeup).c_str());
             hubtest::store()->setIntegerForKey(AlbumSlots::slotKey(0, kMakeup).c_str(), 3);
             hubtest::store()->setBoolForKey("My_Album_3_7.png", true);
         },
         photo, 0, packed({3, 0}), {0, 3}, ""},
        {"ContradictoryStoreEveryNumberInUseNoneListed", [] { presetSlots(kMakeup, {}, all20()); }, photo, 0,
         packed({0}), {0}, ""},
        {"ContradictoryStoreSomeNumbersUnlisted", [] { presetSlots(kMakeup, {4, 9}, all20()); }, photo, 0,
         packed({4, 9, 0}), {0, 4, 9}, ""},
        {"DeleteClosesEveryHoleInOnePass", [] { presetSlots(kMakeup, {0, -1, -1, 1, -1, 2, -1, 3}, {0, 1, 2, 3}); },
         [](AlbumSlots& a) {
             // Slots 1, 2, 4 and 6 are empty already and slot 3 becomes so; the rest must end as
             // {0, 2, 3} from slot 0 on.
             a.remove(1);
             return -1;
         },
         -1, packed({0, 2, 3}), {0, 2, 3}, ""},
        {"ReservationClosesHolesOfAnEarlierStore", [] { presetSlots(kMakeup, {-1, 3, -1, 5}, {3, 5}); }, photo, 0,
         packed({3, 5, 0}), {0, 3, 5}, ""},
        // Repairs of a store that contradicts the invariants.
        {"NumberListedTwiceIsDroppedFromTheLaterSlot", [] { presetSlots(kMakeup, {3, 5, 3, 7, 5}, {3, 5, 7}); },
         photo, 0, packed({3, 5, 7, 0}), {0, 3, 5, 7}, ""},
        {"ListedNumberWithItsKeyFalseStaysInUse", [] { presetSlots(kMakeup, {0, 1, 2}, {0, 2}); }, photo, 3,
         packed({0, 1, 2, 3}), {0, 1, 2, 3}, ""},
        {"ListedNumberWithItsKeyMissingStaysInUse",
         [] {
             // The empty second list only means that no in-use key is written here; deleting 4's
             // key makes it certainly absent. The listing wins: 4 is marked in use again, and
             // reserving hands out 0 without listing it.
             presetSlots(kMakeup, {4}, {});
             hubtest::store()->deleteValueForKey("My_Album_4_7.png");
         },
         reserve, 0, packed({4}), {4}, ""},
        {"SlotValuesThatAreNoPhotoNumberCountAsEmpty",
         [] {
             // The zeros in slots 1 to 6 only hold places for the values set below; slots 0 and 7
             // keep the two real photos, 2 and 4.
             presetSlots(kMakeup, {2, 0, 0, 0, 0, 0, 0, 4}, {2, 4});
             setSlotValue(1, plat::Value("abc"));
             // NaN compares false with both ends of a range, so a test for being below 0 or above
             // 19 alone would let it through.
             setSlotValue(2, plat::Value(std::nan("")));
             setSlotValue(3, plat::Value(20));
             setSlotValue(4, plat::Value(-2));
             // Cut down to an integer this would be 2, a photo slot 0 lists already.
             setSlotValue(5, plat::Value(2.5));
             // Converted to a number this would be 1, but a flag is no photo number, and the
             // expected list has no 1.
             setSlotValue(6, plat::Value(true));
         },
         photo, 0, packed({2, 4, 0}), {0, 2, 4}, ""},
        {"WholeNumberStoredAsDoubleIsItsPhoto", [] { setSlotValue(0, plat::Value(6.0)); }, photo, 0,
         packed({6, 0}), {0, 6}, ""},
        {"RepairsGiveUpNoListedPhotoOfAFullAlbum",
         [] {
             // The list becomes 0 to 18 followed by a second 0. Dropping that duplicate frees slot
             // 19, and 19 is the one unused number, so the photo fits without giving up the oldest
             // and "Delete1" stays empty.
             std::vector<int> list = all20();
             list[19] = 0;  // 19 listed twice as 0, and 19's key false
             presetSlots(kMakeup, list, firstNumbers(19));
         },
         photo, 19, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, all20(),
         ""},
    };
}

class AlbumSlotTable : public AlbumTest, public ::testing::WithParamInterface<SlotCase> {};

}  // namespace

TEST_P(AlbumSlotTable, StoreAfterwards) {
    const SlotCase& c = GetParam();
    c.before();
    // Read after before(), since a case may preset this owner's list itself, as OwnersNeverMix
    // does.
    const std::vector<int> dressUpPreset = slots(kDressUp);
    const std::vector<int> dressUpInUsePreset = inUse(kDressUp);

    AlbumSlots album(kMakeup);
    EXPECT_EQ(c.act(album), c.reserved);

    EXPECT_EQ(slots(kMakeup), c.slotsAfter);
    EXPECT_EQ(inUse(kMakeup), c.inUseAfter);
    EXPECT_EQ(hubtest::store()->getStringForKey("Delete1"), c.delete1);
    EXPECT_EQ(slots(kDressUp), dressUpPreset) << "the other owner's list is untouched";
    EXPECT_EQ(inUse(kDressUp), dressUpInUsePreset);
    // Everything is on disk: a relaunch reads the same.
    EXPECT_FALSE(hubtest::store()->isDirty());
    // Drops what the store holds in memory, so the same lists can only come from the file the
    // operation wrote.
    hubtest::store()->reload();
    EXPECT_EQ(slots(kMakeup), c.slotsAfter);
    EXPECT_EQ(inUse(kMakeup), c.inUseAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlbumSlotTable, ::testing::ValuesIn(slotCases()),
                         [](const ::testing::TestParamInfo<SlotCase>& i) { return std::string(i.param.name); });

// Slot 1 repeats 3, slot 3 holds text and 3 has no in-use key: three contradictions, and so three
// log lines however often the album is read.
TEST_F(AlbumTest, ARepairIsLoggedOnceAndWrittenBack) {
    presetSlots(kMakeup, {3, 3, 5}, {5});
    setSlotValue(3, plat::Value("abc"));
    AlbumSlots album(kMakeup);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(album.listed(), (std::vector<int>{3, 5}));
    album.reserve();
    const std::vector<std::string> repairs = gametest::logTexts("album");
    EXPECT_EQ(repairs.size(), 3u) << "the duplicate, the slot of no number and the key of 3";
    hubtest::store()->reload();
    EXPECT_EQ(slots(kMakeup), packed({3, 5}));
    EXPECT_EQ(inUse(kMakeup), (std::vector<int>{3, 5}));
    EXPECT_EQ(gametest::logTexts("album").size(), 3u) << "nothing left to repair after a relaunch";
}

TEST_F(AlbumTest, NamesCarryNumberAndOwner) {
    EXPECT_EQ(AlbumSlots::fileName(0, 7), "My_Album_0_7.png");
    EXPECT_EQ(AlbumSlots::fileName(19, 2), "My_Album_19_2.png");
    EXPECT_EQ(AlbumSlots::slotKey(3, 2), "Saved_Album_Photo_3_2");
    const AlbumSlots::Reservation r = AlbumSlots(kMakeup).reserve();
    EXPECT_EQ(r.fileName, "My_Album_0_7.png");
}

// The oldest photo is number 7 in slot 0, not number 0, so giving up the lowest number instead of
// the oldest would be noticed. In "My_Album_7_7.png" the first 7 is the number, the second the
// owner.
TEST_F(AlbumTest, APhotoOnAFullAlbumGivesUpTheOldestAndOverwritesItsFile) {
    presetAlbum(kMakeup, {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    AlbumSlots album(kMakeup);
    EXPECT_EQ(album.reserve().number, -1) << "entering gives nothing up";
    EXPECT_FALSE(hubtest::logged("Del_Value = 7"));
    EXPECT_EQ(album.count(), 20);

    plat::LayerColor* red = plat::LayerColor::create(plat::Color4B(255, 0, 0, 255), 1024, 768);
    plat::Layer* layer = plat::Layer::create();
    layer->addChild(red);
    AlbumSlots::Reservation r;
    ASSERT_TRUE(album.takePhoto(layer, r));
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.fileName, "My_Album_7_7.png");
    EXPECT_TRUE(hubtest::logged("i= 0"));
    EXPECT_TRUE(hubtest::logged("Del_Value = 7"));
    EXPECT_EQ(hubtest::store()->getStringForKey("Delete1"), "My_Album_7_7.png");
    EXPECT_EQ(slots(kMakeup), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 7}));
    EXPECT_EQ(pixelOf(album.picturePath(7), 500, 300), (Rgb{255, 0, 0})) << "the new picture over the old file";
}

TEST_F(AlbumTest, AFailedPhotoOnAFullAlbumGivesUpNothing) {
    presetAlbum(kMakeup, all20());
    // Number 0 is the oldest and the one to be reused, so its file name has to be blocked; a
    // directory of that name makes the write fail.
    std::filesystem::create_directory(world_.dir() + "My_Album_0_7.png");  // cannot be written
    AlbumSlots album(kMakeup);
    AlbumSlots::Reservation r;
    EXPECT_FALSE(album.takePhoto(plat::Layer::create(), r));
    EXPECT_EQ(slots(kMakeup), all20());
    EXPECT_EQ(inUse(kMakeup), all20());
    EXPECT_EQ(hubtest::store()->getStringForKey("Delete1"), "");
}

// All numbers are marked in use although only two are listed. Looking for a free number alone
// would find none and give up 4, the photo in slot 0; the listed slots decide instead.
TEST_F(AlbumTest, ContradictoryStoreIsLoggedAndGivesUpNoListedPhoto) {
    presetSlots(kMakeup, {4, 9}, all20());
    AlbumSlots(kMakeup).reserve();
    EXPECT_FALSE(gametest::logTexts("album").empty());
    EXPECT_FALSE(hubtest::logged("Del_Value = 4"));
}

// What a kill right after any flush of an operation leaves: the album of
// before the operation or the album after it, never a state between them.
TEST_F(AlbumTest, AKillAfterAnyFlushLeavesTheOldOrTheNewAlbum) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(AlbumSlots&)> act;
    };
    const Case cases[] = {
        {"DeleteInTheMiddle", [] { presetAlbum(kMakeup, {0, 1, 2}); }, [](AlbumSlots& a) { a.remove(1); }},
        {"DeleteTheOldest", [] { presetAlbum(kMakeup, {4, 1}); }, [](AlbumSlots& a) { a.remove(4); }},
        {"PhotoOnAFullAlbum", [] { presetAlbum(kMakeup, all20()); }, [](AlbumSlots& a) { photo(a); }},
        {"PhotoIntoAHoleyList", [] { presetSlots(kMakeup, {-1, 3, -1, 5}, {3, 5}); }, [](AlbumSlots& a) { photo(a); }},
        {"ReservationThatRepairs", [] { presetSlots(kMakeup, {-1, 3, 3, 5}, {}); }, [](AlbumSlots& a) { a.reserve(); }},
        {"DeleteFromAHoleyList", [] { presetSlots(kMakeup, {0, -1, -1, 1, -1, 2}, {0, 1, 2}); },
         [](AlbumSlots& a) { a.remove(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        const std::string store = hubtest::store()->getStorePath();
        const std::string old = fileBytes(store);
        std::vector<std::string> afterEachFlush;
        // Copies the store file at each flush event, which is what a process killed at that moment
        // would leave behind.
        const int sink = plat::Recorder::instance().addSink([&](const plat::RecordedEvent& e) {
            if (e.kind == "store" && e.get("op") == plat::Value("flush")) afterEachFlush.push_back(fileBytes(store));
        });
        AlbumSlots album(kMakeup);
        c.act(album);
        // The sink refers to locals of this loop pass and must be gone before they are.
        plat::Recorder::instance().removeSink(sink);
        const std::string now = fileBytes(store);
        // Without a real change the old and new bytes would be equal and the check below would
        // prove little.
        EXPECT_NE(now, old);
        // A removal that flushed the emptied slot first and the closed-up list second would leave
        // a third content here and fail.
        for (size_t i = 0; i < afterEachFlush.size(); ++i)
            EXPECT_TRUE(afterEachFlush[i] == old || afterEachFlush[i] == now) << "after flush " << i + 1;
    }
}

TEST_F(AlbumTest, TwentyPhotosInARowThenTheTwentyFirstOverwritesTheOldest) {
    AlbumSlots album(kMakeup);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(photo(album), i);
    EXPECT_EQ(slots(kMakeup), all20());
    // Full now: slot 0 holds 0, so 0 is given up and used again. The list starts with 1
    // afterwards, which makes 1 the next to go.
    EXPECT_EQ(photo(album), 0);
    std::vector<int> expected = firstNumbers(20);
    expected.erase(expected.begin());
    expected.push_back(0);
    EXPECT_EQ(slots(kMakeup), expected);
    EXPECT_EQ(photo(album), 1);
    EXPECT_EQ(slots(kMakeup).back(), 1);
    EXPECT_EQ(slots(kMakeup).front(), 2);
}

// --- Captured pictures -----------------------------------------------------

namespace {

// A window-sized layer: red over the top half, blue over the bottom half,
// a green square in the top-left corner.
plat::Layer* testLayer(const plat::Color4B& top = plat::Color4B(255, 0, 0, 255)) {
    plat::Layer* layer = plat::Layer::create();
    plat::LayerColor* bottom = plat::LayerColor::create(plat::Color4B(0, 0, 255, 255), 1024, 384);
    plat::LayerColor* upper = plat::LayerColor::create(top, 1024, 384);
    // Layer coordinates start at the bottom left, so y 384 puts this over the upper half, rows 0
    // to 383 of the picture.
    upper->setPosition(plat::Vec2(0, 384));
    plat::LayerColor* corner = plat::LayerColor::create(plat::Color4B(0, 255, 0, 255), 64, 64);
    corner->setPosition(plat::Vec2(0, 768 - 64));
    // The order counts: the corner overlaps the upper half and is added last so that it is drawn
    // over it.
    layer->addChild(bottom);
    layer->addChild(upper);
    layer->addChild(corner);
    return layer;
}

}  // namespace

TEST_F(AlbumTest, APhotoIsAnUprightWindowSizedRgbPicture) {
    AlbumSlots album(kMakeup);
    ASSERT_EQ(photoOf(album, testLayer()), 0);

    const std::string path = world_.dir() + "My_Album_0_7.png";
    const PngHeader h = pngHeader(path);
    EXPECT_EQ(h.width, 1024);
    EXPECT_EQ(h.height, 768);
    EXPECT_EQ(h.colourType, 2) << "RGB without alpha";
    EXPECT_EQ(pixelOf(path, 10, 10), (Rgb{0, 255, 0})) << "the top-left corner stays at the top left";
    EXPECT_EQ(pixelOf(path, 500, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelOf(path, 500, 700), (Rgb{0, 0, 255}));
    EXPECT_EQ(slots(kMakeup), packed({0}));
    EXPECT_EQ(inUse(kMakeup), std::vector<int>{0});
    EXPECT_TRUE(album.hasPicture(0));
}

// A kill while a picture is written leaves its temporary; the next start
// removes it (and the gallery picture's), not those of a live process.
class AlbumStartTest : public hubtest::HubTest {};

// Uses HubTest directly because AlbumTest launches the game in SetUp, and here the files must lie
// in the folder before the launch.
TEST_F(AlbumStartTest, StartRemovesPictureTemporariesAKillLeft) {
    const std::string dir = world_.dir();
    const std::vector<std::string> stale{"My_Album_3_7.png.tmp.99999999.0", "My_Album_12_2.png.tmp.99999999.4",
                                         "Image_Save.png.tmp.99999999.1"};
    // Each name lacks one condition for removal: the first is a finished picture, the second's
    // process is still alive, the third is no picture name, and the fourth has an x where the
    // number belongs.
    const std::vector<std::string> kept{"My_Album_3_7.png", "My_Album_0_2.png.tmp.1.0", "Notes.txt.tmp.99999999.0",
                                        "My_Album_x_7.png.tmp.99999999.0"};
    for (const std::string& f : stale) std::ofstream(dir + f) << "half a picture";
    for (const std::string& f : kept) std::ofstream(dir + f) << "kept";
    launchToMainScreen();
    for (const std::string& f : stale) EXPECT_FALSE(std::filesystem::exists(dir + f)) << f;
    for (const std::string& f : kept) EXPECT_TRUE(std::filesystem::exists(dir + f)) << f;
    EXPECT_EQ(gametest::logTexts("album").size(), stale.size()) << "one line for each file removed";
}

TEST_F(AlbumTest, FailedSaveListsNothingAndMarksNoNumber) {
    presetAlbum(kMakeup, {0});
    // A folder in the picture's place: the write cannot succeed.
    std::filesystem::create_directory(world_.dir() + "My_Album_1_7.png");
    AlbumSlots album(kMakeup);
    AlbumSlots::Reservation r;
    EXPECT_FALSE(album.takePhoto(testLayer(), r));
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(slots(kMakeup), packed({0}));
    EXPECT_EQ(inUse(kMakeup), std::vector<int>{0});
    EXPECT_EQ(gametest::logTexts("album"), std::vector<std::string>{"photo My_Album_1_7.png not saved"});
    EXPECT_EQ(album.reserve().number, 1) << "the number stays free";
}

TEST_F(AlbumTest, AReusedNumberShowsTheNewPicture) {
    AlbumSlots album(kMakeup);
    ASSERT_EQ(photoOf(album, testLayer(plat::Color4B(255, 0, 0, 255))), 0);
    const std::string path = album.picturePath(0);
    // The album shows the old picture through the texture cache...
    plat::Sprite* first = plat::Sprite::create(path);
    ASSERT_NE(first, nullptr);
    // Keeps the old sprite, and with it its texture, alive past the autorelease; otherwise the new
    // texture could get the old one's address and the comparison below would mean nothing.
    first->retain();
    album.remove(0);
    // The number freed by the removal comes back, so both pictures have the same path, and a
    // texture still cached under it would be the old one.
    ASSERT_EQ(photoOf(album, testLayer(plat::Color4B(255, 255, 0, 255))), 0);
    // ...and a sprite made after the new photo reads the new file.
    plat::Sprite* second = plat::Sprite::create(path);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->getTexture(), second->getTexture());
    EXPECT_EQ(pixelOf(path, 500, 100), (Rgb{255, 255, 0}));
    first->release();
}

TEST_F(AlbumTest, RelaunchReadsTheAlbumBack) {
    AlbumSlots album(kMakeup);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(photoOf(album, testLayer()), i);
    album.remove(1);
    AlbumSlots dressUp(kDressUp);
    ASSERT_EQ(photoOf(dressUp, testLayer()), 0);

    hubtest::store()->reload();
    EXPECT_EQ(slots(kMakeup), packed({0, 2}));
    EXPECT_EQ(inUse(kMakeup), (std::vector<int>{0, 2}));
    EXPECT_EQ(slots(kDressUp), packed({0}));
    EXPECT_TRUE(AlbumSlots(kMakeup).hasPicture(1)) << "a deleted photo's file stays";
    // 1 is free again although its file exists: the keys in the store decide, not the folder.
    EXPECT_EQ(AlbumSlots(kMakeup).reserve().number, 1);
}
