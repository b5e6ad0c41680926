#pragma once
// Shared by the tests that run the embedded VM with the host stand-ins (this
// directory's, and the game's host tests: add tests/jni to the include path,
// link plat_jni_jvm and define VELMORIN_HOST_JAR from the global property
// VELMORIN_HOST_JAR).
//
// JvmTest starts the VM once per process, gives each test an empty Java call
// log, recorder and VM output, the full host (no missing names) with the
// standard roles, and checks at the end that -Xcheck:jni had nothing to say
// and no Java exception is left pending.
//
// The raw* helpers reach the stand-ins through plain JNI, not JniHelper, so
// the test's own plumbing leaves no "host" events behind.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "plat/core/Recorder.h"
#include "plat/jni/EmbeddedJvm.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

#ifndef VELMORIN_HOST_JAR
#error "VELMORIN_HOST_JAR must name the jar of the host stand-ins"
#endif

namespace plat::test {

inline constexpr const char* kCallLog = "org/velmorin/host/CallLog";
inline constexpr const char* kHostDriver = "org/velmorin/host/HostDriver";

inline JavaVM* startTestJvm() {
    EmbeddedJvm::Options options;
    options.classPath = VELMORIN_HOST_JAR;
    return EmbeddedJvm::start(options);
}

// Calls a static method taking only strings; returns its String or String[]
// result as texts. `ok` (when given) says whether it was found and returned.
inline std::vector<std::string> rawStaticCall(const char* className, const char* method,
                                              const char* signature,
                                              const std::vector<std::string>& stringArgs = {},
                                              bool* ok = nullptr) {
    std::vector<std::string> out;
    if (ok) *ok = false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env || env->PushLocalFrame(static_cast<jint>(stringArgs.size()) + 16) != 0) return out;
    jclass c = env->FindClass(className);
    jmethodID m = c ? env->GetStaticMethodID(c, method, signature) : nullptr;
    if (m) {
        std::vector<jvalue> values(stringArgs.size() + 1);
        for (size_t i = 0; i < stringArgs.size(); ++i)
            values[i].l = JniHelper::newStringUTF(env, stringArgs[i]);
        const std::string sig = signature;
        const std::string ret = sig.substr(sig.find(')') + 1);
        if (ret == "V") {
            env->CallStaticVoidMethodA(c, m, values.data());
        } else if (ret == "I") {
            out.push_back(std::to_string(env->CallStaticIntMethodA(c, m, values.data())));
        } else {
            jobject r = env->CallStaticObjectMethodA(c, m, values.data());
            if (!env->ExceptionCheck() && r) {
                if (ret == "Ljava/lang/String;") {
                    out.push_back(JniHelper::jstring2string(env, static_cast<jstring>(r)));
                } else {
                    auto array = static_cast<jobjectArray>(r);
                    for (jsize i = 0; i < env->GetArrayLength(array); ++i)
                        out.push_back(JniHelper::jstring2string(
                            env, static_cast<jstring>(env->GetObjectArrayElement(array, i))));
                }
            }
        }
        if (ok) *ok = !env->ExceptionCheck();
    }
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();  // a fault of the test plumbing: show it
        env->ExceptionClear();
    }
    env->PopLocalFrame(nullptr);
    return out;
}

inline std::string rawStaticString(const char* className, const char* method,
                                   const char* signature,
                                   const std::vector<std::string>& stringArgs = {}) {
    auto r = rawStaticCall(className, method, signature, stringArgs);
    return r.empty() ? std::string("<none>") : r.front();
}

// The Java call log: "Role.method(arg, ...)" per call, oldest first.
inline std::vector<std::string> javaCalls() {
    return rawStaticCall(kCallLog, "calls", "()[Ljava/lang/String;");
}
// The last call as {role, method, args...}.
inline std::vector<std::string> javaLastCall() {
    return rawStaticCall(kCallLog, "last", "()[Ljava/lang/String;");
}
inline int javaCallCount() {
    auto r = rawStaticCall(kCallLog, "size", "()I");
    return r.empty() ? -1 : std::stoi(r.front());
}
inline void clearJavaCalls() { rawStaticCall(kCallLog, "clear", "()V"); }

// HostDriver.callNative / callNativeOnNewThread: "" when the native ran.
inline std::string hostCallsNative(const std::string& method, const std::string& arg = "",
                                   bool onNewThread = false) {
    return rawStaticString(kHostDriver, onNewThread ? "callNativeOnNewThread" : "callNative",
                           "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                           {method, arg});
}

class JvmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(startTestJvm(), nullptr) << "the Java VM did not start"; }

    void SetUp() override {
        ASSERT_NE(JniHelper::getJavaVM(), nullptr);
        JniHelper::setMissing({});
        HostClasses::installRoles();
        clearJavaCalls();
        Recorder::instance().clear();
        EmbeddedJvm::clearOutput();
    }

    void TearDown() override {
        EXPECT_FALSE(EmbeddedJvm::hasCheckJniComplaint()) << EmbeddedJvm::output();
        if (JNIEnv* e = JniHelper::getEnv()) {
            EXPECT_FALSE(e->ExceptionCheck());
        }
        JniHelper::setMissing({});
    }

    static JNIEnv* env() { return JniHelper::getEnv(); }
};

}  // namespace plat::test
