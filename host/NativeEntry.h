#pragma once
// The native entry: what the engine's start-up calls once per process, on the
// thread that loads the library, with that thread's JNI environment (null
// when there is no Java host at all).
//
//   1. "velmorin_native_entry" to the Android log, debug priority, tag "main";
//   2. the Java VM of `env` becomes JniHelper's VM (unless one is set already)
//      and the trace roles of the host classes are installed;
//   3. the natives of AndroidJNI are registered (NativeRegistry: bound now,
//      or as soon as a VM is set);
//   4. the one GameApplication is made (plain allocation, never deleted).
//
// Then the engine drives the application object, on its main-loop thread:
//   plat::Application::getInstance()->initGLContextAttrs();
//   plat::Application::getInstance()->applicationDidFinishLaunching();
//   ... plat::Director::getInstance()->mainLoop() every frame ...
//   applicationDidEnterBackground() / applicationWillEnterForeground().
//
// A second call (tests start the game more than once in a process) makes no
// second application object; it registers the natives again and returns the
// existing one.

#include <jni.h>

class GameApplication;

extern "C" void velmorin_native_entry(JNIEnv* env);

// The same, handing back the application object.
GameApplication* velmorinNativeEntry(JNIEnv* env);
