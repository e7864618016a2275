#pragma once

// A bounded wait for an answer of the Java side. A Java side that never
// answers must not leave a screen under the loading indicator for good: past
// the wait the screen gives up on the answer and says so.
#include <functional>

namespace eng {
class Node;
}

namespace esperaPuente {

// Seconds a screen waits for an answer of the Java side.
inline constexpr float MAXIMA = 10.f;

// Starts the wait tagged `tag` on `pantalla` for the answer to `que` (a literal),
// replacing a running one of that tag. Past `segundos` with no `terminar`,
// the wait ends, "<que> sin respuesta" is logged and `agotada` runs.
void empezar(eng::Node& pantalla, int tag, const char* que, std::function<void()> agotada,
             float segundos = MAXIMA);

// The answer came: the wait stops. True when it was still running.
bool terminar(eng::Node& pantalla, int tag);

} // namespace esperaPuente
