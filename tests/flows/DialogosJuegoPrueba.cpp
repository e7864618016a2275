/*
 * Gives the dialog tests a running screen with a stored player and the means to drive it: tests
 * answer or fail pending requests, feed in bridge replies and close dialogs by code. What the
 * screen is told is appended to `llamadas`, which tests compare in order. The two free functions
 * build the replies that are passed to responder and puente.
 */
#include "tests/flows/DialogosJuegoPrueba.h"

#include "core/BDLocal.h"
#include "core/Partidas.h"
#include "eng/bridge/FakeJavaSide.h"

PantallaJuego* PantallaJuego::create() { return eng::createAutoreleased<PantallaJuego>(); }

void PantallaJuego::onNuevaPartida(Partidas* partidas) {
    // A null pointer is recorded as -1, so it cannot be mistaken for a game list with 0 entries.
    llamadas.push_back("onNuevaPartida " + std::to_string(partidas ? partidas->countListaJugadasMias() : -1));
}

EscenaJuego::EscenaJuego() {
    prueba::ponerCarpetas(h);
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 7);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "ana");
    pantalla = PantallaJuego::create();
    prueba::correr(h, pantalla);
}

std::string EscenaJuego::texto(const std::string& clave) { return prueba::texto(clave); }

std::string EscenaJuego::pedido(std::string_view fragmento) {
    const auto* e = h.http().findByBody(fragmento);
    // Without a match the text is empty, so a prefix check on it fails and no null pointer is
    // followed.
    return e ? e->bodyText() : std::string();
}

bool EscenaJuego::responder(std::string_view fragmento, std::string cuerpo, long estado) {
    return prueba::responderA(h, fragmento, std::move(cuerpo), estado);
}

bool EscenaJuego::fallar(std::string_view fragmento) { return prueba::fallarA(h, fragmento); }

void EscenaJuego::puente(const std::string& selector) {
    h.javaSide().reply(selector);
    h.frame();
}

void EscenaJuego::puente(const std::string& selector, eng::Value valor) {
    h.javaSide().reply(selector, std::move(valor));
    h.frame();
}

void EscenaJuego::cerrarCon(CodigoCierre codigo) {
    pantalla->cerrarAlerta(codigo);
    h.advance(0.3);
}

std::string correcto(const std::string& miembros) {
    // The comma belongs to the second form only; after "true" with no members it would make the
    // JSON invalid.
    return miembros.empty() ? R"({"correcto":"true"})" : R"({"correcto":"true",)" + miembros + "}";
}

eng::Value amigosFB(const std::vector<std::string>& ids) {
    eng::ValueVector amigos;
    for (const std::string& id : ids)
        amigos.emplace_back(eng::ValueMap{{"id", eng::Value(id)},
                                          {"name", eng::Value("nombre " + id)},
                                          {"picture", eng::Value("https://fotos.example/p/" + id + ".jpg")}});
    return eng::Value(eng::ValueMap{{"amigos", eng::Value(std::move(amigos))}});
}
