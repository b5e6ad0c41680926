// The runs velmorin plays by itself: the built-in walk of a headless run
// without a script (every screen, shots, a trace and a script that replays
// it, and an end), and the monkey, whose fixed seeds must neither crash nor
// stall the game under the sanitizer build. A failing seed leaves the script
// it played in the build's monkey-failures folder, with the command that
// replays it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>

#include "DesktopTestSupport.h"
#include "HostOptions.h"

#ifndef VELMORIN_MONKEY_KEEP
#error "VELMORIN_MONKEY_KEEP must name the folder for failing monkey scripts"
#endif

namespace velmorin::test {
namespace {

std::vector<std::string> handedOverScreens(const Trace& t) {
    std::vector<std::string> screens;
    for (const auto& s : t.of("scene"))
        if (field(s, "transition").isNull()) screens.push_back(field(s, "name").asString());
    return screens;
}

std::string realPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    std::string out = real ? real : path;
    std::free(real);
    return out;
}

TEST(BuiltInWalkTest, AHeadlessRunWithoutAScriptWalksEveryScreenAndEnds) {
    TempDir dir;
    RunResult r = runVelmorin({"--headless", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data", "--shots",
                               dir / "walk", "--language", "en"},
                              {}, 120);
    ASSERT_FALSE(r.timedOut) << r.console;
    ASSERT_EQ(r.status, 0) << r.console;
    const std::string folder = realPath(dir / "walk");
    EXPECT_NE(r.console.find("are in " + folder), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("the walk did not reach"), std::string::npos) << r.console;

    // 1. The screens: the main screen, the map, each house and back, home.
    Trace t = Trace::read(dir / "walk/walk.jsonl");
    ASSERT_FALSE(t.events.empty());
    EXPECT_EQ(field(t.events.back(), "op").asString(), "end");
    std::vector<std::string> screens = handedOverScreens(t);
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 3),
              (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen"}));
    EXPECT_EQ(screens.back(), "MainScreen");
    std::vector<std::string> houses;
    for (size_t i = 3; i + 1 < screens.size(); ++i)
        if (screens[i] != "LevelScreen") houses.push_back(screens[i]);
    EXPECT_EQ(houses, (std::vector<std::string>{"BathView", "MakeupView", "DressUpView", "FoodView", "NightView",
                                                "SleepingView"}));

    // 2. A shot of each, named after its place and screen, each a full frame.
    auto shots = t.of("shot");
    ASSERT_EQ(shots.size(), 9u);
    EXPECT_EQ(field(shots[0], "name").asString(), "01_MainScreen");
    EXPECT_EQ(field(shots[1], "name").asString(), "02_LevelScreen");
    EXPECT_EQ(field(shots[2], "name").asString(), "03_BathView");
    EXPECT_EQ(field(shots[8], "name").asString(), "09_MainScreen");
    std::set<std::string> pictures;
    for (const auto& s : shots) {
        int w = 0, h = 0;
        EXPECT_TRUE(pngSize(dir / ("walk/" + field(s, "file").asString()), w, h)) << field(s, "file").asString();
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
        pictures.insert(field(s, "sha256").asString());
    }
    EXPECT_GE(pictures.size(), 8u);  // the two main screens may look alike

    // 3. The script it played replays the same run byte for byte.
    ASSERT_TRUE(exists(dir / "walk/walk.txt"));
    RunResult again = runVelmorin({"--headless", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data2", "--shots",
                                   dir / "replay", "--trace", dir / "replay.jsonl", "--language", "en", "--script",
                                   dir / "walk/walk.txt"},
                                  {}, 120);
    ASSERT_EQ(again.status, 0) << again.console;
    EXPECT_EQ(Trace::read(dir / "replay.jsonl").lines, t.lines);
}

TEST(BuiltInWalkTest, TheOptionsOfTheWalkAndTheMonkey) {
    OptionsResult r = HostOptionsParser::parse(
        std::vector<std::string>{"--walk", "--monkey", "4294967295", "--record", "played.txt"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.walk);
    EXPECT_TRUE(r.options.monkeyGiven);
    EXPECT_EQ(r.options.monkeySeed, 4294967295u);
    EXPECT_EQ(r.options.recordFile, "played.txt");
    EXPECT_EQ(HostOptionsParser::parse(std::vector<std::string>{"--monkey", "many"}).error,
              "option --monkey \"many\": needs a whole number from 0 to 4294967295");
    EXPECT_EQ(HostOptionsParser::parse(std::vector<std::string>{"--record="}).error,
              "option --record \"\": needs a file");
}

// ---- the monkey --------------------------------------------------------------

constexpr const char* kMonkeySeconds = "180";

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, PlaysWithoutACrashOrAStall) {
    const std::string seed = std::to_string(GetParam());
    TempDir dir;
    RunResult r = runVelmorin({"--headless", "--quiet", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data",
                               "--monkey", seed, "--seconds", kMonkeySeconds, "--record", dir / "monkey.txt",
                               "--trace", dir / "trace.jsonl"},
                              {}, 150);
    Trace t = Trace::read(dir / "trace.jsonl");
    const bool ended = !t.events.empty() && field(t.events.back(), "op").asString() == "end";
    const bool passed = !r.timedOut && r.status == 0 && ended;
    if (!passed) {
        // Keep what replays it.
        const std::string kept = std::string(VELMORIN_MONKEY_KEEP) + "/seed-" + seed + ".txt";
        std::system(("mkdir -p '" VELMORIN_MONKEY_KEEP "' && cp '" + (dir / "monkey.txt") + "' '" + kept + "'").c_str());
        ADD_FAILURE() << "monkey seed " << seed << (r.timedOut ? " stalled" : " failed") << " (status " << r.status
                      << ")\nits script: " << kept << "\nreplay: " << VELMORIN_EXE
                      << " --headless --data EMPTY_FOLDER --script " << kept << "\n"
                      << r.console.substr(r.console.size() > 6000 ? r.console.size() - 6000 : 0);
    }
    // What it reached, for the log.
    std::set<std::string> screens;
    for (const auto& s : handedOverScreens(t)) screens.insert(s);
    std::string reached;
    for (const auto& s : screens) reached += (reached.empty() ? "" : " ") + s;
    RecordProperty("screens", reached);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<int>& param) { return "seed" + std::to_string(param.param); });

}  // namespace
}  // namespace velmorin::test
