/*
 * Runs the account screens on a test harness with a fake HTTP transport, so a test can play the
 * user and the server in turn. The constructor sets up local storage and the screen table; abrir
 * then takes a screen from that table and makes it the running scene. From there a test taps and
 * types by node name, and settles the request that the screen sent with responder or fallar. Both
 * refuse to act unless exactly one request is in flight.
 */
#include "tests/flows/CuentaPrueba.h"

#include <memory>

#include "core/BDLocal.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/ui/EditBox.h"
#include "screens/PantallaEntrada.h"
#include "screens/PantallaLogin.h"
#include "screens/PantallaNuevoUsuario.h"
#include "screens/PantallaRecuperarClave.h"
#include "tests/flows/PruebaComun.h"

EscenaCuenta::EscenaCuenta() {
    prueba::ponerCarpetas(h);
    BDLocal::instalar();
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, DISPOSITIVO);

    auto tabla = std::make_unique<TablaPantallas>();
    tabla->registrar(Pantalla::Entrada,
                     [](const DestinoPantalla&) { return PantallaEntrada::createScene(); });
    tabla->registrar(Pantalla::Login, [](const DestinoPantalla&) { return PantallaLogin::createScene(); });
    tabla->registrar(Pantalla::NuevoUsuario,
                     [](const DestinoPantalla&) { return PantallaNuevoUsuario::createScene(); });
    tabla->registrar(Pantalla::RecuperarClave,
                     [](const DestinoPantalla&) { return PantallaRecuperarClave::createScene(); });
    // The lambda captures this and is kept by the table in the harness's context, so the fixture
    // must stay at the address where it was built.
    prueba::registrarSustitutos(*tabla, {Pantalla::Principal},
                                [this](const DestinoPantalla&) { ++visitasPrincipal; });
    h.engine().context().install<TablaPantallas>(std::move(tabla));
}

void EscenaCuenta::abrir(Pantalla pantalla) {
    h.runScene(TablaPantallas::actual().crear(pantalla));
    h.frame();
}

Alertas* EscenaCuenta::pantalla() const {
    eng::Scene* escena = h.scene();
    if (!escena || escena->getChildren().empty()) return nullptr;
    return dynamic_cast<Alertas*>(escena->getChildren().front());
}

bool EscenaCuenta::muestra(Pantalla p) const {
    eng::Scene* escena = h.scene();
    if (!escena || escena->getChildren().empty()) return false;
    const eng::Node* capa = escena->getChildren().front();
    return std::string(capa->getTypeName()) == nombrePantalla(p) || capa->getName() == nombrePantalla(p);
}

std::string EscenaCuenta::texto(const std::string& clave) const { return prueba::texto(clave); }

eng::ui::EditBox* EscenaCuenta::campo(const std::string& nombre) const {
    return dynamic_cast<eng::ui::EditBox*>(h.find(nombre));
}

::testing::AssertionResult EscenaCuenta::escribir(const std::string& nombre, const std::string& texto) {
    auto toque = h.tap(nombre);
    // Stops here so that the text doesn't land in whichever box still holds the focus.
    if (!toque) return toque;
    h.typeText(texto);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EscenaCuenta::aceptarAlerta() {
    auto toque = h.tap("btVolver");
    if (!toque) return toque;
    return h.advanceUntil([this] { return !hayDialogo(); }, 1.0, "the alert to close");
}

std::string EscenaCuenta::pendiente() {
    const auto enCurso = h.http().pending();
    // An empty result covers no request, several requests and one request with an empty body.
    return enCurso.size() == 1 ? enCurso.front()->bodyText() : std::string();
}

::testing::AssertionResult EscenaCuenta::responder(const std::string& cuerpo) {
    const auto enCurso = h.http().pending();
    if (enCurso.size() != 1)
        return ::testing::AssertionFailure() << enCurso.size() << " requests in flight, expected one";
    // The status is fixed at 200, so a refusal by the server has to be written in the body; fallar
    // stands for a broken connection.
    h.http().answer(enCurso.front()->id, 200, cuerpo);
    h.frame();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EscenaCuenta::fallar() {
    const auto enCurso = h.http().pending();
    if (enCurso.size() != 1)
        return ::testing::AssertionFailure() << enCurso.size() << " requests in flight, expected one";
    h.http().fail(enCurso.front()->id, "sin red");
    h.frame();
    return ::testing::AssertionSuccess();
}

std::size_t EscenaCuenta::peticiones() { return h.http().count(); }
