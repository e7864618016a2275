/*
 * Carries a game through its states: 0 waiting, 1 in play, 2 ended, 3 given up while undecided.
 * Each step changes the Partida in memory, with Reglas applying the moves, and then stores it.
 * Starting a game or playing a turn ends in turnoDelBot, so the server's opponent answers within
 * the same call. A `ganador` of -1 means undecided, and results are added up only when it leaves
 * that value.
 */
#include "server/Juego.h"

#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Oponente.h"
#include "server/Paneles.h"
#include "server/Reglas.h"

namespace servidor {

// User 0 is nobody, as in `turno` once a game is over, and is ruled out before the bot is looked
// up.
bool Juego::esBot(Contexto& c, int usuario) { return usuario != 0 && usuario == c.usuarios.bot(c.ahora); }

// Only builds the game in memory; storing it is left to the caller.
Partida Juego::nueva(Contexto& c, int jugador1, int jugador2) {
    Partida p;
    p.idioma = c.config.idioma;
    const auto tres = c.panelesDe(p.idioma).elegirTres(c.azar);
    for (std::size_t i = 0; i < 3; ++i) {
        p.categorias[i] = tres[i].categoria;
        p.paneles[i] = tres[i].texto;
    }
    p.lados[0].jugador = jugador1;
    p.lados[1].jugador = jugador2;
    p.estado = 0;
    p.creada = p.movida = c.ahora;
    return p;
}

void Juego::guardarNueva(Contexto& c, Partida& p) { c.partidas.crear(p); }

void Juego::guardar(Contexto& c, Partida& p) { c.partidas.guardar(p); }

void Juego::empezar(Contexto& c, Partida& p, int primero) {
    p.estado = 1;
    p.turno = primero;
    p.movida = c.ahora;
    guardar(c, p);
    turnoDelBot(c, p);
}

void Juego::entregarEspera(Contexto& c, Partida& p, int usuario) {
    if (p.estado != 0 || !p.aleatoria || p.tieneRival() || p.lados[0].jugador != usuario) return;
    // With a wait of 60 and a game created at 1000, a call at 1059 leaves it waiting and one at
    // 1060 brings in the bot.
    if (c.ahora - p.creada < c.config.esperaAleatoria) return;
    p.lados[1] = Lado{};
    p.lados[1].jugador = c.usuarios.bot(c.ahora);
    empezar(c, p, usuario);
}

void Juego::anotarResultado(Contexto& c, const Partida& p) {
    for (const Lado& l : p.lados) {
        const bool gana = p.ganador == l.jugador;
        // With `ganador` 0 neither side wins or loses, but both still add their points.
        const bool pierde = p.ganador > 0 && !gana;
        c.usuarios.sumarResultado(l.jugador, gana, pierde, Reglas::total(l));
    }
}

void Juego::jugar(Contexto& c, Partida& p, int jugador, const Jugada& j) {
    // Read before the move, which may decide the game: later moves then don't count the result
    // again.
    const bool decididaAntes = p.ganador != -1;
    if (Reglas::aplicar(p, jugador, j, c.ahora)) c.usuarios.sumarPanel(jugador);
    if (!decididaAntes && p.ganador != -1) anotarResultado(c, p);
    // When the server's opponent plays next, its turn saves the game.
    if (p.estado != 1 || !esBot(c, p.turno)) guardar(c, p);
    turnoDelBot(c, p);
}

void Juego::turnoDelBot(Contexto& c, Partida& p) {
    // Bounded: one turn each time the turn comes back is all a loop can see.
    for (int vueltas = 0; vueltas < 8 && p.estado == 1 && esBot(c, p.turno); ++vueltas) {
        // The three rounds are over: terminar also does the save that jugar left to this turn.
        if (p.ronda > 3) {
            terminar(c, p);
            return;
        }
        const int bot = p.turno;
        const Jugada j = Oponente::jugar(p, bot, c.azar);
        const bool decididaAntes = p.ganador != -1;
        if (Reglas::aplicar(p, bot, j, c.ahora)) c.usuarios.sumarPanel(bot);
        if (!decididaAntes && p.ganador != -1) anotarResultado(c, p);
        guardar(c, p);
    }
}

void Juego::terminar(Contexto& c, Partida& p) {
    if (p.estado >= 2) return;
    p.estado = 2;
    p.turno = 0;
    p.lados[0].panelRes = p.lados[1].panelRes = 0;
    guardar(c, p);
}

void Juego::rendirse(Contexto& c, Partida& p, int usuario) {
    if (p.estado >= 2) return;
    if (p.ganador == -1) {
        // Between 7 and 9, if 7 gives up 9 wins; with no rival it is 0 and no result is counted.
        p.ganador = p.tieneRival() ? p.rival(usuario).jugador : 0;
        if (p.tieneRival()) anotarResultado(c, p);
        p.estado = 3;
    } else {
        p.estado = 2; // already decided: giving up only closes it
    }
    p.turno = 0;
    p.movida = c.ahora;
    guardar(c, p);
}

} // namespace servidor
