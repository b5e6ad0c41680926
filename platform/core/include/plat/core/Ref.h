#pragma once
// Reference counting for every engine object.
//
// An object starts with one reference held by whoever made it. The create
// pattern hands that reference to the autorelease pool, which drops it at the
// end of the frame, so an object nobody retained by then is destroyed.
// Parents retain children, runners retain actions, the director retains the
// running scene.

#include <cstdint>
#include <utility>

namespace plat {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the current autorelease pool (dropped at the end of
    // the frame). Returns this, for chaining.
    Ref* autorelease();

    unsigned getReferenceCount() const { return refCount_; }

    // Number of Ref objects alive in the process; tests use it to find leaks.
    static long liveCount();

protected:
    Ref();

private:
    unsigned refCount_ = 1;
};

// Retains on construction and releases on destruction: keeps an object alive
// across a block (for example while a callback of its own runs).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr) { RefPtr tmp(p); std::swap(p_, tmp.p_); }

private:
    T* p_ = nullptr;
};

// The create pattern: allocate, run init(args...), autorelease; on a failed
// init delete and return null.
template <class T, class... Args>
T* createWith(Args&&... args) {
    T* obj = new T();
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

// The same through a named init (initWithImageFile, initWithData, ...).
template <class T, class... Params, class... Args>
T* createThrough(bool (T::*init)(Params...), Args&&... args) {
    T* obj = new T();
    if ((obj->*init)(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

}  // namespace plat
