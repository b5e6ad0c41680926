/*
 * Holds one JNI global reference, which moves between owners and is deleted by the last of them.
 */
#include "plat/jni/JniGlobalRef.h"

#include <utility>

#include "plat/jni/JniHelper.h"

namespace plat {

JniGlobalRef::JniGlobalRef(JNIEnv* env, jobject obj) {
    if (env && obj) ref_ = env->NewGlobalRef(obj);
}

JniGlobalRef::~JniGlobalRef() { reset(); }

JniGlobalRef::JniGlobalRef(JniGlobalRef&& other) noexcept
    : ref_(std::exchange(other.ref_, nullptr)) {}

JniGlobalRef& JniGlobalRef::operator=(JniGlobalRef&& other) noexcept {
    if (this != &other) {
        reset();
        ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
}

void JniGlobalRef::reset() {
    if (!ref_) return;
    // getEnv attaches this thread if need be, so the owner may die on another thread than its
    // maker's.
    if (JNIEnv* env = JniHelper::getEnv()) env->DeleteGlobalRef(ref_);
    ref_ = nullptr;
}

}  // namespace plat
