// The bath chain played headless from its committed script
// (scripts/bath_chain.txt): from the level map into the bath, every request
// played to its end, the tooth brush into the tooth-brushing scene; twice,
// with the same trace byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

class BathChainTest : public SessionTest {};

TEST_F(BathChainTest, TheWholeBathLeadsToTheToothBrushTheSameWayTwice) {
    ASSERT_TRUE(playTwice(committedScript("bath_chain.txt")));

    const Trace t = trace();
    // The screens, in order: the bath's only way on is the tooth brush.
    const std::vector<std::string> screens = screensShown(t);
    const std::vector<std::string> start{"SplashActivity", "MainScreen", "LevelScreen", "BathView", "Brush_view"};
    ASSERT_GE(screens.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 5), start);
    // Into the tooth-brushing scene through the plain fade of 0.1 s.
    bool plainFade = false;
    for (const auto& s : t.of("scene", "transition", "TransitionFade"))
        plainFade = plainFade || (field(s, "to").asString() == "Brush_view" &&
                                  std::fabs(field(s, "duration").asDouble() - 0.1) < 1e-6);
    EXPECT_TRUE(plainFade);

    // Each step counted its items to the end, in order: 40 drops wetted, 8
    // spots soaped and rinsed, 2 hair spots shampooed and rinsed, 40 drops
    // wiped.
    std::vector<std::string> expected;
    for (int items : {40, 8, 8, 2, 2, 40})
        for (int i = 1; i <= items; ++i) expected.push_back("counter_var====" + std::to_string(i));
    EXPECT_EQ(debugLines(t, "counter_var===="), expected);
    const auto logs = debugLines(t);
    auto times = [&](const std::string& text) { return std::count(logs.begin(), logs.end(), text); };
    EXPECT_EQ(times("hi"), 1) << "one tooth-brush tap";
    EXPECT_EQ(effectsPlayed(t, "spray.mp3"), 15u);
}

}  // namespace
}  // namespace velmorin::test
