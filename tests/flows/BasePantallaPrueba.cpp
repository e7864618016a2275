/*
 * Installs a table of recording substitutes before the screen is created and run, so that a move
 * to the main, game or finished-games screen is noted in destinos instead of being opened.
 */
#include "tests/flows/BasePantallaPrueba.h"

#include "eng/base/Context.h"

PantallaPrueba* PantallaPrueba::create() { return eng::createAutoreleased<PantallaPrueba>(); }

EscenaBase::EscenaBase() {
    prueba::ponerCarpetas(h);
    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    prueba::registrarSustitutos(tabla, {Pantalla::Principal, Pantalla::Partida, Pantalla::Terminadas},
                                [this](const DestinoPantalla& d) { destinos.push_back(d); });
    pantalla = PantallaPrueba::create();
    prueba::correr(h, pantalla);
}

std::string EscenaBase::texto(const std::string& clave) const { return prueba::texto(clave); }
