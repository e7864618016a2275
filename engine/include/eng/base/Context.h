#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "eng/base/MainQueue.h"

namespace eng {

// Base of every engine service (files, settings, HTTP, bridge, audio, device,
// the random and clock seams...). A service is looked up by its interface type;
// tests install fakes under the same interface.
class Service {
public:
    virtual ~Service() = default;
};

// The state of one engine instance: its services and its main-thread queue.
// Exactly one context is current at a time; the harness makes a fresh one per
// test, so no state leaks between tests. Main thread only, except the queue.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();
    static Context* tryCurrent();

    MainQueue& mainQueue() { return m_mainQueue; }

    // Installs (or replaces) the service for interface `T`.
    template <class T> T& install(std::unique_ptr<T> service) {
        T& ref = *service;
        put(key<T>(), std::unique_ptr<Service>(std::move(service)));
        return ref;
    }
    // The installed service, or nullptr.
    template <class T> T* find() const { return static_cast<T*>(lookup(key<T>())); }
    // The installed service; installs `T::createDefault()` on first use.
    template <class T> T& get() {
        if (T* s = find<T>()) return *s;
        return install<T>(T::createDefault());
    }

    // Destroys services in reverse order of installation (the frame loop's
    // owner calls it before tearing down what they depend on).
    void shutdownServices();

private:
    using Key = const void*;
    template <class T> static Key key() {
        static const char k = 0;
        return &k;
    }
    void put(Key k, std::unique_ptr<Service> s);
    Service* lookup(Key k) const;

    struct Entry {
        Key key;
        std::unique_ptr<Service> service;
    };
    std::vector<Entry> m_services;
    MainQueue m_mainQueue;
    Context* m_previous;
};

} // namespace eng
