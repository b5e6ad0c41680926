/*
 * Keeps an ordered list of objects; a bad index or null argument is reported through PLAT_ASSERT,
 * then changes nothing or reads as null.
 */
#include "plat/storage/Array.h"

#include "plat/core/Log.h"

namespace plat {

Array* Array::create() { return createWith<Array>(); }

Ref* Array::getObjectAtIndex(int index) const {
    if (!PLAT_ASSERT(index >= 0 && index < count(), "index out of range in getObjectAtIndex()")) return nullptr;
    return objects_[static_cast<size_t>(index)].get();
}

Ref* Array::getLastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }

// Compares addresses, so an equal object stored elsewhere does not match.
bool Array::containsObject(const Ref* object) const {
    for (const auto& o : objects_)
        if (o.get() == object) return true;
    return false;
}

void Array::addObject(Ref* object) {
    if (!PLAT_ASSERT(object != nullptr, "Argument must be non-nil")) return;
    objects_.emplace_back(object);
}

void Array::removeObjectAtIndex(int index) {
    if (!PLAT_ASSERT(index >= 0 && index < count(), "index out of range in removeObjectAtIndex()")) return;
    // Later objects move down one: with index 0 removed, old index 1 becomes 0.
    objects_.erase(objects_.begin() + index);
}

}  // namespace plat
