#pragma once

#include "server/Jugada.h"
#include "server/Partida.h"

namespace servidor {

struct Contexto;

// A game's life on the server: made, joined, played (by people and by the
// server's own opponent), decided, finished. Every step writes the game.
class Juego {
public:
    // A new game of `jugador1` against `jugador2` (0: nobody yet) with three
    // panels of the server's language. Not yet stored.
    static Partida nueva(Contexto& c, int jugador1, int jugador2);
    static void guardarNueva(Contexto& c, Partida& p);
    // A random game of `usuario` that waited long enough gets the server's
    // opponent, and it is the player's turn.
    static void entregarEspera(Contexto& c, Partida& p, int usuario);
    // Starts a game that was waiting: `primero` plays first.
    static void empezar(Contexto& c, Partida& p, int primero);
    // A turn of `jugador`; then the server's opponent plays if it is its turn.
    static void jugar(Contexto& c, Partida& p, int jugador, const Jugada& j);
    // The server's opponent plays while it is its turn.
    static void turnoDelBot(Contexto& c, Partida& p);
    // Closes a game whose result is decided (state 2).
    static void terminar(Contexto& c, Partida& p);
    // `usuario` gives up: the rival wins (state 3).
    static void rendirse(Contexto& c, Partida& p, int usuario);
    static bool esBot(Contexto& c, int usuario);

private:
    static void anotarResultado(Contexto& c, const Partida& p);
    static void guardar(Contexto& c, Partida& p);
};

} // namespace servidor
