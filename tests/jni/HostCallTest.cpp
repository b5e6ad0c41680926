// Calls into the host stand-ins: the exact method, signature and argument
// texts reach Java, and each call is one "host" event with the same facts.
#include <gtest/gtest.h>

#include <functional>

#include "JvmTestSupport.h"
#include "plat/core/Recorder.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace plat::test {
namespace {

using H = HostClasses;

// Turns a list Value into plain strings, so a whole "args" field is compared in one check that
// also catches a wrong count or order.
std::vector<std::string> texts(const Value& v) {
    std::vector<std::string> out;
    for (const auto& x : v.asVector()) out.push_back(x.asString());
    return out;
}

struct HostCallCase {
    const char* name;
    // Void calls hand their result straight through. Object calls give a reference that is turned
    // into a bool, so for them a null result counts as a failure too.
    std::function<bool()> call;  // true when found
    const char* role;
    const char* method;
    const char* sig;
    std::vector<std::string> args;
};

// The game's calls, made the way its bridge will make them.
const std::vector<HostCallCase>& gameCalls() {
    // Static, so the returned reference stays valid for the whole test run. The lambdas capture
    // nothing and touch the VM only when called, not while the table is built.
    static const std::vector<HostCallCase> cases = {
        {"language id", [] {
             return JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                    JniSignature(H::kTakesString),
                                                    std::to_string(13));
         },
         "AppActivity", "call_multilang", "(Ljava/lang/String;)V", {"13"}},
        {"language id, derived signature", [] {
             // With no JniSignature the signature is worked out from the C++ argument types. One
             // std::string must give the same "(Ljava/lang/String;)V" that the row above states
             // outright.
             return JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                    std::to_string(2));
         },
         "AppActivity", "call_multilang", "(Ljava/lang/String;)V", {"2"}},
        {"show more", [] {
             return bool(JniHelper::callStaticObjectMethod(H::kAppActivity, "showMore",
                                                           JniSignature(H::kReturnsAppActivity)));
         },
         "AppActivity", "showMore", "()Lorg/velmorin/game/AppActivity;", {}},
        {"hide more", [] {
             return bool(JniHelper::callStaticObjectMethod(H::kAppActivity, "hideMore",
                                                           JniSignature(H::kReturnsAppActivity)));
         },
         "AppActivity", "hideMore", "()Lorg/velmorin/game/AppActivity;", {}},
        {"home popup on", [] {
             return bool(JniHelper::callStaticObjectMethod(H::kAppActivity, "mainScreenTrue",
                                                           JniSignature(H::kReturnsAppActivity)));
         },
         "AppActivity", "mainScreenTrue", "()Lorg/velmorin/game/AppActivity;", {}},
        {"home popup off", [] {
             return bool(JniHelper::callStaticObjectMethod(H::kAppActivity, "mainScreenFalse",
                                                           JniSignature(H::kReturnsAppActivity)));
         },
         "AppActivity", "mainScreenFalse", "()Lorg/velmorin/game/AppActivity;", {}},
        {"instance", [] {
             return bool(JniHelper::callStaticObjectMethod(H::kAppActivity, "getInstance",
                                                           JniSignature(H::kReturnsAppActivity)));
         },
         "AppActivity", "getInstance", "()Lorg/velmorin/game/AppActivity;", {}},
        {"share sheet", [] {
             // The argument here is a string literal, while the gallery row passes a std::string.
             // Both must reach Java as a String.
             return JniHelper::callStaticVoidMethod(H::kAndroidJNI, "SaveImageAndroidJNI",
                                                    JniSignature(H::kTakesString),
                                                    "Image_Save.png");
         },
         "AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}},
        {"gallery", [] {
             return JniHelper::callStaticVoidMethod(H::kAndroidJNI, "SaveImageToGallery",
                                                    std::string("Image_Save.png"));
         },
         "AndroidJNI", "SaveImageToGallery", "(Ljava/lang/String;)V", {"Image_Save.png"}},
        {"interstitial", [] {
             return JniHelper::callStaticVoidMethod(H::kEngineActivity, "showInterstitialAd",
                                                    JniSignature(H::kNoArguments));
         },
         "EngineActivity", "showInterstitialAd", "()V", {}},
        {"tracker", [] {
             return JniHelper::callStaticVoidMethod(H::kAnalytics, "setTrackerWithTrackingId",
                                                    std::string("UA-00000000-1"));
         },
         "Analytics", "setTrackerWithTrackingId", "(Ljava/lang/String;)V", {"UA-00000000-1"}},
        {"screen view", [] {
             return JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen",
                                                    JniSignature(H::kTakesString),
                                                    std::string("Velmorin : MainScreen"));
         },
         "Analytics", "sendScreen", "(Ljava/lang/String;)V", {"Velmorin : MainScreen"}},
    };
    return cases;
}

using HostCallTest = JvmTest;

// Runs each row on a clean slate and compares both records of it: what Java says it received and
// what the recorder noted.
TEST_F(HostCallTest, GameCallsReachJavaAndTheTraceExactly) {
    for (const auto& c : gameCalls()) {
        SCOPED_TRACE(c.name);
        // SetUp empties the logs once per test, not once per row. Without clearing here the counts
        // of one below would fail from the second row on.
        clearJavaCalls();
        Recorder::instance().clear();

        EXPECT_TRUE(c.call());

        // The Java side reports a call as one flat list, so the first row expects {"AppActivity",
        // "call_multilang", "13"} and a row without arguments just the role and method.
        std::vector<std::string> expectedJava = {c.role, c.method};
        expectedJava.insert(expectedJava.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(javaCallCount(), 1);
        EXPECT_EQ(javaLastCall(), expectedJava);

        auto events = Recorder::instance().eventsOf("host");
        // An ASSERT, because events[0] is read next and must exist. A failure here ends the test,
        // and the remaining rows do not run.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].get("role").asString(), c.role);
        EXPECT_EQ(events[0].get("method").asString(), c.method);
        EXPECT_EQ(events[0].get("sig").asString(), c.sig);
        EXPECT_EQ(texts(events[0].get("args")), c.args);
        EXPECT_TRUE(events[0].get("found").asBool());
        // A call that succeeds writes no log event of any tag.
        EXPECT_TRUE(Recorder::instance().eventsOf("log").empty());
    }
}

TEST_F(HostCallTest, EveryArgumentKindAndResultKindCrosses) {
    const char* D = kHostDriver;
    // The C++ type of each argument picks its JNI letter: int gives I, bool Z, float F, double D
    // and long long J. 9000000000 does not fit in 32 bits, so a cut-down J would show in the text.
    std::string described = JniHelper::callStaticStringMethod(
        D, "describe", std::string("h\xC3\xA9llo"), -7, true, 0.91f, 0.1, 9000000000LL);
    // The "0.91" shows that the float stayed a float: widened to double it would print as roughly
    // 0.91000003.
    EXPECT_EQ(described, "h\xC3\xA9llo|-7|true|0.91|0.1|9000000000");
    auto ev = Recorder::instance().eventsOf("host").back();
    EXPECT_EQ(ev.get("sig").asString(), "(Ljava/lang/String;IZFDJ)Ljava/lang/String;");
    EXPECT_EQ(texts(ev.get("args")),
              (std::vector<std::string>{"h\xC3\xA9llo", "-7", "true", "0.91", "0.1", "9000000000"}));
    EXPECT_EQ(ev.get("role").asString(), "HostDriver");  // no table entry: the class name

    // Both answers are checked, since a call that just gave a fixed value would pass one of the
    // two.
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(D, "isEven", 4));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(D, "isEven", 3));
    EXPECT_EQ(JniHelper::callStaticIntMethod(D, "twice", 21), 42);
    EXPECT_EQ(JniHelper::callStaticIntMethod(D, "twice", JniSignature("(I)I"), -4), -8);
    // 4294967295 is the largest unsigned 32-bit value. Adding one carries into bit 32, so the
    // result is right only if argument and result both keep 64 bits.
    EXPECT_EQ(JniHelper::callStaticLongMethod(D, "plusOne", 4294967295LL), 4294967296LL);
    EXPECT_FLOAT_EQ(JniHelper::callStaticFloatMethod(D, "half", 1.5f), 0.75f);
    EXPECT_DOUBLE_EQ(JniHelper::callStaticDoubleMethod(D, "third", 3.0), 1.0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(D, "nothing"), "");  // a null String
    // A null C string goes over as a null reference.
    EXPECT_EQ(JniHelper::callStaticStringMethod(D, "codePoints",
                                                static_cast<const char*>(nullptr)),
              "null");
}

// Checks text in both directions, including characters beyond 16 bits and a zero character inside
// the text.
TEST_F(HostCallTest, TextCrossesAsTheSameCharacters) {
    using namespace std::string_literals;
    // utf8 is a std::string so that "a\0b"s keeps its three characters. A null codePoints skips
    // the second check, while "" is a real expectation: no code points at all.
    const struct {
        std::string utf8;
        const char* codePoints;
    } cases[] = {
        {"Velmorin : MainScreen", nullptr},
        {"\xC3\xA9", "U+00E9"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "U+65E5 U+672C"},
        {"\xF0\x9F\x98\x80", "U+1F600"},
        {"a\0b"s, "U+0061 U+0000 U+0062"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(JniHelper::callStaticStringMethod(kHostDriver, "echo", c.utf8), c.utf8);
        // An echo alone could hide a mistake that is undone on the way back. Java's own view
        // settles it: the four bytes F0 9F 98 80 must arrive as the single code point U+1F600.
        if (c.codePoints) {
            EXPECT_EQ(JniHelper::callStaticStringMethod(kHostDriver, "codePoints", c.utf8),
                      c.codePoints);
        }
    }

    // Java text made from code points reads back as UTF-8.
    JNIEnv* e = env();
    // The array, class and string references made below all belong to this frame, so the one
    // PopLocalFrame at the end releases them together.
    ASSERT_EQ(e->PushLocalFrame(8), 0);
    // The closing 0 makes a zero character the last one. The expected text has the s suffix to
    // keep it, giving 1 + 2 + 3 + 4 + 1 = 11 bytes.
    const jint cps[] = {0x48, 0xE9, 0x65E5, 0x1F600, 0};
    jintArray array = e->NewIntArray(5);
    e->SetIntArrayRegion(array, 0, 5, cps);
    jclass driver = e->FindClass(kHostDriver);
    jmethodID make = e->GetStaticMethodID(driver, "fromCodePoints", "([I)Ljava/lang/String;");
    auto s = static_cast<jstring>(e->CallStaticObjectMethod(driver, make, array));
    ASSERT_FALSE(e->ExceptionCheck());
    // Has to come before the pop, which ends the life of s.
    EXPECT_EQ(JniHelper::jstring2string(e, s), "H\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\0"s);
    e->PopLocalFrame(nullptr);
}

TEST_F(HostCallTest, RolesComeFromTheTable) {
    // A class with an entry takes its role from there, here "GA". One without falls back to the
    // part of its name after the last slash.
    JniHelper::setClassRoles({{H::kAnalytics, "GA"}});
    JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen", std::string("x"));
    JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang", std::string("1"));
    auto ev = Recorder::instance().eventsOf("host");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].get("role").asString(), "GA");
    EXPECT_EQ(ev[1].get("role").asString(), "AppActivity");  // last path segment

    EXPECT_EQ(H::roles().size(), 4u);
    // Puts the standard roles back for the lookup below. A name without a slash, such as "Plain",
    // serves as its own role.
    HostClasses::installRoles();
    EXPECT_EQ(JniHelper::roleOf(H::kEngineActivity), "EngineActivity");
    EXPECT_EQ(JniHelper::roleOf("Plain"), "Plain");
}

// Covers the instance forms: the method is looked up in the class named by the caller, which may
// be a base class of the object's own.
TEST_F(HostCallTest, InstanceCallsOnTheActivityObject) {
    JniGlobalRef activity = JniHelper::callStaticObjectMethod(
        H::kAppActivity, "getInstance", JniSignature(H::kReturnsAppActivity));
    // The raw CallVoidMethod further down needs a real object, so the test stops here if there is
    // none.
    ASSERT_TRUE(activity);

    // Looked up in the base class, called on the AppActivity object.
    EXPECT_TRUE(JniHelper::callVoidMethod(activity.get(), H::kEngineActivity, "setKeepScreenOn",
                                          true));
    EXPECT_EQ(javaLastCall(), (std::vector<std::string>{"EngineActivity", "setKeepScreenOn", "true"}));
    auto ev = Recorder::instance().eventsOf("host").back();
    EXPECT_EQ(ev.get("sig").asString(), "(Z)V");
    // The role follows the class named in the call, not the class of the object, which is
    // AppActivity.
    EXPECT_EQ(ev.get("role").asString(), "EngineActivity");

    JniMethodInfo info;
    // Fills info with the env, class and method ID for a call made by hand. The class is a local
    // reference that the caller has to delete, as done below.
    ASSERT_TRUE(JniHelper::getMethodInfo(info, H::kEngineActivity, "setKeepScreenOn", "(Z)V"));
    info.env->CallVoidMethod(activity.get(), info.methodID, JNI_FALSE);
    EXPECT_FALSE(info.env->ExceptionCheck());
    info.env->DeleteLocalRef(info.classID);
    // The "false" tells this call from the earlier one, which logged "true".
    EXPECT_EQ(javaLastCall(),
              (std::vector<std::string>{"EngineActivity", "setKeepScreenOn", "false"}));

    // Object methods through the instance form.
    EXPECT_TRUE(JniHelper::callBooleanMethod(activity.get(), "java/lang/Object", "equals",
                                             activity.get()));
    // The hash value itself is not predictable, so two calls on the same object are compared with
    // each other.
    EXPECT_EQ(JniHelper::callIntMethod(activity.get(), "java/lang/Object", "hashCode"),
              JniHelper::callIntMethod(activity.get(), "java/lang/Object", "hashCode"));
    // Java writes class names with dots, unlike the slashes used for lookups.
    EXPECT_NE(JniHelper::callStringMethod(activity.get(), "java/lang/Object", "toString")
                  .find("org.velmorin.game.AppActivity"),
              std::string::npos);
}

TEST_F(HostCallTest, CallerMistakesAreReportedAndNotCalled) {
    // A signature that does not fit the arguments would make the VM misread them.
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                 JniSignature("(I)V"), std::string("13")));
    // An instance call without an object, and on an object of another class.
    EXPECT_FALSE(JniHelper::callVoidMethod(nullptr, H::kEngineActivity, "setKeepScreenOn", true));
    // The class object of HostDriver serves as the wrong receiver: a valid reference, but not an
    // EngineActivity.
    jclass local = env()->FindClass(kHostDriver);
    JniGlobalRef driverClass(env(), local);
    // The global reference keeps the object alive by itself, so the local one can go before the
    // call.
    env()->DeleteLocalRef(local);
    EXPECT_FALSE(JniHelper::callVoidMethod(driverClass.get(), H::kEngineActivity,
                                           "setKeepScreenOn", true));
    driverClass.reset();

    EXPECT_EQ(javaCallCount(), 0);
    auto asserts = Recorder::instance().eventsOf("log", "tag", Value("assert"));
    // One assert message for each of the three refused calls above.
    EXPECT_EQ(asserts.size(), 3u);
    // Whether a refused call leaves an event is not fixed here, only that such an event never says
    // the method was found.
    for (const auto& ev : Recorder::instance().eventsOf("host"))
        EXPECT_FALSE(ev.get("found").asBool());
}

// Shows the steps for code that makes the JNI call itself: look up, call, check for an exception,
// delete both local references, then record.
TEST_F(HostCallTest, StaticMethodInfoForHandWrittenCalls) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, H::kAppActivity, "call_multilang",
                                               H::kTakesString));
    ASSERT_NE(info.env, nullptr);
    jstring arg = JniHelper::newStringUTF(info.env, "13");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, arg);
    EXPECT_FALSE(info.env->ExceptionCheck());
    info.env->DeleteLocalRef(arg);
    info.env->DeleteLocalRef(info.classID);
    // A raw JNI call bypasses the helper's recording, so the event is added by hand. The count of
    // one below also shows that the lookup and the call recorded nothing themselves.
    JniHelper::recordHostCall(H::kAppActivity, "call_multilang", H::kTakesString, {"13"}, true);

    EXPECT_EQ(javaLastCall(), (std::vector<std::string>{"AppActivity", "call_multilang", "13"}));
    auto ev = Recorder::instance().eventsOf("host");
    ASSERT_EQ(ev.size(), 1u);
    // Compares the line from the "k" key to its end, so whatever precedes it is ignored while the
    // order of the fields after it is fixed.
    EXPECT_EQ(ev[0].toJsonLine().substr(ev[0].toJsonLine().find("\"k\"")),
              "\"k\":\"host\",\"role\":\"AppActivity\",\"method\":\"call_multilang\","
              "\"sig\":\"(Ljava/lang/String;)V\",\"args\":[\"13\"],\"found\":true}");
}

}  // namespace
}  // namespace plat::test
