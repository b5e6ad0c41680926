#pragma once
// Native methods the host calls: registration and tracing.
//
// Registration. A Java class declares methods `native`; the game binds its C
// functions to them with registerNatives(classPath, {{name, signature, fn}}),
// which uses JNI's RegisterNatives, so the functions need no exported
// Java_<package>_<class>_<method> names. That is the only way that works
// with a VM embedded in the process (the tests, the desktop host), where the
// VM never looks for symbols in the executable; on Android it works from the
// native entry as well. Registering before a VM is set keeps the methods and
// binds them when JniHelper::setJavaVM gets one. A class or method that does
// not exist (or is not declared native) is one log line under "jni" and a
// false result; the Java exception is cleared.
//
// A static native receives (JNIEnv*, jclass, ...args); an instance one
// (JNIEnv*, jobject, ...args). Natives may be called on any thread the host
// likes; the game's callbacks record "received" at once, hand their work to
// the main loop (the scheduler's thread-safe queue) and record "applied" when
// it runs there. The Java string arguments are read with
// JniHelper::jstring2string(env, str) before the hand-over: local references
// die when the native returns.
//
// Tracing. record(method, args, phase) reports a "native" event: "method",
// "args" (texts), "phase" ("received" or "applied"). Safe from any thread.

#include <jni.h>

#include <string>
#include <vector>

namespace plat {

struct NativeMethod {
    std::string name;       // "ScaleMyView"
    std::string signature;  // "(Ljava/lang/String;)V"
    void* function = nullptr;
};

enum class NativePhase { RECEIVED, APPLIED };

class NativeRegistry {
public:
    // Binds `methods` to the class now (a VM is set) or when one is set.
    // Replaces what was kept for that class before. True when bound now;
    // false when kept for later or when binding failed (logged).
    static bool registerNatives(const std::string& className, std::vector<NativeMethod> methods);
    // Unbinds every native of the class (JNI's UnregisterNatives) and forgets
    // what was kept for it. True when the VM accepted it.
    static bool unregisterNatives(const std::string& className);
    // Binds everything kept and not yet bound (JniHelper::setJavaVM calls it).
    static void registerPending();
    // Whether the class's methods are currently bound.
    static bool isRegistered(const std::string& className);

    static void record(const std::string& method, const std::vector<std::string>& args,
                       NativePhase phase);
    static const char* phaseName(NativePhase phase);  // "received" / "applied"
};

}  // namespace plat
