#pragma once

#include <cstdint>
#include <string>

#include "server/Jugada.h"
#include "server/Partida.h"

namespace servidor {

// The server's side of the rules: what a turn does to a game.
class Reglas {
public:
    static constexpr int kPuntosMaximos = 10'000'000;
    static constexpr int kBombaMaxima = 500;

    // Letters of a panel layout text that the board hides (a-z), each once.
    static std::string letrasDelPanel(const std::string& panel);
    static bool esVocal(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
    // Round points after a turn's ledger.
    static int aplicarTiradas(int puntos, const std::vector<int>& tiradas);

    // Applies `j` by `jugador` to `p`, which must be in play with that
    // player's turn in round `j.ronda` (else Rechazo). Ends the round on a
    // solved panel and decides the game after the third. `ahora` in seconds.
    // Returns true when the round ended.
    static bool aplicar(Partida& p, int jugador, const Jugada& j, std::int64_t ahora);

    // Totals of rounds 1..3 of a side.
    static int total(const Lado& l) { return l.puntos[0] + l.puntos[1] + l.puntos[2]; }
};

} // namespace servidor
