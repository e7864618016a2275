/*
 * Keeps handlers in registration order and routes an answer to the newest live one for its
 * selector. A handler may be tied to a node, which is watched weakly; entries whose node has died
 * are purged when a handler is added or an answer delivered. Nothing here locks, so the table
 * relies on staying on one thread.
 */
#include "BridgeCore.h"

#include <algorithm>

#include "eng/base/Log.h"

namespace eng::detail {

bool BridgeCore::isLive(const Entry& e) {
    // The flag is needed because an empty weak reference alone cannot tell "never had a node" from
    // "its node died".
    if (!e.bound) return true;
    // A count of zero means the node is inside its destructor.
    Ref* node = e.node.get();
    return node && node->getReferenceCount() > 0;
}

void BridgeCore::dropDead() {
    // A stable partition keeps the survivors in registration order, on which deliver depends.
    auto dead = std::stable_partition(m_entries.begin(), m_entries.end(), isLive);
    for (auto it = dead; it != m_entries.end(); ++it)
        log("bridge: handler %s/%s dropped: its node is gone", it->group.c_str(), it->selector.c_str());
    m_entries.erase(dead, m_entries.end());
}

void BridgeCore::add(const std::string& group, const std::string& selector, Ref* node,
                     Bridge::Handler handler) {
    if (!handler) {
        log("bridge: empty handler for %s/%s ignored", group.c_str(), selector.c_str());
        return;
    }
    dropDead();
    // Registering the same group and selector again replaces the old entry and moves it to the
    // newest place.
    std::erase_if(m_entries, [&](const Entry& e) { return e.group == group && e.selector == selector; });
    m_entries.push_back({group, selector, node != nullptr, WeakRef<Ref>(node), std::move(handler)});
}

void BridgeCore::removeGroup(const std::string& group) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.group == group; });
}

void BridgeCore::removeGroup(const std::string& group, Ref* node) {
    // With no node: the group's handlers that were registered with none.
    std::erase_if(m_entries, [&](const Entry& e) {
        return e.group == group && (node ? e.bound && e.node.get() == node : !e.bound);
    });
}

bool BridgeCore::has(const std::string& selector) {
    // Dead entries may still be in the table here, so liveness is tested for each candidate.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.selector == selector && isLive(e); });
}

void BridgeCore::deliver(const std::string& selector, const Value& value) {
    dropDead();
    // Searching from the back lets the latest registration win: if groups A and B both handle "x",
    // B gets it, and A does again once B is removed.
    auto it = std::find_if(m_entries.rbegin(), m_entries.rend(),
                           [&](const Entry& e) { return e.selector == selector; });
    if (it == m_entries.rend()) {
        log("bridge: no handler for '%s'; answer dropped", selector.c_str());
        return;
    }
    // Copies: the handler may remove its own entry, or add others, while it runs.
    Bridge::Handler handler = it->handler;
    // The strong reference keeps the node alive through the call; handlers registered without a
    // node receive null.
    RefPtr<Ref> keepAlive = it->node.lock();
    handler(keepAlive.get(), value);
}

} // namespace eng::detail
