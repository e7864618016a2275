#pragma once

#include <functional>
#include <string>

#include "eng/base/Ref.h"
#include "eng/input/Event.h"
#include "eng/input/KeyCode.h"

namespace eng {

class Node;
class Touch;

// Base of every listener. Owned by the dispatcher once added.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard, TextInput, Custom };

    Kind getKind() const { return m_kind; }
    Node* getAttachedNode() const { return m_node; }
    bool isRegistered() const { return m_registered; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

protected:
    explicit EventListener(Kind kind) : m_kind(kind) {}

private:
    friend class EventDispatcher;
    Kind m_kind;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    bool m_registered = false;
    bool m_enabled = true;
    std::uint64_t m_order = 0;
};

// Touches one at a time. `onTouchBegan` returns whether the listener takes
// the touch; only a taker hears its moves and its end. With swallowing on, a
// taker stops the touch from reaching the listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    // A fresh listener with the same callbacks and swallowing, for another node.
    EventListenerTouchOneByOne* clone() const;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

private:
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

// Typed text (UTF-8), for the focused edit box.
class EventListenerTextInput : public EventListener {
public:
    static EventListenerTextInput* create();
    bool init() { return true; }

    std::function<void(const std::string&, Event*)> onTextInput;

    EventListenerTextInput() : EventListener(Kind::TextInput) {}
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& name, std::function<void(EventCustom*)> callback);
    bool init(const std::string& name, std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return m_name; }

    std::function<void(EventCustom*)> onEvent;

    EventListenerCustom() : EventListener(Kind::Custom) {}

private:
    std::string m_name;
};

} // namespace eng
