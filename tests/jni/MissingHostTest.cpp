// A host without a class or method: the call does nothing and says nothing,
// leaves no Java exception behind, and the next call works (under -Xcheck:jni
// a pending exception would abort the process at that next call).
#include <gtest/gtest.h>

#include "JvmTestSupport.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace plat::test {
namespace {

using H = HostClasses;

// One row asks for className.method with a single string argument while `missing` is the installed
// deny list. Where the list is empty, the refusal has to come from the VM's own lookup.
struct MissingCase {
    const char* name;
    std::string className;
    std::string method;
    std::set<std::string> missing;  // the simulated host's gaps
};

// One loop body checks every row, so each must look the same from outside: not found, one trace
// event, no Java call and no log line. A case that should behave differently needs its own test.
const MissingCase kMissing[] = {
    // Really absent from the stand-ins: the VM throws, the helper clears it.
    {"no such method", H::kAnalytics, "sendScreenView", {}},
    {"no such class", "org/velmorin/game/NoSuchAnalytics", "sendScreen", {}},
    {"class path with dots", "org.velmorin.game.Analytics", "sendScreen", {}},
    // Present but denied, as the desktop host's --host-missing does.
    {"denied method", H::kAnalytics, "sendScreen", {"sendScreen"}},
    {"denied class path", H::kAnalytics, "sendScreen", {H::kAnalytics}},
    {"denied class name", H::kAnalytics, "sendScreen", {"Analytics"}},
    {"denied class.method", H::kAnalytics, "sendScreen", {"Analytics.sendScreen"}},
    {"denied path.method", H::kAnalytics, "sendScreen", {std::string(H::kAnalytics) + ".sendScreen"}},
};

TEST(JniMissingList, SplitsTheHostMissingOption) {
    using Set = std::set<std::string>;
    EXPECT_EQ(JniHelper::missingFromList("sendScreen,AppActivity"),
              (Set{"sendScreen", "AppActivity"}));
    // The commas cut this into four pieces: " sendScreen ", " ", "Analytics.sendScreen" and "".
    // Blanks around a name are trimmed, and pieces with nothing left are dropped, so two names
    // remain.
    EXPECT_EQ(JniHelper::missingFromList(" sendScreen , ,Analytics.sendScreen,"),
              (Set{"sendScreen", "Analytics.sendScreen"}));
    // Nothing to deny gives an empty set, not a set holding one empty name.
    EXPECT_EQ(JniHelper::missingFromList(""), Set{});
    EXPECT_EQ(JniHelper::missingFromList(" , "), Set{});
}

using MissingHostTest = JvmTest;

TEST_F(MissingHostTest, MissingClassOrMethodIsSilentAndClean) {
    for (const auto& c : kMissing) {
        SCOPED_TRACE(c.name);
        JniHelper::setMissing(c.missing);
        // The good call that ends each round leaves one host event and one Java call behind.
        // Without these two clears the exact counts below would be off from the second row on.
        Recorder::instance().clear();
        clearJavaCalls();

        // No signature is passed here. The std::string argument alone yields
        // "(Ljava/lang/String;)V", which the trace check further down confirms.
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(c.className, c.method,
                                                     std::string("Velmorin : MainScreen")));
        EXPECT_FALSE(env()->ExceptionCheck());
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.method, H::kTakesString));
        // A failed lookup leaves both fields null, so the caller gets no class reference that it
        // would have to delete.
        EXPECT_EQ(info.env, nullptr);
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_FALSE(JniHelper::getMethodInfo(info, c.className, c.method, H::kTakesString));
        EXPECT_FALSE(env()->ExceptionCheck());

        // Nothing reached Java, nothing was logged, the trace says found=false.
        EXPECT_EQ(javaCallCount(), 0);
        EXPECT_TRUE(Recorder::instance().eventsOf("log").empty());
        auto ev = Recorder::instance().eventsOf("host");
        // The one event belongs to callStaticVoidMethod. The two bare lookups after it are not
        // traced, or there would be three.
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].get("method").asString(), c.method);
        EXPECT_EQ(ev[0].get("sig").asString(), "(Ljava/lang/String;)V");
        // The argument is traced although the call never reached Java.
        EXPECT_EQ(ev[0].get("args").asVector().at(0).asString(), "Velmorin : MainScreen");
        EXPECT_FALSE(ev[0].get("found").asBool());

        // The next call goes through.
        JniHelper::setMissing({});
        // No row denies AppActivity, so this call would fail only if the refused one had left
        // something behind, such as a pending exception.
        EXPECT_TRUE(JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                    std::string("13")));
        EXPECT_EQ(javaLastCall(),
                  (std::vector<std::string>{"AppActivity", "call_multilang", "13"}));
    }
}

TEST_F(MissingHostTest, WrongSignatureIsAbsentToo) {
    // call_multilang takes a String: an int makes "(I)V", which the host lacks.
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang", 13));
    EXPECT_EQ(Recorder::instance().eventsOf("host").at(0).get("sig").asString(), "(I)V");
    // JNI matches the whole descriptor, result type included. showMore is declared to return
    // AppActivity, so asking for Object finds nothing, even though an AppActivity is an Object.
    EXPECT_FALSE(JniHelper::callStaticObjectMethod(H::kAppActivity, "showMore",
                                                   JniSignature("()Ljava/lang/Object;")));
    // Results of absent methods are the defaults.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostDriver, "absent"), "");
    // A 0 or false from here looks just like a real result, so callers of these two cannot tell
    // from the value that the method was absent.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kHostDriver, "absent"), 0);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHostDriver, "absent"));
    EXPECT_EQ(javaCallCount(), 0);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(MissingHostTest, DenyListNamesOnlyWhatItSays) {
    // The first entry is a method name, the second a class name without its path. Each is matched
    // on its own, so sendScreen is refused on Analytics although that class is not listed.
    JniHelper::setMissing({"sendScreen", "AppActivity"});
    EXPECT_EQ(JniHelper::getMissing().size(), 2u);

    EXPECT_FALSE(JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen", std::string("x")));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(H::kAnalytics, "setTrackerWithTrackingId",
                                                std::string("UA-1")));
    EXPECT_FALSE(JniHelper::callStaticObjectMethod(H::kAppActivity, "hideMore",
                                                   JniSignature(H::kReturnsAppActivity)));
    // The base class is another class: still there.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(H::kEngineActivity, "showInterstitialAd"));
    // An empty method name asks about the class as a whole.
    EXPECT_TRUE(JniHelper::isMissing(H::kAppActivity, ""));
    // findClass obeys the deny list too: the class exists in the VM, yet null comes back.
    EXPECT_EQ(JniHelper::findClass(H::kAppActivity), nullptr);

    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"Analytics.setTrackerWithTrackingId(UA-1)",
                                                     "EngineActivity.showInterstitialAd()"}));

    // A role from the table names the class as well.
    JniHelper::setClassRoles({{H::kAnalytics, "Tracker"}});
    // This same method went through a moment ago, and neither the class path nor the method is
    // named "Tracker". The refusal can therefore only come from the role set above.
    JniHelper::setMissing({"Tracker"});
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(H::kAnalytics, "setTrackerWithTrackingId",
                                                 std::string("UA-1")));
}

TEST_F(MissingHostTest, ThrowingHostMethodIsClearedAndLoggedOnce) {
    // True means that the method was found and called, not that it finished: the exception is
    // cleared and logged, and the caller still sees success.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kHostDriver, "fail", std::string("boom")));
    EXPECT_FALSE(env()->ExceptionCheck());
    auto logs = Recorder::instance().eventsOf("log", "tag", Value("jni"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].get("text").asString(),
              "host method HostDriver.fail threw java.lang.IllegalStateException: boom");

    EXPECT_TRUE(JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                std::string("13")));
    // Only call_multilang is counted, so `fail` adds nothing to the Java call count.
    EXPECT_EQ(javaCallCount(), 1);
}

TEST_F(MissingHostTest, NoJavaVmMeansEveryCallIsAbsent) {
    JavaVM* vm = JniHelper::getJavaVM();
    // JniHelper's calls share this pointer, so it has to be put back before the test ends. The
    // checks up to that point are EXPECTs, because a failing ASSERT would return early and skip
    // the restore.
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen", std::string("x")));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostDriver, "echo", std::string("x")), "");
    EXPECT_EQ(JniHelper::findClass(H::kAnalytics), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, H::kAnalytics, "sendScreen", H::kTakesString));
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    JniHelper::setJavaVM(vm);

    auto ev = Recorder::instance().eventsOf("host");
    // callStaticVoidMethod and callStaticStringMethod leave one event each, even with no VM.
    // findClass, getStaticMethodInfo and jstring2string leave none.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_FALSE(ev[0].get("found").asBool());
    EXPECT_TRUE(Recorder::instance().eventsOf("log").empty());
    EXPECT_EQ(javaCallCount(), 0);
}

}  // namespace
}  // namespace plat::test
