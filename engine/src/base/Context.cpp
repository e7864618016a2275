/*
 * Holds one service per key and makes the newest context the current one until it is destroyed.
 */
#include "eng/base/Context.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
Context* g_current = nullptr;
}

Context::Context() : m_previous(g_current) { g_current = this; }

Context::~Context() {
    shutdownServices();
    m_mainQueue.clear();
    // A context that is no longer the newest leaves the current one in place.
    if (g_current == this) g_current = m_previous;
}

Context& Context::current() {
    if (!g_current) {
        std::fprintf(stderr, "eng: no engine context is current\n");
        std::abort();
    }
    return *g_current;
}

Context* Context::tryCurrent() { return g_current; }

void Context::put(Key k, std::unique_ptr<Service> s) {
    for (auto& e : m_services) {
        if (e.key == k) {
            std::unique_ptr<Service> old = std::move(e.service);
            e.service = std::move(s);
            return; // `old` dies here, after the new one is reachable
        }
    }
    m_services.push_back({k, std::move(s)});
}

Service* Context::lookup(Key k) const {
    for (const auto& e : m_services)
        if (e.key == k) return e.service.get();
    return nullptr;
}

void Context::shutdownServices() {
    while (!m_services.empty()) {
        // The service added last goes first, so it can still look up earlier ones while it is
        // destroyed. It leaves the list before it dies, so a lookup from its destructor does not
        // find it.
        std::unique_ptr<Service> s = std::move(m_services.back().service);
        m_services.pop_back();
        s.reset();
    }
}

} // namespace eng
