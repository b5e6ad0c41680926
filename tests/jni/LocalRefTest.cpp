// No local reference outlives a helper call. The references are counted with
// our own interposed JNI function table (LocalRefCounter.h), so what is proved
// does not hang on the VM's own diagnostics: the first test shows the count
// sees a deliberate leak of one reference per call and the references a frame
// drops, the others that a thousand calls of every kind leave nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "JvmTestSupport.h"
#include "LocalRefCounter.h"
#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace plat::test {
namespace {

using H = HostClasses;
constexpr int kCalls = 1000;

struct Count {
    size_t made = 0;
    size_t live = 0;  // still held after the calls, before their frame goes
    size_t foreignDeletes = 0;
};

// Runs `body` kCalls times inside a local frame on this thread, counting
// the references the calls make and leave behind. The frame has room for a
// leak of one reference per call, so the VM's own check stays out of it.
// One call first, uncounted: the classes it needs are loaded by then (class
// loading runs the VM's own natives on this thread, through the same table).
Count countInFrame(const std::function<void(int)>& body) {
    Count c;
    JNIEnv* e = JniHelper::getEnv();
    EXPECT_NE(e, nullptr);
    if (!e) return c;
    EXPECT_EQ(e->PushLocalFrame(16), 0);
    body(kCalls);
    e->PopLocalFrame(nullptr);
    LocalRefCounter counter(e);
    EXPECT_TRUE(counter.installed());
    EXPECT_EQ(e->PushLocalFrame(kCalls + 16), 0);
    for (int i = 0; i < kCalls; ++i) body(i);
    c.made = counter.made();
    c.live = counter.live();
    c.foreignDeletes = counter.foreignDeletes();
    e->PopLocalFrame(nullptr);
    EXPECT_EQ(counter.live(), 0u);
    EXPECT_EQ(counter.openFrames(), 0u);
    return c;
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

TEST_F(LocalRefTest, TheCountSeesALeakOfOneReferencePerCall) {
    Count leak = countInFrame([](int) { JniHelper::getEnv()->FindClass(H::kAnalytics); });
    EXPECT_EQ(leak.made, static_cast<size_t>(kCalls));
    EXPECT_EQ(leak.live, static_cast<size_t>(kCalls));

    Count tidy = countInFrame([](int) {
        JNIEnv* e = JniHelper::getEnv();
        e->DeleteLocalRef(e->FindClass(H::kAnalytics));
    });
    EXPECT_EQ(tidy.made, static_cast<size_t>(kCalls));
    EXPECT_EQ(tidy.live, 0u);
    EXPECT_EQ(tidy.foreignDeletes, 0u);

    // Frames: what an inner frame holds dies with it; its result moves to the
    // frame below; a reference of the outer frame deleted inside is found there.
    JNIEnv* e = env();
    LocalRefCounter counter(e);
    ASSERT_EQ(e->PushLocalFrame(4), 0);
    jstring outer = e->NewStringUTF("outer");
    ASSERT_EQ(e->PushLocalFrame(4), 0);
    e->NewStringUTF("dropped");
    jstring kept = e->NewStringUTF("kept");
    e->DeleteLocalRef(outer);
    EXPECT_EQ(counter.live(), 2u);
    jobject moved = e->PopLocalFrame(kept);
    EXPECT_NE(moved, nullptr);
    EXPECT_EQ(counter.live(), 1u);
    EXPECT_EQ(counter.peak(), 3u);
    e->PopLocalFrame(nullptr);
    EXPECT_EQ(counter.live(), 0u);
    EXPECT_EQ(counter.made(), 4u);
    // A second counter on the same thread stays out of the way.
    LocalRefCounter second(e);
    EXPECT_FALSE(second.installed());
}

TEST_F(LocalRefTest, AThousandCallsOfEveryKindLeaveNothing) {
    JniGlobalRef activity = JniHelper::callStaticObjectMethod(
        H::kAppActivity, "getInstance", JniSignature(H::kReturnsAppActivity));
    ASSERT_TRUE(activity);
    // `made`: the references each call makes at least (class, arguments,
    // result), which shows the calls went through the counted table.
    const struct {
        const char* name;
        size_t made;
        std::function<void(int)> call;
    } kinds[] = {
        {"string argument", 2, [](int i) {
             JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang", std::to_string(i));
         }},
        {"dropped object result", 2, [](int) {
             JniHelper::callStaticObjectMethod(H::kAppActivity, "showMore",
                                               JniSignature(H::kReturnsAppActivity));
         }},
        {"string result", 3, [](int) {
             JniHelper::callStaticStringMethod(kHostDriver, "echo", std::string("Image_Save.png"));
         }},
        {"every argument kind", 3, [](int i) {
             JniHelper::callStaticStringMethod(kHostDriver, "describe", std::string("x"), i, true,
                                               1.5f, 2.5, 3LL);
         }},
        {"instance call", 1, [&activity](int) {
             JniHelper::callVoidMethod(activity.get(), H::kEngineActivity, "setKeepScreenOn", true);
         }},
        {"missing method", 1, [](int) {
             JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreenView", std::string("x"));
         }},
        {"missing class", 0, [](int) {
             JniHelper::callStaticVoidMethod("org/velmorin/game/Gone", "sendScreen",
                                             std::string("x"));
         }},
        {"throwing method", 2, [](int) {
             JniHelper::callStaticVoidMethod(kHostDriver, "fail", std::string("boom"));
         }},
        {"method info", 1, [](int) {
             JniMethodInfo info;
             if (JniHelper::getStaticMethodInfo(info, H::kAnalytics, "sendScreen", H::kTakesString))
                 info.env->DeleteLocalRef(info.classID);
         }},
        {"string conversions", 1, [](int) {
             JNIEnv* e = JniHelper::getEnv();
             jstring s = JniHelper::newStringUTF(e, "\xF0\x9F\x98\x80");
             JniHelper::jstring2string(e, s);
             e->DeleteLocalRef(s);
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        Count c = countInFrame(k.call);
        EXPECT_EQ(c.live, 0u);
        EXPECT_GE(c.made, k.made * kCalls);
        EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
        EmbeddedJvm::clearOutput();
    }
}

TEST_F(LocalRefTest, AThousandCallsFromAnAttachedThreadLeaveNothing) {
    // An attached thread's references live until it detaches, so a leak there
    // piles up for the thread's whole life.
    Count c;
    std::thread worker([&c] {
        c = countInFrame([](int i) {
            JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen",
                                            "Velmorin : FoodView " + std::to_string(i));
            JniHelper::callStaticVoidMethod(H::kAnalytics, "absent", std::string("x"));
        });
    });
    worker.join();
    EXPECT_EQ(c.live, 0u);
    EXPECT_GE(c.made, static_cast<size_t>(2 * kCalls));
    EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
    EXPECT_EQ(javaCallCount(), kCalls + 1);  // and the warm-up
}

}  // namespace
}  // namespace plat::test
