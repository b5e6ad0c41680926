/*
 * Keeps the native method table of each Java class by name and binds it through JNI's
 * RegisterNatives. A table that cannot be bound yet stays in the map, and registerPending tries it
 * again later. One mutex guards the map and is held across the JNI calls; record stands apart and
 * only passes call details to the Recorder.
 */
#include "plat/jni/NativeRegistry.h"

#include <map>
#include <mutex>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/core/Value.h"
#include "plat/jni/JniHelper.h"

namespace plat {

namespace {

struct Entry {
    std::vector<NativeMethod> methods;
    bool bound = false;
};

std::mutex gMutex;
std::map<std::string, Entry> gEntries;

// Calls RegisterNatives for one class. The caller holds gMutex.
bool bind(const std::string& className, Entry& entry) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass c = JniHelper::findClass(className, false);
    if (!c) {
        logModule("jni", "cannot register natives: no class %s", className.c_str());
        return false;
    }
    std::vector<JNINativeMethod> table;
    table.reserve(entry.methods.size());
    // The table borrows the strings' buffers, so entry.methods must not change until
    // RegisterNatives returns.
    for (auto& m : entry.methods)
        table.push_back({const_cast<char*>(m.name.c_str()), const_cast<char*>(m.signature.c_str()),
                         m.function});
    jint rc = env->RegisterNatives(c, table.data(), static_cast<jint>(table.size()));
    // registerPending binds in a loop, so the local reference is released here rather than piling
    // up until control returns to Java.
    env->DeleteLocalRef(c);
    if (rc != JNI_OK) {
        env->ExceptionClear();  // NoSuchMethodError: not declared native, or no such method
        logModule("jni", "cannot register natives of %s: a method is missing or not native",
                  className.c_str());
        return false;
    }
    entry.bound = true;
    return true;
}

}  // namespace

bool NativeRegistry::registerNatives(const std::string& className,
                                     std::vector<NativeMethod> methods) {
    std::lock_guard<std::mutex> lock(gMutex);
    Entry& entry = gEntries[className];
    entry.methods = std::move(methods);
    // A new table replaces the old one, so a failed bind leaves the class reported as unregistered
    // and open to retry.
    entry.bound = false;
    return bind(className, entry);
}

bool NativeRegistry::unregisterNatives(const std::string& className) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Erased before any JNI step, so registerPending will not bind the class again even when this
    // returns false.
    gEntries.erase(className);
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass c = JniHelper::findClass(className, false);
    if (!c) return false;
    jint rc = env->UnregisterNatives(c);
    env->DeleteLocalRef(c);
    if (rc != JNI_OK) env->ExceptionClear();
    return rc == JNI_OK;
}

void NativeRegistry::registerPending() {
    std::lock_guard<std::mutex> lock(gMutex);
    // Entries that fail again keep bound false and are tried at the next call.
    for (auto& [className, entry] : gEntries)
        if (!entry.bound) bind(className, entry);
}

bool NativeRegistry::isRegistered(const std::string& className) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gEntries.find(className);
    return it != gEntries.end() && it->second.bound;
}

void NativeRegistry::record(const std::string& method, const std::vector<std::string>& args,
                            NativePhase phase) {
    ValueVector texts;
    texts.reserve(args.size());
    for (const auto& a : args) texts.emplace_back(a);
    Recorder::instance().record("native", {{"method", method},
                                           {"args", std::move(texts)},
                                           {"phase", phaseName(phase)}});
}

const char* NativeRegistry::phaseName(NativePhase phase) {
    return phase == NativePhase::RECEIVED ? "received" : "applied";
}

}  // namespace plat
