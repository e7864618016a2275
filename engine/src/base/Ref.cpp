/*
 * Keeps an intrusive reference count that deletes the object at zero, and a pool that postpones
 * releases. Each autorelease hands one reference to the pool, which gives it up at the next drain.
 */
#include "eng/base/Ref.h"

#include <cassert>
#include <vector>

#include "eng/base/Log.h"

namespace eng {

Ref::~Ref() {
    // Weak references share this block, so clearing the target tells them the object is gone.
    if (m_weak) m_weak->target = nullptr;
}

void Ref::release() {
    assert(m_refCount > 0 && "release of a dead object");
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::shared_ptr<Ref::WeakBlock> Ref::weakBlock() {
    if (!m_weak) m_weak = std::make_shared<WeakBlock>(WeakBlock{this});
    return m_weak;
}

struct AutoreleasePool::Impl {
    std::vector<Ref*> objects;
};

AutoreleasePool::AutoreleasePool() : m_impl(std::make_unique<Impl>()) {}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { m_impl->objects.push_back(object); }

void AutoreleasePool::drain() {
    // Releasing can destroy objects whose destructors autorelease others.
    while (!m_impl->objects.empty()) {
        std::vector<Ref*> batch;
        // The swap keeps the loop's iterators valid when a release adds to the pool.
        batch.swap(m_impl->objects);
        for (Ref* r : batch) r->release();
    }
}

std::size_t AutoreleasePool::size() const { return m_impl->objects.size(); }

} // namespace eng
