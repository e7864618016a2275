/*
 * Runs actions on nodes: each entry pairs an action with its target, and update() gives the
 * entries their frame time. Entries leave in two steps: stopEntry() flags one and stops its
 * action, and compact() erases the flagged ones later. While update() walks the list compact()
 * does nothing, so steps may add or remove actions without shifting the entries under the loop.
 */
#include "eng/action/ActionManager.h"

#include <algorithm>

#include "eng/action/Action.h"
#include "eng/scene/Node.h"

namespace eng {

ActionManager::~ActionManager() { removeAll(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    Entry e;
    e.action = action;
    e.target = target;
    // The stamp makes update() skip an entry for as long as m_frame still has this value, so an
    // action added during a frame takes its first step in a later one.
    e.born = m_frame;
    m_entries.push_back(std::move(e));
    action->startWithTarget(target);
}

void ActionManager::stopEntry(Entry& e) {
    if (e.removed) return;
    // Set before stop(), so that a nested removal of the same entry returns at the check above
    // instead of stopping the action twice.
    e.removed = true;
    RefPtr<Action> a = e.action; // stop() may reach back into the manager
    a->stop();
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].action.get() == action && !m_entries[i].removed) {
            stopEntry(m_entries[i]);
            break;
        }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].target == target) stopEntry(m_entries[i]);
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            stopEntry(e);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (!e.removed && e.target == target && e.action->getTag() == tag) stopEntry(e);
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return !e.removed && e.target == target;
    }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update(Micros dt) {
    m_updating = true;
    // The count is taken once, so entries appended by a step wait for a later update.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_entries[i].removed || m_entries[i].born == m_frame) continue;
        Node* target = m_entries[i].target;
        // A target that is not running only holds its actions back: they stay listed and get no
        // time for this frame.
        if (!target->isRunning()) continue;
        // Both stay alive through the step even if it removes the node.
        RefPtr<Node> keepTarget(target);
        RefPtr<Action> action = m_entries[i].action;
        action->advance(dt);
        // The vector may have grown during the step: index again.
        if (!m_entries[i].removed && action->isDone()) stopEntry(m_entries[i]);
    }
    m_updating = false;
    // Has to follow the reset of m_updating, or the entries flagged during the loop would stay in
    // the list.
    compact();
}

void ActionManager::compact() {
    if (m_updating) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeAll() {
    for (std::size_t i = 0; i < m_entries.size(); ++i) stopEntry(m_entries[i]);
    compact();
}

} // namespace eng
