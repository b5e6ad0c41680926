/*
 * Checks that log calls and failed assertions reach two outputs: the shared recorder, read back as
 * "log" events, and stderr, captured as text. The recorder and the stderr settings are
 * process-wide, so the tests clear the one and restore the other to keep later tests unaffected.
 * Stderr is switched off where only the recorded events matter.
 */
#include <gtest/gtest.h>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"

TEST(Log, AssertReportIsTwoLinesAndLetsTheCallerGoOn) {
    auto& r = plat::Recorder::instance();
    r.clear();
    plat::setLogToStderr(false);
    const char* file = nullptr;
    bool made = false;
    // PLAT_ASSERT yields the truth of its condition, so it can guard a branch: a failure is
    // reported, the branch is skipped and execution continues.
    if (PLAT_ASSERT(file != nullptr, "Invalid filename for sprite")) made = true;
    plat::setLogToStderr(true);
    EXPECT_FALSE(made);
    auto logs = r.eventsOf("log");
    // The fatal form of the check ends the test here on a wrong count, before logs[0] and logs[1]
    // are indexed.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].get("text").asString(), "Assert failed: Invalid filename for sprite");
    EXPECT_EQ(logs[0].get("prio").asString(), "D");
    EXPECT_EQ(logs[1].get("prio").asString(), "E");
    const std::string where = logs[1].get("text").asString();
    EXPECT_NE(where.find("LogTest.cpp"), std::string::npos) << where;
    EXPECT_NE(where.find("function:"), std::string::npos) << where;
    EXPECT_NE(where.find("line:"), std::string::npos) << where;
    r.clear();
}

// A console that shows only warnings and errors still shows what failed,
// not just where: the message rides with the error line.
TEST(Log, AConsoleOfErrorsShowsTheAssertMessageAndHidesDebugLines) {
    // WARN lets warnings and errors through, so the plain log line below must not appear on the
    // console.
    plat::setStderrLowestPriority(plat::LogPriority::WARN);
    ::testing::internal::CaptureStderr();
    plat::log("Step1 of something");
    PLAT_ASSERT(false, "Invalid filename for sprite");
    const std::string console = ::testing::internal::GetCapturedStderr();
    plat::setStderrLowestPriority(plat::LogPriority::VERBOSE);
    plat::Recorder::instance().clear();
    EXPECT_EQ(console.find("Step1"), std::string::npos) << console;
    // The recorder keeps this message at priority D, yet the console line carries E; otherwise the
    // WARN threshold would hide it. Nothing stands between the slash and the colon because the tag
    // is empty.
    const size_t message = console.find("E/: Assert failed: Invalid filename for sprite\n");
    const size_t where = console.find("E/assert: LogTest.cpp");
    ASSERT_NE(message, std::string::npos) << console;
    EXPECT_NE(where, std::string::npos) << console;
    EXPECT_LT(message, where) << console;
}

TEST(Log, AndroidLogKeepsPriorityAndTag) {
    auto& r = plat::Recorder::instance();
    r.clear();
    plat::setLogToStderr(false);
    plat::androidLog(plat::LogPriority::ERROR, "GoogleAnalyticsJni", "Failed to find static method of %s",
                     "sendScreen");
    // Formatting follows printf, so %.0f rounds to the nearest whole number: 512.4 gives 512 and
    // 300.6 gives 301. This call passes no tag, which is recorded as an empty string.
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", 512.4, 300.6);
    plat::setLogToStderr(true);
    auto logs = r.eventsOf("log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].get("tag").asString(), "GoogleAnalyticsJni");
    EXPECT_EQ(logs[0].get("prio").asString(), "E");
    EXPECT_EQ(logs[0].get("text").asString(), "Failed to find static method of sendScreen");
    EXPECT_EQ(logs[1].get("tag").asString(), "");
    EXPECT_EQ(logs[1].get("text").asString(), "Vec2(POSX*512,POSY*301)");
    r.clear();
}

// The location line names the file, the function and the line of the check,
// and a passing check reports nothing and evaluates its condition once.
TEST(Log, AssertReportNamesFileFunctionAndLineExactly) {
    auto& r = plat::Recorder::instance();
    r.clear();
    plat::setLogToStderr(false);
    int evaluations = 0;
    // The side effect counts evaluations. A macro that repeated its condition would leave the
    // counter above 1.
    EXPECT_TRUE(PLAT_ASSERT(++evaluations == 1, "never reported"));
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(r.eventsOf("log").empty());
    // Must stay directly above the assertion, since the expected line number is this line's plus
    // one.
    const int line = __LINE__ + 1;
    bool ok = PLAT_ASSERT(false, "Argument must be non-NULL, Can not find Bone");
    plat::setLogToStderr(true);
    EXPECT_FALSE(ok);
    auto logs = r.eventsOf("log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].get("tag").asString(), "");
    EXPECT_EQ(logs[0].get("text").asString(), "Assert failed: Argument must be non-NULL, Can not find Bone");
    // The file appears without its directory, and TestBody is the member function that the TEST
    // macro puts this body in.
    EXPECT_EQ(logs[1].get("text").asString(),
              "LogTest.cpp function:TestBody line:" + std::to_string(line));
    r.clear();
}
