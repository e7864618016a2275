#pragma once

#include <random>

#include "server/Jugada.h"
#include "server/Partida.h"

namespace servidor {

// The server's own opponent: plays a turn by simple rules, so that one
// player alone can play whole games. Spins the wheel (the boards' value
// table), picks consonants that are on the panel more often than not, buys
// a vowel now and then, and solves once little of the panel is left.
class Oponente {
public:
    static Jugada jugar(const Partida& p, int bot, std::mt19937& azar);
};

} // namespace servidor
