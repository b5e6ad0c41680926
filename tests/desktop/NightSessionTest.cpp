// The night garden and bedtime played end to end through the desktop host,
// from the committed scripts: the night garden to its overlay and next into
// bedtime; bedtime to its overlay and home. Each checks the screens in
// order, the overlay over the right activity, and a second run that gives
// the same trace byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"

namespace velmorin::test {
namespace {

using plat::Value;

class NightSessionTest : public SessionTest {
protected:
    // Frame of the first event of `kind` with `key` = `value`; -1 if none.
    static long long firstFrame(const Trace& t, const std::string& kind, const std::string& key,
                                const std::string& value) {
        auto e = t.of(kind, key, value);
        return e.empty() ? -1 : field(e[0], "f").asInt();
    }
    // Effects of `file` played up to frame `last` (a touch between two frames
    // carries the number of the frame after it, the one that shows the overlay).
    static int effectsBefore(const Trace& t, const std::string& file, long long last) {
        int n = 0;
        for (const auto& e : t.of("audio", "op", "effect"))
            n += field(e, "file").asString() == file && field(e, "f").asInt() <= last;
        return n;
    }
    // The percentage of the progress timer over `picture` in a dump.
    static double barPercent(const Value& node, const std::string& picture) {
        if (field(node, "type").asString() == "ProgressTimer" && field(node, "picture").asString() == picture)
            return field(node, "percent").asDouble();
        const Value& kids = field(node, "children");
        if (kids.getType() == Value::Type::VECTOR)
            for (const Value& c : kids.asVector()) {
                const double p = barPercent(c, picture);
                if (p >= 0) return p;
            }
        return -1;
    }
};

TEST_F(NightSessionTest, TheNightGardenEndsInItsOverlayAndNextOpensBedtime) {
    ASSERT_TRUE(playTwice(committedScript("night_garden_to_bedtime.txt")));
    Trace t = trace();
    EXPECT_EQ(screensShown(t), (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen", "NightView",
                                                         "SleepingView"}));
    auto overlays = t.of("overlay", "name", "LevelCOmpletionScreen");
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(field(overlays[0], "parent").asString(), "NightView");
    EXPECT_EQ(field(overlays[0], "z").asInt(), 80);
    const long long shown = field(overlays[0], "f").asInt();
    EXPECT_GT(shown, firstFrame(t, "scene", "name", "NightView"));
    EXPECT_GE(effectsBefore(t, "Germ kill 2.mp3", shown) - effectsBefore(t, "Germ kill 4.mp3", shown), 19)
        << "nineteen butterflies more than bees (a bee at 0 % takes nothing)";

    Value overlay = readDump("overlay");
    EXPECT_EQ(field(field(overlay, "scene"), "name").asString(), "NightView");
    EXPECT_EQ(field(field(overlay, "globals"), "RunningPhase").asInt(), 5);
    EXPECT_EQ(barPercent(field(overlay, "root"), "NV_Front.png"), 95.0) << "the taps after it were swallowed";
    Value bedtime = readDump("bedtime");
    EXPECT_EQ(field(field(bedtime, "scene"), "name").asString(), "SleepingView");
    EXPECT_EQ(field(field(bedtime, "globals"), "RunningPhase").asInt(), 6);
    EXPECT_EQ(field(field(bedtime, "globals"), "Var_FoodView").asInt(), 0);
}

TEST_F(NightSessionTest, BedtimeEndsInItsOverlayAndHomeLeadsToTheMap) {
    ASSERT_TRUE(playTwice(committedScript("bedtime_to_home.txt")));
    Trace t = trace();
    EXPECT_EQ(screensShown(t), (std::vector<std::string>{"SplashActivity", "MainScreen", "LevelScreen",
                                                         "SleepingView", "LevelScreen"}));
    auto overlays = t.of("overlay", "name", "LevelCOmpletionScreen");
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(field(overlays[0], "parent").asString(), "SleepingView");
    const long long shown = field(overlays[0], "f").asInt();
    EXPECT_EQ(effectsBefore(t, "Germ kill 4.mp3", shown), 19) << "nineteen blue bugs";
    EXPECT_EQ(effectsBefore(t, "Germ kill 2.mp3", shown), 0) << "and no firefly";
    EXPECT_EQ(effectsBefore(t, "Germ kill 4.mp3", 1 << 30), 19) << "the overlay took the later taps";
    int overlayViews = 0;
    for (const auto& e : t.of("host", "method", "sendScreen"))
        for (const Value& a : field(e, "args").asVector())
            overlayViews += a.asString() == "Velmorin : LevelCOmpletionScreen";
    EXPECT_EQ(overlayViews, 1);

    Value overlay = readDump("overlay");
    EXPECT_EQ(barPercent(field(overlay, "root"), "SV_Front.png"), 95.0);
    Value map = readDump("map");
    EXPECT_EQ(field(field(map, "scene"), "name").asString(), "LevelScreen");
    EXPECT_EQ(field(field(map, "globals"), "Var_FoodView").asInt(), 0);
    EXPECT_EQ(field(field(map, "globals"), "RunningPhase").asInt(), 6);
}

}  // namespace
}  // namespace velmorin::test
