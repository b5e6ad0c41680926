/*
 * Keeps an intrusive reference count that deletes the object when it reaches zero, and a global
 * atomic count of live objects.
 */
#include "plat/core/Ref.h"

#include <atomic>
#include <cassert>

#include "plat/core/AutoreleasePool.h"

namespace plat {

namespace {
std::atomic<long> gLive{0};
}

Ref::Ref() { ++gLive; }

Ref::~Ref() { --gLive; }

void Ref::retain() {
    assert(refCount_ > 0 && "retain() on an object that was already destroyed");
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0 && "release() called more often than retain()");
    // After the deletion no member may be touched.
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

long Ref::liveCount() { return gLive.load(); }

}  // namespace plat
