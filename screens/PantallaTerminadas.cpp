/*
 * Shows the player's finished games and handles the taps on the header buttons and the buttons
 * inside the rows. init builds the fixed parts and requests the list; recibirListaPartidas hands
 * the parsed reply to mostrarPartidas, which makes the rows. A delete tap only stores accion and
 * opens a question, with partidaSeleccionada set for a single game. onConfirmar reads them later,
 * sends the request and names obtenerListaPartidas as its callback, so the list is loaded anew.
 * Taps are refused while saliendo is set or while a dialog or the loading sign is up.
 */
#include "screens/PantallaTerminadas.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Partidas.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "screens/ComunPartidas.h"
#include "screens/base/Piezas.h"

namespace {

// Compares addresses. An entry that yields null cannot match, because tocar has already refused a
// null node.
template <class Lista> bool contiene(const Lista& lista, const eng::Node* nodo) {
    for (const auto& n : lista)
        if (n.get() == nodo) return true;
    return false;
}

} // namespace

eng::Scene* PantallaTerminadas::createScene(bool volver) {
    return PantallaBase::crearEscena<PantallaTerminadas>(volver);
}

PantallaTerminadas* PantallaTerminadas::create(bool volver) {
    return eng::createAutoreleased<PantallaTerminadas>(volver);
}

// The button lists hold their sprites until the screen goes.
PantallaTerminadas::~PantallaTerminadas() = default;

bool PantallaTerminadas::init(bool) {
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics("PantallaTerminadas");
    mostrarPantalla();
    return true;
}

// Has to run before listenerTerminadas is handed to ponerListener. mostrarPartidas calls it again
// for each list it builds, so new rows get a new listener, while the two header buttons were
// registered with the one made in mostrarPantalla.
void PantallaTerminadas::listenerTocarBt() {
    listenerTerminadas =
        eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
    listenerTerminadas->setSwallowTouches(true);
    listenerTerminadas->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocar(t, e); };
}

void PantallaTerminadas::mostrarPantalla() {
    medirTamanoVisible();
    PublicidadAdmob::ponerPublicidadBanner();
    PublicidadAdmob::bajarPublicidadBanner();
    saliendo = false;
    // Reset when the screen is set up and not on each reply, so reloads after a deletion use up
    // the same allowance as resends after a failure.
    peticionesLista = 0;
    Utilidades::crearFicheroPlist("img_principal.plist");

    piezas::imagen(this, "fondo.jpg", {240, 400});
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    piezas::imagen(this, "cabecera_texto.png", {240, 762});
    botonVolver = piezas::imagen(this, "ico_volver.png", {40, 765});
    if (eng::Sprite* volver = botonVolver.get()) {
        volver->setScale(1.2f);
        volver->setName("botonVolver");
    }
    botonPapelera = piezas::imagenDePlist(this, "ico_basura.png", {440, 765});
    if (eng::Sprite* papelera = botonPapelera.get()) papelera->setName("botonPapelera");

    listenerTocarBt();
    auto* teclas = eng::EventListenerKeyboard::create();
    // Back to the main screen, whatever is shown.
    teclas->onKeyReleased = [](eng::KeyCode tecla, eng::Event*) {
        eng::log("up k %d c %d ", static_cast<int>(tecla), static_cast<int>(eng::KeyCode::Back));
        if (tecla == eng::KeyCode::Back) piezas::irA(Pantalla::Principal);
    };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(teclas, this);
    accion.clear();
    ponerListener(botonVolver.get(), listenerTerminadas.get());
    ponerListener(botonPapelera.get(), listenerTerminadas.get());
    obtenerListaPartidas(nullptr, nullptr);
}

void PantallaTerminadas::obtenerListaPartidas(eng::HttpClient*, const eng::HttpResponse*) {
    ++peticionesLista;
    mostrarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->agregarTexto("nombre", BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    partidas->setIdUsuario(piezas::idUsuarioGuardado());
    partidas->setAccion(Constantes::ACCION_LISTAR_PARTIDAS_TERMINADAS);
    HacerPeticion::peticion(partidas->serialize(), this, &PantallaTerminadas::recibirListaPartidas);
}

void PantallaTerminadas::recibirListaPartidas(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        // A failure arrives as a thrown C string, hence the type in the catch. A false result
        // without a throw leaves the current list untouched.
        if (Utilidades::recibirDatos(response, respuesta.get(), true)) mostrarPartidas(respuesta.get());
    } catch (const char* mensaje) {
        // obtenerListaPartidas raises the counter before it sends. With the limit of 7, a failure
        // of requests 1 to 6 therefore sends again at once, and a failure of the seventh shows the
        // thrown message instead.
        if (peticionesLista < MAX_PETICIONES_LISTA) {
            obtenerListaPartidas(nullptr, nullptr);
            return;
        }
        mostrarAlerta(mensaje, "", "");
    }
}

bool PantallaTerminadas::tocar(eng::Touch* toque, eng::Event* evento) {
    // Each refusal returns false, which leaves the touch to other listeners. A touch that gets
    // past all of them is claimed by the final true.
    if (hayPopup() || hayCargando()) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation()) || saliendo) return false;
    // mostrarPartidas hides the bin for an empty list but leaves it in the scene, so its
    // visibility has to be checked separately from the hit test.
    if (nodo == botonPapelera && !nodo->isVisible()) return false;
    Sonidos::sonarPulsarBoton();

    if (nodo == botonVolver) {
        piezas::irA(Pantalla::Principal);
    } else if (nodo == botonPapelera) {
        accion = TERMINAR_TODAS;
        mostrarAlertaConfirmacion("desea_eliminar_todas_partidas_terminadas", "alerta_borrar_partida.png",
                                  "");
    } else if (contiene(filasEliminar, nodo)) {
        // The row builder stored the game's id on the button. It is copied now because onConfirmar
        // needs it only later, when the question has been answered.
        const std::string* id = nodo->getUserData<std::string>();
        partidaSeleccionada = id ? *id : std::string();
        accion = TERMINAR_PARTIDA;
        mostrarAlertaConfirmacion("desea_eliminar_partida", "alerta_borrar_partida.png", "");
    } else if (contiene(filasRevancha, nodo)) {
        mostrarCargando();
        auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
        usuario->setIdUsuario(piezas::idUsuarioGuardado());
        usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
        // The tag holds the rival's id, set from idContrincante in ponerDatosListaJugadas, so the
        // game's record is not needed here.
        usuario->agregarEntero("idJugador2", nodo->getTag());
        usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO);
        HacerPeticion::peticion(usuario->serialize(), this, &PantallaTerminadas::recibirNuevaPartida);
    }
    return true;
}

// Turns the stored accion into a server action. mostrarPartidas empties accion with each new list,
// so a confirmation that arrives with nothing chosen matches no branch and sends nothing.
void PantallaTerminadas::onConfirmar() {
    const char* enviar = nullptr;
    if (accion == TERMINAR_PARTIDA)
        enviar = Constantes::ACCION_ELIMINAR_PARTIDA;
    else if (accion == TERMINAR_TODAS)
        enviar = Constantes::ACCION_ELIMINAR_PARTIDAS_TERMINADAS;
    else if (accion == ACEPTAR_PARTIDA)
        // Accepted as on the main screen; the list is fetched again after it.
        enviar = Constantes::ACCION_ACEPTAR_PARTIDA;
    if (!enviar) return;

    mostrarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->setIdUsuario(piezas::idUsuarioGuardado());
    // Left out when deleting all: partidaSeleccionada may still hold the id from an earlier single
    // deletion that the player cancelled, since onCancel does not clear it.
    if (accion != TERMINAR_TODAS) partidas->setIdPartida(partidaSeleccionada.c_str());
    partidas->setAccion(enviar);
    HacerPeticion::peticion(partidas->serialize(), this, &PantallaTerminadas::obtenerListaPartidas);
}

void PantallaTerminadas::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (Utilidades::recibirDatos(response, respuesta.get(), true)) {
            eng::log("creada bien");
            onNuevaPartida(respuesta.get());
        }
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}

// The new game's data is not read here; the player is taken back to the main screen.
void PantallaTerminadas::onNuevaPartida(Partidas*) { piezas::irA(Pantalla::Principal); }
