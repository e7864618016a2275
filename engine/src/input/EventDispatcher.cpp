/*
 * Registers input and custom event listeners and calls them in order. For touch, keyboard and
 * text, listeners tied to nodes of the running scene come first, front to back, followed by the
 * fixed-priority ones. A touch is offered to listeners when it begins, and those that take it are
 * remembered under its id and get its later phases. Callbacks may add or remove listeners:
 * dispatch works on snapshots, removal just clears a flag, and compact erases flagged entries once
 * no dispatch is running.
 */
#include "eng/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "eng/base/Log.h"
#include "eng/input/Touch.h"
#include "eng/scene/Director.h"
#include "eng/scene/Node.h"
#include "eng/scene/Scene.h"

namespace eng {
namespace {
enum Phase { Moved, Ended, Cancelled };

// Appends `node`'s subtree front to back: children above it (z >= 0) from the
// last drawn, then the node, then the children below it.
template <class Visit> void frontToBack(Node* node, Visit& visit) {
    const auto& children = node->getChildren();
    auto it = children.rbegin();
    // Depends on the children being sorted by z: with z values -1, 0 and 2 the visits go 2, 0, the
    // node itself, then -1.
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) frontToBack(*it, visit);
    visit(node);
    for (; it != children.rend(); ++it) frontToBack(*it, visit);
}
} // namespace

EventDispatcher::EventDispatcher() = default;

// Clearing the flags lets listeners that are still held elsewhere be registered with another
// dispatcher.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // A listener holds a single node, priority and order number, so it can be registered once at a
    // time.
    if (listener->m_registered) {
        log("addEventListener: the listener is already registered");
        return;
    }
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    listener->m_registered = true;
    // The running number settles ties between listeners on the same node or with the same
    // priority: earlier registrations go first.
    listener->m_order = m_nextOrder++;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->m_registered) {
        log("addEventListener: the listener is already registered");
        return;
    }
    listener->m_node = nullptr;
    // Zero is the value stored for node-bound listeners, so a fixed priority of 0 is raised to 1.
    listener->m_fixedPriority = priority == 0 ? 1 : priority;
    listener->m_registered = true;
    listener->m_order = m_nextOrder++;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addCustomEventListener(EventListenerCustom* listener) {
    addEventListenerWithFixedPriority(listener, 1);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    listener->m_registered = false;
    m_needsCompact = true;
    // Outside a dispatch this may drop the last reference, so the caller's pointer may be dangling
    // afterwards unless it holds its own.
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto& l : m_listeners)
        if (l->m_registered && l->m_node == node) {
            l->m_registered = false;
            m_needsCompact = true;
        }
    // Goes through the children the node has now; listeners of children detached earlier stay
    // registered.
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    for (auto& l : m_listeners)
        if (l->m_registered && l->getKind() == EventListener::Kind::Custom &&
            static_cast<EventListenerCustom*>(l.get())->getEventName() == name) {
            l->m_registered = false;
            m_needsCompact = true;
        }
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : m_listeners) l->m_registered = false;
    m_needsCompact = true;
    // Touches in progress are forgotten without an ended or cancelled callback to their takers.
    m_touches.clear();
    compact();
}

void EventDispatcher::compact() {
    // Dispatches can nest when a callback sends another event, so erasing waits for the outermost
    // one. The loops that call this have finished with m_listeners by then.
    if (m_dispatchDepth > 0 || !m_needsCompact) return;
    std::erase_if(m_listeners, [](const RefPtr<EventListener>& l) {
        if (l->m_registered) return false;
        // A listener that outlives its registration must not keep pointing at a node that may be
        // destroyed.
        l->m_node = nullptr;
        return true;
    });
    m_needsCompact = false;
}

std::size_t EventDispatcher::listenerCount() const {
    // Removed entries can linger until compact runs, so counting the vector's size would give too
    // many.
    return static_cast<std::size_t>(
        std::count_if(m_listeners.begin(), m_listeners.end(), [](const auto& l) { return l->m_registered; }));
}

std::vector<EventListener*> EventDispatcher::listenersForNode(const Node* node) const {
    std::vector<EventListener*> out;
    for (const auto& l : m_listeners)
        if (l->m_registered && l->m_node == node) out.push_back(l.get());
    return out;
}

bool EventDispatcher::listenerCanHear(const EventListener* l) const {
    if (!l->m_registered || !l->m_enabled) return false;
    // A listener without a node can always hear; one with a node needs it to be running.
    return !l->m_node || l->m_node->isRunning();
}

// Returns borrowed pointers, which callers wrap in references before running any callback.
std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Kind kind) const {
    std::vector<EventListener*> out;
    std::unordered_multimap<const Node*, EventListener*> byNode;
    std::vector<EventListener*> fixed;
    for (const auto& l : m_listeners) {
        if (!l->m_registered || l->getKind() != kind) continue;
        if (l->m_node)
            byNode.emplace(l->m_node, l.get());
        else
            fixed.push_back(l.get());
    }
    Scene* scene = m_director ? m_director->getRunningScene() : nullptr;
    // Node listeners are reached through the scene walk alone, so without a running scene, or with
    // a node outside it, they are left out. The walk is skipped if there are none to find.
    if (scene && !byNode.empty()) {
        std::vector<EventListener*> here;
        auto visit = [&](Node* n) {
            auto range = byNode.equal_range(n);
            if (range.first == range.second) return;
            here.clear();
            for (auto it = range.first; it != range.second; ++it) here.push_back(it->second);
            // The hash map promises no useful order among equal keys, so registration order is
            // restored here.
            std::sort(here.begin(), here.end(),
                      [](const EventListener* a, const EventListener* b) { return a->m_order < b->m_order; });
            out.insert(out.end(), here.begin(), here.end());
        };
        frontToBack(scene, visit);
    }
    // Lower numbers come first, so -5 is called before 1.
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->m_fixedPriority != b->m_fixedPriority ? a->m_fixedPriority < b->m_fixedPriority
                                                        : a->m_order < b->m_order;
    });
    out.insert(out.end(), fixed.begin(), fixed.end());
    return out;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (m_director && m_director->isInTransition()) return; // no input during a fade
    // Cancelling the old touch lets its takers finish before the id is given to the new one.
    if (m_touches.count(id)) touchCancelled(id, location);  // the platform reused an id
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(id, location));
    // The references keep a listener alive if a callback removes it; listenerCanHear then skips it
    // if its turn has not come yet.
    std::vector<RefPtr<EventListener>> snapshot;
    for (EventListener* l : orderedListeners(EventListener::Kind::TouchOneByOne)) snapshot.emplace_back(l);

    ActiveTouch active{touch, {}};
    ++m_dispatchDepth;
    for (auto& l : snapshot) {
        if (!listenerCanHear(l.get())) continue;
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!t->onTouchBegan) continue;
        Event event(Event::Type::Touch);
        event.setCurrentTarget(t->m_node);
        const bool taken = t->onTouchBegan(touch.get(), &event);
        if (taken) {
            active.takers.push_back(l);
            // A swallowing taker ends the round, while one that does not swallow lets listeners
            // behind it take the same touch.
            if (t->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    --m_dispatchDepth;
    // If nobody took the touch, its id stays unknown and its later phases are ignored.
    if (!active.takers.empty()) m_touches[id] = std::move(active);
    compact();
}

void EventDispatcher::dispatchTouchPhase(int id, Vec2 location, int phase) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // Works on a copy because callbacks may begin, cancel or clear touches and so invalidate the
    // iterator. The Touch object itself is shared, so the new location also reaches the stored
    // entry.
    ActiveTouch active = it->second;
    // Erased before the callbacks run, so a nested call such as cancelAllTouches cannot finish the
    // same touch twice.
    if (phase != Moved) m_touches.erase(it);
    active.touch->moveTo(location);
    ++m_dispatchDepth;
    for (auto& l : active.takers) {
        if (!listenerCanHear(l.get())) continue;
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        const auto& cb = phase == Moved   ? t->onTouchMoved
                         : phase == Ended ? t->onTouchEnded
                                          : t->onTouchCancelled;
        if (!cb) continue;
        Event event(Event::Type::Touch);
        event.setCurrentTarget(t->m_node);
        cb(active.touch.get(), &event);
        if (event.isStopped()) break;
    }
    --m_dispatchDepth;
    compact();
}

void EventDispatcher::touchMoved(int id, Vec2 location) { dispatchTouchPhase(id, location, Moved); }
void EventDispatcher::touchEnded(int id, Vec2 location) { dispatchTouchPhase(id, location, Ended); }
void EventDispatcher::touchCancelled(int id, Vec2 location) { dispatchTouchPhase(id, location, Cancelled); }

void EventDispatcher::cancelAllTouches() {
    // The ids are gathered first because touchCancelled erases from m_touches, which would break a
    // loop over it.
    std::vector<std::pair<int, Vec2>> ids;
    for (auto& [id, t] : m_touches) ids.emplace_back(id, t.touch->getLocation());
    for (auto& [id, at] : ids) touchCancelled(id, at);
}

// The type L must belong to the given kind: the static_cast below is unchecked and relies on
// orderedListeners having filtered by kind.
template <class L, class Call>
void EventDispatcher::deliverToAll(EventListener::Kind kind, Event::Type type, Call&& call) {
    std::vector<RefPtr<EventListener>> snapshot;
    for (EventListener* l : orderedListeners(kind)) snapshot.emplace_back(l);
    ++m_dispatchDepth;
    for (auto& l : snapshot) {
        if (!listenerCanHear(l.get())) continue;
        Event event(type);
        event.setCurrentTarget(l->m_node);
        call(*static_cast<L*>(l.get()), event);
        if (event.isStopped()) break;
    }
    --m_dispatchDepth;
    compact();
}

void EventDispatcher::keyPressed(KeyCode code) {
    deliverToAll<EventListenerKeyboard>(EventListener::Kind::Keyboard, Event::Type::Keyboard,
                                        [code](EventListenerKeyboard& k, Event& e) {
                                            // A listener may set just one of its callbacks, and
                                            // calling an empty std::function would throw.
                                            if (k.onKeyPressed) k.onKeyPressed(code, &e);
                                        });
}

void EventDispatcher::keyReleased(KeyCode code) {
    deliverToAll<EventListenerKeyboard>(EventListener::Kind::Keyboard, Event::Type::Keyboard,
                                        [code](EventListenerKeyboard& k, Event& e) {
                                            if (k.onKeyReleased) k.onKeyReleased(code, &e);
                                        });
}

void EventDispatcher::textInput(const std::string& utf8) {
    deliverToAll<EventListenerTextInput>(EventListener::Kind::TextInput, Event::Type::TextInput,
                                         [&utf8](EventListenerTextInput& t, Event& e) {
                                             if (t.onTextInput) t.onTextInput(utf8, &e);
                                         });
}

// Calls matching listeners in registration order, without regard to priority or scene position. A
// node-bound listener is called even while its node is not running, as listenerCanHear is not
// consulted. The userData pointer is passed on as it is, and ownership stays with the caller.
void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    std::vector<RefPtr<EventListener>> snapshot;
    for (auto& l : m_listeners)
        if (l->m_registered && l->getKind() == EventListener::Kind::Custom &&
            static_cast<EventListenerCustom*>(l.get())->getEventName() == name)
            snapshot.push_back(l);
    ++m_dispatchDepth;
    for (auto& l : snapshot) {
        auto* c = static_cast<EventListenerCustom*>(l.get());
        // Checked again for each call, as an earlier callback may have removed or disabled this
        // listener.
        if (!c->m_registered || !c->m_enabled || !c->onEvent) continue;
        EventCustom event(name);
        event.setUserData(userData);
        c->onEvent(&event);
        if (event.isStopped()) break;
    }
    --m_dispatchDepth;
    compact();
}

} // namespace eng
