// The character's life: the reaction's follow-up clip and its delayed sound
// by the coin, the idle queue's refill and its voices, and the voices that
// cut each other (prompt and praise).

#include "DressUpTestSupport.h"
#include "GameGlobals.h"
#include "GameRandom.h"

using namespace plat;
using dressuptest::DressUpTest;

namespace {

// "op name" of the skeleton events on the dress-up character.
std::vector<std::string> skeletonOps() {
    std::vector<std::string> out;
    for (const auto& e : Recorder::instance().eventsOf("skeleton"))
        if (e.get("node").asString() == DressUpOutfit::kSkeletonJson)
            out.push_back(e.get("op").asString() + " " + e.get("name").asString());
    return out;
}

struct CoinCase {
    const char* name;
    uint32_t r;             // every draw of the primary source
    int category;
    const char* followUp;   // queued after the reaction
    const char* delayed;    // the sub-panel's sound at the reaction's end, "" for none
};

void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

const CoinCase kCoinCases[] = {
    {"ShoesHeads", 1, 4, "Happy", "Happy.mp3"},
    {"ShoesTails", 0, 4, "Laugh", "laugh.mp3"},
    {"GlassesHeads", 1, 2, "Happy", ""},
    {"GlassesTails", 0, 2, "Laugh", ""},
};

class DressUpCoinTest : public DressUpTest, public ::testing::WithParamInterface<CoinCase> {
protected:
    void TearDown() override {
        GameRandom::setPrimarySource(nullptr);
        DressUpTest::TearDown();
    }
};

TEST_P(DressUpCoinTest, ReactionFollowUpAndItsDelayedSound) {
    const CoinCase& cc = GetParam();
    enterAndWait();
    if (cc.category != 1) selectTab(cc.category);
    TestClock::tickSeconds(2.0);
    GameRandom::setPrimarySource([&cc] { return cc.r; });
    Recorder::instance().clear();
    tapThumbnail(3);
    TestClock::tickSeconds(0.25);
    const std::string reaction = DressUpOutfit::category(cc.category).reaction;
    const std::vector<std::string> ops = skeletonOps();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "set " + reaction);
    EXPECT_EQ(ops[1], std::string("add ") + cc.followUp);
    EXPECT_GT(skeleton()->getNumberOfRunningActions(), 0) << "busy for the reaction";

    // At the reaction's end, 1.2 s in the pack: the delayed sound, but for glasses.
    const float length = GetAnimationDuration(skeleton(), reaction.c_str());
    TestClock::tickSeconds(length - 0.1);
    for (const char* s : {"Happy.mp3", "laugh.mp3"}) EXPECT_EQ(effects(s), 0) << s;
    TestClock::tickSeconds(0.2);
    EXPECT_EQ(dressuptest::trackName(skeleton()), cc.followUp);
    EXPECT_EQ(skeleton()->getNumberOfRunningActions(), 0);
    // The delayed sound (not for glasses) and the idle voice of the
    // follow-up clip (glasses too; "laugh.mp3" is both).
    const bool heads = std::string(cc.followUp) == "Happy";
    EXPECT_EQ(effects("Happy.mp3"), std::string(cc.delayed) == "Happy.mp3" ? 1 : 0);
    EXPECT_EQ(effects("happy.mp3"), heads ? 1 : 0);
    EXPECT_EQ(effects("laugh.mp3"), (std::string(cc.delayed) == "laugh.mp3" ? 1 : 0) + (heads ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Coins, DressUpCoinTest, ::testing::ValuesIn(kCoinCases),
                         [](const ::testing::TestParamInfo<CoinCase>& param) { return std::string(param.param.name); });

class DressUpLifeTest : public DressUpTest {
protected:
    void TearDown() override {
        GameRandom::setPrimarySource(nullptr);
        DressUpTest::TearDown();
    }
};

// When the build's four "Idle" loops run out, the queue is refilled: a
// random idle clip (r % 6), "Idle", "Idle_EB", then "Idle" looping; a
// "Happy" clip coming up plays "happy.mp3", cutting the last one.
TEST_F(DressUpLifeTest, IdleQueueRefillsAndVoicesItsHappyClip) {
    GameRandom::setPrimarySource([] { return 4u; });  // "Happy"
    enterDressUp();
    TestClock::tickUntil([] {
        for (const std::string& op : skeletonOps())
            if (op == "add Idle_EB") return true;
        return false;
    }, 60 * 20);
    const std::vector<std::string> ops = skeletonOps();
    ASSERT_GE(ops.size(), 4u);
    const std::vector<std::string> refill(ops.end() - 4, ops.end());
    EXPECT_EQ(refill, (std::vector<std::string>{"add Happy", "add Idle", "add Idle_EB", "add Idle"}));
    TestClock::tickUntil([this] { return dressuptest::trackName(skeleton()) == "Happy"; }, 60 * 10);
    TestClock::tick();
    EXPECT_EQ(effects("happy.mp3"), 1);
    TestClock::tickSeconds(3.0);
    EXPECT_EQ(effects("happy.mp3"), 1) << "once per clip, not per frame";
}

// A praise cuts a prompt that still plays; the next prompt cuts the praise.
TEST_F(DressUpLifeTest, PraiseAndPromptCutEachOther) {
    enterAndWait();
    Recorder::instance().clear();
    tapNode(view_->getTab(4));
    auto idOf = [](const std::string& file) {
        int id = -1;
        for (const auto& e : gametest::events("audio", "op", "effect"))
            if (e.get("file").asString() == file) id = e.get("id").asInt();
        return id;
    };
    auto stopped = [](int id) {
        for (const auto& e : gametest::events("audio", "op", "stop"))
            if (e.get("id").asInt() == id) return true;
        return false;
    };
    const int prompt = idOf("Select a good pair of Shoes.mp3");
    ASSERT_NE(prompt, -1);
    tickUntilIdle();
    tapThumbnail(3);
    TestClock::tickSeconds(0.3);
    EXPECT_TRUE(stopped(prompt));
    int praise = -1;
    for (int r = 0; r < 8; ++r) praise = std::max(praise, idOf(DressUpOutfit::praiseVoice(r)));
    ASSERT_NE(praise, -1);
    EXPECT_FALSE(stopped(praise));
    tapNode(view_->getTab(5));
    EXPECT_TRUE(stopped(praise));
    EXPECT_NE(idOf("It's cold choose some gloves for me.mp3"), -1);
}

}  // namespace
