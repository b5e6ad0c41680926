// The food sequence played headless from its committed script
// (scripts/food_sequence.txt): from the level map through the 27 food steps
// (cutting, burger, the milkshake steps, the completion step) and next into
// the night garden; twice, with the same trace byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "DesktopTestSupport.h"

namespace velmorin::test {
namespace {

class FoodSequenceTest : public ::testing::Test {
protected:
    RunResult play(const std::string& name) {
        std::system(("rm -rf '" + (dir_ / "data") + "' '" + (dir_ / "shots") + "'").c_str());
        std::vector<std::string> args{"--headless",
                                      "--language", "en",
                                      "--assets",   VELMORIN_TEST_ASSETS,
                                      "--data",     dir_ / "data",
                                      "--shots",    dir_ / "shots",
                                      "--trace",    dir_ / name,
                                      "--script",   std::string(VELMORIN_TEST_SCRIPTS) + "/food_sequence.txt"};
        RunResult r = runVelmorin(args);
        EXPECT_FALSE(r.timedOut) << r.console;
        return r;
    }
    plat::Value readDump(const std::string& name) const {
        bool ok = false;
        plat::Value v = parseJson(readText(dir_ / ("shots/" + name + ".json")), &ok);
        EXPECT_TRUE(ok) << name;
        return v;
    }
    static size_t effects(const Trace& t, const std::string& file) {
        size_t n = 0;
        for (const auto& e : t.of("audio", "file", file)) n += field(e, "op").asString() == "effect";
        return n;
    }

    TempDir dir_;
};

TEST_F(FoodSequenceTest, FromTheMapThroughTwentySevenStepsIntoTheNightGardenTheSameWayTwice) {
    RunResult first = play("first.jsonl");
    ASSERT_EQ(first.status, 0) << first.console;
    const plat::Value completion = readDump("completion"), night = readDump("night");
    RunResult second = play("second.jsonl");
    ASSERT_EQ(second.status, 0) << second.console;
    const std::string a = readText(dir_ / "first.jsonl"), b = readText(dir_ / "second.jsonl");
    ASSERT_GT(a.size(), 10000u);
    EXPECT_TRUE(a == b) << "the two traces differ";

    const Trace t = Trace::read(dir_ / "first.jsonl");
    // The screens in order, and how each came: the map's round fade into
    // step 1, a fade through black of 0.9 s into each next step, the round
    // fade from step 27 into the night garden.
    std::vector<std::string> screens, changes;
    for (const auto& s : t.of("scene")) {
        if (field(s, "transition").isNull())
            screens.push_back(field(s, "name").asString());
        else
            changes.push_back(field(s, "transition").asString() + "->" + field(s, "to").asString());
    }
    std::vector<std::string> expected{"SplashActivity", "MainScreen", "LevelScreen"};
    expected.insert(expected.end(), 27, "FoodView");
    expected.push_back("NightView");
    EXPECT_EQ(screens, expected);
    std::vector<std::string> expectedChanges{"TransitionRoundFade->LevelScreen", "TransitionRoundFade->FoodView"};
    expectedChanges.insert(expectedChanges.end(), 26, "TransitionFade->FoodView");
    expectedChanges.push_back("TransitionRoundFade->NightView");
    EXPECT_EQ(changes, expectedChanges);
    for (const auto& s : t.of("scene", "transition", "TransitionFade"))
        EXPECT_NEAR(field(s, "duration").asDouble(), 0.9, 1e-6);

    // One analytics report a step.
    size_t reports = 0;
    for (const auto& e : t.of("host", "method", "sendScreen"))
        reports += field(e, "args").asVector().at(0).asString() == "Velmorin : FoodView";
    EXPECT_EQ(reports, 27u);

    // Four cutting steps of twenty cuts or more; six ingredients on the bun,
    // four pieces and the honey in the cup.
    EXPECT_GE(effects(t, "fruit cut.mp3"), 80u);
    EXPECT_EQ(effects(t, "ingredient put.mp3"), 6u + 5u) << "six on the bun, four pieces and the honey";
    // Four milkshakes: the milk poured, the lid closed, the mixer run, the
    // shake poured into the glass, each once a milkshake.
    for (const char* sound : {"milk pour.mp3", "Mixer lid close.mp3", "mixer on off.mp3", "juice pour in glass.mp3"})
        EXPECT_EQ(effects(t, sound), 4u) << sound;

    // The counter: 27 on the completion step, 0 once it has led on.
    EXPECT_EQ(field(field(completion, "scene"), "name").asString(), "FoodView");
    EXPECT_EQ(field(field(completion, "globals"), "Var_FoodView").asInt(), 27);
    EXPECT_EQ(field(field(night, "scene"), "name").asString(), "NightView");
    EXPECT_EQ(field(field(night, "globals"), "Var_FoodView").asInt(), 0);
}

}  // namespace
}  // namespace velmorin::test
