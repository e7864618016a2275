/*
 * Shares out frame time for timed and instant actions: advance() uses what it needs of dt and
 * returns the rest, which a container can hand to the next action. startWithTarget() has to run
 * first, because it resets the progress.
 */
#include "eng/action/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
    m_stopped = false;
}

void Action::stop() {
    m_target = nullptr;
    m_stopped = true;
}

bool ActionInterval::initWithDuration(float seconds) {
    m_duration = std::max<Micros>(0, secondsToMicros(seconds));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

Micros ActionInterval::advance(Micros dt) {
    if (m_done) return dt;
    m_elapsed += dt;
    if (m_duration <= 0 || m_elapsed >= m_duration) {
        update(1.f);
        m_done = true;
        // With a duration of 100000 and m_elapsed going from 90000 to 120000, 20000 is left over;
        // a zero duration uses nothing up.
        return m_duration <= 0 ? dt : m_elapsed - m_duration;
    }
    update(static_cast<float>(static_cast<double>(m_elapsed) / static_cast<double>(m_duration)));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

Micros ActionInstant::advance(Micros dt) {
    if (!m_done) {
        m_done = true;
        execute();
    }
    return dt;
}

} // namespace eng
