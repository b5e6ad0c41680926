// The embedded VM itself: one per process, its output captured.
#include <gtest/gtest.h>

#include "JvmTestSupport.h"
#include "plat/core/Recorder.h"

namespace plat::test {
namespace {

using EmbeddedJvmTest = JvmTest;

TEST_F(EmbeddedJvmTest, StartsOnceAndHandsTheVmToTheHelper) {
    JavaVM* first = EmbeddedJvm::vm();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(JniHelper::getJavaVM(), first);
    EXPECT_EQ(startTestJvm(), first);

    // A second start with other options keeps the running VM and says so.
    EmbeddedJvm::Options other;
    other.classPath = "/nowhere.jar";
    EXPECT_EQ(EmbeddedJvm::start(other), first);
    auto logs = Recorder::instance().eventsOf("log", "tag", Value("jni"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].get("text").asString().find("already running"), std::string::npos);

    // The stand-ins are on its class path.
    EXPECT_EQ(rawStaticString(kHostDriver, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                              {"ok"}),
              "ok");
}

TEST_F(EmbeddedJvmTest, CheckJniComplaintsAreCaptured) {
    EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint());
    // A JNI call with an exception pending is what -Xcheck:jni warns about.
    JNIEnv* e = env();
    EmbeddedJvm::setEchoOutput(false);
    jclass c = e->FindClass("org/velmorin/host/NoSuchClass");
    EXPECT_EQ(c, nullptr);
    jclass object = e->FindClass("java/lang/Object");  // exception still pending: warned
    e->ExceptionClear();
    if (object) e->DeleteLocalRef(object);
    EmbeddedJvm::setEchoOutput(true);
    EXPECT_TRUE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
    EmbeddedJvm::clearOutput();
    EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint());
}

}  // namespace
}  // namespace plat::test
