#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/bridge/Bridge.h"

namespace eng::detail {

// The handler table behind Bridge. Shared with the inboxes' queued work
// through a weak pointer, so a delivery that outlives the bridge finds
// nothing and does nothing. Main thread only.
class BridgeCore {
public:
    void add(const std::string& group, const std::string& selector, Ref* node, Bridge::Handler handler);
    void removeGroup(const std::string& group);
    void removeGroup(const std::string& group, Ref* node);
    bool has(const std::string& selector);
    void deliver(const std::string& selector, const Value& value);

private:
    struct Entry {
        std::string group;
        std::string selector;
        bool bound = false;
        WeakRef<Ref> node;
        Bridge::Handler handler;
    };
    static bool isLive(const Entry& e);
    void dropDead();

    // Oldest registration first.
    std::vector<Entry> m_entries;
};

} // namespace eng::detail
