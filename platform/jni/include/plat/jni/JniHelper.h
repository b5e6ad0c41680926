#pragma once
// The door to the Java host, in the engine's JniHelper style. The game calls
// the host through these helpers (never through jni.h directly), so every call
// is looked up, made and traced the same way:
//
//  - Look-up at the moment of the call, by class path ("org/velmorin/game/
//    AppActivity", slashes; a dotted name counts as absent), method name and
//    JNI signature. A class or method that cannot be found makes the call do
//    nothing: no log line, no pending Java exception (it is cleared at once,
//    so the next JNI call is fine even under -Xcheck:jni). The caller learns
//    it only from the return value.
//  - Arguments: std::string / const char* (a new Java string, converted to
//    JNI's modified UTF-8), int, bool, float, double, long / long long, jobject.
//    The callers without a JniSignature derive the signature from the C++
//    argument types and the caller's return type: callStaticVoidMethod(cls,
//    "call_multilang", std::string("13")) looks up "(Ljava/lang/String;)V".
//    Pass JniSignature("...") as the third argument to state it exactly
//    (required for object results); it is checked against the arguments first
//    and a mismatch is an assertion report and no call, never a JVM crash.
//  - Every call runs inside its own JNI local frame, so all local references
//    it makes (class, strings, results, exception objects) are gone when it
//    returns, on any thread, for any number of calls.
//  - A Java exception thrown by the host method is cleared and logged once
//    (plat::logModule("jni", ...)); the caller gets the not-found defaults for
//    its result (found stays true).
//  - Every call made through the callers is reported to plat::Recorder as a
//    "host" event: "role" (see setClassRoles), "method", "sig", "args" (each
//    argument as text: ints in decimal, bools true/false, floats in their
//    shortest exact text), "found". It is recorded after the look-up and
//    before the Java method runs. With no Java VM set every call records
//    found=false and does nothing (the desktop host's --no-jvm).
//
// Threads: getEnv() attaches a thread that is not yet known to the VM (with
// the thread name "plat-native") and detaches it when the thread exits; a
// thread the VM already knows (the one that created it, Java threads calling
// natives) is used as it is. Calls may come from any thread.
//
// Simulated absence: setMissing() names methods or classes that lookups must
// treat as absent (the desktop host's --host-missing), without asking the VM.
//
// Class loading: FindClass by default. On Android a thread attached from
// native code sees only the system classes through FindClass;
// setClassLoaderFrom(anAppObject) makes lookups go through that object's
// ClassLoader.loadClass instead, which works from every thread.

#include <jni.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plat/jni/JniGlobalRef.h"

namespace plat {

// What a look-up found. classID is a LOCAL reference owned by the caller:
// release it with info.env->DeleteLocalRef(info.classID) when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// An explicit JNI method signature, e.g. JniSignature("(Ljava/lang/String;)V").
struct JniSignature {
    explicit JniSignature(std::string s) : text(std::move(s)) {}
    std::string text;
};

// One argument of a call, as the untyped core sees it (made by jniArg()).
struct JniArg {
    enum class Kind { STRING, INT, BOOLEAN, FLOAT, DOUBLE, LONG, OBJECT };
    Kind kind = Kind::INT;
    std::string text;  // the trace text; for STRING also the value passed
    jvalue value{};
    bool nullString = false;  // STRING: pass a null reference (traced "null")
};

JniArg jniArg(const std::string& v);
JniArg jniArg(const char* v);  // null passes a null string
JniArg jniArg(int v);
JniArg jniArg(bool v);
JniArg jniArg(float v);
JniArg jniArg(double v);
JniArg jniArg(long v);
JniArg jniArg(long long v);
JniArg jniArg(jobject v);  // traced as "null" or "<object>"

enum class JniReturn { VOID, BOOLEAN, INT, LONG, FLOAT, DOUBLE, STRING, OBJECT };

// The outcome of one call through the untyped core.
struct JniResult {
    bool found = false;  // looked up and called
    bool threw = false;  // the host method threw (logged and cleared)
    jvalue value{};      // primitive results (zero when not found or thrown)
    std::string text;    // STRING results ("" for null, not found or thrown)
    JniGlobalRef object; // OBJECT results
};

class JniHelper {
public:
    // ---- The VM and the threads ----
    // The process's Java VM (null: no host). Natives kept by NativeRegistry
    // before a VM was set are registered now.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The current thread's environment, attaching the thread when needed
    // (detached again at thread exit). Null when there is no VM or the
    // attach failed (logged).
    static JNIEnv* getEnv();

    static void setClassLoaderFrom(jobject appObject);
    static void clearClassLoader();

    // ---- Look-ups (silent on failure, exception cleared) ----
    // A local reference to the class, or null. `honourMissing` false skips the
    // setMissing() deny list (registering natives is not a game look-up).
    static jclass findClass(const std::string& className, bool honourMissing = true);
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& className,
                                    const std::string& methodName, const std::string& signature);
    static bool getMethodInfo(JniMethodInfo& info, const std::string& className,
                              const std::string& methodName, const std::string& signature);

    // ---- Simulated absence ----
    // Each entry makes look-ups fail as if the host lacked it:
    //  - a method name ("sendScreen"): that method in every class;
    //  - a class, as its path ("org/velmorin/game/Analytics"), its last path
    //    segment ("Analytics") or its role: the whole class;
    //  - "<class or role>.<method>" ("AppActivity.showMore"): one method.
    // Replaces the previous set; an empty set restores the full host.
    static void setMissing(std::set<std::string> names);
    // The entries of a comma-separated list ("sendScreen, Analytics"): blanks
    // around names trimmed, empty names skipped.
    static std::set<std::string> missingFromList(const std::string& commaSeparated);
    static std::set<std::string> getMissing();
    static bool isMissing(const std::string& className, const std::string& methodName);

    // ---- Roles for the trace ----
    // Class path -> role. A class not in the table has its last path segment
    // as role ("org/velmorin/game/AndroidJNI" -> "AndroidJNI").
    static void setClassRoles(std::map<std::string, std::string> roles);
    static std::string roleOf(const std::string& className);

    // ---- Strings ----
    // Java string -> UTF-8 ("" for null). The first form uses getEnv().
    static std::string jstring2string(jstring str);
    static std::string jstring2string(JNIEnv* env, jstring str);
    // UTF-8 -> a new local Java string (null on failure, exception cleared).
    static jstring newStringUTF(JNIEnv* env, const std::string& utf8);

    // ---- Static calls. Not found: false / 0 / "" / empty ref. ----
    template <typename... A>
    static bool callStaticVoidMethod(const std::string& c, const std::string& m, const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::VOID, a...).found;
    }
    template <typename... A>
    static bool callStaticVoidMethod(const std::string& c, const std::string& m,
                                     const JniSignature& s, const A&... a) {
        return callStatic(c, m, &s, JniReturn::VOID, a...).found;
    }
    template <typename... A>
    static bool callStaticBooleanMethod(const std::string& c, const std::string& m, const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::BOOLEAN, a...).value.z == JNI_TRUE;
    }
    template <typename... A>
    static bool callStaticBooleanMethod(const std::string& c, const std::string& m,
                                        const JniSignature& s, const A&... a) {
        return callStatic(c, m, &s, JniReturn::BOOLEAN, a...).value.z == JNI_TRUE;
    }
    template <typename... A>
    static int callStaticIntMethod(const std::string& c, const std::string& m, const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::INT, a...).value.i;
    }
    template <typename... A>
    static int callStaticIntMethod(const std::string& c, const std::string& m,
                                   const JniSignature& s, const A&... a) {
        return callStatic(c, m, &s, JniReturn::INT, a...).value.i;
    }
    template <typename... A>
    static long long callStaticLongMethod(const std::string& c, const std::string& m,
                                          const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::LONG, a...).value.j;
    }
    template <typename... A>
    static float callStaticFloatMethod(const std::string& c, const std::string& m, const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::FLOAT, a...).value.f;
    }
    template <typename... A>
    static float callStaticFloatMethod(const std::string& c, const std::string& m,
                                       const JniSignature& s, const A&... a) {
        return callStatic(c, m, &s, JniReturn::FLOAT, a...).value.f;
    }
    template <typename... A>
    static double callStaticDoubleMethod(const std::string& c, const std::string& m,
                                         const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::DOUBLE, a...).value.d;
    }
    template <typename... A>
    static std::string callStaticStringMethod(const std::string& c, const std::string& m,
                                              const A&... a) {
        return callStatic(c, m, nullptr, JniReturn::STRING, a...).text;
    }
    template <typename... A>
    static std::string callStaticStringMethod(const std::string& c, const std::string& m,
                                              const JniSignature& s, const A&... a) {
        return callStatic(c, m, &s, JniReturn::STRING, a...).text;
    }
    // Object results name their class in the signature, so it is required.
    // Dropping the result releases it.
    template <typename... A>
    static JniGlobalRef callStaticObjectMethod(const std::string& c, const std::string& m,
                                               const JniSignature& s, const A&... a) {
        return std::move(callStatic(c, m, &s, JniReturn::OBJECT, a...).object);
    }

    // ---- Instance calls on `obj`, looked up in class `c` ----
    template <typename... A>
    static bool callVoidMethod(jobject obj, const std::string& c, const std::string& m,
                               const A&... a) {
        return callOn(obj, c, m, nullptr, JniReturn::VOID, a...).found;
    }
    template <typename... A>
    static bool callVoidMethod(jobject obj, const std::string& c, const std::string& m,
                               const JniSignature& s, const A&... a) {
        return callOn(obj, c, m, &s, JniReturn::VOID, a...).found;
    }
    template <typename... A>
    static bool callBooleanMethod(jobject obj, const std::string& c, const std::string& m,
                                  const A&... a) {
        return callOn(obj, c, m, nullptr, JniReturn::BOOLEAN, a...).value.z == JNI_TRUE;
    }
    template <typename... A>
    static int callIntMethod(jobject obj, const std::string& c, const std::string& m,
                             const A&... a) {
        return callOn(obj, c, m, nullptr, JniReturn::INT, a...).value.i;
    }
    template <typename... A>
    static std::string callStringMethod(jobject obj, const std::string& c, const std::string& m,
                                        const A&... a) {
        return callOn(obj, c, m, nullptr, JniReturn::STRING, a...).text;
    }
    template <typename... A>
    static JniGlobalRef callObjectMethod(jobject obj, const std::string& c, const std::string& m,
                                         const JniSignature& s, const A&... a) {
        return std::move(callOn(obj, c, m, &s, JniReturn::OBJECT, a...).object);
    }

    // ---- The untyped core the callers above use ----
    // `target` null: a static call; otherwise an instance call on it.
    // `signature` null: derived from `args` and `ret`.
    static JniResult invoke(jobject target, bool isStatic, const std::string& className,
                            const std::string& methodName, const JniSignature* signature,
                            const std::vector<JniArg>& args, JniReturn ret);
    // "(Ljava/lang/String;I)V" for a string and an int returning nothing.
    // OBJECT arguments or results derive as java/lang/Object.
    static std::string deriveSignature(const std::vector<JniArg>& args, JniReturn ret);
    // Whether `signature` is well formed and takes `args` and returns `ret`.
    static bool signatureFits(const std::string& signature, const std::vector<JniArg>& args,
                              JniReturn ret);
    // The "host" event, for code that calls through getStaticMethodInfo itself.
    static void recordHostCall(const std::string& className, const std::string& methodName,
                               const std::string& signature, const std::vector<std::string>& args,
                               bool found);

private:
    template <typename... A>
    static JniResult callStatic(const std::string& c, const std::string& m, const JniSignature* s,
                                JniReturn r, const A&... a) {
        std::vector<JniArg> args{jniArg(a)...};
        return invoke(nullptr, true, c, m, s, args, r);
    }
    template <typename... A>
    static JniResult callOn(jobject obj, const std::string& c, const std::string& m,
                            const JniSignature* s, JniReturn r, const A&... a) {
        std::vector<JniArg> args{jniArg(a)...};
        return invoke(obj, false, c, m, s, args, r);
    }
};

}  // namespace plat
