// The shared game state and the random sources.
#include <set>
#include <type_traits>

#include "GameRandom.h"
#include "ShellTestSupport.h"

namespace shelltest {
namespace {

// Exact types and widths.
static_assert(std::is_same_v<decltype(LanguageID), int> && sizeof(LanguageID) == 4);
// decltype of a bare name gives its declared type, so turning a pointer into a value, or a float
// into a double, stops the build before any test runs.
static_assert(std::is_same_v<decltype(towerPositions), plat::Dictionary*>);
static_assert(std::is_same_v<decltype(isPlayBackground), bool> && sizeof(bool) == 1);
static_assert(std::is_same_v<decltype(ScalePixels), float> && sizeof(float) == 4);
static_assert(std::is_same_v<decltype(Makeup_color), float>);
static_assert(std::is_same_v<decltype(s_tCurPos), plat::Vec2> && sizeof(plat::Vec2) == 2 * sizeof(float));
static_assert(std::is_same_v<decltype(levle_screen_particl), ParticleSetup*>);
static_assert(std::is_same_v<decltype(alabum_particl), ParticleSetup*>);
static_assert(std::is_same_v<decltype(bath_view_particl), ParticleSetup*>);

class GlobalsTest : public GameTest {};

// The values written here that are checked again below differ from their starting ones
// (RunningPhase 4 against 1, ScalePixels 91 against 100), so a variable the reset forgets shows up
// as a failure.
TEST_F(GlobalsTest, ANewProcessStartsFromTheInitialValues) {
    // Disturb everything as a run would, then reset as a new process has them.
    launchToTestScreen();
    RunningPhase = 4;
    Var_FoodView = 9;
    isMainScreen = isMultiLanguagePopupOpen = isFirstTime = true;
    isPlayBackground = isPlayVocal = false;
    s_tCurPos = plat::Vec2(-300.f, 12.f);
    ScalePixels = 91.f;
    whichLevel = 7;
    isAlbumViewOpen = AlbumView_del = isDelete = bath_view = true;
    Dress_up_glass = 3;
    Makeup_color = 0.7f;
    resetGameGlobalsForTest();

    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(towerPositions, nullptr);
    EXPECT_TRUE(isPlayBackground);
    EXPECT_TRUE(isPlayVocal);
    EXPECT_FALSE(isIphone5);
    EXPECT_EQ(I5_Width, 0);
    EXPECT_EQ(RunningPhase, 1);
    EXPECT_EQ(Var_FoodView, 0);
    EXPECT_FALSE(isMainScreen);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_FALSE(isFirstTime);
    EXPECT_EQ(s_tCurPos, plat::Vec2(0.f, 0.f));
    EXPECT_EQ(levle_screen_particl, nullptr);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(whichLevel, 0);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_FALSE(AlbumView_del);
    EXPECT_FALSE(isDelete);
    EXPECT_EQ(alabum_particl, nullptr);
    EXPECT_FALSE(bath_view);
    EXPECT_EQ(bath_view_particl, nullptr);
    EXPECT_EQ(Makeup_color, 0.2f);
}

// The arrays of pointers let one loop read, overwrite and recheck each group. The two groups start
// from different values, 0 for the dress choices and 1 for the makeup ones, so a reset that zeroed
// everything would fail.
TEST_F(GlobalsTest, LookChoicesResetTogether) {
    int* dress[] = {&Dress_Up_Dress, &Dress_Up_Shose, &Dress_Up_cap, &Dress_up_glass, &Dress_up_Glovse};
    int* makeup[] = {&Makeup_cap, &MAkeup_Beard, &Makeup_Eye_lens, &Makeup_Eye_brows, &Makeup_Mustache};
    for (int* v : dress) EXPECT_EQ(*v, 0);
    for (int* v : makeup) EXPECT_EQ(*v, 1);
    // 5 and 6 are neither 0 nor 1, so a choice left out of the reset keeps a value that the loops
    // below reject.
    for (int* v : dress) *v = 5;
    for (int* v : makeup) *v = 6;
    Makeup_color = 0.9f;
    // 3 is not the initial phase of 1, so a reset that reached beyond the look would change it.
    RunningPhase = 3;
    resetDressUpAndMakeupChoices();
    for (int* v : dress) EXPECT_EQ(*v, 0);
    for (int* v : makeup) EXPECT_EQ(*v, 1);
    EXPECT_EQ(Makeup_color, 0.2f);
    EXPECT_EQ(RunningPhase, 3) << "only the look";
}

// The sources are static and outlive a test, so they are seeded on both sides of each one: before,
// for a fixed stream, and after, so that no replaced source or other seed reaches the next test.
// There is no game world here; a test that reads the recorder clears it itself.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { GameRandom::seed(GameRandom::kDefaultSeed); }
    void TearDown() override { GameRandom::seed(GameRandom::kDefaultSeed); }
    // Takes a plain function pointer, so either source can be passed. Each call moves that source
    // on by n numbers.
    static std::vector<uint32_t> draw(uint32_t (*next)(), int n) {
        std::vector<uint32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(next());
        return v;
    }
};

TEST_F(RandomTest, OneSeedFixesBothSources) {
    EXPECT_EQ(GameRandom::getSeed(), GameRandom::kDefaultSeed);
    auto a = draw(&GameRandom::next, 50);
    auto b = draw(&GameRandom::nextSecond, 50);
    GameRandom::seed(GameRandom::kDefaultSeed);
    EXPECT_EQ(draw(&GameRandom::next, 50), a);
    EXPECT_EQ(draw(&GameRandom::nextSecond, 50), b);
    EXPECT_NE(a, b) << "two generators, not one stream twice";

    GameRandom::seed(42);
    EXPECT_NE(draw(&GameRandom::next, 50), a);
    // Drawing from one source does not move the other.
    GameRandom::seed(7);
    // The second run draws 1000 numbers from the first source before reading the second. State
    // shared between them would shift these ten values.
    auto second = draw(&GameRandom::nextSecond, 10);
    GameRandom::seed(7);
    draw(&GameRandom::next, 1000);
    EXPECT_EQ(draw(&GameRandom::nextSecond, 10), second);
}

// orBits gathers the bits that were ever 1, and andBits keeps only those that were never 0, so a
// bit stuck either way spoils one of them. For fair bits the count of odd numbers has a mean of
// 2000 and a standard deviation of about 32, so 200 is a wide margin.
TEST_F(RandomTest, TheSourceIsUniformOverAll32Bits) {
    uint32_t orBits = 0, andBits = 0xFFFFFFFFu;
    int low = 0;
    for (int i = 0; i < 4000; ++i) {
        uint32_t r = GameRandom::next();
        orBits |= r;
        andBits &= r;
        low += r & 1u;
    }
    EXPECT_EQ(orBits, 0xFFFFFFFFu);
    EXPECT_EQ(andBits, 0u);
    EXPECT_NEAR(low, 2000, 200);
}

TEST_F(RandomTest, RangeAndSpanHelpers) {
    // The result is r % n + base with r taken as unsigned: 0x80000000 % 7 is 2, and with base -3
    // that gives -1. Read as a signed number the remainder would be -2 and the result -5.
    const struct {
        uint32_t r;
        int n, base, want;
    } mods[] = {{7, 3, 1, 2}, {0, 5, 10, 10}, {0xFFFFFFFFu, 10, 0, 5}, {0x80000000u, 7, -3, 2 - 3}, {9, 1, 4, 4}};
    for (const auto& m : mods) EXPECT_EQ(GameRandom::modPlusBase(m.r, m.n, m.base), m.want) << m.r << " % " << m.n;

    plat::setLogToStderr(false);
    plat::Recorder::instance().clear();
    // With n = 0 there is nothing to divide by, so the base alone comes back and a log line is
    // written. The recorder was cleared just before, so that line can only come from this call.
    EXPECT_EQ(GameRandom::modPlusBase(5, 0, 3), 3);
    EXPECT_FALSE(plat::Recorder::instance().eventsOf("log").empty()) << "an empty range is reported";
    plat::setLogToStderr(true);

    // The two scalings stay apart: only one of them reaches 1.
    EXPECT_EQ(GameRandom::unitBy2Pow32(0), 0.0);
    EXPECT_EQ(GameRandom::unitByMax(0), 0.0);
    EXPECT_EQ(GameRandom::unitBy2Pow32(0x80000000u), 0.5);
    // The largest input gives (2^32 - 1) / 2^32, which a float would round up to 1. The check
    // needs the result to keep double precision.
    EXPECT_LT(GameRandom::unitBy2Pow32(0xFFFFFFFFu), 1.0);
    EXPECT_EQ(GameRandom::unitByMax(0xFFFFFFFFu), 1.0);
    EXPECT_DOUBLE_EQ(GameRandom::unitByMax(0x80000000u), 2147483648.0 / 4294967295.0);
    EXPECT_NE(GameRandom::unitByMax(0x80000000u), GameRandom::unitBy2Pow32(0x80000000u));
    // The unit value is multiplied by the second argument and the third is added: 0.5 * 2 + 1 = 2,
    // then 1 * 2 + 1 = 3, then 0 * 2 - 1 = -1.
    EXPECT_FLOAT_EQ(GameRandom::spanBy2Pow32(0x80000000u, 2.0, 1.0), 2.0f);
    EXPECT_FLOAT_EQ(GameRandom::spanByMax(0xFFFFFFFFu, 2.0, 1.0), 3.0f);
    EXPECT_FLOAT_EQ(GameRandom::spanBy2Pow32(0, 2.0, -1.0), -1.0f);
}

// An odd number is true and an even one false; 0xFFFFFFFE shows that the high bits do not count.
// The calls to the two sources are interleaved, and p and s count the draws, so a coin that took
// two numbers or used the wrong source would show.
TEST_F(RandomTest, CoinsComeFromTheLowestBitOfTheirSource) {
    std::vector<uint32_t> primary = {2, 3, 0xFFFFFFFEu, 1};
    std::vector<uint32_t> second = {5, 4};
    size_t p = 0, s = 0;
    GameRandom::setPrimarySource([&] { return primary[p++ % primary.size()]; });
    GameRandom::setSecondSource([&] { return second[s++ % second.size()]; });
    EXPECT_FALSE(GameRandom::coinFromPrimary());
    EXPECT_TRUE(GameRandom::coinFromPrimary());
    EXPECT_TRUE(GameRandom::coinFromSecond());
    EXPECT_FALSE(GameRandom::coinFromPrimary());
    EXPECT_FALSE(GameRandom::coinFromSecond());
    EXPECT_TRUE(GameRandom::coinFromPrimary());
    EXPECT_EQ(p, 4u);
    EXPECT_EQ(s, 2u);
    // This is the fifth draw, so the index wraps round to primary[0], which is 2.
    EXPECT_EQ(GameRandom::next(), 2u) << "a replaced source answers next() too";

    // An empty function, or a new seed, gives the generators back.
    GameRandom::setPrimarySource(nullptr);
    GameRandom::seed(GameRandom::kDefaultSeed);
    auto a = draw(&GameRandom::next, 5);
    GameRandom::setSecondSource([] { return 0u; });
    GameRandom::seed(GameRandom::kDefaultSeed);
    EXPECT_EQ(draw(&GameRandom::next, 5), a);
    // s has not moved since the coins above, so the old second source was not called again.
    EXPECT_EQ(s, 2u);
    std::set<bool> coins;
    // The constant source would give only false. Seeing both sides in 64 coins shows that the seed
    // brought the second generator back.
    for (int i = 0; i < 64; ++i) coins.insert(GameRandom::coinFromSecond());
    EXPECT_EQ(coins.size(), 2u);
}

}  // namespace
}  // namespace shelltest
