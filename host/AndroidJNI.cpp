/*
 * Turns native calls from Java into work for the main loop. Each exported function gives handOver
 * its name, its arguments as strings and a closure calling HostCallbacks; handOver traces the call
 * and queues the closure. androidJniNatives() lists the same functions for binding at run time.
 */
#include "AndroidJNI.h"

#include <functional>
#include <string>
#include <utility>

#include "HostCallbacks.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scheduler.h"

namespace {

using plat::NativePhase;
using plat::NativeRegistry;

// Received here, on the host's thread; applied on the main loop.
void handOver(const char* method, std::vector<std::string> args, std::function<void()> work) {
    // Done before queuing, because args is moved from below and the main loop may record APPLIED
    // before this function returns.
    NativeRegistry::record(method, args, NativePhase::RECEIVED);
    // An owned copy, so the queued closure does not rely on the caller's pointer.
    std::string name = method;
    plat::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [name, args = std::move(args), work = std::move(work)] {
            NativeRegistry::record(name, args, NativePhase::APPLIED);
            work();
        });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring n) {
    // n is a local reference and env belongs to this thread, so the closure captures the converted
    // string instead.
    std::string text = plat::JniHelper::jstring2string(env, n);
    handOver("ScaleMyView", {text}, [text] { HostCallbacks::ScaleMyView(text); });
}

JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    handOver("isAdColonyAdAvailable", {}, [] { HostCallbacks::isAdColonyAdAvailable(); });
}

JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    handOver("AdColonyVideoShown", {}, [] { HostCallbacks::AdColonyVideoShown(); });
}

JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    handOver("saveShareCallback", {}, [] { HostCallbacks::saveShareCallback(); });
}

}  // extern "C"

// The casts to void* hide mismatches from the compiler: each signature must agree with its
// function's parameters after jclass.
std::vector<plat::NativeMethod> androidJniNatives() {
    using H = plat::HostClasses;
    return {
        {"ScaleMyView", H::kTakesString, reinterpret_cast<void*>(&Java_org_velmorin_game_AndroidJNI_ScaleMyView)},
        {"isAdColonyAdAvailable", H::kNoArguments,
         reinterpret_cast<void*>(&Java_org_velmorin_game_AndroidJNI_isAdColonyAdAvailable)},
        {"AdColonyVideoShown", H::kNoArguments,
         reinterpret_cast<void*>(&Java_org_velmorin_game_AndroidJNI_AdColonyVideoShown)},
        {"saveShareCallback", H::kNoArguments,
         reinterpret_cast<void*>(&Java_org_velmorin_game_AndroidJNI_saveShareCallback)},
    };
}
