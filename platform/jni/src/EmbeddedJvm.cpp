#include "plat/jni/EmbeddedJvm.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "plat/core/Log.h"
#include "plat/jni/JniHelper.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLAT_JVM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_JVM_ASAN 1
#endif
#endif

#ifdef PLAT_JVM_ASAN
// The VM installs its own SIGSEGV handler (implicit null checks, safepoint
// polls); ASan must leave that signal to it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
// Memory the VM allocates and reaches only from the Java heap, which LSan does
// not scan.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjli.so\n"
           "leak:libjava.so\n"
           "leak:libzip.so\n"
           "leak:libjimage.so\n"
           "leak:libnio.so\n"
           "leak:libnet.so\n"
           "leak:JNI_CreateJavaVM\n";
}
#endif

namespace plat {

namespace {

std::mutex gMutex;
JavaVM* gVm = nullptr;
bool gTried = false;
std::string gClassPath;

std::mutex gOutputMutex;
std::string gOutput;
bool gEcho = true;

jint JNICALL vfprintfHook(FILE* /*stream*/, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    std::string text = formatStringV(format, copy);
    va_end(copy);
    bool echo;
    {
        std::lock_guard<std::mutex> lock(gOutputMutex);
        gOutput += text;
        echo = gEcho;
    }
    if (echo) std::fputs(text.c_str(), stderr);
    return static_cast<jint>(text.size());
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The class-data archive to map: the one named, else the one built beside
// a jar class path (NAME.jar -> NAME.jsa), if it is there.
std::string sharedArchiveFor(const EmbeddedJvm::Options& options) {
    if (!options.sharedArchive.empty()) return isFile(options.sharedArchive) ? options.sharedArchive : "";
    const std::string& cp = options.classPath;
    if (cp.size() < 4 || cp.compare(cp.size() - 4, 4, ".jar") != 0 || cp.find(':') != std::string::npos) return "";
    std::string jsa = cp.substr(0, cp.size() - 4) + ".jsa";
    return isFile(jsa) ? jsa : "";
}

}  // namespace

JavaVM* EmbeddedJvm::start(const Options& options) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gTried) {
        if (gVm && options.classPath != gClassPath)
            logModule("jni", "the Java VM is already running with class path %s; keeping it",
                      gClassPath.c_str());
        return gVm;
    }
    gTried = true;
    setEchoOutput(options.echoOutput);

    // -Xrs: the VM leaves SIGINT/SIGTERM/SIGQUIT to the process that hosts it.
    std::vector<std::string> texts = {"-Djava.class.path=" + options.classPath, "-Xrs"};
    // The least VM the bridge needs: it makes a few short calls, so the
    // interpreter alone (no compiler threads); G1, which maps the archived
    // module graph; a small heap; no attach listener.
    texts.insert(texts.end(), {"-Xint", "-XX:+UseG1GC", "-XX:-UsePerfData", "-Xmx64m", "-XX:+DisableAttachMechanism"});
    const std::string archive = sharedArchiveFor(options);
    if (!archive.empty()) texts.push_back("-XX:SharedArchiveFile=" + archive);
    if (options.checkJni) texts.push_back("-Xcheck:jni");
    texts.insert(texts.end(), options.extra.begin(), options.extra.end());

    std::vector<JavaVMOption> vmOptions;
    for (auto& t : texts) vmOptions.push_back({const_cast<char*>(t.c_str()), nullptr});
    vmOptions.push_back(
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&vfprintfHook)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) {
        logModule("jni", "the Java VM did not start (error %d)", int(rc));
        return nullptr;
    }
    gVm = vm;
    gClassPath = options.classPath;
    JniHelper::setJavaVM(vm);
    return vm;
}

JavaVM* EmbeddedJvm::vm() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gVm;
}

std::string EmbeddedJvm::output() {
    std::lock_guard<std::mutex> lock(gOutputMutex);
    return gOutput;
}

void EmbeddedJvm::clearOutput() {
    std::lock_guard<std::mutex> lock(gOutputMutex);
    gOutput.clear();
}

void EmbeddedJvm::setEchoOutput(bool on) {
    std::lock_guard<std::mutex> lock(gOutputMutex);
    gEcho = on;
}

bool EmbeddedJvm::hasCheckJniComplaint() {
    std::string out = output();
    for (const char* marker : {"WARNING in native method", "JNI local refs",
                               "FATAL ERROR in native method"})
        if (out.find(marker) != std::string::npos) return true;
    return false;
}

}  // namespace plat
