/*
 * Carries calls from C++ to Java: arguments become JniArg values, and invoke checks them against a
 * JNI signature, looks up class and method, makes the call and returns a JniResult. The
 * environment comes from getEnv, which attaches the thread when needed, so setJavaVM has to come
 * first; until then look-ups find nothing and calls are only recorded. One mutex guards the deny
 * list, the roles and the class loader, and the helpers ending in Locked expect it to be held
 * already. Exceptions raised by a look-up or a call are cleared here, so an absent class or method
 * shows up as a null, a false or a result that was not found.
 */
#include "plat/jni/JniHelper.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/core/Value.h"
#include "plat/jni/ModifiedUtf8.h"
#include "plat/jni/NativeRegistry.h"

namespace plat {

namespace {

// Atomic and apart from gMutex, so getEnv takes no lock and can be called whether or not the mutex
// is held.
std::atomic<JavaVM*> gVm{nullptr};

// Deny list, roles and class loader: set by the host at start, read by every
// call from any thread.
std::mutex gMutex;
// An entry can be a class path, its last segment, a role or a bare method name, or one of the
// three class forms followed by "." and a method.
std::set<std::string> gMissing;
// Class path to role. A class without an entry goes by the last segment of its path.
std::map<std::string, std::string> gRoles;
jobject gClassLoader = nullptr;  // global reference
// Set and cleared together with gClassLoader under gMutex, so a reader never pairs a loader with a
// null method ID.
jmethodID gLoadClass = nullptr;

// Detaches at thread exit the threads that getEnv() attached, and only those:
// detaching a thread the VM attached itself would pull it out from under Java.
struct ThreadAttachment {
    // Stays null on a thread that was already attached when getEnv first saw it, which makes the
    // destructor do nothing there.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

// "a/b/C" gives "C"; a path without a slash comes back whole.
std::string lastSegment(const std::string& path) {
    size_t p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// The caller holds gMutex. std::mutex is not recursive, so the Locked helpers must call each other
// and not the public roleOf or isMissing, which would lock it again.
std::string roleOfLocked(const std::string& className) {
    auto it = gRoles.find(className);
    return it != gRoles.end() ? it->second : lastSegment(className);
}

bool classDeniedLocked(const std::string& className) {
    if (gMissing.empty()) return false;
    return gMissing.count(className) || gMissing.count(lastSegment(className)) ||
           gMissing.count(roleOfLocked(className));
}

// A denied class takes all its methods with it. Otherwise the method is tried alone and behind
// each class form: with "C.run" in the list, class "a/b/C" and method "run" match through the last
// segment, while "stop" on the same class passes. An empty method name asks about the class only.
bool methodDeniedLocked(const std::string& className, const std::string& methodName) {
    if (gMissing.empty()) return false;
    if (classDeniedLocked(className)) return true;
    if (methodName.empty()) return false;
    const std::string suffix = "." + methodName;
    return gMissing.count(methodName) || gMissing.count(className + suffix) ||
           gMissing.count(lastSegment(className) + suffix) ||
           gMissing.count(roleOfLocked(className) + suffix);
}

// One field type of a signature at sig[i] ("I", "Ljava/lang/String;", "[[I"),
// advancing i; "" when malformed.
std::string readFieldType(const std::string& sig, size_t& i) {
    // For "[[I" with i at 0 the loop skips two brackets, the letter moves i to 3 and the whole
    // "[[I" is returned. On malformed text i may already stand past the brackets, so a caller has
    // to stop at an empty result.
    size_t start = i;
    while (i < sig.size() && sig[i] == '[') ++i;
    if (i >= sig.size()) return {};
    char c = sig[i];
    if (c == 'L') {
        size_t end = sig.find(';', i);
        // The second test catches "L;", a class type with no name in it.
        if (end == std::string::npos || end == i + 1) return {};
        i = end + 1;
    } else if (std::string("ZBCSIJFD").find(c) != std::string::npos) {
        ++i;
    } else {
        return {};
    }
    return sig.substr(start, i - start);
}

bool isReferenceType(const std::string& t) { return !t.empty() && (t[0] == 'L' || t[0] == '['); }

// The match is exact, with no widening: an INT does not fit "J", because jvalue is a union and the
// VM reads the member that the signature names. A STRING also fits Object and CharSequence, since
// a Java String is both. For OBJECT any class or array type passes; the object's real class is not
// looked at.
bool argFits(JniArg::Kind kind, const std::string& t) {
    switch (kind) {
        case JniArg::Kind::STRING:
            return t == "Ljava/lang/String;" || t == "Ljava/lang/Object;" ||
                   t == "Ljava/lang/CharSequence;";
        case JniArg::Kind::INT: return t == "I";
        case JniArg::Kind::BOOLEAN: return t == "Z";
        case JniArg::Kind::FLOAT: return t == "F";
        case JniArg::Kind::DOUBLE: return t == "D";
        case JniArg::Kind::LONG: return t == "J";
        case JniArg::Kind::OBJECT: return isReferenceType(t);
    }
    return false;
}

// Exact as well, because invoke picks the JNI call function from ret alone, and that function has
// to agree with the method's declared return type.
bool returnFits(JniReturn ret, const std::string& t) {
    switch (ret) {
        case JniReturn::VOID: return t == "V";
        case JniReturn::BOOLEAN: return t == "Z";
        case JniReturn::INT: return t == "I";
        case JniReturn::LONG: return t == "J";
        case JniReturn::FLOAT: return t == "F";
        case JniReturn::DOUBLE: return t == "D";
        // The result is read as a Java string, so nothing wider will do.
        case JniReturn::STRING: return t == "Ljava/lang/String;";
        case JniReturn::OBJECT: return isReferenceType(t);
    }
    return false;
}

// An OBJECT argument is always spelled as java.lang.Object here. JNI matches signatures literally,
// so a method that declares a narrower parameter class is found only with an explicit signature.
const char* argType(JniArg::Kind kind) {
    switch (kind) {
        case JniArg::Kind::STRING: return "Ljava/lang/String;";
        case JniArg::Kind::INT: return "I";
        case JniArg::Kind::BOOLEAN: return "Z";
        case JniArg::Kind::FLOAT: return "F";
        case JniArg::Kind::DOUBLE: return "D";
        case JniArg::Kind::LONG: return "J";
        case JniArg::Kind::OBJECT: return "Ljava/lang/Object;";
    }
    return "";
}

// The same holds for results: a method declared to return a narrower class than Object needs its
// signature spelled out.
const char* returnType(JniReturn ret) {
    switch (ret) {
        case JniReturn::VOID: return "V";
        case JniReturn::BOOLEAN: return "Z";
        case JniReturn::INT: return "I";
        case JniReturn::LONG: return "J";
        case JniReturn::FLOAT: return "F";
        case JniReturn::DOUBLE: return "D";
        case JniReturn::STRING: return "Ljava/lang/String;";
        case JniReturn::OBJECT: return "Ljava/lang/Object;";
    }
    return "";
}

// Takes the pending exception off the thread and returns its text. Callers
// are inside a local frame, so the references made here go with it.
std::string takeException(JNIEnv* env) {
    // The throwable is fetched before the clear, as nothing could be fetched after it. The clear
    // then has to precede FindClass and the calls below, which JNI does not allow while an
    // exception is pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    if (!thrown) return "an exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    // toString is Java code and may throw too, and a failed look-up above also leaves an
    // exception. Either one is cleared and the fixed text stands in, so the thread leaves here
    // with nothing pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception";
    }
    return JniHelper::jstring2string(env, static_cast<jstring>(text));
}

}  // namespace

// ---- Arguments ----

JniArg jniArg(const std::string& v) {
    // For a string, text is both what gets recorded and what is sent. The Java string itself is
    // made later by invoke, inside the local frame of the call.
    JniArg a;
    a.kind = JniArg::Kind::STRING;
    a.text = v;
    return a;
}

// A null pointer is recorded as "null", and nullString makes invoke pass a Java null. Without the
// flag it could not be told from the four-letter string "null".
JniArg jniArg(const char* v) {
    JniArg a;
    a.kind = JniArg::Kind::STRING;
    if (v) {
        a.text = v;
    } else {
        a.text = "null";
        a.nullString = true;
    }
    return a;
}

JniArg jniArg(int v) {
    JniArg a;
    a.kind = JniArg::Kind::INT;
    a.text = std::to_string(v);
    a.value.i = v;
    return a;
}

JniArg jniArg(bool v) {
    JniArg a;
    a.kind = JniArg::Kind::BOOLEAN;
    a.text = v ? "true" : "false";
    a.value.z = v ? JNI_TRUE : JNI_FALSE;
    return a;
}

// The formatted text serves the record only; the VM gets the number itself from value.
JniArg jniArg(float v) {
    JniArg a;
    a.kind = JniArg::Kind::FLOAT;
    a.text = formatNumber(v);
    a.value.f = v;
    return a;
}

JniArg jniArg(double v) {
    JniArg a;
    a.kind = JniArg::Kind::DOUBLE;
    a.text = formatNumber(v);
    a.value.d = v;
    return a;
}

// A long is always sent as Java's 64-bit "J", even where the C++ type has 32 bits, so the derived
// signature is the same on every platform.
JniArg jniArg(long v) { return jniArg(static_cast<long long>(v)); }

JniArg jniArg(long long v) {
    JniArg a;
    a.kind = JniArg::Kind::LONG;
    a.text = std::to_string(v);
    a.value.j = static_cast<jlong>(v);
    return a;
}

// The reference is borrowed: no new one is made, so the caller must keep it valid until invoke has
// returned.
JniArg jniArg(jobject v) {
    JniArg a;
    a.kind = JniArg::Kind::OBJECT;
    a.text = v ? "<object>" : "null";
    a.value.l = v;
    return a;
}

// ---- The VM and the threads ----

void JniHelper::setJavaVM(JavaVM* vm) {
    // Stored before the pending natives are bound, so that code run from there already gets the VM
    // through getEnv.
    gVm.store(vm);
    if (vm) NativeRegistry::registerPending();
}

JavaVM* JniHelper::getJavaVM() { return gVm.load(); }

// An environment belongs to one thread, so it is fetched anew for the running thread and must not
// be handed to another.
JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // Somebody attached this thread before, Java or an earlier getEnv, so tAttachment is left as
    // it is.
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) {
        logModule("jni", "the Java VM refused this thread's environment (error %d)", int(rc));
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("plat-native"), nullptr};
    rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK || !env) {
        logModule("jni", "cannot attach this thread to the Java VM (error %d)", int(rc));
        return nullptr;
    }
    // Noted only after a successful attach. Later calls on this thread take the JNI_OK path above,
    // and the thread-local destructor detaches it at exit.
    tAttachment.vm = vm;
    return env;
}

// On a thread attached from native code, FindClass has no Java caller whose loader it could use
// and on Android sees only system classes. Taking the loader from one of the app's own objects
// lets findClass reach the app's classes from such threads too.
void JniHelper::setClassLoaderFrom(jobject appObject) {
    JNIEnv* env = getEnv();
    if (!env || !appObject) return;
    // A failed push leaves an OutOfMemoryError pending and no frame, so this path clears the error
    // and must not pop.
    if (env->PushLocalFrame(8) != 0) {
        env->ExceptionClear();
        return;
    }
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    jclass classClass = env->FindClass("java/lang/Class");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID getLoader = classClass ? env->GetMethodID(classClass, "getClassLoader",
                                                        "()Ljava/lang/ClassLoader;")
                                     : nullptr;
    if (getLoader && loaderClass) {
        // getClassLoader returns null for a class of the bootstrap loader, such as String. Then
        // nothing is replaced, and a loader taken earlier stays in use.
        loader = env->CallObjectMethod(env->GetObjectClass(appObject), getLoader);
        if (env->ExceptionCheck()) {
            takeException(env);
            loader = nullptr;
        }
    }
    if (loader)
        loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        loadClass = nullptr;
    }
    if (loader && loadClass) {
        // The local reference dies with the frame below and is valid on this thread only; the
        // global one outlives both limits.
        jobject global = env->NewGlobalRef(loader);
        jobject old = nullptr;
        {
            std::lock_guard<std::mutex> lock(gMutex);
            old = gClassLoader;
            gClassLoader = global;
            gLoadClass = loadClass;
        }
        // Deleted after the lock is released, so no JNI call is made while gMutex is held.
        if (old) env->DeleteGlobalRef(old);
    } else {
        logModule("jni", "no class loader to take from that object; lookups keep FindClass");
    }
    env->PopLocalFrame(nullptr);
}

// From here on findClass goes through FindClass again.
void JniHelper::clearClassLoader() {
    jobject old = nullptr;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        old = gClassLoader;
        gClassLoader = nullptr;
        gLoadClass = nullptr;
    }
    if (old)
        if (JNIEnv* env = getEnv()) env->DeleteGlobalRef(old);
}

// ---- Look-ups ----

jclass JniHelper::findClass(const std::string& className, bool honourMissing) {
    // On success the caller owns a local reference; every failure gives null with no exception
    // left pending. honourMissing set to false skips the deny list.
    JNIEnv* env = getEnv();
    // A dotted name is no class path: FindClass would fail on it anyway (and
    // -Xcheck:jni complain), so it is absent like any other unknown class.
    if (!env || className.empty() || className.find('.') != std::string::npos) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // Only the two values are copied under the lock. loadClass runs Java code, which may call
        // a native that needs gMutex itself, and holding it across the call would then deadlock.
        std::lock_guard<std::mutex> lock(gMutex);
        if (honourMissing && classDeniedLocked(className)) return nullptr;
        loader = gClassLoader;
        loadClass = gLoadClass;
    }
    if (!loader) {
        jclass c = env->FindClass(className.c_str());
        if (!c) env->ExceptionClear();  // NoClassDefFoundError
        return c;
    }
    // FindClass takes slashes but ClassLoader.loadClass takes dots, so "a/b/C" is passed as
    // "a.b.C".
    std::string dotted = className;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = newStringUTF(env, dotted);
    if (!name) return nullptr;
    jobject c = env->CallObjectMethod(loader, loadClass, name);
    // DeleteLocalRef is one of the few JNI functions allowed while an exception is pending, so it
    // may come before the check.
    env->DeleteLocalRef(name);
    if (env->ExceptionCheck()) {  // ClassNotFoundException
        env->ExceptionClear();
        return nullptr;
    }
    return static_cast<jclass>(c);
}

namespace {

bool lookUp(JniMethodInfo& info, const std::string& className, const std::string& methodName,
            const std::string& signature, bool isStatic) {
    // Reset first, so a failed look-up leaves no environment or IDs from an earlier use. On
    // success classID is a local reference that passes to the caller, and env is good on this
    // thread only.
    info = JniMethodInfo{};
    JNIEnv* env = JniHelper::getEnv();
    if (!env || JniHelper::isMissing(className, methodName)) return false;
    jclass c = JniHelper::findClass(className);
    if (!c) return false;
    jmethodID m = isStatic ? env->GetStaticMethodID(c, methodName.c_str(), signature.c_str())
                           : env->GetMethodID(c, methodName.c_str(), signature.c_str());
    if (!m) {
        env->ExceptionClear();  // NoSuchMethodError
        // On this path the class is not handed out, so it is released here; otherwise it would
        // pile up in a long-running native thread.
        env->DeleteLocalRef(c);
        return false;
    }
    info.env = env;
    info.classID = c;
    info.methodID = m;
    return true;
}

}  // namespace

// JNI keeps static and instance look-ups apart: an instance method of the same name and signature
// is not found here.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& className,
                                    const std::string& methodName, const std::string& signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const std::string& className,
                              const std::string& methodName, const std::string& signature) {
    return lookUp(info, className, methodName, signature, false);
}

// ---- Simulated absence and roles ----

void JniHelper::setMissing(std::set<std::string> names) {
    // Replaces the whole list rather than adding to it; an empty set ends the simulated absence.
    std::lock_guard<std::mutex> lock(gMutex);
    gMissing = std::move(names);
}

std::set<std::string> JniHelper::missingFromList(const std::string& commaSeparated) {
    std::set<std::string> out;
    size_t start = 0;
    // For "A, B,," the pieces are "A", " B", "" and "": blanks are trimmed, empty pieces dropped,
    // and the set is {A, B}. The <= admits the empty piece after a final comma, and start then
    // becomes size + 1, which ends the loop.
    while (start <= commaSeparated.size()) {
        size_t end = commaSeparated.find(',', start);
        if (end == std::string::npos) end = commaSeparated.size();
        std::string name = commaSeparated.substr(start, end - start);
        size_t first = name.find_first_not_of(" \t");
        size_t last = name.find_last_not_of(" \t");
        if (first != std::string::npos) out.insert(name.substr(first, last - first + 1));
        start = end + 1;
    }
    return out;
}

std::set<std::string> JniHelper::getMissing() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gMissing;
}

bool JniHelper::isMissing(const std::string& className, const std::string& methodName) {
    std::lock_guard<std::mutex> lock(gMutex);
    return methodDeniedLocked(className, methodName);
}

void JniHelper::setClassRoles(std::map<std::string, std::string> roles) {
    std::lock_guard<std::mutex> lock(gMutex);
    gRoles = std::move(roles);
}

std::string JniHelper::roleOf(const std::string& className) {
    std::lock_guard<std::mutex> lock(gMutex);
    return roleOfLocked(className);
}

// ---- Strings ----

std::string JniHelper::jstring2string(jstring str) { return jstring2string(getEnv(), str); }

std::string JniHelper::jstring2string(JNIEnv* env, jstring str) {
    if (!env || !str) return {};
    const char* chars = env->GetStringUTFChars(str, nullptr);
    if (!chars) {
        env->ExceptionClear();  // OutOfMemoryError
        return {};
    }
    // Copied with its byte length before the release, since the buffer belongs to the VM and is
    // gone afterwards.
    std::string modified(chars, static_cast<size_t>(env->GetStringUTFLength(str)));
    env->ReleaseStringUTFChars(str, chars);
    return fromModifiedUtf8(modified);
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& utf8) {
    // The result is a local reference, or null with the exception already cleared, so callers need
    // to test the pointer only.
    if (!env) return nullptr;
    // Modified UTF-8 holds no zero byte, so c_str() carries all of it.
    jstring s = env->NewStringUTF(toModifiedUtf8(utf8).c_str());
    if (!s) env->ExceptionClear();
    return s;
}

// ---- Calls ----

std::string JniHelper::deriveSignature(const std::vector<JniArg>& args, JniReturn ret) {
    // A STRING and an INT with a VOID result give "(Ljava/lang/String;I)V".
    std::string sig = "(";
    for (const auto& a : args) sig += argType(a.kind);
    sig += ')';
    sig += returnType(ret);
    return sig;
}

bool JniHelper::signatureFits(const std::string& signature, const std::vector<JniArg>& args,
                              JniReturn ret) {
    // Walks the signature beside the arguments. For "(Ljava/lang/String;I)V" with a STRING and an
    // INT, i goes from 1 to 19 to 20, finds ")" there, reads "V" at 21 and ends at 22, the size.
    if (signature.empty() || signature[0] != '(') return false;
    size_t i = 1;
    for (const auto& a : args) {
        std::string t = readFieldType(signature, i);
        if (t.empty() || !argFits(a.kind, t)) return false;
    }
    // A signature with more parameters than arguments fails here, as the next type stands where
    // ")" is expected.
    if (i >= signature.size() || signature[i] != ')') return false;
    ++i;
    std::string r;
    // "V" is legal as a return type only, so readFieldType rejects it and it is handled here.
    if (i < signature.size() && signature[i] == 'V') {
        r = "V";
        ++i;
    } else {
        r = readFieldType(signature, i);
    }
    // Requiring the end of the text refuses anything after the return type, such as "()VI".
    return i == signature.size() && !r.empty() && returnFits(ret, r);
}

void JniHelper::recordHostCall(const std::string& className, const std::string& methodName,
                               const std::string& signature, const std::vector<std::string>& args,
                               bool found) {
    // Only texts are stored, so a record holds no Java reference. roleOf locks gMutex, so this
    // must not be called with it held.
    ValueVector texts;
    texts.reserve(args.size());
    for (const auto& a : args) texts.emplace_back(a);
    Recorder::instance().record("host", {{"role", roleOf(className)},
                                         {"method", methodName},
                                         {"sig", signature},
                                         {"args", std::move(texts)},
                                         {"found", found}});
}

JniResult JniHelper::invoke(jobject target, bool isStatic, const std::string& className,
                            const std::string& methodName, const JniSignature* signature,
                            const std::vector<JniArg>& args, JniReturn ret) {
    JniResult result;
    // A derived signature fits its arguments by construction, so only one given by the caller is
    // checked below.
    const std::string sig = signature ? signature->text : deriveSignature(args, ret);
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const auto& a : args) texts.push_back(a.text);

    // 1. Mistakes of the caller: a wrong signature would make the VM read the
    // arguments as other types, so no call is made.
    if ((signature && !PLAT_ASSERT(signatureFits(sig, args, ret),
                                   "JNI signature does not fit the call's arguments")) ||
        (!isStatic && !PLAT_ASSERT(target != nullptr, "JNI instance call on a null object"))) {
        recordHostCall(className, methodName, sig, texts, false);
        return result;
    }

    // 2. No host, or no room for the call's local references.
    JNIEnv* env = getEnv();
    // Each string argument takes one local reference, and 8 more leave room for the class, the
    // result and what takeException makes: three arguments ask for 11. Once the push succeeds,
    // every path has to reach the pop at the end.
    if (env && env->PushLocalFrame(static_cast<jint>(args.size()) + 8) != 0) {
        env->ExceptionClear();
        logModule("jni", "no room for the local references of %s.%s", className.c_str(),
                  methodName.c_str());
        // No frame was pushed, so this sends the call into the branch below, which records it and
        // returns without a pop.
        env = nullptr;
    }
    if (!env) {
        recordHostCall(className, methodName, sig, texts, false);
        return result;
    }

    // 3. Look-up, silent when the class or method is absent.
    jclass clazz = isMissing(className, methodName) ? nullptr : findClass(className);
    // From here a null method stands for every reason not to call: a denied or unknown class, an
    // unknown method, or a target of another class.
    jmethodID method = nullptr;
    if (clazz) {
        method = isStatic ? env->GetStaticMethodID(clazz, methodName.c_str(), sig.c_str())
                          : env->GetMethodID(clazz, methodName.c_str(), sig.c_str());
        if (!method) env->ExceptionClear();  // NoSuchMethodError
    }
    // A method ID holds only for objects of its class and subclasses; using it on any other object
    // is undefined.
    if (method && !isStatic &&
        !PLAT_ASSERT(env->IsInstanceOf(target, clazz), "JNI instance call on an object of another class"))
        method = nullptr;
    // Recorded before the call, so whatever the Java method records through natives comes after
    // it. Here found says that the method was resolved, not that the call succeeded.
    recordHostCall(className, methodName, sig, texts, method != nullptr);

    // 4. Arguments: strings become Java strings inside the frame.
    std::vector<jvalue> values(std::max<size_t>(args.size(), 1));
    bool argsReady = method != nullptr;
    for (size_t i = 0; argsReady && i < args.size(); ++i) {
        values[i] = args[i].value;
        if (args[i].kind == JniArg::Kind::STRING) {
            values[i].l = args[i].nullString ? nullptr : newStringUTF(env, args[i].text);
            // A null is a failure only when a string was wanted; a deliberate Java null goes
            // through.
            if (!args[i].nullString && !values[i].l) argsReady = false;
        }
    }
    if (method && !argsReady)
        logModule("jni", "cannot make the Java strings for %s.%s", className.c_str(),
                  methodName.c_str());

    // 5. The call.
    if (argsReady) {
        // Set before the call, so a method that throws still counts as found, with threw telling
        // the two apart.
        result.found = true;
        // values has at least one element, so this points at real storage even for a call without
        // arguments.
        const jvalue* v = values.data();
        jobject obj = nullptr;
        switch (ret) {
            case JniReturn::VOID:
                if (isStatic) env->CallStaticVoidMethodA(clazz, method, v);
                else env->CallVoidMethodA(target, method, v);
                break;
            case JniReturn::BOOLEAN:
                result.value.z = isStatic ? env->CallStaticBooleanMethodA(clazz, method, v)
                                          : env->CallBooleanMethodA(target, method, v);
                break;
            case JniReturn::INT:
                result.value.i = isStatic ? env->CallStaticIntMethodA(clazz, method, v)
                                          : env->CallIntMethodA(target, method, v);
                break;
            case JniReturn::LONG:
                result.value.j = isStatic ? env->CallStaticLongMethodA(clazz, method, v)
                                          : env->CallLongMethodA(target, method, v);
                break;
            case JniReturn::FLOAT:
                result.value.f = isStatic ? env->CallStaticFloatMethodA(clazz, method, v)
                                          : env->CallFloatMethodA(target, method, v);
                break;
            case JniReturn::DOUBLE:
                result.value.d = isStatic ? env->CallStaticDoubleMethodA(clazz, method, v)
                                          : env->CallDoubleMethodA(target, method, v);
                break;
            case JniReturn::STRING:
            case JniReturn::OBJECT:
                obj = isStatic ? env->CallStaticObjectMethodA(clazz, method, v)
                               : env->CallObjectMethodA(target, method, v);
                break;
        }
        // Checked before the result is used, because after a throw the returned value means
        // nothing; value is zeroed for that reason.
        if (env->ExceptionCheck()) {
            result.threw = true;
            result.value = jvalue{};
            std::string what = takeException(env);
            logModule("jni", "host method %s.%s threw %s", roleOf(className).c_str(),
                      methodName.c_str(), what.c_str());
        } else if (ret == JniReturn::STRING) {
            // Text is copied, and an object gets a global reference, before the frame is popped
            // and obj dies. A null Java string comes back as empty text, the same as "".
            result.text = jstring2string(env, static_cast<jstring>(obj));
        } else if (ret == JniReturn::OBJECT) {
            result.object = JniGlobalRef(env, obj);
        }
    }

    // 6. Every local reference of the call goes with its frame.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace plat
