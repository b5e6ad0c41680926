// A thumbnail tap in each category: what it stores, what flies where, the
// burst, the slot switch with its delay, the reaction, the debug lines and
// the greyed thumbnails; a tap on the chosen thumbnail; the default item; the
// glasses coming off; a tab pressed while a switch is waiting; the reaction's
// busy time and the praise hold-off.

#include "DressUpTestSupport.h"
#include "GameGlobals.h"
#include "GameRandom.h"

using namespace plat;
using dressuptest::DressUpTest;

namespace {

struct TapCase {
    int category;
    const char* name;
    int* global;
    int storedForThree;      // value stored by thumbnail 3
    const char* flying;      // picture of thumbnail 3's item
    int flights;             // copies that fly
    const char* shownForThree;
    const char* reaction;
    float switchDelay;
    const char* logOther;
    const char* logAgain;
    const char* logDefault;  // "" for none
    const char* defaultFlying;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

const TapCase kTapCases[] = {
    {1, "caps", &Dress_Up_cap, 2, "used_cap-2.png", 1, "2_Cap", "Dress up_cap", 0.35f, "change", "change_no",
     "change_Defult", "used_cap-0.png"},
    {2, "glasses", &Dress_up_glass, 3, "used_glass_02.png", 1, "Goggles_3", "Wow", 0.2f, "change_glass",
     "change_no_glass", "", ""},
    {3, "outfits", &Dress_Up_Dress, 2, "Used_Dress-2.png", 1, "2_Back_Cloth", "Dress_Up", 0.2f, "change_glass",
     "change_no_glass", "change_Defult_glass", "Used_Dress-0.png"},
    {4, "shoes", &Dress_Up_Shose, 2, "used_shoes-2.png", 1, "2_Shoes", "Dress_Up_Shoes", 0.2f, "change_shose",
     "change_no_shose", "change_Defult_shose", "used_shoes-0.png"},
    {5, "gloves", &Dress_up_Glovse, 2, "used_Glove-2.png", 2, "2_L_Glove", "Use_Gloves", 0.2f, "change_glass",
     "change_no_glass", "change_Defult_glass", "used_Glove-0.png"},
};

class DressUpTapTest : public DressUpTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DressUpTapTest, AnotherItemTheSameAgainThenTheDefault) {
    const TapCase& tc = GetParam();
    enterAndWait();
    if (tc.category != 1) selectTab(tc.category);
    const int c = tc.category;
    Recorder::instance().clear();

    // Another item: stored at once, flies, switches after the delay.
    tapThumbnail(3);
    EXPECT_EQ(*tc.global, tc.storedForThree);
    EXPECT_EQ(flyingPictures(), std::vector<std::string>(static_cast<size_t>(tc.flights), tc.flying));
    EXPECT_TRUE(hubtest::logged(tc.logOther));
    EXPECT_TRUE(view_->isApplied(c));
    EXPECT_EQ(view_->getChosenThumbnail(c), 3);
    EXPECT_FALSE(isShown(tc.shownForThree));  // not before the switch delay
    EXPECT_EQ(view_->getParticleLayer()->getPendingKind(), 0);
    TestClock::tickSeconds(tc.switchDelay);
    EXPECT_TRUE(isShown(tc.shownForThree));
    EXPECT_EQ(dressuptest::trackName(skeleton()), tc.reaction);
    EXPECT_TRUE(isGrey(c, 3));
    EXPECT_FALSE(isGrey(c, 1));
    EXPECT_EQ(view_->getThumbnail(c, 1)->getOpacity(), 255);
    TestClock::tickSeconds(0.5);
    EXPECT_TRUE(flyingPictures().empty());

    // The chosen one again: its line, nothing else.
    TestClock::tickSeconds(3.0);
    Recorder::instance().clear();
    tapThumbnail(3);
    TestClock::tickSeconds(0.5);
    EXPECT_TRUE(hubtest::logged(tc.logAgain));
    EXPECT_EQ(allEffects(), 0);
    EXPECT_TRUE(flyingPictures().empty());
    EXPECT_EQ(*tc.global, tc.storedForThree);

    // The default: thumbnail 1 dimmed and chosen.
    Recorder::instance().clear();
    tapThumbnail(1);
    EXPECT_EQ(effects("main panel tap.mp3"), 1);
    EXPECT_EQ(view_->getThumbnail(c, 1)->getOpacity(), 150);
    EXPECT_EQ(view_->getChosenThumbnail(c), 1);
    EXPECT_EQ(*tc.global, c == 2 ? 1 : 0);
    if (c == 2) {
        // Off at once, nothing flies, nothing switches later.
        for (int v = 1; v <= 10; ++v) EXPECT_FALSE(isShown(plat::formatString("Goggles_%d", v)));
        EXPECT_TRUE(flyingPictures().empty());
        EXPECT_FALSE(hubtest::logged("change_glass"));
        EXPECT_FALSE(hubtest::logged("change_no_glass"));
    } else {
        EXPECT_EQ(flyingPictures(), std::vector<std::string>(static_cast<size_t>(tc.flights), tc.defaultFlying));
        EXPECT_TRUE(hubtest::logged(tc.logDefault));
        TestClock::tickSeconds(tc.switchDelay);
        EXPECT_FALSE(isShown(tc.shownForThree));
    }
    TestClock::tickSeconds(0.5);
    EXPECT_FALSE(isShown(tc.shownForThree));
}

INSTANTIATE_TEST_SUITE_P(Categories, DressUpTapTest, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

class DressUpItemTest : public DressUpTest {};

// The cap's default comes back with a flight but no burst, and with its
// reaction; the default slots show again.
TEST_F(DressUpItemTest, CapDefaultFliesWithoutBurstAndComesBack) {
    enterAndWait();
    tapThumbnail(8);  // cap 7
    TestClock::tickSeconds(0.4);
    EXPECT_TRUE(isShown("7_Cap_Back"));
    EXPECT_TRUE(isShown("7_Cap_Top"));
    TestClock::tickSeconds(3.0);  // the reaction and the burst are over
    const size_t bursts = view_->getParticleLayer()->getChildrenCount();
    tapThumbnail(1);
    EXPECT_EQ(flyingPictures(), std::vector<std::string>{"used_cap-0.png"});
    TestClock::tickSeconds(0.4);
    EXPECT_EQ(view_->getParticleLayer()->getChildrenCount(), bursts);
    EXPECT_TRUE(isShown("Default_Cap_Red_Part"));
    EXPECT_FALSE(isShown("7_Cap_Back"));
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Dress up_cap");
    EXPECT_TRUE(isGrey(1, 1));
}

// Glasses thumbnail 1 while a pair is on: off at once, and the glasses do not
// count as applied.
TEST_F(DressUpItemTest, GlassesOffDoesNotCountAsApplied) {
    enterAndWait();
    selectTab(2);
    tapThumbnail(4);
    TestClock::tickSeconds(0.3);
    EXPECT_TRUE(isShown("Goggles_4"));
    TestClock::tickSeconds(2.0);
    // A new visit: the pair stays chosen, nothing applied yet.
    enterAndWait();
    EXPECT_TRUE(isShown("Goggles_4"));
    selectTab(2);
    tapThumbnail(4);  // another item: thumbnail 1 is the chosen one on entry
    TestClock::tickSeconds(3.0);
    tapThumbnail(1);
    EXPECT_FALSE(isShown("Goggles_4"));
    EXPECT_EQ(Dress_up_glass, 1);
    // Fresh visit, the off press first: nothing counts.
    enterAndWait();
    selectTab(2);
    tapThumbnail(1);  // dimmed on entry: the chosen one again
    EXPECT_FALSE(view_->isApplied(2));
}

// A tab press between a tap and its switch: the tapped category switches,
// the newly selected one stays as it was.
TEST_F(DressUpItemTest, TabPressDuringTheSwitchDelayKeepsTheTappedItem) {
    enterAndWait();
    tapThumbnail(3);  // cap 2, switch in 0.35 s
    TestClock::tick(2);
    tapNode(view_->getTab(4));  // shoes, within the delay
    EXPECT_EQ(view_->getCategory(), 4);
    TestClock::tickSeconds(0.5);
    EXPECT_TRUE(isShown("2_Cap"));
    EXPECT_FALSE(isShown("Default_Cap_Red_Part"));
    EXPECT_TRUE(isShown("Default_Shoes"));
    EXPECT_EQ(Dress_Up_Shose, 0);
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Dress up_cap");
}

// Two taps of one category before the switch: the character ends in the
// last one, as the global says.
TEST_F(DressUpItemTest, SecondTapBeforeTheSwitchWins) {
    enterAndWait();
    selectTab(4);
    tapThumbnail(3);
    tapThumbnail(5);
    TestClock::tickSeconds(0.5);
    EXPECT_EQ(Dress_Up_Shose, 4);
    EXPECT_TRUE(isShown("4_Shoes"));
    EXPECT_FALSE(isShown("2_Shoes"));
    // A pair on its way, then the glasses off: they stay off.
    selectTab(2);
    tapThumbnail(3);
    tapThumbnail(1);
    TestClock::tickSeconds(0.5);
    for (int v = 1; v <= 10; ++v) EXPECT_FALSE(isShown(plat::formatString("Goggles_%d", v)));
}

// Two items within 1.8 s: one praise; the second switch comes while the
// first reaction runs: it switches the slots without a reaction of its own.
TEST_F(DressUpItemTest, PraiseHoldOffAndReactionBusy) {
    enterAndWait();
    TestClock::tickSeconds(3.0);  // the opening voice's time
    Recorder::instance().clear();
    tapThumbnail(3);
    TestClock::tickSeconds(0.5);
    selectTab(4);  // 1.5 s more: past the cap's reaction and the hold-off
    Recorder::instance().clear();
    const auto praises = [] {
        int n = 0;
        for (int r = 0; r < 8; ++r) n += dressuptest::count(hubtest::audioFiles("effect"), DressUpOutfit::praiseVoice(r));
        return n;
    };
    tapThumbnail(3);  // shoes 2: praise allowed again (past 1.8 s)
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(praises(), 1);
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Dress_Up_Shoes");
    tapThumbnail(4);  // within 1.8 s and within the reaction
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(praises(), 1);
    EXPECT_TRUE(isShown("3_Shoes"));
    EXPECT_EQ(dressuptest::trackName(skeleton()), "Dress_Up_Shoes");
    EXPECT_GT(skeleton()->getCurrent(1)->getTrackTime(), 0.3f);  // the first reaction, not restarted
    TestClock::tickSeconds(1.8);
    tapThumbnail(5);
    TestClock::tickSeconds(0.3);
    EXPECT_EQ(praises(), 2);
}

}  // namespace
