#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "eng/action/Action.h"
#include "eng/base/Ref.h"
#include "eng/base/Time.h"

namespace eng {

class Node;

// Steps every running action once per frame. Actions of a node advance only
// while the node is running. An action added during a frame starts in the
// next one. A step may remove its own node, a sibling or the whole scene.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    // Marks the start of a frame: what is added from now on starts in the next.
    void beginFrame() { ++m_frame; }
    void update(Micros dt);
    void removeAll();

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        std::uint64_t born = 0; // the frame in which it was added; it starts in the next
        bool removed = false;
    };
    void stopEntry(Entry& e);
    void compact();

    std::vector<Entry> m_entries;
    std::uint64_t m_frame = 0;
    bool m_updating = false;
};

} // namespace eng
