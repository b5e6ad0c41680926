// The first activity chain played headless from committed scripts, as a
// checker plays it: the level map, the whole bath, the tooth brushing, its
// completion and on to make-up; the screens in order and the same trace on a
// second run.

#include <gtest/gtest.h>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

// The bath's script (the map to its tooth brush), then the brushing's.
std::string chainScript() {
    return readText(committedScript("bath_chain.txt")) + readText(committedScript("brushing.txt"));
}

class BrushChainTest : public SessionTest {};

TEST_F(BrushChainTest, MapBathBrushingCompletionNextPlaysTheSameTwice) {
    writeText(dir_ / "chain.txt", chainScript());
    ASSERT_TRUE(playTwice(dir_ / "chain.txt", {"--seed", "7"}));
    Trace t = trace();

    // The screens handed over, in order, and how each came in.
    std::vector<std::string> ways;
    for (const auto& s : t.of("scene"))
        if (!field(s, "transition").isNull())
            ways.push_back(field(s, "transition").asString() + "->" + field(s, "to").asString());
    EXPECT_EQ(screensShown(t), (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen", "BathView",
                                                         "Brush_view", "Brush_view", "levle_complet_screen",
                                                         "MakeupView"}));
    EXPECT_EQ(ways, (std::vector<std::string>{
                        "TransitionRoundFade->LevelScreen", "TransitionRoundFade->BathView",
                        "TransitionFade->Brush_view", "TransitionFade->Brush_view",
                        "TransitionFade->levle_complet_screen", "TransitionRoundFade->MakeupView"}));

    // The paste stage speaks once and ends with "Wonderful.mp3" (which the
    // bath's praise may play too, so it is counted between the paste stage's
    // hand-over and the brushing stage's); the brushing stage ends with a
    // gargle; the completion names itself.
    EXPECT_EQ(effectsPlayed(t, "Apply some paste on the tooth brush.mp3"), 1u);
    std::vector<long long> brushStages;
    for (const auto& s : t.of("scene"))
        if (field(s, "transition").isNull() && field(s, "name").asString() == "Brush_view")
            brushStages.push_back(field(s, "f").asInt());
    ASSERT_EQ(brushStages.size(), 2u);
    size_t pasteDone = 0;
    for (const auto& e : t.of("audio", "file", "Wonderful.mp3")) {
        const long long f = field(e, "f").asInt();
        pasteDone += field(e, "op").asString() == "effect" && f >= brushStages[0] && f < brushStages[1];
    }
    EXPECT_EQ(pasteDone, 1u) << "the paste stage's end";
    EXPECT_EQ(effectsPlayed(t, "Need to gaargle my mouth.mp3"), 1u);
    EXPECT_GE(effectsPlayed(t, "Boy 3_Gargle.mp3"), 1u);
    EXPECT_GE(effectsPlayed(t, "Level Completed.mp3"), 1u);
}

}  // namespace
}  // namespace velmorin::test
