#include "eng/action/Scheduler.h"

#include <algorithm>

#include "eng/scene/Node.h"

namespace eng {

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findLive(const std::string& key, const Node* target) {
    for (auto& t : m_timers)
        if (!t->removed && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback callback, Node* target, Micros interval, unsigned repeat, Micros delay,
                         const std::string& key) {
    // Replacing keeps one entry: the old one is retired (not overwritten, since
    // it may be the callback running right now) and a new one takes its place.
    if (Timer* old = findLive(key, target)) old->removed = true;
    auto t = std::make_unique<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->key = key;
    t->interval = std::max<Micros>(0, interval);
    t->delay = std::max<Micros>(0, delay);
    t->repeat = repeat;
    t->born = m_frame;
    m_timers.push_back(std::move(t));
}

void Scheduler::scheduleGlobal(Callback callback, Micros interval, const std::string& key) {
    schedule(std::move(callback), nullptr, interval, kRepeatForever, 0, key);
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    if (Timer* t = findLive(key, target)) t->removed = true;
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (auto& t : m_timers)
        if (t->target == target) t->removed = true;
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return !t->removed && t->target == target && t->key == key; });
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->removed; }));
}

void Scheduler::update(Micros dt) {
    m_updating = true;
    const std::size_t n = m_timers.size(); // later ones were added during it
    for (std::size_t i = 0; i < n; ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed || t->born == m_frame) continue;
        if (t->target && !t->target->isRunning()) continue;
        t->elapsed += dt;
        t->sinceLastCall += dt;
        const Micros due = t->delayDone ? t->interval : (t->delay > 0 ? t->delay : t->interval);
        if (t->elapsed < due) continue;
        // One call per frame; carry the rest over, but never more than one
        // interval, so a short timer on a slow frame does not pile up calls.
        t->elapsed = std::min(t->elapsed - due, t->interval);
        t->delayDone = true;
        ++t->calls;
        if (t->repeat != kRepeatForever && t->calls > t->repeat) t->removed = true;
        const float since = static_cast<float>(microsToSeconds(t->sinceLastCall));
        t->sinceLastCall = 0;
        RefPtr<Node> keep(t->target); // the callback may remove its own node
        t->callback(since);
    }
    m_updating = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
}

void Scheduler::removeAll() {
    for (auto& t : m_timers) t->removed = true;
    if (!m_updating) m_timers.clear();
}

} // namespace eng
