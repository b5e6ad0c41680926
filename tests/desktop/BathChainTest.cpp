// The bath chain played headless from its committed script
// (scripts/bath_chain.txt): from the level map into the bath, every request
// played to its end, the tooth brush into the tooth-brushing scene; twice,
// with the same trace byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DesktopTestSupport.h"

namespace velmorin::test {
namespace {

class BathChainTest : public ::testing::Test {
protected:
    RunResult play(const std::string& name) {
        std::system(("rm -rf '" + (dir_ / "data") + "' '" + (dir_ / "shots") + "'").c_str());
        std::vector<std::string> args{"--headless",
                                      "--language", "en",
                                      "--assets",   VELMORIN_TEST_ASSETS,
                                      "--data",     dir_ / "data",
                                      "--shots",    dir_ / "shots",
                                      "--trace",    dir_ / name,
                                      "--script",   std::string(VELMORIN_TEST_SCRIPTS) + "/bath_chain.txt"};
        RunResult r = runVelmorin(args);
        EXPECT_FALSE(r.timedOut) << r.console;
        return r;
    }

    static std::vector<std::string> logTexts(const Trace& t) {
        std::vector<std::string> out;
        for (const auto& e : t.of("log", "tag", "")) out.push_back(field(e, "text").asString());
        return out;
    }

    TempDir dir_;
};

TEST_F(BathChainTest, TheWholeBathLeadsToTheToothBrushTheSameWayTwice) {
    RunResult first = play("first.jsonl");
    ASSERT_EQ(first.status, 0) << first.console;
    RunResult second = play("second.jsonl");
    ASSERT_EQ(second.status, 0) << second.console;
    const std::string a = readText(dir_ / "first.jsonl"), b = readText(dir_ / "second.jsonl");
    ASSERT_GT(a.size(), 10000u);
    EXPECT_TRUE(a == b) << "the two traces differ";

    const Trace t = Trace::read(dir_ / "first.jsonl");
    // The screens, in order: the bath's only way on is the tooth brush.
    std::vector<std::string> screens;
    for (const auto& s : t.of("scene"))
        if (field(s, "transition").isNull()) screens.push_back(field(s, "name").asString());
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
    const auto logs = logTexts(t);
    std::vector<std::string> counted, expected;
    for (const auto& l : logs)
        if (l.rfind("counter_var====", 0) == 0) counted.push_back(l);
    for (int items : {40, 8, 8, 2, 2, 40})
        for (int i = 1; i <= items; ++i) expected.push_back("counter_var====" + std::to_string(i));
    EXPECT_EQ(counted, expected);
    auto times = [&](const std::string& text) { return std::count(logs.begin(), logs.end(), text); };
    EXPECT_EQ(times("hi"), 1) << "one tooth-brush tap";
    size_t puffs = 0;
    for (const auto& e : t.of("audio", "file", "spray.mp3")) puffs += field(e, "op").asString() == "effect";
    EXPECT_EQ(puffs, 15u);
}

}  // namespace
}  // namespace velmorin::test
