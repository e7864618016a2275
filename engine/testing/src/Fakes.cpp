#include "eng/testing/Fakes.h"

#include <cstdlib>

namespace eng::testing {

int ScriptedRandom::next() {
    ++m_draws;
    if (!m_script.empty()) {
        const int v = m_script.front();
        m_script.pop_front();
        return v;
    }
    // A small LCG: the same seed gives the same sequence on every machine.
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<int>((m_state >> 1) % (static_cast<std::uint32_t>(RAND_MAX) + 1u));
}

void ScriptedRandom::seed(unsigned value) {
    m_lastSeed = value;
    m_state = value;
}

} // namespace eng::testing
