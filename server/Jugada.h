#pragma once

#include <array>
#include <string>
#include <vector>

namespace servidor {

// One turn as a "toma_jugada" request states it (or as the server's own
// opponent plays it).
struct Jugada {
    int ronda = 0;
    std::string letras;       // letters chosen, in order
    std::vector<int> tiradas; // the turn's point changes: -1 lose turn, -2 bankrupt, else added
    std::string bombas;       // the player's mined consonants of the round, all of them
    bool resuelto = false;
    bool panelMal = false;
    bool robo = false; // the theft joker was played
    std::array<int, 4> comodines{0, 0, 0, 0};
};

} // namespace servidor
