// Threads the VM does not know: attached on first use, detached at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "JvmTestSupport.h"
#include "plat/core/Recorder.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace plat::test {
namespace {

using H = HostClasses;

// Compares whole names as Java reports them, from whichever thread calls it.
bool threadAlive(const std::string& name) {
    auto names = rawStaticCall(kHostDriver, "threadNames", "()[Ljava/lang/String;");
    return std::find(names.begin(), names.end(), name) != names.end();
}

using ThreadAttachTest = JvmTest;

TEST_F(ThreadAttachTest, StdThreadIsAttachedForItsCallsAndDetachedAtExit) {
    JNIEnv* mainEnv = env();
    // A thread of this name left from earlier would make the later checks speak of the wrong one,
    // so the test stops here.
    ASSERT_FALSE(threadAlive("plat-native"));

    // The worker writes these and the test reads them only after join(), which orders the
    // accesses, so no lock is needed.
    JNIEnv* threadEnv = nullptr;
    JNIEnv* again = nullptr;
    std::string javaName;
    bool found = false;
    bool aliveInside = false;
    std::thread worker([&] {
        threadEnv = JniHelper::getEnv();
        again = JniHelper::getEnv();  // the same attachment, not a second one
        found = JniHelper::callStaticVoidMethod(H::kAnalytics, "sendScreen",
                                                std::string("Velmorin : LevelScreen"));
        javaName = JniHelper::callStaticStringMethod(kHostDriver, "currentThreadName");
        // Without this the final check would prove little: it would pass as well if the name could
        // never be found.
        aliveInside = threadAlive("plat-native");
    });
    worker.join();

    ASSERT_NE(threadEnv, nullptr);
    // A JNIEnv belongs to one thread, so equal pointers would mean that the worker used the
    // test's.
    EXPECT_NE(threadEnv, mainEnv);
    EXPECT_EQ(again, threadEnv);
    EXPECT_TRUE(found);
    EXPECT_EQ(javaName, "plat-native");
    EXPECT_TRUE(aliveInside);
    EXPECT_FALSE(threadAlive("plat-native"));  // detached when the thread ended
    EXPECT_EQ(javaLastCall(),
              (std::vector<std::string>{"Analytics", "sendScreen", "Velmorin : LevelScreen"}));
    // The thread that made the VM is the VM's: still there, never detached by us.
    EXPECT_EQ(env(), mainEnv);
}

TEST_F(ThreadAttachTest, ConcurrentCallsFromManyThreads) {
    constexpr int kThreads = 6;
    constexpr int kCalls = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Thread t sends t * 200 to t * 200 + 199, thread 2 for example 400 to 599, so all
            // 1200 texts differ and a lost or mixed-up one shows in the set below.
            for (int i = 0; i < kCalls; ++i)
                JniHelper::callStaticVoidMethod(H::kAppActivity, "call_multilang",
                                                std::to_string(t * kCalls + i));
        });
    for (auto& th : threads) th.join();

    EXPECT_EQ(javaCallCount(), kThreads * kCalls);
    auto ev = Recorder::instance().eventsOf("host");
    ASSERT_EQ(ev.size(), size_t(kThreads * kCalls));
    std::set<std::string> args;
    for (const auto& e : ev) {
        EXPECT_TRUE(e.get("found").asBool());
        args.insert(e.get("args").asVector().at(0).asString());
    }
    EXPECT_EQ(args.size(), size_t(kThreads * kCalls));
    EXPECT_FALSE(threadAlive("plat-native"));
}

TEST_F(ThreadAttachTest, ClassLoaderOfTheAppServesEveryThread) {
    JniGlobalRef activity = JniHelper::callStaticObjectMethod(
        H::kAppActivity, "getInstance", JniSignature(H::kReturnsAppActivity));
    ASSERT_TRUE(activity);
    // On a thread attached from native code, FindClass looks through the system class loader and
    // may not see the app's classes. The loader taken from this object is there for the worker's
    // lookups.
    JniHelper::setClassLoaderFrom(activity.get());

    bool found = false;
    // These start as the opposite of what is expected, so a worker that never set them fails the
    // test.
    bool missingFound = true;
    bool pending = true;
    std::thread worker([&] {
        found = JniHelper::callStaticVoidMethod(H::kAndroidJNI, "SaveImageToGallery",
                                                std::string("Image_Save.png"));
        // Absent through the loader: ClassNotFoundException, cleared.
        missingFound = JniHelper::callStaticVoidMethod("org/velmorin/game/Gone", "x");
        // Pending exceptions belong to a thread, so this has to be asked on the worker itself.
        pending = JniHelper::getEnv()->ExceptionCheck();
    });
    worker.join();
    // The loader is shared by all calls, so it is dropped before the checks and does not carry
    // over into other tests.
    JniHelper::clearClassLoader();

    EXPECT_TRUE(found);
    EXPECT_FALSE(missingFound);
    EXPECT_FALSE(pending);
    EXPECT_EQ(javaLastCall(),
              (std::vector<std::string>{"AndroidJNI", "SaveImageToGallery", "Image_Save.png"}));
    EXPECT_TRUE(Recorder::instance().eventsOf("log").empty());
}

}  // namespace
}  // namespace plat::test
