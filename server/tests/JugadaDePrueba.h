/*
 * Helpers for tests that send turns: one fills a move request from a game record plus the letters,
 * spins and outcome a test chooses, the other lists the letters hidden in a panel's layout text,
 * from which a test can pick its guesses.
 */
#pragma once

#include <string>
#include <vector>

#include "core/DatosPartida.h"
#include "core/Jugada.h"

// A "toma_jugada" request as the board builds it, for a game record.
struct JugadaDePrueba {
    std::string letras;
    std::vector<int> tiradas;
    int resuelto = -1; // -1: the end-of-turn form, without "resuelto"
    int panelMal = 0;
    bool robo = false;

    // The lists are appended to, so `j` should be a fresh record.
    void llenar(Jugada& j, const DatosPartida& d, int idUsuario) const {
        j.agregarTexto("idPartida", d.idPartida.c_str());
        j.setIdUsuario(idUsuario);
        j.agregarEntero("ronda", d.ronda);
        if (resuelto >= 0) {
            j.agregarEntero("panelMal", panelMal);
            j.agregarEntero("resuelto", resuelto);
        }
        if (robo) j.agregarEntero("hayRoboPuntos", 1);
        j.agregarEntero("numComodin0", d.numComodin0);
        j.agregarEntero("numComodin1", d.numComodin1);
        j.agregarEntero("numComodin2", d.numComodin2);
        j.agregarEntero("numComodin3", d.numComodin3);
        j.setAccion("toma_jugada");
        // Letters travel as character codes: 'a' is sent as 97.
        for (char c : letras) j.listaLetras.PushBack(static_cast<int>(c), j.getAllocator());
        for (int t : tiradas) j.listaTiradas.PushBack(t, j.getAllocator());
        for (char c : d.letrasBombasMias) j.listaBombasMias.PushBack(static_cast<int>(c), j.getAllocator());
    }
};

// The letters a panel layout text hides, each once, in order.
inline std::string letrasDe(const std::string& panel) {
    std::string r;
    bool palabra = false;
    for (std::size_t i = 0; i <= panel.size(); ++i) {
        if (i == panel.size() || panel[i] == '#') {
            // Each '#' switches between slot number and word, starting with a number.
            // "11#la#14#casa" gives "lacs": the digits are skipped and the repeated a's dropped.
            palabra = !palabra;
            continue;
        }
        if (palabra && panel[i] >= 'a' && panel[i] <= 'z' && r.find(panel[i]) == std::string::npos)
            r += panel[i];
    }
    return r;
}
