/*
 * Builds larger actions from smaller ones: in order, side by side or over and over. A container
 * starts its children on its own target, feeds them time through advance() and passes on what a
 * finished child leaves over. After each child step it checks isStopped(), because the child may
 * have got the container itself stopped, and then m_target is null.
 */
#include "eng/action/CompositeActions.h"

#include <algorithm>

#include "eng/base/Log.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

// --- Sequence

Sequence* Sequence::createWithVector(std::vector<FiniteTimeAction*> steps) {
    return createAutoreleased<Sequence>(std::move(steps));
}

bool Sequence::init(std::vector<FiniteTimeAction*> steps) {
    m_duration = 0;
    for (FiniteTimeAction* s : steps) {
        if (!s) {
            log("Sequence: null step");
            return false;
        }
        m_steps.emplace_back(s);
        m_duration += s->getDuration();
    }
    return true;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_index = 0;
    m_current = false;
}

void Sequence::stop() {
    // m_current is true from a step's startWithTarget() until its stop(), so a step that has not
    // begun, or has already ended, is not stopped here.
    if (m_current && m_index < m_steps.size()) m_steps[m_index]->stop();
    m_current = false;
    Action::stop();
}

Micros Sequence::advance(Micros dt) {
    Micros left = dt;
    // One frame can cross several steps. With steps of 100 and 200 and a dt of 150, the first
    // returns 50, the second starts at once with those 50, is not done, and 0 is returned.
    while (m_index < m_steps.size()) {
        RefPtr<FiniteTimeAction> step = m_steps[m_index];
        if (!m_current) {
            step->startWithTarget(m_target);
            m_current = true;
        }
        left = step->advance(left);
        if (isStopped()) return 0; // a step removed our node with cleanup
        if (!step->isDone()) return 0;
        m_current = false;
        step->stop();
        ++m_index;
    }
    return left;
}

// --- Spawn

Spawn* Spawn::createWithVector(std::vector<FiniteTimeAction*> steps) {
    return createAutoreleased<Spawn>(std::move(steps));
}

bool Spawn::init(std::vector<FiniteTimeAction*> steps) {
    m_duration = 0;
    for (FiniteTimeAction* s : steps) {
        if (!s) {
            log("Spawn: null step");
            return false;
        }
        m_steps.emplace_back(s);
        m_duration = std::max(m_duration, s->getDuration());
    }
    return true;
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (auto& s : m_steps) s->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& s : m_steps)
        if (!s->isStopped()) s->stop();
    Action::stop();
}

Micros Spawn::advance(Micros dt) {
    Micros left = dt;
    bool allDone = true;
    for (auto& s : m_steps) {
        if (s->isDone()) continue;
        // Every unfinished child gets the full dt, as they run at the same time. The smallest rest
        // counts, since it belongs to the child that ended last: children of 100 and 250 given 300
        // leave 200 and 50, so 50 is passed on.
        const Micros l = s->advance(dt);
        if (isStopped()) return 0;
        if (s->isDone()) {
            left = std::min(left, l);
            s->stop();
        } else {
            allDone = false;
        }
    }
    return allDone ? left : 0;
}

bool Spawn::isDone() const {
    return std::all_of(m_steps.begin(), m_steps.end(), [](const auto& s) { return s->isDone(); });
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    m_inner = action;
    m_times = times;
    // With zero times the duration is 0, and the inner action is neither started, advanced nor
    // stopped.
    m_duration = action->getDuration() * static_cast<Micros>(times);
    return true;
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_done < m_times && !m_inner->isStopped()) m_inner->stop();
    Action::stop();
}

Micros Repeat::advance(Micros dt) {
    Micros left = dt;
    while (m_done < m_times) {
        left = m_inner->advance(left);
        if (isStopped()) return 0;
        if (!m_inner->isDone()) return 0;
        // Here m_done counts finished rounds. Each round is a full stop and start, so the inner
        // action reads its start values from the node again, and the time left over flows into the
        // next round.
        m_inner->stop();
        ++m_done;
        if (m_done < m_times) m_inner->startWithTarget(m_target);
    }
    return left;
}

// --- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!m_inner->isStopped()) m_inner->stop();
    Action::stop();
}

Micros RepeatForever::advance(Micros dt) {
    Micros left = dt;
    for (;;) {
        // A long frame can hold several rounds: with an inner duration of 100 and a dt of 250, two
        // rounds end and the third gets the last 50.
        left = m_inner->advance(left);
        if (isStopped() || !m_inner->isDone()) return 0;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // An instant body runs once per frame, never in a tight loop.
        if (m_inner->getDuration() == 0 || left == 0) return 0;
    }
}

} // namespace eng
