// Sending the turn: the four forms of the turn request, stored until the
// server takes it and resent on failure, their replies, the pending-move
// file kept while the turn is played, and the replay of an abandoned turn.
#include <cstring>

#include "board/JugadaPendiente.h"
#include "board/PantallaTablero.h"
#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Jugada.h"
#include "core/Mascara.h"
#include "core/Partidas.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"

namespace {

constexpr int kMaxReenvios = 21;

// Character codes of the letters, leaving out the "0" of a try without one.
void ponerLetras(Jugada& j, rapidjson::Value& lista, const std::string& letras, bool bombas, bool conLog) {
    for (char c : letras) {
        if (c == '0') continue;
        if (conLog && bombas) eng::log("pone letra bomba %c", c);
        if (conLog && !bombas) eng::log("pone letra %c", c);
        lista.PushBack(rapidjson::Value(static_cast<unsigned>(static_cast<unsigned char>(c))),
                       j.getAllocator());
    }
}

} // namespace

void PantallaTablero::guardarJugada(int paso, const std::vector<int>& lista, const std::string& letras) {
    if (turnoEnviado) {
        eng::log("jugada ya enviada, no se guarda");
        return;
    }
    const DatosPartida& d = *datosPartida;
    JugadaPendiente::guardarDatos(d.idPartida, paso, lista, letras, d.hayRoboPuntos, d.numComodin0,
                                  d.numComodin1, d.numComodin2, d.numComodin3);
}

void PantallaTablero::mandarRespuesta() {
    eng::log("letrasTirada =%s", letrasTirada.c_str());
    mandarJugada(Envio::FinTurno);
}

void PantallaTablero::mandarPanel(bool tecleado) {
    // The same comparison decides the member and the reply method.
    const bool resuelto = textoEscrito() == TextoPanel::textoSolucion(textoPanel);
    mandarJugada(resuelto ? Envio::Resuelto : Envio::Fallido, tecleado);
}

void PantallaTablero::mandarJugada(Envio variante, bool tecleado) {
    // One turn request per board: a second one would reach the server as a
    // second turn of the same game.
    if (turnoEnviado) {
        eng::log("ya hay una jugada enviada");
        return;
    }
    turnoEnviado = true;
    envioDeTrampas = variante == Envio::Trampas;
    mostrarCargando();

    const DatosPartida& d = *datosPartida;
    const bool esPanel = variante == Envio::Resuelto || variante == Envio::Fallido;
    // The panel sent because every tile is open has no check box and logs
    // only its letters.
    const bool completo = esPanel && !tecleado;
    Jugada j;
    j.agregarTexto("idPartida", d.idPartida.c_str());
    j.agregarEntero("idUsuario", BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    j.agregarEntero("ronda", d.ronda);
    if (esPanel && tecleado) j.agregarEntero("panelMal", panelMal ? 1 : 0);
    if (esPanel) j.agregarEntero("resuelto", variante == Envio::Resuelto ? 1 : 0);
    const int robo = variante == Envio::Trampas ? roboTrampas : d.hayRoboPuntos;
    if (robo == 1) j.agregarEntero("hayRoboPuntos", 1);
    const int comodines[4] = {d.numComodin0, d.numComodin1, d.numComodin2, d.numComodin3};
    const int* cuentas = variante == Envio::Trampas ? comodinesTrampas : comodines;
    const char* nombres[4] = {"numComodin0", "numComodin1", "numComodin2", "numComodin3"};
    for (int i = 0; i < 4; ++i) j.agregarEntero(nombres[i], cuentas[i]);
    j.setAccion(Constantes::ACCION_TOMA_RESPUESTA);

    if (variante == Envio::Trampas) eng::log("letrasTirada =%s", letrasTirada.c_str());
    ponerLetras(j, j.listaLetras, letrasTirada, false, true);
    if (!completo) eng::log("letrasBomba =%s", d.letrasBombasMias.c_str());
    ponerLetras(j, j.listaBombasMias, d.letrasBombasMias, true, !completo);
    for (int t : tiradas) {
        if (variante == Envio::Trampas)
            eng::log("puntosTirada %d", t);
        else if (!completo)
            eng::log("puntos %d", t);
        j.listaTiradas.PushBack(rapidjson::Value(t), j.getAllocator());
    }

    reintentos = 0;
    const std::string texto = j.serialize();
    if (variante == Envio::Trampas) eng::log("manda %s", Mascara::enmascarar(texto).c_str());
    BDLocal::setStringForKey(CLAVE_PETICION, texto);
    switch (variante) {
    case Envio::FinTurno:
        HacerPeticion::peticion(texto, this, &PantallaTablero::recibirMandarRespuesta);
        break;
    case Envio::Resuelto:
        HacerPeticion::peticion(texto, this, &PantallaTablero::recibirMandarPanelResuelto);
        break;
    case Envio::Fallido:
        HacerPeticion::peticion(texto, this, &PantallaTablero::recibirMandarPanelFallido);
        break;
    case Envio::Trampas:
        HacerPeticion::peticion(texto, this, &PantallaTablero::recibirMandarRespuestaTrampas);
        break;
    }
}

void PantallaTablero::mandarDatosTrampas() {
    // A turn already on its way (or taken) is not sent a second time.
    if (turnoEnviado) {
        eng::log("jugada ya enviada, no se manda la pendiente");
        return;
    }
    auto pendiente = eng::RefPtr<JugadaPendiente>::adopt(new JugadaPendiente(datosPartida->idPartida));
    if (!pendiente->existe) return;
    if (panelAlerta()) cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
    letrasTirada = pendiente->letras;
    tiradas = pendiente->tiradas;
    for (int t : tiradas) eng::log("añade a tiradas %d", t);
    roboTrampas = pendiente->hayRoboPuntos;
    comodinesTrampas[0] = pendiente->numComodin0;
    comodinesTrampas[1] = pendiente->numComodin1;
    comodinesTrampas[2] = pendiente->numComodin2;
    comodinesTrampas[3] = pendiente->numComodin3;
    mandarJugada(Envio::Trampas);
}

// --- replies

void PantallaTablero::recibirMandarRespuesta(eng::HttpClient*, const eng::HttpResponse* response) {
    recibirJugada(response, Envio::FinTurno);
}

void PantallaTablero::recibirMandarRespuestaTrampas(eng::HttpClient*, const eng::HttpResponse* response) {
    recibirJugada(response, Envio::Trampas);
}

void PantallaTablero::recibirMandarPanelResuelto(eng::HttpClient*, const eng::HttpResponse* response) {
    recibirJugada(response, Envio::Resuelto);
}

void PantallaTablero::recibirMandarPanelFallido(eng::HttpClient*, const eng::HttpResponse* response) {
    recibirJugada(response, Envio::Fallido);
}

void PantallaTablero::recibirJugada(const eng::HttpResponse* response, Envio variante) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        Utilidades::recibirDatos(response, respuesta.get(), true);
    } catch (const char* mensaje) {
        fallarJugada(mensaje, respuesta->getMensaje(), variante);
        return;
    }

    if (variante == Envio::Resuelto) Sonidos::sonarPanelGanado();
    if (variante == Envio::Fallido) Sonidos::sonarPanelFallado();
    BDLocal::setStringForKey(CLAVE_PETICION, "");
    JugadaPendiente::eliminarDatos(datosPartida->idPartida);
    eng::RefPtr<DatosPartida> nueva = Partidas::getDatosListas(respuesta->getDocument());

    switch (variante) {
    case Envio::FinTurno:
        datosPartida = nueva;
        irPantallaPartida();
        return;
    case Envio::Trampas:
        datosPartida = nueva;
        salirAlCerrar = true;
        if (numTirada >= 4)
            irPantallaPartida();
        else
            avisarYSalir("trampas", "", "");
        return;
    case Envio::Resuelto:
        avisarYSalir(mensajeResuelto().c_str(), "panel_resuelto_si.png", "enhorabuena");
        break;
    case Envio::Fallido: {
        const std::string fallido = TextoPanel::textoFallido(textoEscrito(), textoPanel);
        const std::string aviso = Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", fallido);
        avisarYSalir(aviso.c_str(), "panel_resuelto_no.png", "OUCH!");
        break;
    }
    }
    panelResolver->setPositionY(Y_PANEL_OCULTO);
    panelResolver->setVisible(false);
    datosPartida = nueva;
}

void PantallaTablero::fallarJugada(const char* mensaje, const char* mensajeRespuesta, Envio variante) {
    if (mensajeRespuesta && std::strcmp(mensajeRespuesta, "error_info_partida") == 0) {
        avisarYSalir("RIVAL_RENDIDO_ERROR", "", "");
        return;
    }
    const std::string texto = BDLocal::getStringForKey(CLAVE_PETICION);
    const char* aviso = mensaje ? mensaje : "ERROR_CONEXION";
    bool reenviada = false;
    switch (variante) {
    case Envio::Resuelto:
        reenviada =
            reenviarOAvisar(kMaxReenvios, texto, this, &PantallaTablero::recibirMandarPanelResuelto, aviso);
        break;
    case Envio::Fallido:
        reenviada =
            reenviarOAvisar(kMaxReenvios, texto, this, &PantallaTablero::recibirMandarPanelFallido, aviso);
        break;
    case Envio::FinTurno:
    case Envio::Trampas:
        reenviada =
            reenviarOAvisar(kMaxReenvios, texto, this, &PantallaTablero::recibirMandarRespuesta, aviso);
        break;
    }
    if (reenviada) return;
    // Given up: the stored request and the pending move stay. A replayed
    // turn must not be played on top of: closing the alert leaves, and the
    // next board for this game sends it again. Any other turn may be sent
    // again from the board.
    if (envioDeTrampas)
        salirAlCerrar = true;
    else
        turnoEnviado = false;
}

void PantallaTablero::avisarYSalir(const char* mensaje, const char* imagen, const char* titulo) {
    salirAlCerrar = true;
    if (!hayPopup()) {
        mostrarAlerta(mensaje, imagen, titulo);
        return;
    }
    // A dialog already shown leaves when it closes; a flag held by an
    // animation would leave the player on a board whose turn was taken.
    if (!panelAlerta()) irPantallaPartida();
}
