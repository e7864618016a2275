/*
 * Starts a test screen for a stored account and turns action names into body markers, by which the
 * helpers find, answer or fail requests in the fake transport.
 */
#include "tests/flows/DialogosMenuPrueba.h"

#include "core/BDLocal.h"
#include "eng/base/Context.h"

using prueba::marcaAccion;

PantallaDialogos* PantallaDialogos::create() { return eng::createAutoreleased<PantallaDialogos>(); }

EscenaDialogos::EscenaDialogos() {
    prueba::ponerCarpetas(h);
    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    // The callback keeps `this`, so a scene must not be copied or moved.
    prueba::registrarSustitutos(tabla, {Pantalla::Entrada, Pantalla::Principal, Pantalla::Terminadas},
                                [this](const DestinoPantalla& d) { destinos.push_back(d); });
    BDLocal::guardarValoresIniciales();
    // Set after the initial values and before the screen starts, so the dialogs find account 77.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, kIdUsuario);
    pantalla = PantallaDialogos::create();
    prueba::correr(h, pantalla);
}

std::string EscenaDialogos::texto(const std::string& clave) const { return prueba::texto(clave); }

const eng::FakeHttpTransport::Exchange* EscenaDialogos::pendiente(const std::string& accion) {
    return h.http().findByBody(marcaAccion(accion));
}

std::vector<std::string> EscenaDialogos::cuerpos(const std::string& accion) {
    return prueba::cuerposCon(h, marcaAccion(accion));
}

bool EscenaDialogos::responder(const std::string& accion, const std::string& cuerpo) {
    return prueba::responderA(h, marcaAccion(accion), cuerpo);
}

bool EscenaDialogos::fallar(const std::string& accion) { return prueba::fallarA(h, marcaAccion(accion)); }

::testing::AssertionResult EscenaDialogos::tocarYEsperar(const std::string& nombre) {
    auto r = h.tap(nombre);
    h.advance(0.3);
    return r;
}

// Searches depth first and skips children without text. A node that displays a text ends the
// search there, even if that text is empty.
std::string textoDe(const eng::Node* nodo) {
    if (!nodo) return "";
    if (auto t = nodo->getDisplayedText()) return *t;
    for (const eng::Node* hijo : nodo->getChildren()) {
        std::string t = textoDe(hijo);
        if (!t.empty()) return t;
    }
    return "";
}
