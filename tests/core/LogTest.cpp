#include <gtest/gtest.h>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"

TEST(Log, AssertReportIsTwoLinesAndLetsTheCallerGoOn) {
    auto& r = plat::Recorder::instance();
    r.clear();
    plat::setLogToStderr(false);
    const char* file = nullptr;
    bool made = false;
    if (PLAT_ASSERT(file != nullptr, "Invalid filename for sprite")) made = true;
    plat::setLogToStderr(true);
    EXPECT_FALSE(made);
    auto logs = r.eventsOf("log");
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

TEST(Log, AndroidLogKeepsPriorityAndTag) {
    auto& r = plat::Recorder::instance();
    r.clear();
    plat::setLogToStderr(false);
    plat::androidLog(plat::LogPriority::ERROR, "GoogleAnalyticsJni", "Failed to find static method of %s",
                     "sendScreen");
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
