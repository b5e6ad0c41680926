#include "plat/core/AutoreleasePool.h"

#include <algorithm>

#include "plat/core/Ref.h"

namespace plat {

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* obj) {
    if (obj) objects_.push_back(obj);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: keep
    // going until nothing is left.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

}  // namespace plat
