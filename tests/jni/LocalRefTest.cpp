// No local reference outlives a helper call. -Xcheck:jni reports a frame
// whose live local references pass its planned capacity ("JNI local refs: N,
// exceeds capacity: M", at most 16 + 32 here); a thousand calls leaking one
// each would trip it, as the first test shows with a deliberate leak.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "JvmTestSupport.h"
#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace plat::test {
namespace {

using H = HostClasses;
constexpr int kCalls = 1000;

// Runs `body` kCalls times inside a local frame of capacity 16 on this thread.
void repeatInTightFrame(const std::function<void(int)>& body) {
    JNIEnv* e = JniHelper::getEnv();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->PushLocalFrame(16), 0);
    for (int i = 0; i < kCalls; ++i) body(i);
    e->PopLocalFrame(nullptr);
}

class LocalRefTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        setLogToStderr(false);  // the throwing case logs a thousand lines
    }
    void TearDown() override {
        setLogToStderr(true);
        JvmTest::TearDown();
    }
};

TEST_F(LocalRefTest, TheCheckSeesALeakOfOneReferencePerCall) {
    EmbeddedJvm::setEchoOutput(false);
    repeatInTightFrame([](int) { JniHelper::getEnv()->FindClass(H::kAnalytics); });
    EmbeddedJvm::setEchoOutput(true);
    EXPECT_NE(EmbeddedJvm::output().find("JNI local refs"), std::string::npos);
    EmbeddedJvm::clearOutput();
}

TEST_F(LocalRefTest, AThousandCallsOfEveryKindLeaveNothing) {
    JniGlobalRef activity = JniHelper::callStaticObjectMethod(
        H::kAppActivity, "getInstance", JniSignature(H::kReturnsAppActivity));
    ASSERT_TRUE(activity);
    const struct {
        const char* name;
        std::function<void(int)> call;
    } kinds[] = {
        {"string argument", [](int i) {
             JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang", std::to_string(i));
         }},
        {"dropped object result", [](int) {
             JniHelper::callStaticObjectMethod(H::kAppActivity, "showMore",
                                               JniSignature(H::kReturnsAppActivity));
         }},
        {"string result", [](int) {
             JniHelper::callStaticStringMethod(kHostDriver, "echo", std::string("Image_Save.png"));
         }},
        {"every argument kind", [](int i) {
             JniHelper::callStaticStringMethod(kHostDriver, "describe", std::string("x"), i, true,
                                               1.5f, 2.5, 3LL);
         }},
        {"instance call", [&activity](int) {
             JniHelper::callVoidMethod(activity.get(), H::kEngineActivity, "setKeepScreenOn", true);
         }},
        {"missing method", [](int) {
             JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreenView", std::string("x"));
         }},
        {"missing class", [](int) {
             JniHelper::callStaticVoidMethod("org/velmorin/game/Gone", "sendScreen",
                                             std::string("x"));
         }},
        {"throwing method", [](int) {
             JniHelper::callStaticVoidMethod(kHostDriver, "fail", std::string("boom"));
         }},
        {"method info", [](int) {
             JniMethodInfo info;
             if (JniHelper::getStaticMethodInfo(info, H::kAnalytics, "sendScreen", H::kTakesString))
                 info.env->DeleteLocalRef(info.classID);
         }},
        {"string conversions", [](int) {
             JNIEnv* e = JniHelper::getEnv();
             jstring s = JniHelper::newStringUTF(e, "\xF0\x9F\x98\x80");
             JniHelper::jstring2string(e, s);
             e->DeleteLocalRef(s);
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        repeatInTightFrame(k.call);
        EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
        EmbeddedJvm::clearOutput();
    }
}

TEST_F(LocalRefTest, AThousandCallsFromAnAttachedThreadLeaveNothing) {
    // An attached thread's references live until it detaches, so a leak there
    // piles up for the thread's whole life.
    std::thread worker([] {
        repeatInTightFrame([](int i) {
            JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen",
                                            "Velmorin : FoodView " + std::to_string(i));
            JniHelper::callStaticVoidMethod(H::kAnalytics, "absent", std::string("x"));
        });
    });
    worker.join();
    EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
    EXPECT_EQ(javaCallCount(), kCalls);
}

}  // namespace
}  // namespace plat::test
