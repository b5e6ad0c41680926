/*
 * Sets up the JNI side first, then returns the running GameApplication or, if there is none, a new
 * one.
 */
#include "NativeEntry.h"

#include "AndroidJNI.h"
#include "GameApplication.h"
#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/jni/NativeRegistry.h"

GameApplication* velmorinNativeEntry(JNIEnv* env) {
    plat::androidLog(plat::LogPriority::DEBUG, "main", "velmorin_native_entry");

    // Without env, or if GetJavaVM fails, the VM stays as it was and start-up goes on.
    if (env && !plat::JniHelper::getJavaVM()) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK) plat::JniHelper::setJavaVM(vm);
    }
    plat::HostClasses::installRoles();
    plat::NativeRegistry::registerNatives(plat::HostClasses::kAndroidJNI, androidJniNatives());

    if (GameApplication* running = GameApplication::getRunning()) return running;
    return new GameApplication();  // the engine's application singleton, for the process
}

// C linkage keeps the symbol name unmangled; the returned pointer is dropped.
extern "C" void velmorin_native_entry(JNIEnv* env) { velmorinNativeEntry(env); }
