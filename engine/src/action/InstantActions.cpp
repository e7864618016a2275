/*
 * Actions that do their work in a single execute() call, such as running a callback, switching
 * visibility or removing the node. The base class calls execute() on the first advance() after a
 * start, with m_target as the node to act on.
 */
#include "eng/action/InstantActions.h"

#include "eng/base/Log.h"
#include "eng/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAutoreleased<CallFunc>(std::move(fn), static_cast<Ref*>(nullptr));
}

CallFunc* CallFunc::create(Ref* guard, std::function<void()> fn) {
    return createAutoreleased<CallFunc>(std::move(fn), guard);
}

bool CallFunc::init(std::function<void()> fn, Ref* guard) {
    m_fn = std::move(fn);
    m_guard = guard;
    // Remembers that a guard was given. A null m_guard alone could mean either no guard or one
    // that is gone, and execute() must drop the call only in the second case.
    m_guarded = guard != nullptr;
    return true;
}

void CallFunc::execute() {
    if (m_guarded && !m_guard) {
        log("CallFunc: call dropped: its target is gone");
        return;
    }
    if (m_fn) m_fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return createAutoreleased<CallFuncN>(std::move(fn));
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    m_fn = std::move(fn);
    return true;
}

void CallFuncN::execute() {
    if (m_fn && m_target) m_fn(m_target);
}

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::execute() {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace eng
