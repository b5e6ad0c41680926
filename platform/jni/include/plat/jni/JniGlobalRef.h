#pragma once
// An owned JNI global reference. Object results of the JniHelper callers come
// back as one, so a caller that drops the result (the host's "getInstance",
// "showMore", ...) leaks nothing: the reference goes when the holder does.
// Deleting it attaches the current thread when needed; with no Java VM there
// is never a reference to delete.

#include <jni.h>

namespace plat {

class JniGlobalRef {
public:
    JniGlobalRef() = default;
    // Takes a new global reference to `obj` (a local or global one; null
    // gives an empty holder). `env` is the current thread's environment.
    JniGlobalRef(JNIEnv* env, jobject obj);
    ~JniGlobalRef();

    JniGlobalRef(JniGlobalRef&& other) noexcept;
    JniGlobalRef& operator=(JniGlobalRef&& other) noexcept;
    JniGlobalRef(const JniGlobalRef&) = delete;
    JniGlobalRef& operator=(const JniGlobalRef&) = delete;

    jobject get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Deletes the reference now.
    void reset();

private:
    jobject ref_ = nullptr;
};

}  // namespace plat
