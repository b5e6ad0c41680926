// The first activity chain played headless from committed scripts, as a
// checker plays it: the level map, the whole bath, the tooth brushing, its
// completion and on to make-up; the screens in order and the same trace on a
// second run.

#include <gtest/gtest.h>

#include "DesktopTestSupport.h"

#ifndef VELMORIN_TEST_SCRIPTS
#error "VELMORIN_TEST_SCRIPTS must name tests/desktop/scripts"
#endif

namespace velmorin::test {
namespace {

using plat::Value;

// The bath's script (the map to its tooth brush), then the brushing's.
std::string chainScript() {
    return readText(VELMORIN_TEST_SCRIPTS "/bath_chain.txt") + readText(VELMORIN_TEST_SCRIPTS "/brushing.txt");
}

struct ChainRun {
    TempDir dir;
    RunResult result;

    explicit ChainRun(const std::string& script) {
        writeText(dir / "script.txt", script);
        result = runVelmorin({"--headless", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data", "--shots",
                              dir / "shots", "--trace", dir / "trace.jsonl", "--script", dir / "script.txt",
                              "--language", "en", "--seed", "7"});
    }
    std::string traceText() const { return readText(dir / "trace.jsonl"); }
    Trace trace() const { return Trace::read(dir / "trace.jsonl"); }
};

TEST(BrushChainTest, MapBathBrushingCompletionNextPlaysTheSameTwice) {
    ChainRun first(chainScript());
    ASSERT_FALSE(first.result.timedOut) << first.result.console;
    ASSERT_EQ(first.result.status, 0) << first.result.console;
    Trace t = first.trace();

    // The screens handed over, in order, and how each came in.
    std::vector<std::string> screens, ways;
    for (const auto& s : t.of("scene")) {
        if (field(s, "transition").isNull()) screens.push_back(field(s, "name").asString());
        else ways.push_back(field(s, "transition").asString() + "->" + field(s, "to").asString());
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen", "BathView",
                                                 "Brush_view", "Brush_view", "levle_complet_screen",
                                                 "MakeupView"}));
    EXPECT_EQ(ways, (std::vector<std::string>{
                        "TransitionRoundFade->LevelScreen", "TransitionRoundFade->BathView",
                        "TransitionFade->Brush_view", "TransitionFade->Brush_view",
                        "TransitionFade->levle_complet_screen", "TransitionRoundFade->MakeupView"}));

    // The paste stage speaks once; the brushing stage ends with a gargle;
    // the completion names itself.
    auto effects = [&t](const std::string& file) {
        size_t n = 0;
        for (const auto& e : t.of("audio", "file", file)) n += field(e, "op").asString() == "effect";
        return n;
    };
    EXPECT_EQ(effects("Apply some paste on the tooth brush.mp3"), 1u);
    EXPECT_GE(effects("Wonderful.mp3"), 1u);
    EXPECT_EQ(effects("Need to gaargle my mouth.mp3"), 1u);
    EXPECT_GE(effects("Boy 3_Gargle.mp3"), 1u);
    EXPECT_GE(effects("Level Completed.mp3"), 1u);

    // Byte for byte the same on a second run.
    ChainRun second(chainScript());
    ASSERT_EQ(second.result.status, 0) << second.result.console;
    EXPECT_EQ(first.traceText(), second.traceText());
}

}  // namespace
}  // namespace velmorin::test
