/*
 * Maps each screen to a factory that builds its scene. Factories are registered first; crear then
 * looks one up and hands it the whole destination, so the factory can pick the fields its screen
 * needs. The table belongs to the current context, not to a global.
 */
#include "core/TablaPantallas.h"

#include "eng/base/Log.h"

const char* nombrePantalla(Pantalla pantalla) {
    switch (pantalla) {
    case Pantalla::Entrada:
        return "PantallaEntrada";
    case Pantalla::Login:
        return "PantallaLogin";
    case Pantalla::NuevoUsuario:
        return "PantallaNuevoUsuario";
    case Pantalla::RecuperarClave:
        return "PantallaRecuperarClave";
    case Pantalla::Principal:
        return "PantallaPrincipal";
    case Pantalla::Partida:
        return "PantallaPartida";
    case Pantalla::Terminadas:
        return "PantallaTerminadas";
    case Pantalla::PanelRes:
        return "PantallaPanelRes";
    case Pantalla::Tablero:
        return "PantallaTablero";
    case Pantalla::PartidaLive:
        return "PantallaPartidaLive";
    case Pantalla::PartidaAuto:
        return "PantallaPartidaAuto";
    case Pantalla::TableroLive:
        return "PantallaTableroLive";
    case Pantalla::TableroAuto:
        return "PantallaTableroAuto";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

TablaPantallas& TablaPantallas::actual() { return eng::Context::current().get<TablaPantallas>(); }

// Registering a screen again replaces its earlier factory.
void TablaPantallas::registrar(Pantalla pantalla, Fabrica fabrica) {
    m_fabricas[pantalla] = std::move(fabrica);
}

bool TablaPantallas::tiene(Pantalla pantalla) const { return m_fabricas.count(pantalla) != 0; }

eng::Scene* TablaPantallas::crear(const DestinoPantalla& destino) const {
    auto it = m_fabricas.find(destino.pantalla);
    // An empty function can be registered too, and calling it would throw, so it counts as no
    // entry here, although tiene reports it as present.
    if (it == m_fabricas.end() || !it->second) {
        eng::log("pantalla %s no disponible", nombrePantalla(destino.pantalla));
        return nullptr;
    }
    return it->second(destino);
}
