// The game played headless from a script, as a checker drives it: launch,
// splash, main screen; the trace's lines, a dump and a screenshot; the same
// script twice gives the same trace; the host's absence and its gaps; the
// clock's rounding; and the messages a person gets for a mistake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

using plat::Value;

class HeadlessSessionTest : public ::testing::Test {
protected:
    // Runs velmorin headless with the test's folders and `script`.
    RunResult play(const std::string& script, std::vector<std::string> extra = {}) {
        writeText(dir_ / "script.txt", script);
        std::vector<std::string> args{"--headless",        "--assets", VELMORIN_TEST_ASSETS,
                                      "--data",            dir_ / "data",
                                      "--shots",           dir_ / "shots",
                                      "--trace",           dir_ / "trace.jsonl",
                                      "--script",          dir_ / "script.txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult r = runVelmorin(args);
        EXPECT_FALSE(r.timedOut) << r.console;
        return r;
    }
    Trace trace() const { return Trace::read(dir_ / "trace.jsonl"); }
    Value readDump(const std::string& name) const { return velmorin::test::readDump(dir_, name); }

    TempDir dir_;
};

// Launch, splash, the main screen, a banner from the host, a tap.
const char* const kShellScript =
    "# launch, splash, main screen\n"
    "wait 0.1\n"
    "shot splash\n"
    "wait 0.5\n"
    "shot main\n"
    "dump main\n"
    "host ScaleMyView 90\n"
    "wait 0.6\n"
    "host isAdColonyAdAvailable\n"
    "tap 512 384\n"
    "store set Ad_Gravity_Bottom bool true\n"
    "wait 0.2\n";

std::vector<std::string> texts(const Value& v) {
    std::vector<std::string> out;
    if (v.getType() == Value::Type::VECTOR)
        for (const Value& e : v.asVector()) out.push_back(e.asString());
    return out;
}

TEST_F(HeadlessSessionTest, LaunchSplashAndMainScreenShowInTheTrace) {
    RunResult r = play(kShellScript, {"--language", "en", "--seed", "7"});
    ASSERT_EQ(r.status, 0) << r.console;
    Trace t = trace();
    ASSERT_FALSE(t.events.empty());

    // Every line: frame, time (three decimals of f x interval) and kind; in order.
    long long lastFrame = 0;
    for (size_t i = 0; i < t.events.size(); ++i) {
        const Value& e = t.events[i];
        ASSERT_TRUE(field(e, "f").isNumber() && field(e, "t").isNumber() && !field(e, "k").asString().empty())
            << t.lines[i];
        long long f = field(e, "f").asInt64();
        EXPECT_GE(f, lastFrame) << t.lines[i];
        lastFrame = f;
        char expected[32];
        std::snprintf(expected, sizeof expected, "\"t\":%.3f,", static_cast<double>(f) * (1.0f / 60.0f));
        EXPECT_NE(t.lines[i].find(expected), std::string::npos) << t.lines[i];
    }

    // The native entry names itself first.
    auto logs = t.of("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(field(logs[0], "tag").asString(), "main");
    EXPECT_EQ(field(logs[0], "text").asString(), "velmorin_native_entry");

    // Scenes: the splash first, the main screen 0.2 s later, without a transition.
    auto scenes = t.of("scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(field(scenes[0], "name").asString(), "SplashActivity");
    EXPECT_EQ(field(scenes[0], "f").asInt(), 0);
    EXPECT_EQ(field(scenes[1], "name").asString(), "MainScreen");
    EXPECT_EQ(field(scenes[1], "f").asInt(), 12);
    EXPECT_TRUE(field(scenes[1], "transition").isNull());

    // The launch's store keys, with the values the launch writes.
    struct Key {
        const char* key;
        const char* type;
        Value value;
    } keys[] = {
        {"SpineResetData", "int", Value(1000)},       {"SpineIndex", "int", Value(1)},
        {"IsAppOpenFirsTime_Spine", "bool", Value(false)}, {"SpineDataFlag_", "bool", Value(false)},
        {"AdScaleRatio", "float", Value(1.0)},        {"Scale_Ratio", "float", Value(1.0)},
        {"Ad_Gravity_Bottom", "bool", Value(true)},
    };
    for (const auto& k : keys) {
        auto sets = t.of("store", "key", k.key);
        ASSERT_FALSE(sets.empty()) << k.key;
        EXPECT_EQ(field(sets[0], "op").asString(), "set") << k.key;
        EXPECT_EQ(field(sets[0], "type").asString(), k.type) << k.key;
        EXPECT_DOUBLE_EQ(field(sets[0], "value").asDouble(), k.value.asDouble()) << k.key;
        EXPECT_EQ(field(sets[0], "f").asInt(), 0) << k.key;
    }
    auto loads = t.of("store", "op", "load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(field(loads[0], "keys").asInt(), 0);

    // The shell's host calls, found on the stand-ins, in the order the launch,
    // the splash and the main screen make them.
    auto hostCall = [&](const std::string& method) {
        auto calls = t.of("host", "method", method);
        EXPECT_FALSE(calls.empty()) << method;
        return calls.empty() ? Value() : calls[0];
    };
    Value lang = hostCall("call_multilang");
    EXPECT_EQ(field(lang, "role").asString(), "AppActivity");
    EXPECT_EQ(field(lang, "sig").asString(), "(Ljava/lang/String;)V");
    EXPECT_EQ(texts(field(lang, "args")), std::vector<std::string>{"13"});
    EXPECT_TRUE(field(lang, "found").asBool());
    Value tracker = hostCall("setTrackerWithTrackingId");
    EXPECT_EQ(field(tracker, "role").asString(), "Analytics");
    EXPECT_TRUE(field(tracker, "found").asBool());
    Value hide = hostCall("hideMore");
    EXPECT_EQ(field(hide, "role").asString(), "AppActivity");
    EXPECT_EQ(field(hide, "sig").asString(), "()Lorg/velmorin/game/AppActivity;");
    auto screens = t.of("host", "method", "sendScreen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(field(screens[0], "role").asString(), "Analytics");
    EXPECT_EQ(texts(field(screens[0], "args")), std::vector<std::string>{"Velmorin : MainScreen"});
    EXPECT_EQ(field(screens[0], "f").asInt(), 12);
    for (const auto& s : screens) EXPECT_NE(texts(field(s, "args")).at(0), "Velmorin : SplashActivity");
    EXPECT_FALSE(t.of("host", "method", "mainScreenFalse").empty());

    // The host's banner: received on its thread, applied at the start of the
    // next frame, which is the frame the received event is stamped with.
    auto banner = t.of("native", "method", "ScaleMyView");
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(field(banner[0], "phase").asString(), "received");
    EXPECT_EQ(field(banner[1], "phase").asString(), "applied");
    EXPECT_EQ(texts(field(banner[0], "args")), std::vector<std::string>{"90"});
    EXPECT_EQ(field(banner[0], "f").asInt(), 36);
    EXPECT_EQ(field(banner[1], "f").asInt(), 36);
    EXPECT_FALSE(t.of("log", "text", "90 View Scale").empty());
    auto ratio = t.of("store", "key", "Scale_Ratio");
    ASSERT_GE(ratio.size(), 2u);
    EXPECT_NEAR(field(ratio.back(), "value").asDouble(), 0.91, 1e-6);
    auto boxes = t.of("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(field(boxes[0], "title").asString(), "AdColony ad Available");

    // The tap: down, one frame, up; the host's store change is marked as its.
    auto touches = t.of("input", "op", "touch");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(field(touches[0], "phase").asString(), "began");
    EXPECT_EQ(field(touches[1], "phase").asString(), "ended");
    EXPECT_EQ(field(touches[1], "f").asInt() - field(touches[0], "f").asInt(), 1);
    EXPECT_NEAR(field(touches[0], "x").asDouble(), 512.0, 1e-3);
    EXPECT_NEAR(field(touches[0], "y").asDouble(), 384.0, 1e-3);
    auto hostSets = t.of("store", "by", "host");
    ASSERT_EQ(hostSets.size(), 1u);
    EXPECT_EQ(field(hostSets[0], "key").asString(), "Ad_Gravity_Bottom");

    // Screenshots: named in the trace, PNGs of the frame size.
    auto shots = t.of("shot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(field(shots[0], "name").asString(), "splash");
    EXPECT_EQ(field(shots[0], "file").asString(), "splash.png");
    EXPECT_EQ(field(shots[0], "f").asInt(), 6);
    for (const char* name : {"splash", "main"}) {
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(dir_ / ("shots/" + std::string(name) + ".png"), w, h)) << name;
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
    }
    EXPECT_NE(field(shots[0], "sha256").asString(), field(shots[1], "sha256").asString())
        << "the splash and the main screen look the same";

    // The dump of the main screen.
    Value d = readDump("main");
    EXPECT_EQ(field(d, "f").asInt(), 36);
    EXPECT_EQ(field(field(d, "scene"), "name").asString(), "MainScreen");
    EXPECT_DOUBLE_EQ(field(field(d, "scene"), "scaleY").asDouble(), 1.0);
    const Value& g = field(d, "globals");
    EXPECT_EQ(field(g, "LanguageID").asInt(), 13);
    EXPECT_TRUE(field(g, "isIphone5").asBool());
    EXPECT_EQ(field(g, "I5_Width").asInt(), 110);
    EXPECT_DOUBLE_EQ(field(g, "ScalePixels").asDouble(), 100.0);
    EXPECT_EQ(field(field(g, "towerPositions"), "keys").asInt(), 7);
    for (const char* name : {"towerPositions", "isPlayBackground", "isPlayVocal", "RunningPhase", "Var_FoodView",
                             "isMainScreen", "isMultiLanguagePopupOpen", "isFirstTime", "s_tCurPos",
                             "levle_screen_particl", "Makeup_cap", "Makeup_color", "MAkeup_Beard",
                             "Makeup_Eye_lens", "Makeup_Eye_brows", "Makeup_Mustache", "Dress_Up_Dress",
                             "Dress_Up_Shose", "Dress_Up_cap", "Dress_up_glass", "Dress_up_Glovse", "whichLevel",
                             "isAlbumViewOpen", "AlbumView_del", "isDelete", "alabum_particl", "bath_view",
                             "bath_view_particl"})
        EXPECT_EQ(g.asMap().count(name), 1u) << name;
    EXPECT_EQ(g.asMap().size(), 32u);
    const Value& root = field(d, "root");
    EXPECT_EQ(field(root, "type").asString(), "Scene");
    ASSERT_FALSE(field(root, "children").asVector().empty());
    const Value& layer = field(root, "children").asVector()[0];
    EXPECT_EQ(field(layer, "class").asString(), "MainScreen");
    for (const char* key : {"pos", "anchor", "size", "scale", "rotation", "visible", "opacity", "color", "z",
                            "tag", "bbox", "actions", "children"})
        EXPECT_FALSE(field(layer, key).isNull()) << key;
    EXPECT_EQ(field(layer, "bbox").asVector().size(), 4u);
    EXPECT_EQ(field(field(field(d, "store"), "Scale_Ratio"), "type").asString(), "float");
    EXPECT_FALSE(field(d, "audio").isNull());
    EXPECT_EQ(field(d, "timers").getType(), Value::Type::VECTOR);

    auto dumps = t.of("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(field(dumps[0], "file").asString(), "main.json");
    // The end of the run is stamped with the frame that would run next.
    auto ends = t.of("app", "op", "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(field(ends[0], "f").asInt(), 6 + 30 + 36 + 2 + 12);
}

TEST_F(HeadlessSessionTest, TheSameScriptTwiceGivesTheSameTraceByteForByte) {
    std::string traces[2], shots[2];
    for (int run = 0; run < 2; ++run) {
        std::system(("rm -rf '" + (dir_ / "data") + "' '" + (dir_ / "shots") + "'").c_str());
        RunResult r = play(kShellScript, {"--language", "fr", "--seed", "99"});
        ASSERT_EQ(r.status, 0) << r.console;
        traces[run] = readText(dir_ / "trace.jsonl");
        shots[run] = readText(dir_ / "shots/main.png");
    }
    ASSERT_GT(traces[0].size(), 1000u);
    EXPECT_TRUE(traces[0] == traces[1]) << "the traces differ";
    EXPECT_TRUE(shots[0] == shots[1]) << "the screenshots differ";
    // The language reached the launch: French is id 19.
    EXPECT_NE(traces[0].find("\"method\":\"call_multilang\",\"sig\":\"(Ljava/lang/String;)V\",\"args\":[\"19\"]"),
              std::string::npos);
}

TEST_F(HeadlessSessionTest, WaitsRoundToFramesAndSecondsRunOnAfterTheScript) {
    RunResult r = play("wait 4.6\ndump d\nwait 0.008\ndump e\nwait 0.009\ndump g\n",
                       {"--seconds", "6", "--frame", "800x600", "--language", "en"});
    ASSERT_EQ(r.status, 0) << r.console;
    EXPECT_EQ(field(readDump("d"), "f").asInt(), 276);
    EXPECT_EQ(field(readDump("e"), "f").asInt(), 276);  // round(0.48) frames
    EXPECT_EQ(field(readDump("g"), "f").asInt(), 277);  // round(0.54)
    EXPECT_DOUBLE_EQ(field(readDump("d"), "t").asDouble(), 4.6);
    Trace t = trace();
    auto ends = t.of("app", "op", "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(field(ends[0], "f").asInt(), 360);
}

TEST_F(HeadlessSessionTest, WithoutAHostEveryCallFindsNothingAndTheGameGoesOn) {
    RunResult r = play("wait 0.5\nhost ScaleMyView 90\nwait 0.1\n", {"--no-jvm", "--language", "en"});
    ASSERT_EQ(r.status, 0) << r.console;
    Trace t = trace();
    auto calls = t.of("host");
    ASSERT_FALSE(calls.empty());
    for (const auto& c : calls) EXPECT_FALSE(field(c, "found").asBool()) << field(c, "method").asString();
    auto scenes = t.of("scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(field(scenes[1], "name").asString(), "MainScreen");
    EXPECT_TRUE(t.of("native").empty());
    EXPECT_FALSE(t.of("log", "text", "Failed to find static method of sendScreen").empty());
}

// The console shows the host's own lines and the game's warnings and errors;
// its debug lines only with --verbose, nothing of the log with --quiet; the
// trace keeps every line whatever the console shows. An asset folder without
// the art makes the warnings (a picture not found) and errors (the game's
// assertion that a sprite was made).
TEST_F(HeadlessSessionTest, TheConsoleShowsWarningsAndErrorsAndTheTraceEveryLine) {
    const std::string noArt = dir_ / "no-art";
    std::filesystem::create_directories(noArt);
    const std::string warning = "\nW/render: Image: cannot find picture \"Splash.png\"\n";
    const std::string error = "\nE/assert: ";
    struct Case {
        const char* option;
        bool debugLines;
        bool logLines;
        bool hostLines;
    } cases[] = {{nullptr, false, true, true}, {"--verbose", true, true, true}, {"--quiet", false, false, false}};
    for (const Case& c : cases) {
        std::vector<std::string> extra{"--no-jvm", "--language", "en", "--assets", noArt};
        if (c.option) extra.push_back(c.option);
        RunResult r = play("wait 1\n", extra);
        const std::string what = std::string(c.option ? c.option : "by default") + "\n" + r.console;
        ASSERT_EQ(r.status, 0) << what;
        EXPECT_EQ(r.console.find("\nD/") != std::string::npos, c.debugLines) << what;
        EXPECT_EQ(r.console.find(warning) != std::string::npos, c.logLines) << what;
        EXPECT_EQ(r.console.find(error) != std::string::npos, c.logLines) << what;
        EXPECT_EQ(r.console.rfind("velmorin: headless, frame 1024x768", 0) == 0, c.hostLines) << what;
        Trace t = trace();
        EXPECT_FALSE(t.of("log", "prio", "D").empty()) << what;
        EXPECT_FALSE(t.of("log", "prio", "W").empty()) << what;
        EXPECT_FALSE(t.of("log", "prio", "E").empty()) << what;
    }
}

TEST_F(HeadlessSessionTest, MissingHostMethodsFailAsOnAHostWithoutThem) {
    RunResult r = play("wait 0.5\n", {"--host-missing", "sendScreen, AppActivity.hideMore", "--language", "en"});
    ASSERT_EQ(r.status, 0) << r.console;
    Trace t = trace();
    struct Case {
        const char* method;
        bool found;
    } cases[] = {{"sendScreen", false}, {"hideMore", false}, {"setTrackerWithTrackingId", true},
                 {"call_multilang", true}, {"mainScreenFalse", true}};
    for (const auto& c : cases) {
        auto calls = t.of("host", "method", c.method);
        ASSERT_FALSE(calls.empty()) << c.method;
        for (const auto& call : calls) EXPECT_EQ(field(call, "found").asBool(), c.found) << c.method;
    }
    auto failed = t.of("log", "tag", "GoogleAnalyticsJni");
    bool named = false;
    for (const auto& l : failed) named = named || field(l, "text").asString() == "Failed to find static method of sendScreen";
    EXPECT_TRUE(named);
}

TEST_F(HeadlessSessionTest, TheMapLeadsIntoEveryHouseAndBack) {
    RunResult r = play(readText(VELMORIN_TEST_SCRIPTS "/hub_tour.txt"), {"--language", "en"});
    ASSERT_EQ(r.status, 0) << r.console;
    Trace t = trace();

    // The screens handed over, in order (transitions left out).
    const std::vector<std::string> screens = screensShown(t);
    const std::vector<std::string> houses{"BathView", "MakeupView", "DressUpView",
                                          "FoodView", "NightView",  "SleepingView"};
    std::vector<std::string> expected{"SplashActivity", "MainScreen", "LevelScreen"};
    for (const auto& h : houses) {
        expected.push_back(h);
        expected.push_back("LevelScreen");
    }
    expected.push_back("MainScreen");
    EXPECT_EQ(screens, expected);
    // Every change after the splash goes through the round fade.
    auto fades = t.of("scene", "transition", "TransitionRoundFade");
    EXPECT_EQ(fades.size(), expected.size() - 2);
    // Each screen reports its view to the analytics host.
    std::vector<std::string> views;
    for (const auto& e : t.of("host", "method", "sendScreen")) views.push_back(texts(field(e, "args")).at(0));
    for (const auto& h : houses)
        EXPECT_NE(std::find(views.begin(), views.end(), "Velmorin : " + h), views.end()) << h;

    // The share: the snapshot written, the host asked, the desktop host's
    // answer naming the same picture at the start of the next frame.
    auto shareCalls = t.of("host", "method", "SaveImageAndroidJNI");
    ASSERT_EQ(shareCalls.size(), 1u);
    EXPECT_EQ(texts(field(shareCalls[0], "args")), std::vector<std::string>{"Image_Save.png"});
    auto written = t.of("file", "path", "Image_Save.png");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(field(written[0], "w").asInt(), 1024);
    auto shares = t.of("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(field(shares[0], "file").asString(), "Image_Save.png");
    EXPECT_TRUE(field(shares[0], "found").asBool());
    EXPECT_EQ(field(shares[0], "sha256").asString(), field(written[0], "sha256").asString());
    EXPECT_EQ(field(shares[0], "f").asInt(), field(shareCalls[0], "f").asInt());

    // The shots show different screens: the main screen, the map at the
    // bottom and at the top of the village, each of the six activities.
    auto sha = [&](const std::string& name) {
        auto s = t.of("shot", "name", name);
        return s.empty() ? std::string() : field(s[0], "sha256").asString();
    };
    std::vector<std::string> distinct{sha("main"),   sha("map"),    sha("map_top"), sha("bath"),
                                      sha("makeup"), sha("dressup"), sha("food"),    sha("night"),
                                      sha("sleeping"), sha("home")};
    for (size_t i = 0; i < distinct.size(); ++i) {
        EXPECT_FALSE(distinct[i].empty());
        for (size_t j = i + 1; j < distinct.size(); ++j) EXPECT_NE(distinct[i], distinct[j]) << i << " " << j;
    }
    // Halfway through a transition the dump names it and holds both scenes.
    Value fading = readDump("fading");
    EXPECT_EQ(field(field(fading, "scene"), "transition").asString(), "TransitionRoundFade");
    EXPECT_EQ(field(field(fading, "scene"), "to").asString(), "LevelScreen");
    EXPECT_EQ(field(field(fading, "root"), "class").asString(), "TransitionRoundFade");
    EXPECT_EQ(field(field(field(field(fading, "root"), "inScene"), "children").asVector().at(0), "class").asString(),
              "LevelScreen");
    EXPECT_EQ(field(field(field(field(fading, "root"), "outScene"), "children").asVector().at(0), "class").asString(),
              "MainScreen");

    // Back on the map after the last house: the map where it was left (the
    // top of the village) and the last activity remembered.
    Value d = readDump("map_end");
    EXPECT_EQ(field(field(d, "scene"), "name").asString(), "LevelScreen");
    EXPECT_EQ(field(field(d, "globals"), "RunningPhase").asInt(), 6);
    EXPECT_TRUE(field(field(d, "globals"), "isFirstTime").asBool());
    EXPECT_NEAR(field(field(d, "globals"), "s_tCurPos").asVector().at(1).asDouble(), -600.0, 1.0);
}

TEST(VelmorinCommandLineTest, MistakesGetAClearMessageAndAFailingStatus) {
    TempDir dir;
    writeText(dir / "bad.txt", "wait 0.1\n# fine so far\ntap 10\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--bogus"}, 2, "velmorin: unknown option --bogus (see --help)"},
        {{"--frame", "wide"}, 2, "velmorin: option --frame \"wide\": needs WIDTHxHEIGHT"},
        {{"--headless", "--script", dir / "none.txt"}, 2,
         "velmorin: cannot read script " + (dir / "none.txt") + ": No such file or directory"},
        {{"--headless", "--script", dir / "bad.txt"}, 2,
         "velmorin: " + (dir / "bad.txt") + ":3: tap takes 2 numbers, got 1 word"},
        {{"--headless", "--assets", dir / "nothing", "--seconds", "0"}, 1, "velmorin: no asset folder \""},
        {{"--headless", "--seconds", "0", "--assets", VELMORIN_TEST_ASSETS, "--trace", dir / "no/such/t.jsonl"},
         1, "velmorin: cannot write trace " + (dir / "no/such/t.jsonl")},
        {{"--headless", "--seconds", "0", "--assets", VELMORIN_TEST_ASSETS, "--host-jar", dir / "none.jar"}, 1,
         "velmorin: no host jar \""},
    };
    for (const auto& c : cases) {
        RunResult r = runVelmorin(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << "\n" << r.console;
        EXPECT_NE(r.console.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.console;
    }
    RunResult help = runVelmorin({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.console.find("usage: velmorin [options]"), std::string::npos);
}

}  // namespace
}  // namespace velmorin::test
