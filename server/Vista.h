#pragma once

#include <rapidjson/document.h>

#include "server/Partida.h"

namespace servidor {

struct Contexto;

// A game as one player sees it: the game object the client reads into its
// game record, with "tuturno", "puntosPartida1" and the bombs from that
// player's side.
class Vista {
public:
    static rapidjson::Value objeto(Contexto& c, const Partida& p, int usuario);
    // The game object's members at the top of the reply (one-game replies).
    static void enRaiz(Contexto& c, const Partida& p, int usuario);
    // The four lists of the main screen (only the finished one when asked).
    static void listas(Contexto& c, int usuario, bool soloTerminadas);
};

} // namespace servidor
