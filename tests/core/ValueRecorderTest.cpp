#include <gtest/gtest.h>

#include <thread>

#include "plat/core/Recorder.h"
#include "plat/core/Value.h"

using plat::Recorder;
using plat::Value;

TEST(Value, ConversionsNeverFail) {
    struct Case {
        Value v;
        int asInt;
        double asDouble;
        std::string asString;
        bool asBool;
    } cases[] = {
        {Value(12), 12, 12.0, "12", true},
        {Value("42"), 42, 42.0, "42", false},
        {Value(2.5), 2, 2.5, "2.5", true},
        {Value(true), 1, 1.0, "true", true},
        {Value(), 0, 0.0, "", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(c.v.asInt(), c.asInt) << i;
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.asDouble) << i;
        EXPECT_EQ(c.v.asString(), c.asString) << i;
        EXPECT_EQ(c.v.asBool(), c.asBool) << i;
    }
    EXPECT_EQ(Value(1e300).asInt64(), INT64_MAX);  // clamps instead of overflowing
}

TEST(Value, FloatsPrintShortestAndRoundTrip) {
    float f = 0.91f;
    Value v(f);
    EXPECT_EQ(v.asString(), "0.91");
    EXPECT_EQ(std::stof(v.asString()), f);
}

TEST(Value, JsonEscapesControlCharactersAndQuotes) {
    Value v(plat::ValueList{{"text", "a\"b\\c\nd\x01"}, {"n", 3}});
    EXPECT_EQ(v.toJson(), "{\"text\":\"a\\\"b\\\\c\\nd\\u0001\",\"n\":3}");
}

TEST(Recorder, StampsEventsWithTheClockAndWritesJsonLines) {
    Recorder& r = Recorder::instance();
    r.clear();
    r.setClock(276, 276 / 60.0);
    r.record("audio", {{"op", "effect"}, {"file", "tap button.mp3"}, {"id", 7u}, {"loop", false}});
    auto evs = r.eventsOf("audio");
    ASSERT_EQ(evs.size(), 1u);
    EXPECT_EQ(evs[0].toJsonLine(),
              "{\"f\":276,\"t\":4.600,\"k\":\"audio\",\"op\":\"effect\",\"file\":\"tap button.mp3\","
              "\"id\":7,\"loop\":false}");
    EXPECT_EQ(r.eventsOf("audio", "op", "effect").size(), 1u);
    EXPECT_TRUE(r.eventsOf("audio", "op", "stop").empty());
    r.setClock(0, 0);
    r.clear();
}

TEST(Recorder, SinksSeeEventsFromOtherThreads) {
    Recorder& r = Recorder::instance();
    r.clear();
    int seen = 0;
    int id = r.addSink([&](const plat::RecordedEvent& e) {
        if (e.kind == "native") ++seen;
    });
    std::thread t([] {
        for (int i = 0; i < 100; ++i) Recorder::instance().record("native", {{"method", "ScaleMyView"}});
    });
    t.join();
    r.removeSink(id);
    r.record("native", {});
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(r.eventsOf("native").size(), 101u);
    r.clear();
}
