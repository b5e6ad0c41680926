// The host calling the game: natives bound with NativeRegistry, called from
// Java on the test's thread, on a host thread of Java's own, and from several
// threads at once; each one traced as "received" (and "applied" once the main
// loop has run its work).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "JvmTestSupport.h"
#include "plat/core/Recorder.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/jni/NativeRegistry.h"

namespace plat::test {
namespace {

using H = HostClasses;

// Both thread fields are needed: the id tells whether the native ran on the test's own thread, and
// the Java name tells which host thread it was otherwise.
struct Received {
    std::string method;
    std::string arg;
    std::thread::id thread;
    std::string javaThread;
};

// Guards gReceived and gMainLoopWork together, since natives append to both from several threads.
std::mutex gMutex;
std::vector<Received> gReceived;
// Stands in for the scheduler's queue of main-loop work.
std::deque<std::function<void()>> gMainLoopWork;

// Common body of the natives: trace the call as received, note it for the checks, and queue the
// work that will trace it as applied.
void received(const std::string& method, const std::vector<std::string>& args) {
    NativeRegistry::record(method, args, NativePhase::RECEIVED);
    // Asked before the lock is taken, so gMutex is held for the two appends and not across a call
    // into Java.
    std::string javaThread =
        rawStaticString(kHostDriver, "currentThreadName", "()Ljava/lang/String;");
    std::lock_guard<std::mutex> lock(gMutex);
    gReceived.push_back(
        {method, args.empty() ? "" : args[0], std::this_thread::get_id(), javaThread});
    // The closure captures copies, because it runs after the native has returned and its arguments
    // are gone.
    gMainLoopWork.push_back(
        [method, args] { NativeRegistry::record(method, args, NativePhase::APPLIED); });
}

// The function is bound through a void pointer, so the compiler cannot check its parameters
// against the Java signature. Keep them in step with gameNatives(): environment, class, then the
// declared arguments. The jstring is a local reference and is turned into a std::string before the
// native returns.
void JNICALL nativeScaleMyView(JNIEnv* env, jclass, jstring n) {
    received("ScaleMyView", {JniHelper::jstring2string(env, n)});
}
void JNICALL nativeAdAvailable(JNIEnv*, jclass) { received("isAdColonyAdAvailable", {}); }
void JNICALL nativeVideoShown(JNIEnv*, jclass) { received("AdColonyVideoShown", {}); }
void JNICALL nativeShareDone(JNIEnv*, jclass) { received("saveShareCallback", {}); }
// A native that calls the host back from the host's thread.
void JNICALL nativeShareDoneCallingBack(JNIEnv*, jclass) {
    // received() has released gMutex by the time it returns, so the call back into Java below runs
    // without the lock.
    received("saveShareCallback", {});
    JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang", std::string("from-native"));
}

// The names here must equal the ones the natives pass to received(), since the tests compare the
// two.
std::vector<NativeMethod> gameNatives() {
    return {{"ScaleMyView", H::kTakesString, reinterpret_cast<void*>(&nativeScaleMyView)},
            {"isAdColonyAdAvailable", H::kNoArguments, reinterpret_cast<void*>(&nativeAdAvailable)},
            {"AdColonyVideoShown", H::kNoArguments, reinterpret_cast<void*>(&nativeVideoShown)},
            {"saveShareCallback", H::kNoArguments, reinterpret_cast<void*>(&nativeShareDone)}};
}

void runMainLoopWork() {
    std::deque<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // The queue is emptied under the lock but run outside it. The mutex is not recursive, so
        // work that led back into received() would otherwise deadlock; what it queued would wait
        // for the next run.
        work.swap(gMainLoopWork);
    }
    for (auto& w : work) w();
}

class NativeCallbackTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        {
            // These globals outlive a test, so entries of the previous one are dropped before any
            // native can be called.
            std::lock_guard<std::mutex> lock(gMutex);
            gReceived.clear();
            gMainLoopWork.clear();
        }
        // Bound afresh for each test, because some of them unbind the class or put another
        // function in its place.
        ASSERT_TRUE(NativeRegistry::registerNatives(H::kAndroidJNI, gameNatives()));
        EXPECT_TRUE(NativeRegistry::isRegistered(H::kAndroidJNI));
    }
    void TearDown() override {
        // The result is not checked, as a test may have unbound the class already.
        NativeRegistry::unregisterNatives(H::kAndroidJNI);
        JvmTest::TearDown();
    }
    // Returns a copy made under the lock, so the checks can read it while natives may still be
    // appending.
    static std::vector<Received> got() {
        std::lock_guard<std::mutex> lock(gMutex);
        return gReceived;
    }
};

TEST_F(NativeCallbackTest, HostCallsEachNativeOnItsThreadOrAHostThread) {
    const struct {
        const char* method;
        const char* arg;
        // Kept apart from `arg` because a native without parameters must be traced with an empty
        // list, not with a list holding one empty string.
        std::vector<std::string> args;
    } natives[] = {
        {"ScaleMyView", "90", {"90"}},
        {"ScaleMyView", " -5x", {" -5x"}},  // the text as sent; parsing is the game's
        {"isAdColonyAdAvailable", "", {}},
        {"AdColonyVideoShown", "", {}},
        {"saveShareCallback", "", {}},
    };
    for (bool onNewThread : {false, true}) {
        for (const auto& n : natives) {
            SCOPED_TRACE(std::string(n.method) + (onNewThread ? " on a host thread" : ""));
            // Each round expects exactly one event and one entry, so both stores are emptied
            // first. The work queue needs no clearing, since each round runs it to the end.
            Recorder::instance().clear();
            {
                std::lock_guard<std::mutex> lock(gMutex);
                gReceived.clear();
            }

            // An empty result means that Java saw no error. The checks that follow at once rely on
            // the host thread having finished its call by now.
            EXPECT_EQ(hostCallsNative(n.method, n.arg, onNewThread), "");

            auto g = got();
            ASSERT_EQ(g.size(), 1u);
            EXPECT_EQ(g[0].method, n.method);
            if (onNewThread) {
                EXPECT_NE(g[0].thread, std::this_thread::get_id());
                EXPECT_EQ(g[0].javaThread, "AndroidHost");  // used as it is, not re-attached
            } else {
                EXPECT_EQ(g[0].thread, std::this_thread::get_id());
            }

            // Received on the host's thread; applied when the main loop runs.
            auto ev = Recorder::instance().eventsOf("native");
            ASSERT_EQ(ev.size(), 1u);
            EXPECT_EQ(ev[0].get("method").asString(), n.method);
            EXPECT_EQ(ev[0].get("phase").asString(), "received");
            std::vector<std::string> args;
            for (const auto& a : ev[0].get("args").asVector()) args.push_back(a.asString());
            EXPECT_EQ(args, n.args);
            runMainLoopWork();
            // Fetched again after the queued work ran: the received event stays first and the
            // applied one is added after it.
            ev = Recorder::instance().eventsOf("native");
            ASSERT_EQ(ev.size(), 2u);
            EXPECT_EQ(ev[1].get("phase").asString(), "applied");
            EXPECT_EQ(ev[1].get("method").asString(), n.method);
        }
    }
}

TEST_F(NativeCallbackTest, NativeMayCallTheHostBackFromTheHostThread) {
    // The class is already bound by SetUp. Registering again puts the calling-back function in
    // place of the plain saveShareCallback.
    ASSERT_TRUE(NativeRegistry::registerNatives(
        H::kAndroidJNI, {{"saveShareCallback", H::kNoArguments,
                          reinterpret_cast<void*>(&nativeShareDoneCallingBack)}}));
    EXPECT_EQ(hostCallsNative("saveShareCallback", "", true), "");
    EXPECT_EQ(javaLastCall(),
              (std::vector<std::string>{"AppActivity", "call_multilang", "from-native"}));
    auto hosts = Recorder::instance().eventsOf("host", "method", Value("call_multilang"));
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_TRUE(hosts[0].get("found").asBool());
}

TEST_F(NativeCallbackTest, ManyThreadsAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // The factor 1000 is larger than kCalls, so no two threads send the same number:
            // thread 3 sends 3000 to 3099.
            for (int i = 0; i < kCalls; ++i)
                EXPECT_EQ(hostCallsNative("ScaleMyView", std::to_string(t * 1000 + i)), "");
        });
    // Java threads of the host's own at the same time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hostCallsNative("saveShareCallback", "", true), "");
    // Joined before reading, so all 4 * 100 + 10 = 410 calls are in.
    for (auto& th : threads) th.join();

    auto g = got();
    EXPECT_EQ(g.size(), size_t(kThreads * kCalls + 10));
    std::set<std::string> args;
    for (const auto& r : g)
        if (r.method == "ScaleMyView") args.insert(r.arg);
    // 400 different texts show that no argument was lost or swapped between threads. The host's
    // ten calls carry no argument and are left out by the method check.
    EXPECT_EQ(args.size(), size_t(kThreads * kCalls));
    // The main-loop work is never run here, so there is one received event per call and no applied
    // ones.
    EXPECT_EQ(Recorder::instance().eventsOf("native").size(), size_t(kThreads * kCalls + 10));
}

TEST_F(NativeCallbackTest, UnboundNativeFailsInJavaOnly) {
    ASSERT_TRUE(NativeRegistry::unregisterNatives(H::kAndroidJNI));
    EXPECT_FALSE(NativeRegistry::isRegistered(H::kAndroidJNI));
    // The failure comes back as the text of a Java error, and the native side is not entered.
    EXPECT_NE(hostCallsNative("ScaleMyView", "90").find("UnsatisfiedLinkError"), std::string::npos);
    EXPECT_TRUE(got().empty());
}

TEST_F(NativeCallbackTest, RegistrationFailuresAreLoggedAndCleared) {
    const struct {
        const char* name;
        std::string className;
        std::vector<NativeMethod> methods;
    } cases[] = {
        {"no such class", "org/velmorin/game/NoSuchJNI",
         {{"ScaleMyView", H::kTakesString, reinterpret_cast<void*>(&nativeScaleMyView)}}},
        {"not native", H::kAndroidJNI,
         {{"SaveImageAndroidJNI", H::kTakesString, reinterpret_cast<void*>(&nativeScaleMyView)}}},
        {"wrong signature", H::kAndroidJNI,
         {{"ScaleMyView", "(I)V", reinterpret_cast<void*>(&nativeScaleMyView)}}},
        {"no such method", H::kAndroidJNI,
         {{"ScaleMyViews", H::kTakesString, reinterpret_cast<void*>(&nativeScaleMyView)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder::instance().clear();
        EXPECT_FALSE(NativeRegistry::registerNatives(c.className, c.methods));
        EXPECT_FALSE(env()->ExceptionCheck());
        // This holds for AndroidJNI too, which SetUp had bound: a failed registration does not
        // leave the class reported as registered.
        EXPECT_FALSE(NativeRegistry::isRegistered(c.className));
        EXPECT_EQ(Recorder::instance().eventsOf("log", "tag", Value("jni")).size(), 1u);
        // Removes what the failed row may have left in the registry, so that the next one starts
        // unbound.
        NativeRegistry::unregisterNatives(c.className);
    }
}

TEST_F(NativeCallbackTest, NativesKeptBeforeTheVmAreBoundWhenItComes) {
    // Drops the binding made by SetUp, so that the true further down can only come from setJavaVM.
    ASSERT_TRUE(NativeRegistry::unregisterNatives(H::kAndroidJNI));
    JavaVM* vm = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    // False here means "not bound yet", not "rejected": the natives are kept.
    EXPECT_FALSE(NativeRegistry::registerNatives(H::kAndroidJNI, gameNatives()));
    EXPECT_FALSE(NativeRegistry::isRegistered(H::kAndroidJNI));
    JniHelper::setJavaVM(vm);
    // Nothing has called registerNatives since the VM came back, so setJavaVM itself did the
    // binding.
    EXPECT_TRUE(NativeRegistry::isRegistered(H::kAndroidJNI));
    EXPECT_EQ(hostCallsNative("ScaleMyView", "90"), "");
    ASSERT_EQ(got().size(), 1u);
    EXPECT_EQ(got()[0].arg, "90");
}

}  // namespace
}  // namespace plat::test
