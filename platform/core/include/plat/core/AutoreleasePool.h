#pragma once
// The autorelease pool: references handed over with Ref::autorelease() are
// dropped when the pool is drained, once at the end of every frame.

#include <cstddef>
#include <vector>

namespace plat {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* obj);
    // Releases every object added so far. Objects autoreleased while draining
    // (from destructors) are drained too.
    void drain();
    bool contains(const Ref* obj) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace plat
