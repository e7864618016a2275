#pragma once

#include <string>
#include <vector>

#include "board/PantallaTablero.h"
#include "core/DatosPartida.h"
#include "core/TablaPantallas.h"
#include "eng/testing/Harness.h"

// A board opened through the screen table as the game screen opens it, with
// a stand-in game screen that records where the board sent the player.
struct TableroPrueba {
    eng::testing::Harness h;
    std::vector<DestinoPantalla> destinos;
    PantallaTablero* tablero = nullptr;

    // A game under way in round `ronda` with the panel on that round.
    static eng::RefPtr<DatosPartida> partida(int ronda = 1,
                                             const std::string& panel = "0#la#3#casa#10#grande",
                                             const std::string& abiertas = "");

    // Without `avisoTrampas` the once-per-install notice is taken as seen.
    explicit TableroPrueba(bool avisoTrampas = false);
    // Opens the board for the record and runs one frame; false when the
    // board is not the running screen.
    bool abrir(DatosPartida* datos);
    bool abrir() { return abrir(partida().get()); }

    eng::Node* nodo(const std::string& nombre) const { return h.find(nombre); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
    std::string texto(const std::string& clave) const;
    // The face a sprite shows (frame or file name).
    static std::string cara(const eng::Node* sprite);
    // Opens the wheel with the spin button.
    ::testing::AssertionResult mostrarGavorna();
    // Pushes the wheel with the smallest push and holds it still at
    // `angulo`, so that the poll finds it resting there.
    ::testing::AssertionResult empujarYDejarEn(float angulo);
    // A whole spin that stops at `angulo`, up to its result (1 s after the stop).
    ::testing::AssertionResult girarA(float angulo);
    // The same with `valor` as the draw of the segment's value, for the
    // segments whose value is drawn at random.
    ::testing::AssertionResult girarA(float angulo, int valor);
    bool girando() const { return tablero->isScheduled(PantallaTablero::CLAVE_GIRO); }
    // How many times a sound whose file name holds `nombre` was played.
    std::size_t sonidos(const std::string& nombre);

private:
    // Pushes the wheel and holds it still at `angulo`.
    ::testing::AssertionResult empujarSujetando(float angulo);
    // Up to the result of a spin held still: its stop, then 1 s.
    ::testing::AssertionResult esperarResultado();
};
