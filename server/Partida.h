#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace servidor {

// One player's side of a game.
struct Lado {
    int jugador = 0;
    std::array<int, 3> puntos{0, 0, 0};
    std::string bombas; // consonants this player mined against the rival, this round
    std::array<int, 4> comodines{1, 1, 1, 1};
    int panelRes = 0;         // the last round's result is still to be seen
    int robado = 0;           // the rival stole this player's round points
    int borrada = 0;          // taken off this player's finished list
    std::string ultimaJugada; // key of the last turn applied (see `tomaJugada`)
    int borradaGuardada = -1; // `borrada` as the side's row holds it; -1: no row yet
};

// One turn-based game as the database keeps it. `lados[1]` is empty
// (jugador 0) while a random game waits for an opponent.
struct Partida {
    std::int64_t id = 0;
    int aleatoria = 0;
    int estado = 0;
    int turno = 0;    // user id whose turn it is
    int ronda = 1;    // 1..3; 4 once the last round is over
    int ganador = -1; // -1 undecided, 0 a draw or nobody, else the winner's id
    std::string idioma;
    std::array<std::string, 3> categorias;
    std::array<std::string, 3> paneles;
    std::string letras; // letters opened on the current round's panel
    std::int64_t creada = 0;
    std::int64_t movida = 0;
    std::string peticion;     // hash of the request that made the game
    std::int64_t version = 0; // saves so far; every save adds one
    // The indexed columns as the database holds them (-1: not known): a save
    // that leaves them as they are does not touch their indexes.
    int estadoGuardado = -1;
    int jugador2Guardado = -1;
    std::array<Lado, 2> lados;

    bool tieneRival() const { return lados[1].jugador != 0; }
    bool juega(int usuario) const {
        return usuario != 0 && (lados[0].jugador == usuario || lados[1].jugador == usuario);
    }
    Lado& lado(int usuario) { return lados[0].jugador == usuario ? lados[0] : lados[1]; }
    const Lado& lado(int usuario) const { return lados[0].jugador == usuario ? lados[0] : lados[1]; }
    Lado& rival(int usuario) { return lados[0].jugador == usuario ? lados[1] : lados[0]; }
    const Lado& rival(int usuario) const { return lados[0].jugador == usuario ? lados[1] : lados[0]; }
};

} // namespace servidor
