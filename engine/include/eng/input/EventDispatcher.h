#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/input/EventListener.h"
#include "eng/input/KeyCode.h"

namespace eng {

class Director;
class Node;
class Touch;

// Delivers input to listeners.
//
// Listeners with scene-graph priority are asked front to back: the reverse of
// draw order (z, then insertion; children above their parent). Only listeners
// of nodes in the running scene hear anything. A listener added during a
// dispatch does not get that event; one removed during it gets nothing more.
// Fixed-priority listeners (not tied to a node) come after those, lowest
// priority first.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void setDirector(Director* director) { m_director = director; }

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Custom listeners hear every event of their name, scene or not.
    void addCustomEventListener(EventListenerCustom* listener);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    std::size_t listenerCount() const;
    // Listeners attached to a node, in the order they were added.
    std::vector<EventListener*> listenersForNode(const Node* node) const;

    // --- input from the host or the harness, in design coordinates
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Cancels every touch in progress (the window lost focus, the scene went).
    void cancelAllTouches();
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    void textInput(const std::string& utf8);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    // Scene-graph listeners of the given kind in dispatch order (front first).
    std::vector<EventListener*> orderedListeners(EventListener::Kind kind) const;
    // The listener that holds a touch in progress, if any (for diagnostics).
    bool isTouchActive(int id) const { return m_touches.count(id) != 0; }

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> takers;
    };
    void dispatchTouchPhase(int id, Vec2 location, int phase);
    template <class L, class Call> void deliverToAll(EventListener::Kind kind, Event::Type type, Call&& call);
    bool listenerCanHear(const EventListener* l) const;
    void compact();

    Director* m_director = nullptr;
    std::vector<RefPtr<EventListener>> m_listeners;
    std::map<int, ActiveTouch> m_touches;
    std::uint64_t m_nextOrder = 1;
    int m_dispatchDepth = 0;
    bool m_needsCompact = false;
};

} // namespace eng
