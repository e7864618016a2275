#pragma once

#include <initializer_list>
#include <vector>

#include "eng/action/Action.h"

namespace eng {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    // A wait changes nothing on its target while it runs.
    void update(float) override {}
};

// Runs its steps one after the other; time left by one step goes to the next,
// so instant steps after a delay run in the frame the delay ends.
class Sequence : public FiniteTimeAction {
public:
    template <class... A> static Sequence* create(A*... steps) {
        return createWithVector({static_cast<FiniteTimeAction*>(steps)...});
    }
    static Sequence* createWithVector(std::vector<FiniteTimeAction*> steps);
    bool init(std::vector<FiniteTimeAction*> steps);

    void startWithTarget(Node* target) override;
    void stop() override;
    Micros advance(Micros dt) override;
    bool isDone() const override { return m_index >= m_steps.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> m_steps;
    std::size_t m_index = 0;
    bool m_current = false; // the step at m_index has been started
};

// Runs its steps at the same time; done when all are.
class Spawn : public FiniteTimeAction {
public:
    template <class... A> static Spawn* create(A*... steps) {
        return createWithVector({static_cast<FiniteTimeAction*>(steps)...});
    }
    static Spawn* createWithVector(std::vector<FiniteTimeAction*> steps);
    bool init(std::vector<FiniteTimeAction*> steps);

    void startWithTarget(Node* target) override;
    void stop() override;
    Micros advance(Micros dt) override;
    bool isDone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_steps;
};

// Runs an action `times` times.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    Micros advance(Micros dt) override;
    bool isDone() const override { return m_done >= m_times; }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 0;
    unsigned m_done = 0;
};

// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    Micros advance(Micros dt) override;
    bool isDone() const override { return false; }

private:
    RefPtr<FiniteTimeAction> m_inner;
};

} // namespace eng
