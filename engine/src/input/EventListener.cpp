/*
 * Creates event listeners as autoreleased objects. The touch listener can also be duplicated, and
 * the custom one takes its event name and callback through init().
 */
#include "eng/input/EventListener.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    // Copying a std::function copies its captures, so values captured by a callback are duplicated
    // while captured pointers still lead to the same objects.
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->m_swallow = m_swallow;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

EventListenerTextInput* EventListenerTextInput::create() {
    return createAutoreleased<EventListenerTextInput>();
}

EventListenerCustom* EventListenerCustom::create(const std::string& name,
                                                 std::function<void(EventCustom*)> callback) {
    return createAutoreleased<EventListenerCustom>(name, std::move(callback));
}

// No argument is rejected: an empty callback is stored too, and the result is true in each case.
bool EventListenerCustom::init(const std::string& name, std::function<void(EventCustom*)> callback) {
    m_name = name;
    onEvent = std::move(callback);
    return true;
}

} // namespace eng
