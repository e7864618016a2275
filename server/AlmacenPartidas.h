#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Partida.h"

namespace servidor {

class BaseDatos;

// Games in the database: load, store, create and find by player.
class AlmacenPartidas {
public:
    explicit AlmacenPartidas(BaseDatos& db) : m_db(db) {}

    std::optional<Partida> cargar(std::int64_t id);
    // Inserts a new game (and its sides); sets `p.id`.
    void crear(Partida& p);
    // Writes every field of the game and its sides back, and counts the save
    // in `p.version`. While the database records writes, the save is
    // recorded to change nothing unless the game is still at the version read.
    void guardar(Partida& p);
    void borrar(std::int64_t id);

    // Ids of the games of a player, newest move first.
    std::vector<std::int64_t> dePlayer(int usuario);
    // What the lists show of a player, newest move first: every game in play
    // or waiting, and the newest `terminadas` finished ones the player has
    // not taken off the list.
    std::vector<std::int64_t> paraListas(int usuario, int terminadas);
    // The oldest random game that waits for an opponent and that `usuario`
    // may join (not one's own, nobody blocking the other).
    std::optional<std::int64_t> esperandoRival(int usuario);
    // The waiting random game of `usuario`, if any.
    std::optional<std::int64_t> esperaPropia(int usuario);
    // A game between the two waiting for the second to accept.
    std::optional<std::int64_t> invitacionPendiente(int de, int para);
    // The newest game `de` made against `para` with the request of hash
    // `peticion`, made at `desde` or later.
    std::optional<std::int64_t> hechaPor(int de, int para, const std::string& peticion, std::int64_t desde);

private:
    void guardarLado(std::int64_t partida, Lado& l);

    BaseDatos& m_db;
};

} // namespace servidor
