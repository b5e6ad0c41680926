#pragma once
// A real Java VM inside this process (JNI_CreateJavaVM), for the tests and the
// desktop host, with the Java stand-ins of the host on its class path. Part of
// the separate target plat_jni_jvm, the only one that links libjvm; plat_jni
// itself needs nothing but jni.h.
//
// The VM is the least the bridge needs, for a quick start: interpreted only
// (the host's calls are few and short), G1 (it maps the archived module
// graph), a 64 MB heap, no attach listener, and the class-data archive of
// the JDK's start-up classes and the host's own (see Options).
//
// One VM per process, for the life of the process: JNI cannot create a second
// one, nor a new one after DestroyJavaVM, so start() creates it on the first
// call and later calls return the same VM (their options are ignored, with a
// log line if they differ). The VM is never destroyed.
//
// start() hands the VM to JniHelper::setJavaVM, so natives kept by
// NativeRegistry are bound at once. The creating thread stays attached.
//
// Everything the VM itself prints (warnings of -Xcheck:jni, "JNI local refs:
// N, exceeds capacity: M", fatal errors) goes through a vfprintf hook: it is
// kept for output() (tests check it stays free of checked-JNI complaints) and
// echoed to stderr. Java's System.out and System.err are not part of it.
//
// Sanitizers: the VM uses SIGSEGV for its own purposes and keeps native
// memory that only the Java heap refers to. Built with AddressSanitizer, this
// library sets the ASan defaults the VM needs (handle_segv=0,
// allow_user_segv_handler=1; the environment's ASAN_OPTIONS still win) and
// suppresses leak reports whose stacks pass through the VM's own libraries,
// so leak checking stays on for our code.

#include <jni.h>

#include <string>
#include <vector>

namespace plat {

class EmbeddedJvm {
public:
    struct Options {
        std::string classPath;           // e.g. the stand-ins' jar
        bool checkJni = true;            // -Xcheck:jni
        bool echoOutput = true;          // copy the VM's own output to stderr
        std::vector<std::string> extra;  // more options, e.g. "-Dname=value"
        // A class-data archive to map at start (-XX:SharedArchiveFile); when
        // empty, NAME.jsa beside a class path NAME.jar, if there is one (the
        // build dumps one beside the host's jar). A missing or stale archive
        // only makes the start slower.
        std::string sharedArchive;
    };

    // The VM, created on the first call. Null when it cannot start (logged
    // under "jni"; a later call does not retry).
    static JavaVM* start(const Options& options);
    static JavaVM* vm();
    static bool running() { return vm() != nullptr; }

    // The VM's own output since the last clearOutput().
    static std::string output();
    static void clearOutput();
    // Whether the VM's output is copied to stderr (a test that provokes
    // complaints on purpose may turn it off for a while).
    static void setEchoOutput(bool on);
    // Whether output() holds a complaint of -Xcheck:jni (a warning, a local
    // reference overflow or a fatal error).
    static bool hasCheckJniComplaint();
};

}  // namespace plat
