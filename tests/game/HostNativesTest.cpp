// The host calling the game: the four natives of AndroidJNI called from Java,
// on the test's thread and on a host thread of Java's own, noted at once and
// applied on the main loop.
#include <atomic>
#include <thread>

#include "HostTestSupport.h"
#include "plat/jni/NativeRegistry.h"

namespace shelltest {
namespace {

using plat::TestClock;
using plat::Value;
using plat::test::hostCallsNative;

// The phases of one native in the order they were recorded: "received" when the host calls,
// "applied" when the main loop runs it.
std::vector<std::string> nativePhases(const std::string& method) {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("native", "method", Value(method)))
        out.push_back(e.get("phase").asString());
    return out;
}

class HostNativesTest : public HostTest {};

// Each native runs on this thread and on a host thread. The event must be there as soon as the
// call returns, while the store, message box, log and scale stay untouched until the tick.
TEST_F(HostNativesTest, EachNativeIsReceivedAtOnceAndAppliedOnTheMainLoop) {
    const struct {
        const char* method;
        const char* arg;
        // The arguments the event must carry. It is empty for the natives that take none, although
        // the helper is still given a text.
        std::vector<std::string> args;
        std::function<void()> check;  // after the main loop has run it
    } natives[] = {
        {"ScaleMyView", "90", {"90"},
         [] {
             // The game keeps the host's number plus one, 90 + 1 = 91, and stores it as a ratio of
             // 91 / 100 = 0.91. The log line shows the number as it was sent.
             EXPECT_EQ(ScalePixels, 91.f);
             EXPECT_TRUE(logged("90 View Scale"));
             EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.91f);
         }},
        {"isAdColonyAdAvailable", "", {},
         [] {
             ASSERT_EQ(events("messagebox").size(), 1u);
             EXPECT_EQ(events("messagebox")[0].get("title").asString(), "AdColony ad Available");
             EXPECT_TRUE(store()->getBoolForKey("isAdColonyAdAvailable"));
         }},
        {"AdColonyVideoShown", "", {},
         [] {
             ASSERT_EQ(events("messagebox").size(), 1u);
             EXPECT_EQ(events("messagebox")[0].get("text").asString(), "AdColony Video Compelte");
             // The key must remain with false stored in it. Reading with a default of true tells a
             // stored false from an absent key.
             EXPECT_TRUE(store()->hasKey("isAdColonyAdAvailable"));
             EXPECT_FALSE(store()->getBoolForKey("isAdColonyAdAvailable", true));
         }},
        {"saveShareCallback", "", {}, [] { EXPECT_EQ(logTexts(), std::vector<std::string>{"Sharing Done"}); }},
    };
    for (bool onHostThread : {false, true}) {
        for (const auto& n : natives) {
            SCOPED_TRACE(std::string(n.method) + (onHostThread ? " on a host thread" : " on this thread"));
            // Each round gets a new world, so a stored flag or message box of one native cannot
            // satisfy the check of the next. Setting up the world drops the view, hence the new
            // launch.
            world_.tearDown();
            world_.setUp();
            launchToTestScreen();
            plat::Recorder::instance().clear();

            // An empty text means that Java saw no exception.
            EXPECT_EQ(hostCallsNative(n.method, n.arg, onHostThread), "");

            // Noted, but nothing done yet.
            auto ev = events("native");
            ASSERT_EQ(ev.size(), 1u);
            EXPECT_EQ(ev[0].get("method").asString(), n.method);
            EXPECT_EQ(ev[0].get("phase").asString(), "received");
            EXPECT_EQ(texts(ev[0].get("args")), n.args);
            EXPECT_TRUE(events("store").empty());
            EXPECT_TRUE(events("messagebox").empty());
            EXPECT_TRUE(events("log").empty());
            EXPECT_EQ(ScalePixels, 100.f);

            TestClock::tick();
            // events() returns a copy, so the list has to be read again after the tick.
            ev = events("native");
            ASSERT_EQ(ev.size(), 2u);
            EXPECT_EQ(ev[1].get("phase").asString(), "applied");
            EXPECT_EQ(texts(ev[1].get("args")), n.args);
            n.check();
            EXPECT_EQ(runningScreen(), "TestScreen");
        }
    }
}

TEST_F(HostNativesTest, NinetyFromAHostThreadScalesTheSceneAndTheNextOne) {
    launchToTestScreen();
    EXPECT_EQ(hostCallsNative("ScaleMyView", "90", true), "");
    TestClock::tick();
    // The scale is reached through a running action, so it needs time to finish. The anchor at the
    // top middle keeps the top edge in place while the scene shrinks.
    TestClock::tickSeconds(0.5);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_EQ(running()->getAnchorPoint(), plat::Vec2(0.5f, 1.f));

    plat::Recorder::instance().clear();
    EXPECT_EQ(hostCallsNative("ScaleMyView", "90", true), "");
    TestClock::tickSeconds(0.5);
    EXPECT_EQ(running()->getNumberOfRunningActions(), 0u) << "no change the second time";
    EXPECT_TRUE(storeSets("Scale_Ratio").empty());

    // The new scene has the scale after a single tick, taken from the kept value and not from
    // another call of the host.
    plat::Director::getInstance()->replaceScene(testScreen());
    TestClock::tick();
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
}

// Negative numbers and one too large for a 32-bit int are still received and applied; they are
// dropped on the main loop, not at the call. With one added, -1 would give a scale of 0.
TEST_F(HostNativesTest, BadNumbersFromTheHostChangeNothing) {
    launchToTestScreen();
    for (const char* text : {"-1", "-90", "99999999999"}) {
        EXPECT_EQ(hostCallsNative("ScaleMyView", text, true), "");
        TestClock::tickSeconds(0.6);
        EXPECT_EQ(running()->getScaleY(), 1.f) << text;
        EXPECT_EQ(ScalePixels, 100.f) << text;
    }
    EXPECT_EQ(nativePhases("ScaleMyView"),
              (std::vector<std::string>{"received", "applied", "received", "applied", "received", "applied"}));
}

// Odd i calls saveShareCallback and even i ScaleMyView, 500 each; with the 20 from host threads
// that makes 520 shares and 1020 calls. A single tick must apply them all.
TEST_F(HostNativesTest, AThousandCallsFromJavaThreadsAreAllAppliedInOrder) {
    launchToTestScreen();
    plat::Recorder::instance().clear();
    constexpr int kCalls = 1000;
    for (int i = 0; i < kCalls; ++i)
        ASSERT_EQ(hostCallsNative(i % 2 ? "saveShareCallback" : "ScaleMyView", std::to_string(50 + i % 40)), "");
    for (int i = 0; i < 20; ++i) ASSERT_EQ(hostCallsNative("saveShareCallback", "", true), "");
    EXPECT_EQ(nativePhases("saveShareCallback").size(), kCalls / 2 + 20u);
    TestClock::tick();
    size_t applied = 0;
    for (const auto& e : plat::Recorder::instance().eventsOf("native", "phase", Value("applied"))) {
        (void)e;
        ++applied;
    }
    EXPECT_EQ(applied, kCalls + 20u);
    size_t shares = 0;
    for (const auto& t : logTexts()) shares += t == "Sharing Done";
    EXPECT_EQ(shares, kCalls / 2 + 20u);
    // The last number sent wins: 50 + 998 % 40 = 88.
    EXPECT_EQ(ScalePixels, 89.f);
}

// Calls arrive while the main loop is taking earlier ones, so a call lost between the two threads
// would leave fewer than 200 shares.
TEST_F(HostNativesTest, NativesFromAnotherThreadWhileTheMainLoopRuns) {
    launchToTestScreen();
    plat::Recorder::instance().clear();
    constexpr int kCalls = 200;
    std::atomic<bool> done{false};
    std::thread host([&] {
        // A native thread the VM does not know: attached by the helper.
        for (int i = 0; i < kCalls; ++i) hostCallsNative("saveShareCallback");
        done = true;
    });
    int frames = 0;
    // The frame limit ends the loop even if the flag is never set.
    while (!done && frames < 100000) {
        TestClock::tick();
        ++frames;
    }
    host.join();
    // Calls that came in after the loop's last tick are still waiting, so one more tick is needed
    // once the thread has ended.
    TestClock::tick();
    size_t shares = 0;
    for (const auto& t : logTexts()) shares += t == "Sharing Done";
    EXPECT_EQ(shares, static_cast<size_t>(kCalls));
    auto phases = nativePhases("saveShareCallback");
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "applied"), kCalls);
}

// With the binding removed, the VM itself raises the error, and the helper hands it back as text.
// No game code runs, so no event is recorded.
TEST_F(HostNativesTest, WithoutBoundNativesTheHostGetsItsError) {
    ASSERT_TRUE(plat::NativeRegistry::unregisterNatives(plat::HostClasses::kAndroidJNI));
    EXPECT_NE(hostCallsNative("saveShareCallback").find("UnsatisfiedLinkError"), std::string::npos);
    EXPECT_TRUE(events("native").empty());
    // The native entry binds them again.
    velmorinNativeEntry(env());
    EXPECT_EQ(hostCallsNative("saveShareCallback"), "");
    // Only "received", since no tick follows the call.
    EXPECT_EQ(nativePhases("saveShareCallback"), std::vector<std::string>{"received"});
}

}  // namespace
}  // namespace shelltest
