#pragma once
// A reference-counted array of engine objects (retained while they are in
// it): the text table's rows are Arrays of Strings.

#include <vector>

#include "plat/core/Ref.h"

namespace plat {

class Array : public Ref {
public:
    static Array* create();

    Array() = default;
    bool init() { return true; }

    int count() const { return static_cast<int>(objects_.size()); }
    // The object at `index`; an index outside 0..count()-1 is a caller's
    // mistake: reported through PLAT_ASSERT, answered with null.
    Ref* getObjectAtIndex(int index) const;
    Ref* getLastObject() const;
    bool containsObject(const Ref* object) const;

    // Appends and retains `object` (null: reported, nothing added).
    void addObject(Ref* object);
    void removeObjectAtIndex(int index);
    void removeAllObjects() { objects_.clear(); }

    std::vector<RefPtr<Ref>>::const_iterator begin() const { return objects_.begin(); }
    std::vector<RefPtr<Ref>>::const_iterator end() const { return objects_.end(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

}  // namespace plat
