#pragma once

#include <functional>

#include "eng/action/Action.h"

namespace eng {

// Calls a function. To bind a virtual member so that an override runs, pass a
// lambda that makes the virtual call. When `guard` is given, the call is
// dropped with a log line if that object is gone by then.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    static CallFunc* create(Ref* guard, std::function<void()> fn);
    bool init(std::function<void()> fn, Ref* guard);
    void execute() override;

private:
    std::function<void()> m_fn;
    WeakRef<Ref> m_guard;
    bool m_guarded = false;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    void execute() override;

private:
    std::function<void(Node*)> m_fn;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void execute() override;
};

// Removes the node from its parent, with cleanup unless told otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void execute() override;

private:
    bool m_cleanup = true;
};

} // namespace eng
