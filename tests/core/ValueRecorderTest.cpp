/*
 * Checks the variant value type, its JSON output and the event recorder built on it. Values
 * convert between types without failing and are written as JSON text; the recorder stores named
 * fields with a frame and time stamp, answers queries by kind and field, and passes events to
 * sinks. The recorder is a process-wide singleton, so its tests clear it before and after use.
 */
#include <gtest/gtest.h>

#include <thread>

#include "plat/core/Recorder.h"
#include "plat/core/Value.h"

using plat::Recorder;
using plat::Value;

// Each row reads one value through all four conversions. Text converts to a number by parsing, but
// "42" is still false as a bool while the number 12 is true; 2.5 loses its fraction as an int, and
// an empty value gives zero, empty text and false.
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
    // The nearest float to 0.91 is about 0.910000026, which would show if it were printed with the
    // digits of a double. The shortest text that reads back as the same float is "0.91".
    float f = 0.91f;
    Value v(f);
    EXPECT_EQ(v.asString(), "0.91");
    EXPECT_EQ(std::stof(v.asString()), f);
}

TEST(Value, JsonEscapesControlCharactersAndQuotes) {
    Value v(plat::ValueList{{"text", "a\"b\\c\nd\x01"}, {"n", 3}});
    EXPECT_EQ(v.toJson(), "{\"text\":\"a\\\"b\\\\c\\nd\\u0001\",\"n\":3}");
}

// Text quoted from a damaged file may hold any bytes: the JSON string stays
// valid UTF-8, each byte that is no part of a well-formed character written
// as U+FFFD, every well-formed character kept as it was.
TEST(Value, JsonStringsAreAlwaysValidUtf8) {
    // Replacement goes byte by byte, not once per broken sequence: F0 9F 8E followed by q gives
    // three of these and then the q, so text after the damage is not swallowed.
    const std::string R = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* what;
        std::string in;
        std::string out;  // between the quotes
    } cases[] = {
        {"ascii", "abc", "abc"},
        {"two bytes", "\xC3\xA9", "\xC3\xA9"},
        {"three bytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four bytes", "\xF0\x9F\x8E\x84", "\xF0\x9F\x8E\x84"},
        {"U+FFFD itself", R, R},
        {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"lone continuation", "a\x80z", "a" + R + "z"},
        {"continuations", "\xBF\x80", R + R},
        {"overlong slash", "\xC0\xAF", R + R},
        {"overlong NUL", "\xC0\x80", R + R},
        {"overlong three bytes", "\xE0\x80\xAF", R + R + R},
        {"overlong four bytes", "\xF0\x80\x80\xAF", R + R + R + R},
        {"high surrogate", "\xED\xA0\x80", R + R + R},
        {"low surrogate", "\xED\xBF\xBF", R + R + R},
        {"surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", R + R + R + R + R + R},
        {"truncated two", "\xC3", R},
        {"truncated three", "x\xE2\x82", "x" + R + R},
        {"truncated four, then text", "\xF0\x9F\x8Eq", R + R + R + "q"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"F5 lead", "\xF5\x80\x80\x80", R + R + R + R},
        {"FE and FF", "\xFE\xFF", R + R},
        {"bad byte before an escape", "\xFF\"\n", R + "\\\"\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        plat::appendJsonString(out, c.in);
        EXPECT_EQ(out, "\"" + c.out + "\"");
    }
    // Through a value and a trace line alike.
    EXPECT_EQ(Value(plat::ValueList{{"a\xFF", "\x80"}}).toJson(), "{\"a" + R + "\":\"" + R + "\"}");
}

TEST(Recorder, StampsEventsWithTheClockAndWritesJsonLines) {
    Recorder& r = Recorder::instance();
    r.clear();
    // Frame 276 at 60 frames per second is 4.6 seconds, which the JSON line prints with three
    // decimals as 4.600.
    r.setClock(276, 276 / 60.0);
    r.record("audio", {{"op", "effect"}, {"file", "tap button.mp3"}, {"id", 7u}, {"loop", false}});
    auto evs = r.eventsOf("audio");
    ASSERT_EQ(evs.size(), 1u);
    EXPECT_EQ(evs[0].toJsonLine(),
              "{\"f\":276,\"t\":4.600,\"k\":\"audio\",\"op\":\"effect\",\"file\":\"tap button.mp3\","
              "\"id\":7,\"loop\":false}");
    // The extra arguments narrow the query to events whose field has the given value.
    EXPECT_EQ(r.eventsOf("audio", "op", "effect").size(), 1u);
    EXPECT_TRUE(r.eventsOf("audio", "op", "stop").empty());
    // The clock outlives the test along with the singleton, so it is set back to zero.
    r.setClock(0, 0);
    r.clear();
}

TEST(Recorder, SinksSeeEventsFromOtherThreads) {
    Recorder& r = Recorder::instance();
    r.clear();
    int seen = 0;
    // The sink captures a local by reference, so it has to be removed before this test returns.
    int id = r.addSink([&](const plat::RecordedEvent& e) {
        if (e.kind == "native") ++seen;
    });
    std::thread t([] {
        for (int i = 0; i < 100; ++i) Recorder::instance().record("native", {{"method", "ScaleMyView"}});
    });
    // Joining before the count is read makes the plain int sufficient: the worker thread alone
    // increments it, and it has finished by then.
    t.join();
    r.removeSink(id);
    // Recorded after the sink is gone, so the recorder holds 101 events while the sink has counted
    // 100.
    r.record("native", {});
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(r.eventsOf("native").size(), 101u);
    r.clear();
}
