/*
 * Handles the points where a live match breaks off or starts again: a lost connection, the closing
 * reply and the request for a new match. timeout and recibirPalabraFin open an alert and leave a
 * word in accionPendiente, which onCancel reads to choose between the loading overlay and the main
 * screen. The record comes from the concrete screen through partidaDeLaPantalla and may be null.
 */
#include "live/PantallaJuegoBase.h"

#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/TablaPantallas.h"
#include "core/Usuario.h"
#include "eng/base/Log.h"
#include "live/PartidaLive.h"
#include "screens/base/Piezas.h"

PantallaJuegoBase::PantallaJuegoBase() = default;
PantallaJuegoBase::~PantallaJuegoBase() = default;

void PantallaJuegoBase::onCancel() {
    eng::log("OnCancel %s", accionPendiente.c_str());
    if (accionPendiente == "SALIR" || accionPendiente == "DESCONECTADO")
        mostrarCargando();
    else if (accionPendiente == "RECUPERAR")
        piezas::irA(Pantalla::Principal);
}

void PantallaJuegoBase::onConfirmar() {
    eng::log("PantallaJuegoBase::onConfirmar %s", accionPendiente.c_str());
}

void PantallaJuegoBase::timeout() {
    if (!estaDesconectado) return;
    if (hayPopup()) {
        marcarPopup(false);
        if (eng::Node* fondo = fondoAlerta()) fondo->removeFromParentAndCleanup(true);
    }
    PartidaLive* partida = partidaDeLaPantalla();
    // From round 3 on no alert is shown: the record jumps to 5, which a lobby counts as a finished
    // match because it is 4 or more. In round 1 or 2, or without a record, the player is told
    // instead.
    if (partida && partida->getRonda() >= 3) {
        partida->setRonda(5);
        return;
    }
    mostrarAlerta("usuario_desconexion", "alerta_sin_conexion.png", "");
    accionPendiente = "DESCONECTADO";
}

void PantallaJuegoBase::partidaNueva() {
    PartidaLive* partida = partidaDeLaPantalla();
    if (!partida) return;
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(piezas::idUsuarioGuardado());
    usuario->agregarEntero("idJugador2", partida->getIdUsuario());
    usuario->setNombre(partida->getNombre().c_str());
    const auto& documento = partida->getDocument();
    const auto idFB = documento.IsObject() ? documento.FindMember("idFB") : documento.MemberEnd();
    // An idFB that is missing or is not a string goes out as empty text.
    usuario->setIdFb(idFB != documento.MemberEnd() && idFB->value.IsString() ? idFB->value.GetString() : "");
    usuario->setAccion(Constantes::ACCION_DAME_PANELES);
    mostrarCargando();
    HacerPeticion::peticion(usuario->serialize(), this, &PantallaJuegoBase::recibirPalabra);
}

void PantallaJuegoBase::recibirPalabraFin(eng::HttpClient*, const eng::HttpResponse*) {
    ocultarCargando();
    if (!esLive) {
        piezas::irA(Pantalla::Principal);
    } else if (estaDesconectado) {
        mostrarAlerta("usuario_desconexion", "alerta_sin_conexion.png", "");
        accionPendiente = "DESCONECTADO";
    } else {
        accionPendiente = "SALIR";
        mostrarAlerta("contrario_salido", "alerta_borrar_partida.png", "");
    }
}
