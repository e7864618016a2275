#pragma once

#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/testing/Harness.h"

namespace eng {
class Node;
class Scene;
} // namespace eng
namespace eng::ui {
class EditBox;
}
class Alertas;

// A harness whose screen table holds the real account screens and a stand-in
// main screen (a layer named after it) that records each visit. The device
// id is "dev-1" and no account is stored.
struct EscenaCuenta {
    static constexpr const char* DISPOSITIVO = "dev-1";

    eng::testing::Harness h;
    int visitasPrincipal = 0;

    EscenaCuenta();
    // Runs a new screen of that kind as the first scene.
    void abrir(Pantalla pantalla);

    // The running screen when it is an account screen, else null.
    Alertas* pantalla() const;
    // Whether the running scene is that screen (the stand-in for the main one).
    bool muestra(Pantalla pantalla) const;

    std::string texto(const std::string& clave) const;
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
    bool cargando() const { return h.find("capaCargando") != nullptr; }
    eng::ui::EditBox* campo(const std::string& nombre) const;
    // Taps the box (which takes the focus) and types into it.
    ::testing::AssertionResult escribir(const std::string& nombre, const std::string& texto);
    // Taps the accept button of the alert and waits for it to close.
    ::testing::AssertionResult aceptarAlerta();

    // The body of the only request in flight; empty when there is not one.
    std::string pendiente();
    // Answers / fails the only request in flight, then runs a frame.
    ::testing::AssertionResult responder(const std::string& cuerpo);
    ::testing::AssertionResult fallar();
    std::size_t peticiones();
};
