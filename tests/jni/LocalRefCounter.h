#pragma once
// Counts the local references one thread makes and lets go of, with our own
// means rather than the VM's diagnostics (whose wording and thresholds differ
// from one JDK build to the next).
//
// While a LocalRefCounter lives, the thread's JNIEnv uses an interposed copy
// of its function table: every function that hands out a new local reference
// (FindClass, NewStringUTF, the object-returning calls, GetObjectClass,
// ExceptionOccurred, ...) adds it to the frame on top of a model of the
// thread's local frames; DeleteLocalRef takes it out of the frame that holds
// it; PushLocalFrame opens a frame; PopLocalFrame drops the top one (all its
// references die) and adds its result to the frame below. The destructor puts
// the original table back.
//
// live() is what the model still holds: the references made since
// installation that are neither deleted nor dropped with their frame. A
// helper call that leaves live() where it found it leaks nothing on this
// thread, whatever its frame's capacity.
//
// Natives the VM runs on this thread meanwhile (class loading, for one) go
// through the same table, and their frames are not seen: references they
// make and leave to their frame's end stay counted, and deleting one the VM
// handed them counts as foreign. Make one uncounted call first, so what the
// calls need is loaded before counting starts.
//
// One counter per thread at a time; install it on the thread that makes the
// calls (each attached thread has a JNIEnv of its own).

#include <jni.h>

#include <cstdarg>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace plat::test {

class LocalRefCounter {
public:
    explicit LocalRefCounter(JNIEnv* env) : env_(env) {
        if (!env_ || current()) return;
        original_ = env_->functions;
        table_ = *original_;
        interpose(table_);
        frames_.emplace_back();
        current() = this;
        env_->functions = &table_;
    }
    ~LocalRefCounter() {
        if (current() != this) return;
        env_->functions = original_;
        current() = nullptr;
    }
    LocalRefCounter(const LocalRefCounter&) = delete;
    LocalRefCounter& operator=(const LocalRefCounter&) = delete;

    // Whether the table was interposed (a second counter on one thread is not).
    bool installed() const { return original_ != nullptr && current() == this; }
    // References held now in the model's frames.
    size_t live() const {
        size_t n = 0;
        for (const auto& f : frames_) n += f.size();
        return n;
    }
    // References made since installation, and the most held at once.
    size_t made() const { return made_; }
    size_t peak() const { return peak_; }
    // DeleteLocalRef of a reference the model never saw made.
    size_t foreignDeletes() const { return foreignDeletes_; }
    // Frames opened since installation and still open.
    size_t openFrames() const { return frames_.size() - 1; }

private:
    using Table = JNINativeInterface_;

    static LocalRefCounter*& current() {
        static thread_local LocalRefCounter* c = nullptr;
        return c;
    }
    static LocalRefCounter& self() { return *current(); }
    static const Table& orig() { return *self().original_; }

    void noteMade(jobject r) {
        if (!r) return;
        frames_.back().insert(r);
        ++made_;
        if (live() > peak_) peak_ = live();
    }
    void noteDeleted(jobject r) {
        if (!r) return;
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f)
            if (f->erase(r)) return;
        ++foreignDeletes_;
    }

    // A function with fixed arguments whose result is a new local reference.
    template <typename F>
    struct Making;
    template <typename R, typename... A>
    struct Making<R(JNICALL*)(JNIEnv*, A...)> {
        template <R(JNICALL* Table::*M)(JNIEnv*, A...)>
        static R JNICALL call(JNIEnv* e, A... a) {
            R r = (orig().*M)(e, a...);
            self().noteMade(r);
            return r;
        }
    };

    static jobject JNICALL NewObject(JNIEnv* e, jclass c, jmethodID m, ...) {
        va_list args;
        va_start(args, m);
        jobject r = orig().NewObjectV(e, c, m, args);
        va_end(args);
        self().noteMade(r);
        return r;
    }
    static jobject JNICALL CallObjectMethod(JNIEnv* e, jobject o, jmethodID m, ...) {
        va_list args;
        va_start(args, m);
        jobject r = orig().CallObjectMethodV(e, o, m, args);
        va_end(args);
        self().noteMade(r);
        return r;
    }
    static jobject JNICALL CallNonvirtualObjectMethod(JNIEnv* e, jobject o, jclass c, jmethodID m, ...) {
        va_list args;
        va_start(args, m);
        jobject r = orig().CallNonvirtualObjectMethodV(e, o, c, m, args);
        va_end(args);
        self().noteMade(r);
        return r;
    }
    static jobject JNICALL CallStaticObjectMethod(JNIEnv* e, jclass c, jmethodID m, ...) {
        va_list args;
        va_start(args, m);
        jobject r = orig().CallStaticObjectMethodV(e, c, m, args);
        va_end(args);
        self().noteMade(r);
        return r;
    }
    static void JNICALL DeleteLocalRef(JNIEnv* e, jobject r) {
        orig().DeleteLocalRef(e, r);
        self().noteDeleted(r);
    }
    static jint JNICALL PushLocalFrame(JNIEnv* e, jint capacity) {
        jint rc = orig().PushLocalFrame(e, capacity);
        if (rc == 0) self().frames_.emplace_back();
        return rc;
    }
    static jobject JNICALL PopLocalFrame(JNIEnv* e, jobject result) {
        jobject r = orig().PopLocalFrame(e, result);
        LocalRefCounter& s = self();
        // Popping a frame opened before installation drops what was made in it.
        if (s.frames_.size() > 1)
            s.frames_.pop_back();
        else
            s.frames_.back().clear();
        s.noteMade(r);
        return r;
    }

    static void interpose(Table& t) {
#define PLAT_COUNT_MADE(name) t.name = &Making<decltype(Table::name)>::template call<&Table::name>
        PLAT_COUNT_MADE(DefineClass);
        PLAT_COUNT_MADE(FindClass);
        PLAT_COUNT_MADE(ToReflectedMethod);
        PLAT_COUNT_MADE(GetSuperclass);
        PLAT_COUNT_MADE(ToReflectedField);
        PLAT_COUNT_MADE(ExceptionOccurred);
        PLAT_COUNT_MADE(NewLocalRef);
        PLAT_COUNT_MADE(AllocObject);
        PLAT_COUNT_MADE(NewObjectV);
        PLAT_COUNT_MADE(NewObjectA);
        PLAT_COUNT_MADE(GetObjectClass);
        PLAT_COUNT_MADE(CallObjectMethodV);
        PLAT_COUNT_MADE(CallObjectMethodA);
        PLAT_COUNT_MADE(CallNonvirtualObjectMethodV);
        PLAT_COUNT_MADE(CallNonvirtualObjectMethodA);
        PLAT_COUNT_MADE(GetObjectField);
        PLAT_COUNT_MADE(CallStaticObjectMethodV);
        PLAT_COUNT_MADE(CallStaticObjectMethodA);
        PLAT_COUNT_MADE(GetStaticObjectField);
        PLAT_COUNT_MADE(NewString);
        PLAT_COUNT_MADE(NewStringUTF);
        PLAT_COUNT_MADE(NewObjectArray);
        PLAT_COUNT_MADE(GetObjectArrayElement);
        PLAT_COUNT_MADE(NewBooleanArray);
        PLAT_COUNT_MADE(NewByteArray);
        PLAT_COUNT_MADE(NewCharArray);
        PLAT_COUNT_MADE(NewShortArray);
        PLAT_COUNT_MADE(NewIntArray);
        PLAT_COUNT_MADE(NewLongArray);
        PLAT_COUNT_MADE(NewFloatArray);
        PLAT_COUNT_MADE(NewDoubleArray);
        PLAT_COUNT_MADE(NewDirectByteBuffer);
        PLAT_COUNT_MADE(GetModule);
#undef PLAT_COUNT_MADE
        t.NewObject = &LocalRefCounter::NewObject;
        t.CallObjectMethod = &LocalRefCounter::CallObjectMethod;
        t.CallNonvirtualObjectMethod = &LocalRefCounter::CallNonvirtualObjectMethod;
        t.CallStaticObjectMethod = &LocalRefCounter::CallStaticObjectMethod;
        t.DeleteLocalRef = &LocalRefCounter::DeleteLocalRef;
        t.PushLocalFrame = &LocalRefCounter::PushLocalFrame;
        t.PopLocalFrame = &LocalRefCounter::PopLocalFrame;
    }

    JNIEnv* env_ = nullptr;
    const Table* original_ = nullptr;
    Table table_{};
    std::vector<std::unordered_set<jobject>> frames_;
    size_t made_ = 0;
    size_t peak_ = 0;
    size_t foreignDeletes_ = 0;
};

}  // namespace plat::test
