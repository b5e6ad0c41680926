// The game calling the host through real JNI: every call of the bridge and of
// the analytics wrapper with its class, name, signature and texts; a host
// that lacks them; the launch's calls; a thousand calls without a leak.
#include <algorithm>
#include <functional>
#include <set>

#include "GoogleAnalytics.h"
#include "HostTestSupport.h"
#include "LocalRefCounter.h"
#include "demoClass.h"
#include "plat/jni/NativeRegistry.h"

namespace shelltest {
namespace {

using H = plat::HostClasses;
using plat::test::javaCalls;
using plat::test::javaLastCall;

// One call into the host and what must arrive there. The name labels failures and is also the key
// that the silenced sets below use, so renaming a row means changing those sets too.
struct Call {
    const char* name;
    std::function<void()> make;
    const char* role;
    const char* method;
    const char* sig;
    std::vector<std::string> args;
};

// Twelve rows, built afresh on each call. The thousand-call test expects 12 * 1000 = 12000 Java
// calls, so a new row changes that number, and a new row outside Analytics must also be entered in
// the silenced set of each missing name that covers it.
std::vector<Call> everyCall() {
    return {
        {"ShowMoreButton", [] { demoClass::VUOPromotion_ShowMoreButton(); }, "AppActivity", "showMore",
         H::kReturnsAppActivity, {}},
        {"HideMoreButton", [] { demoClass::VUOPromotion_HideMoreButton(); }, "AppActivity", "hideMore",
         H::kReturnsAppActivity, {}},
        {"ShowHomeScreenPopup(true)", [] { demoClass::VUOPromotion_ShowHomeScreenPopup(true); }, "AppActivity",
         "mainScreenTrue", H::kReturnsAppActivity, {}},
        {"ShowHomeScreenPopup(false)", [] { demoClass::VUOPromotion_ShowHomeScreenPopup(false); }, "AppActivity",
         "mainScreenFalse", H::kReturnsAppActivity, {}},
        {"getInstance", [] { demoClass::getInstance(); }, "AppActivity", "getInstance", H::kReturnsAppActivity, {}},
        {"My_LanguageCodeIs(13)", [] { demoClass::My_LanguageCodeIs(13); }, "AppActivity", "call_multilang",
         "(Ljava/lang/String;)V", {"13"}},
        {"My_LanguageCodeIs(2)", [] { demoClass::My_LanguageCodeIs(2); }, "AppActivity", "call_multilang",
         "(Ljava/lang/String;)V", {"2"}},
        {"Open_Share_Sheet", [] { demoClass::Open_Share_Sheet(); }, "AndroidJNI", "SaveImageAndroidJNI",
         "(Ljava/lang/String;)V", {"Image_Save.png"}},
        {"saveToGallry", [] { demoClass::saveToGallry("Image_Save.png"); }, "AndroidJNI", "SaveImageToGallery",
         "(Ljava/lang/String;)V", {"Image_Save.png"}},
        {"ShowFullScreenAd", [] { demoClass::ShowFullScreenAd(); }, "EngineActivity", "showInterstitialAd", "()V",
         {}},
        {"sendScreen", [] { GoogleAnalytics::sendScreen("Velmorin : MainScreen"); }, "Analytics", "sendScreen",
         "(Ljava/lang/String;)V", {"Velmorin : MainScreen"}},
        {"setTrackerWithTrackingId", [] { GoogleAnalytics::setTrackerWithTrackingId(GameApplication::trackerId()); },
         "Analytics", "setTrackerWithTrackingId", "(Ljava/lang/String;)V", {GameApplication::trackerId()}},
    };
}

// Builds the text under which the Java side lists a call, for example
// "AppActivity.call_multilang(13)", or "AppActivity.showMore()" without arguments.
std::string javaText(const Call& c) {
    std::string s = std::string(c.role) + "." + c.method + "(";
    for (size_t i = 0; i < c.args.size(); ++i) s += (i ? ", " : "") + c.args[i];
    return s + ")";
}

class HostBridgeTest : public HostTest {};

TEST_F(HostBridgeTest, TheNativeEntryLogsMakesOneApplicationAndBindsTheNatives) {
    EXPECT_EQ(plat::Application::getInstance(), app_);
    EXPECT_TRUE(plat::NativeRegistry::isRegistered(H::kAndroidJNI));
    // Drops the log of earlier entries, so the single line expected below belongs to the second
    // call.
    plat::Recorder::instance().clear();

    EXPECT_EQ(velmorinNativeEntry(env()), app_) << "a second call makes no second application";
    auto lines = plat::Recorder::instance().eventsOf("log", "tag", plat::Value("main"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].get("prio").asString(), "D");
    EXPECT_EQ(lines[0].get("text").asString(), "velmorin_native_entry");
    EXPECT_EQ(plat::JniHelper::getJavaVM(), plat::EmbeddedJvm::vm());
    // The repeated entry must leave the natives bound, not only find them bound from the first
    // time.
    EXPECT_TRUE(plat::NativeRegistry::isRegistered(H::kAndroidJNI));
}

// Each call is checked from two ends: the Java side's own list shows what arrived, and the "host"
// event shows what the C++ side looked up, with its signature. Both are cleared for each row, so
// exactly one entry must appear in each.
TEST_F(HostBridgeTest, EveryCallReachesItsHostMethodWithItsSignatureAndTexts) {
    for (const Call& c : everyCall()) {
        SCOPED_TRACE(c.name);
        plat::test::clearJavaCalls();
        plat::Recorder::instance().clear();

        c.make();

        EXPECT_EQ(javaCalls(), std::vector<std::string>{javaText(c)});
        // The last call is a flat list of role, method and then the arguments, such as
        // {"AppActivity", "call_multilang", "13"}.
        std::vector<std::string> last = {c.role, c.method};
        last.insert(last.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(javaLastCall(), last);
        auto host = events("host");
        ASSERT_EQ(host.size(), 1u);
        EXPECT_EQ(host[0].get("role").asString(), c.role);
        EXPECT_EQ(host[0].get("method").asString(), c.method);
        EXPECT_EQ(host[0].get("sig").asString(), c.sig);
        EXPECT_EQ(texts(host[0].get("args")), c.args);
        EXPECT_TRUE(host[0].get("found").asBool());
        // Only sendScreen says "called" first; nothing else is logged.
        EXPECT_EQ(logTexts("GoogleAnalyticsJni"),
                  std::string(c.method) == "sendScreen" ? std::vector<std::string>{"called"}
                                                        : std::vector<std::string>{});
        // Counts log events under every tag, so a line written under a tag other than the
        // analytics one would also fail.
        EXPECT_EQ(events("log").size(), std::string(c.method) == "sendScreen" ? 1u : 0u);
    }
    EXPECT_EQ(demoClass::GetAdScaleRatio(), 0.f) << "no stored ratio yet";
}

// A missing name can be a role, a method, or "Role.method". A role silences all of its rows, while
// "AndroidJNI.SaveImageToGallery" silences only saveToGallry and leaves Open_Share_Sheet working.
// Each setMissing replaces the names of the case before.
TEST_F(HostBridgeTest, AHostWithoutTheBridgeMethodsStaysSilent) {
    const struct {
        const char* missing;
        std::set<std::string> silenced;  // the calls that find nothing
    } cases[] = {
        {"AppActivity",
         {"ShowMoreButton", "HideMoreButton", "ShowHomeScreenPopup(true)", "ShowHomeScreenPopup(false)",
          "getInstance", "My_LanguageCodeIs(13)", "My_LanguageCodeIs(2)"}},
        {"AndroidJNI", {"Open_Share_Sheet", "saveToGallry"}},
        {"EngineActivity", {"ShowFullScreenAd"}},
        {"showMore", {"ShowMoreButton"}},
        {"AndroidJNI.SaveImageToGallery", {"saveToGallry"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.missing);
        plat::JniHelper::setMissing({k.missing});
        for (const Call& c : everyCall()) {
            // The analytics wrapper logs a line when it finds nothing, which would break the check
            // for silence here; the next test covers it.
            if (std::string(c.role) == "Analytics") continue;
            SCOPED_TRACE(c.name);
            const bool silenced = k.silenced.count(c.name) != 0;
            plat::test::clearJavaCalls();
            plat::Recorder::instance().clear();
            c.make();
            EXPECT_EQ(plat::test::javaCallCount(), silenced ? 0 : 1);
            EXPECT_TRUE(events("log").empty()) << "nothing is logged";
            auto host = events("host");
            ASSERT_EQ(host.size(), 1u);
            // A lookup that fails is still recorded, once, with found set to false.
            EXPECT_EQ(host[0].get("found").asBool(), !silenced);
            // A failed JNI class or method lookup leaves a Java exception pending, and most JNI
            // functions may not be called until it is cleared. The bridge has to clear it before
            // it returns.
            EXPECT_FALSE(env()->ExceptionCheck());
        }
    }
}

// "called" is logged before the lookup, so it comes first whatever is missing. Without the whole
// class both failure lines follow; without one method only the line of that method does. For
// "sendScreen" the list is "called" and then the sendScreen failure.
TEST_F(HostBridgeTest, AHostWithoutAnalyticsLogsTheFailureLine) {
    for (const char* missing : {"Analytics", "sendScreen", "setTrackerWithTrackingId"}) {
        SCOPED_TRACE(missing);
        plat::JniHelper::setMissing({missing});
        plat::Recorder::instance().clear();
        GoogleAnalytics::sendScreen("Velmorin : BathView");
        GoogleAnalytics::setTrackerWithTrackingId("UA-1");
        std::vector<std::string> want;
        want.push_back("called");
        if (std::string(missing) != "setTrackerWithTrackingId") want.push_back("Failed to find static method of sendScreen");
        if (std::string(missing) != "sendScreen")
            want.push_back("Failed to find static method of setTrackerWithTrackingId");
        EXPECT_EQ(logTexts("GoogleAnalyticsJni"), want);
        for (const auto& e : plat::Recorder::instance().eventsOf("log", "tag", plat::Value("GoogleAnalyticsJni")))
            EXPECT_EQ(e.get("prio").asString(), "D");
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

TEST_F(HostBridgeTest, TheLaunchTalksToTheHost) {
    plat::Device::setLanguageCode("en");
    launchToMainScreen();
    auto calls = javaCalls();
    // Keeps begin() + 3 below within the list, and leaves room for the screen report after the
    // first three calls.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{
                  "AppActivity.call_multilang(13)",
                  std::string("Analytics.setTrackerWithTrackingId(") + GameApplication::trackerId() + ")",
                  "AppActivity.hideMore()",  // the splash
              }));
    // The report of the main screen is looked for anywhere in the list, because its place among
    // the later calls is not fixed here.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Analytics.sendScreen(Velmorin : MainScreen)"), calls.end());
}

TEST_F(HostBridgeTest, WithoutAnAnalyticsClassTheGameGoesOn) {
    // Must come before the launch, which already sets the tracker.
    plat::JniHelper::setMissing({"Analytics"});
    launchToMainScreen();
    auto lines = logTexts("GoogleAnalyticsJni");
    // The three are the tracker's failure, the "called" of sendScreen and the failure of
    // sendScreen.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Failed to find static method of setTrackerWithTrackingId");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed to find static method of sendScreen"), lines.end());
    // rfind with position 0 tests the prefix only: it gives 0 for a text that starts with
    // "Analytics." and npos for any other.
    for (const auto& c : javaCalls()) EXPECT_EQ(c.rfind("Analytics.", 0), std::string::npos) << c;
    EXPECT_EQ(javaCalls().front(), "AppActivity.call_multilang(13)");
}

// This thread does not return to Java between calls, so the VM does not free local references by
// itself; each call has to delete its own. The test runs once with the methods present and once
// without them, because the failure path creates and drops references separately.
TEST_F(HostBridgeTest, AThousandCallsLeaveNoLocalReference) {
    // The references are counted through an interposed JNI function table
    // (LocalRefCounter.h); each call is made once first, uncounted, so the
    // classes it needs are loaded.
    for (bool hostMissing : {false, true}) {
        SCOPED_TRACE(hostMissing ? "host without the methods" : "full host");
        plat::JniHelper::setMissing(hostMissing ? std::set<std::string>{"AppActivity", "AndroidJNI", "Analytics",
                                                                         "EngineActivity"}
                                                : std::set<std::string>{});
        // Keeps the recorder from piling up an event for each of the thousands of calls.
        plat::Recorder::instance().setKeepEvents(false);
        for (const Call& c : everyCall()) c.make();
        // The warm-up calls reached Java too and would otherwise be added to the 12000 counted
        // below.
        plat::test::clearJavaCalls();
        // Reserves room for 16000 local references, and the matching pop frees whatever is left,
        // so a failing first pass does not burden the second.
        ASSERT_EQ(env()->PushLocalFrame(16000), 0);
        size_t made = 0, live = 0;
        {
            // The block ends the counter before the frame is popped, so its numbers are copied out
            // while it still exists.
            plat::test::LocalRefCounter counter(env());
            ASSERT_TRUE(counter.installed());
            for (const Call& c : everyCall())
                for (int i = 0; i < 1000; ++i) c.make();
            made = counter.made();
            live = counter.live();
        }
        env()->PopLocalFrame(nullptr);
        plat::Recorder::instance().setKeepEvents(true);
        EXPECT_EQ(live, 0u);
        // Each call to a host that has the method makes at least its class.
        EXPECT_GE(made, hostMissing ? 0u : 12000u);
        // Proves that the loop really reached Java each time, or not once when the classes are
        // missing; without it, a count of no live references could come from calls that did
        // nothing.
        EXPECT_EQ(plat::test::javaCallCount(), hostMissing ? 0 : 12000);
        plat::test::clearJavaCalls();
        EXPECT_FALSE(plat::EmbeddedJvm::hasCheckJniComplaint()) << plat::EmbeddedJvm::output();
    }
}

}  // namespace
}  // namespace shelltest
