#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace eng {

// Reference-counted engine object. Main thread only.
//
// A new object starts with one reference. `autorelease()` hands that reference
// to the pool, which drops it at the end of the frame, so objects made by
// `create()` functions die then unless something retained them.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_refCount; }
    void release();
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return m_refCount; }

private:
    template <class T> friend class WeakRef;
    struct WeakBlock {
        Ref* target;
    };
    std::shared_ptr<WeakBlock> weakBlock();

    std::uint32_t m_refCount = 1;
    std::shared_ptr<WeakBlock> m_weak;
};

// Owning pointer: retains on copy, releases on destruction.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (m_p) m_p->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }

    // Takes over a reference the caller already owns (no retain).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.m_p = p;
        return r;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const RefPtr& o) const { return m_p == o.m_p; }
    bool operator==(const T* p) const { return m_p == p; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(m_p, o.m_p); }

private:
    T* m_p = nullptr;
};

// Non-owning pointer that reports when its target is gone.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) {
        if (p) {
            m_block = static_cast<Ref*>(p)->weakBlock();
            m_p = p;
        }
    }

    T* get() const { return (m_block && m_block->target) ? m_p : nullptr; }
    bool expired() const { return get() == nullptr; }
    // True when made from an object, even one that is gone by now.
    bool wasSet() const { return m_block != nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    RefPtr<T> lock() const { return RefPtr<T>(get()); }
    void reset() {
        m_block.reset();
        m_p = nullptr;
    }

private:
    std::shared_ptr<Ref::WeakBlock> m_block;
    T* m_p = nullptr;
};

// Objects whose reference is dropped at the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Releases everything added so far, including objects added while draining.
    void drain();
    std::size_t size() const;

private:
    struct Impl;
    AutoreleasePool();
    std::unique_ptr<Impl> m_impl;
};

// Makes T with `new (std::nothrow)`, runs `init(args...)`, deletes it when
// init fails, else autoreleases it. The engine's `create` functions use it.
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Like createAutoreleased, for objects whose init has another name:
// `createAutoreleasedWith<T>([&](T& t) { return t.initWithColor(c); })`.
template <class T, class Init> T* createAutoreleasedWith(Init&& init) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    if (!init(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
