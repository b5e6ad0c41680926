/*
 * Checks who owns a reference-counted object from creation to deletion: the autorelease pool, an
 * explicit retain or a RefPtr. Destruction is observed through a static counter, which each test
 * that reads it first sets to zero.
 */
#include <gtest/gtest.h>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Ref.h"

namespace {

struct Probe : plat::Ref {
    static int destroyed;
    bool initOk = true;
    bool init(bool ok = true) { return ok; }
    ~Probe() override { ++destroyed; }
};
int Probe::destroyed = 0;

// Autoreleases another object from its destructor, as a node releasing its
// children may do.
struct Chain : plat::Ref {
    bool init() { return true; }
    ~Chain() override {
        auto* p = new Probe();
        p->autorelease();
    }
};

TEST(Ref, CreatePatternHandsTheReferenceToThePool) {
    Probe::destroyed = 0;
    Probe* p = plat::createWith<Probe>(true);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(plat::AutoreleasePool::current().contains(p));
    // The pool holds one reference and this adds a second, so draining leaves a count of 1 and the
    // object survives until the release below.
    p->retain();
    plat::AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::destroyed, 0);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST(Ref, FailedInitDeletesAndReturnsNull) {
    Probe::destroyed = 0;
    // Compared as a difference, because objects from elsewhere may be alive already.
    long before = plat::Ref::liveCount();
    EXPECT_EQ(plat::createWith<Probe>(false), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(plat::Ref::liveCount(), before);
}

TEST(Ref, DrainReleasesObjectsAutoreleasedWhileDraining) {
    Probe::destroyed = 0;
    // Draining destroys the Chain, whose destructor puts a new Probe into the pool being drained.
    // One drain must release that one too and leave the pool empty.
    plat::createWith<Chain>();
    plat::AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(plat::AutoreleasePool::current().size(), 0u);
}

TEST(Ref, RefPtrKeepsAnObjectAliveAcrossItsLastRelease) {
    Probe::destroyed = 0;
    auto* p = new Probe();
    {
        // The RefPtr takes a reference of its own, so the creator's release lowers the count from
        // 2 to 1 and the end of the scope destroys the object.
        plat::RefPtr<Probe> keep(p);
        p->release();  // the creator's reference
        EXPECT_EQ(Probe::destroyed, 0);
    }
    EXPECT_EQ(Probe::destroyed, 1);
}

}  // namespace
