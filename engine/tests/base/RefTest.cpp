/*
 * Checks the reference counts of Ref objects, the autorelease pool, and the strong and weak
 * pointers. Objects that count their own destruction in a local variable let a test tell a release
 * from a real death.
 */
#include <gtest/gtest.h>

#include "eng/base/Ref.h"

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* deaths_ = nullptr) : deaths(deaths_) {}
    ~Probe() override {
        if (deaths) ++*deaths;
    }
    // createAutoreleased passes its arguments here, while objects made with new get the counter
    // through the constructor. Null means that nobody counts.
    bool init(int* d) {
        deaths = d;
        return true;
    }
    int* deaths;
};

struct Failing : eng::Ref {
    bool init() { return false; }
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = eng::createAutoreleased<Probe>(&deaths);
    auto* dropped = eng::createAutoreleased<Probe>(&deaths);
    // This raises the count of kept to 2. The drain takes one from each object, so kept stays at 1
    // and dropped, which had 1, dies.
    kept->retain();
    (void)dropped;
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, CreateDeletesObjectWhoseInitFails) {
    EXPECT_EQ(eng::createAutoreleased<Failing>(), nullptr);
    // An object that failed to initialise must not stay in the pool, or a later drain would
    // release memory that is already freed.
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 0u);
}

TEST(Ref, WeakRefReportsWhenTargetIsGone) {
    auto* p = new Probe();
    eng::WeakRef<Probe> weak(p);
    eng::WeakRef<Probe> copy = weak;
    EXPECT_EQ(weak.get(), p);
    p->release();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(copy.lock());
}

TEST(Ref, RefPtrRetainsAndReleases) {
    int deaths = 0;
    {
        // adopt takes over the count of 1 that new gives, so the copy in b makes it 2 and the
        // object dies with b.
        eng::RefPtr<Probe> a = eng::RefPtr<Probe>::adopt(new Probe(&deaths));
        eng::RefPtr<Probe> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        a.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, DrainReleasesObjectsAutoreleasedWhileDraining) {
    struct Chain : eng::Ref {
        explicit Chain(int* d) : deaths(d) {}
        ~Chain() override {
            ++*deaths;
            // Only the first death creates a successor, so the chain ends at two. The second
            // object enters the pool in the middle of a drain, and that same drain must release
            // it.
            if (*deaths == 1) (new Chain(deaths))->autorelease();
        }
        int* deaths;
    };
    int deaths = 0;
    (new Chain(&deaths))->autorelease();
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 2);
}

} // namespace
