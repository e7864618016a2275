/*
 * Applies a turn to a game in memory. `aplicar` checks state, turn and round before it changes
 * anything, so a refused turn leaves the game as it was. It then merges the letters, replaces the
 * mines, runs the point ledger and passes the turn, and on a solved panel it clears the round and
 * moves on to the next.
 */
#include "server/Reglas.h"

#include <algorithm>

#include "server/Mensajes.h"
#include "server/Rechazo.h"

namespace servidor {

std::string Reglas::letrasDelPanel(const std::string& panel) {
    std::string r;
    bool palabra = false; // items alternate: slot, word, slot, word...
    for (std::size_t i = 0; i <= panel.size(); ++i) {
        if (i == panel.size() || panel[i] == '#') {
            palabra = !palabra;
            continue;
        }
        const char c = panel[i];
        if (palabra && c >= 'a' && c <= 'z' && r.find(c) == std::string::npos) r += c;
    }
    return r;
}

int Reglas::aplicarTiradas(int puntos, const std::vector<int>& tiradas) {
    // The wide type keeps a large entry from overflowing before the clamp. Clamping after each
    // entry makes the order matter: 100 points with -300 and then 50 end at 50, not 0.
    long long p = puntos;
    for (int t : tiradas) {
        if (t == -1) continue;
        if (t == -2) {
            p = 0;
            continue;
        }
        p = std::clamp<long long>(p + t, 0, kPuntosMaximos);
    }
    return static_cast<int>(p);
}

bool Reglas::aplicar(Partida& p, int jugador, const Jugada& j, std::int64_t ahora) {
    if (p.estado != 1 || p.turno != jugador || !p.tieneRival() || p.ronda < 1 || p.ronda > 3 ||
        j.ronda != p.ronda)
        throw Rechazo(Mensajes::kPartida);
    const std::size_t r = static_cast<std::size_t>(p.ronda - 1);
    Lado& yo = p.lado(jugador);
    Lado& otro = p.rival(jugador);

    for (char c : j.letras)
        if (c >= 'a' && c <= 'z' && p.letras.find(c) == std::string::npos) p.letras += c;
    // The new list replaces the old one, since the turn states all mines of the round. Vowels and
    // repeats are dropped.
    std::string bombas;
    for (char c : j.bombas)
        if (c >= 'a' && c <= 'z' && !esVocal(c) && bombas.find(c) == std::string::npos && bombas.size() < 21)
            bombas += c;
    yo.bombas = bombas;

    yo.puntos[r] = aplicarTiradas(yo.puntos[r], j.tiradas);
    // Only the rival's round points are emptied here; nothing is added to the player's.
    if (j.robo) {
        otro.puntos[r] = 0;
        otro.robado = 1;
    }
    // A turn can win at most one prize joker per try.
    for (std::size_t k = 0; k < 4; ++k) yo.comodines[k] = std::clamp(j.comodines[k], 0, yo.comodines[k] + 3);
    yo.panelRes = 0;
    yo.robado = 0;
    p.movida = ahora;

    // A panel with every letter open is solved, whatever the request said.
    const std::string delPanel = letrasDelPanel(p.paneles[r]);
    // Uses `p.letras` with this turn's letters already merged, so it must run before the round's
    // end clears them.
    const bool todas = std::all_of(delPanel.begin(), delPanel.end(),
                                   [&](char c) { return p.letras.find(c) != std::string::npos; });
    // The rival plays next in both cases, also as the first player of a new round.
    p.turno = otro.jugador;
    if (!j.resuelto && !todas) return false;

    // The solver keeps the round's points; the rival's go.
    otro.puntos[r] = 0;
    otro.panelRes = 1;
    yo.bombas.clear();
    otro.bombas.clear();
    p.letras.clear();
    p.ronda += 1;
    // Totals are taken after the rival's points for this round were zeroed. `estado` is left as it
    // is, so closing the game is up to the caller.
    if (p.ronda == 4) {
        const int a = total(p.lados[0]), b = total(p.lados[1]);
        p.ganador = a == b ? 0 : (a > b ? p.lados[0].jugador : p.lados[1].jugador);
    }
    return true;
}

} // namespace servidor
