// The runs velmorin plays by itself: the built-in walk of a headless run
// without a script (every screen, shots, a trace and a script that replays
// it, and an end), and the monkey, whose fixed seeds must neither crash nor
// stall the game under the sanitizer build, and between them reach every
// screen a child can. A failing seed leaves the script it played in the
// build's monkey-failures folder, with the command that replays it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <dirent.h>

#include <algorithm>
#include <set>

#include "CommittedScripts.h"
#include "DesktopTestSupport.h"
#include "HostOptions.h"
#include "ScreenReach.h"

#ifndef VELMORIN_MONKEY_KEEP
#error "VELMORIN_MONKEY_KEEP must name the folder for failing monkey scripts"
#endif
#ifndef VELMORIN_TEST_SCRIPTS
#error "VELMORIN_TEST_SCRIPTS must name the committed scripts' folder"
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

// ---- the screens a run reached ------------------------------------------------

// A trace event of the fields ScreenReach reads: "kind key=value key=value".
using Event = std::vector<std::string>;

ScreenReach reachOf(const std::vector<Event>& events) {
    ScreenReach reach;
    for (const Event& e : events)
        reach.see(e[0], [&e](const char* key) {
            for (size_t i = 1; i + 1 < e.size(); i += 2)
                if (e[i] == key) return e[i + 1];
            return std::string();
        });
    return reach;
}

// A screen handed over, after the transition that brought it when there is one.
std::vector<Event> handOver(const std::string& name, const std::string& transition = "") {
    std::vector<Event> out;
    if (!transition.empty()) out.push_back({"scene", "name", name, "transition", transition, "to", name});
    out.push_back({"scene", "name", name});
    return out;
}

std::vector<Event> joined(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Names "SCREEN.FIRST" .. "SCREEN.LAST".
std::vector<std::string> steps(const std::string& screen, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(screen + "." + std::to_string(i));
    return out;
}

TEST(ScreenReachTest, StepsCountOnThroughPlainFadesAndOverlaysByTheirScreen) {
    std::vector<Event> food27;
    for (int i = 0; i < 27; ++i) {
        auto next = handOver("FoodView", i == 0 ? "TransitionRoundFade" : "TransitionFade");
        food27.insert(food27.end(), next.begin(), next.end());
    }
    std::string allFood;
    for (const auto& step : steps("FoodView", 1, 27)) allFood += (allFood.empty() ? "" : " ") + step;
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::string reached;
    };
    const Case cases[] = {
        {"screens by their class", joined({handOver("SplashActivity"), handOver("MainScreen")}),
         "SplashActivity MainScreen"},
        {"a step after itself through a plain fade counts on",
         joined({handOver("BathView", "TransitionRoundFade"), handOver("Brush_view", "TransitionFade"),
                 handOver("Brush_view", "TransitionFade")}),
         "BathView Brush_view.1 Brush_view.2"},
        {"any other way in is step 1",
         joined({handOver("FoodView", "TransitionRoundFade"), handOver("FoodView", "TransitionRoundFade"),
                 handOver("LevelScreen", "TransitionRoundFade"), handOver("FoodView", "TransitionFade")}),
         "LevelScreen FoodView.1"},
        {"after its last step it starts again", joined({food27, handOver("FoodView", "TransitionFade")}), allFood},
        {"an overlay added, under its screen; a removal is nothing new",
         {{"overlay", "op", "add", "name", "LevelCOmpletionScreen", "parent", "NightView"},
          {"overlay", "op", "remove", "name", "AlbumView", "parent", "MakeupView"}},
         "NightView+LevelCOmpletionScreen"},
        {"what is not a screen comes last, sorted",
         joined({handOver("Zeta"), handOver("Alpha"), handOver("MainScreen")}), "MainScreen Alpha Zeta"},
        {"other kinds are passed over", {{"audio", "name", "BathView"}, {"input", "name", "MainScreen"}}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reachOf(c.events).list(), c.reached) << c.what;
    }
}

TEST(ScreenReachTest, TheStartsAreBuiltInAsCommitted) {
    // Every committed script is in the host byte for byte.
    DIR* dir = ::opendir(VELMORIN_TEST_SCRIPTS);
    ASSERT_NE(dir, nullptr);
    int seen = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() < 5 || name.substr(name.size() - 4) != ".txt") continue;
        const char* text = CommittedScripts::find(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_TRUE(text == readText(std::string(VELMORIN_TEST_SCRIPTS) + "/" + name)) << name;
        ++seen;
    }
    ::closedir(dir);
    EXPECT_GT(seen, 0);
    EXPECT_EQ(CommittedScripts::find("no_such_script.txt"), nullptr);
}

// ---- the monkey --------------------------------------------------------------

// Game seconds of random play after each seed's start.
constexpr const char* kMonkeySeconds = "180";

// The fixed seeds and what each must reach, besides the splash, the main
// screen and the map (it may reach more). Most come through the seed's start
// (named in its record); the language popup through its random play.
// Between them they reach every screen (TheSeedsReachEveryScreen). To check
// them again after a change of the game or of its scripts:
//   SEEDS="1 2 ..." SECONDS_EACH=180 bash tools/monkey.sh
// prints what each reached, and a longer run names seeds that reach all.
struct SeedReach {
    int seed;
    std::vector<std::string> reaches;
};

// Test names and failures show the seed and its screens, not raw bytes.
void PrintTo(const SeedReach& s, std::ostream* os) {
    *os << "seed " << s.seed << " reaching";
    for (const std::string& r : s.reaches) *os << ' ' << r;
}

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<SeedReach>& seeds() {
    static const std::vector<SeedReach> kSeeds = {
        {1, {"SleepingView", "SleepingView+LevelCOmpletionScreen"}},
        {2, {"BathView", "Brush_view.1", "Brush_view.2"}},
        {3, {"DressUpView", "DressUpView+AlbumView", "MainScreen+LanguageSelection", "LevelScreen+LanguageSelection"}},
        {4, {"DressUpView"}},
        {5, steps("FoodView", 1, 23)},
        {6, {}},
        {7, {"MainScreen+LanguageSelection", "LevelScreen+LanguageSelection"}},
        {8, with(steps("FoodView", 1, 27), {"NightView"})},
        {9, {"BathView", "MakeupView", "DressUpView", "FoodView.1", "NightView", "SleepingView"}},
        {10, {"MakeupView", "MakeupView+AlbumView"}},
        {11, {}},
        {12, steps("FoodView", 1, 9)},
        {13, {"DressUpView", "DressUpView+AlbumView"}},
        {14, with(steps("FoodView", 1, 27), {"NightView"})},
        {33, {"NightView", "NightView+LevelCOmpletionScreen"}},
        {50, {"BathView", "Brush_view.1", "Brush_view.2", "levle_complet_screen", "MakeupView"}},
    };
    return kSeeds;
}

const std::vector<std::string> kEverySeedReaches = {"SplashActivity", "MainScreen", "LevelScreen"};

TEST(MonkeySeedsTest, TheSeedsReachEveryScreen) {
    std::set<std::string> charged(kEverySeedReaches.begin(), kEverySeedReaches.end());
    for (const SeedReach& s : seeds()) charged.insert(s.reaches.begin(), s.reaches.end());
    for (const std::string& screen : ScreenReach::everyScreen()) EXPECT_TRUE(charged.count(screen)) << screen;
    for (const std::string& screen : charged) {
        const auto& every = ScreenReach::everyScreen();
        EXPECT_NE(std::find(every.begin(), every.end(), screen), every.end()) << "no such screen: " << screen;
    }
}

ScreenReach reachOf(const Trace& t) {
    ScreenReach reach;
    for (const auto& e : t.events)
        reach.see(field(e, "k").asString(), [&e](const char* key) { return field(e, key).asString(); });
    return reach;
}

class MonkeyTest : public ::testing::TestWithParam<SeedReach> {};

TEST_P(MonkeyTest, PlaysWithoutACrashOrAStallAndReachesItsScreens) {
    const std::string seed = std::to_string(GetParam().seed);
    TempDir dir;
    // The committed scripts the starts play are written for English.
    RunResult r = runVelmorin({"--headless", "--quiet", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data",
                               "--monkey", seed, "--seconds", kMonkeySeconds, "--record", dir / "monkey.txt",
                               "--trace", dir / "trace.jsonl", "--language", "en"},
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
                      << " --headless --data EMPTY_FOLDER --language en --script " << kept << "\n"
                      << r.console.substr(r.console.size() > 6000 ? r.console.size() - 6000 : 0);
        return;
    }
    // What it reached, from the trace's scene and overlay events: what the
    // table charges it with, and what the console reports.
    ScreenReach reach = reachOf(t);
    for (const std::string& screen : with(kEverySeedReaches, GetParam().reaches))
        EXPECT_TRUE(reach.reached().count(screen)) << "seed " << seed << " did not reach " << screen
                                                   << "; it reached " << reach.list();
    EXPECT_NE(r.console.find("the monkey reached: " + reach.list() + "\n"), std::string::npos) << r.console;
    RecordProperty("screens", reach.list());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<SeedReach>& param) {
                             return "seed" + std::to_string(param.param.seed);
                         });

TEST(MonkeyReplayTest, TheRecordOfAStartAndRandomPlayReplaysTheRunExactly) {
    TempDir dir;
    RunResult r = runVelmorin({"--headless", "--quiet", "--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data",
                               "--monkey", "2", "--seconds", "40", "--record", dir / "monkey.txt", "--trace",
                               dir / "trace.jsonl"},
                              {"LC_ALL=de_DE.UTF-8"}, 150);
    ASSERT_EQ(r.status, 0) << r.console;
    const std::string record = readText(dir / "monkey.txt");
    const std::string header = record.substr(0, record.find('\n'));
    EXPECT_EQ(header.rfind("# played by velmorin --monkey 2; replay: build/desktop/velmorin --headless", 0), 0u)
        << header;
    EXPECT_NE(header.find(" --language de "), std::string::npos) << "the language from the environment: " << header;
    EXPECT_NE(record.find("\n# start: "), std::string::npos) << "the record names the seed's start";
    RunResult again = runVelmorin({"--headless", "--quiet", "--assets", VELMORIN_TEST_ASSETS, "--data",
                                   dir / "data2", "--script", dir / "monkey.txt", "--trace", dir / "replay.jsonl",
                                   "--language", "de"},
                                  {}, 150);
    ASSERT_EQ(again.status, 0) << again.console;
    EXPECT_TRUE(readText(dir / "replay.jsonl") == readText(dir / "trace.jsonl")) << "the replay's trace differs";
}

}  // namespace
}  // namespace velmorin::test
