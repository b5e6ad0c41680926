#pragma once
// The native methods of the host class AndroidJNI (plat::HostClasses::
// kAndroidJNI). The host may call them on any thread. Each one records the
// "native" event with phase "received" at once (its text argument read before
// the native returns), then hands its work to the main loop
// (Scheduler::performFunctionInMainThread), where it records "applied" and
// runs HostCallbacks' effect. Nothing in them touches the scene or the store
// on the host's thread.
//
//   ScaleMyView            (Ljava/lang/String;)V
//   isAdColonyAdAvailable  ()V
//   AdColonyVideoShown     ()V
//   saveShareCallback      ()V
//
// They are bound with RegisterNatives (androidJniNatives(), done by the
// native entry) and, for an Android build that resolves natives by symbol,
// also exported under the names that follow from the class path.

#include <jni.h>

#include <vector>

#include "plat/jni/NativeRegistry.h"

std::vector<plat::NativeMethod> androidJniNatives();

extern "C" {
JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_ScaleMyView(JNIEnv* env, jclass cls, jstring n);
JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_AdColonyVideoShown(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_velmorin_game_AndroidJNI_saveShareCallback(JNIEnv* env, jclass cls);
}
