#pragma once

#include <string>
#include <vector>

// The state of the turn being played on a board: its tries, the value of the
// last spin with its flags, the round points of the side that plays, the
// turn's ledger of point changes, and whether taps are taken. Every board
// starts a turn with the same reset.
struct TurnoTablero {
    // Buttons and letter keys take taps only while set.
    bool dejamosPulsarPartida = true;
    // The try of the turn, 1 to 3; 4 once the three tries are over.
    int numTirada = 1;
    // Points per consonant, or one of ValoresGavorna's codes.
    int valorTirada = 0;
    int puntosRonda = 0;
    // One character per try: the letter, or "0" for a try without one.
    std::string letrasTirada;
    // The turn's point changes and markers, in the order of the events.
    std::vector<int> tiradas;
    // The notice that no consonant is left may still be shown.
    bool avisarSinConsonantes = true;
    // The solve panel still has a closed tile to type.
    bool quedanPorEscribir = true;
    bool esDoblar = false;
    bool esDividir = false;
    bool esSegmentoComodin = false;
    // Joker type drawn for a prize, -1 for none.
    int comodinSorteado = -1;
    // The prize joker drawn and not accepted yet, -1 for none. Unlike
    // `comodinSorteado`, no new turn or spin clears it: a prize drawn as the
    // turn passes is still the player's.
    int premioSorteado = -1;
    // Consonant taps plant bombs.
    bool poniendoBomba = false;
    int bombasPuestas = 0;
    // The solve panel's "the panel is wrong" box is ticked.
    bool panelMal = false;
    // The wheel was spun in this try.
    bool gavornaEmpujada = false;

    // The start of a turn (the spin value and the points are the board's).
    void reiniciarTurno() {
        gavornaEmpujada = false;
        dejamosPulsarPartida = true;
        numTirada = 1;
        comodinSorteado = -1;
        letrasTirada.clear();
        panelMal = false;
        esSegmentoComodin = false;
        avisarSinConsonantes = true;
        quedanPorEscribir = true;
        esDoblar = false;
        esDividir = false;
        poniendoBomba = false;
        bombasPuestas = 0;
    }
};
