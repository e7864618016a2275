// The game screen's build for a record and its buttons.
#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Partidas.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/scene/Director.h"
#include "screens/ComunPartidas.h"
#include "screens/PantallaPartida.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {

constexpr const char* kFuente = "Arial Rounded MT Bold.ttf";
// Heights of the three round rows, top to bottom and 65 apart. The index is the round number minus
// one, so the first round sits at 470. The totals are drawn below them at 260.
constexpr float kFilasRonda[3] = {470.f, 405.f, 340.f};

std::string texto(const char* clave) { return Utilidades::obtenerCadenaIdioma(clave); }

// Draws one score as a centred label in a 240 by 50 box. The label can come back null, which is
// why the shadow is guarded and callers must not count on a result.
eng::Label* marcador(eng::Node* padre, const std::string& valor, eng::Vec2 donde, eng::Color3B color) {
    eng::Label* label = comun::etiqueta(padre, valor, kFuente, 40, donde, eng::Size(240, 50),
                                        eng::TextHAlignment::Center, eng::Color4B(color));
    if (label) label->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    return label;
}

} // namespace

// Builds the whole screen from a record, in a fixed order: ponerEstado and ponerJugadoresYRondas
// create the buttons, and only afterwards can the shared touch listener be put on them. A null
// record leaves the screen as it was.
void PantallaPartida::ponerDatosPartida(DatosPartida* datos) {
    if (!datos) return;
    // The screen keeps its own reference, because taps read the record long after this call: the
    // back button checks volverTerminadas and pulsarJugar checks the state.
    partida = eng::RefPtr<DatosPartida>(datos);
    // Comes before ponerJugadoresYRondas, which takes the lower bar and its buttons through
    // imagenDePlist.
    Utilidades::crearFicheroPlist("botones_tablero.plist");

    if (!PublicidadAdmob::esAddFree() && BDLocal::obtenerPubliCompleta() > PublicidadAdmob::NUM_VECES_PUBLI) {
        eng::log("datos->ganador %d datos->estado %d", datos->ganador, datos->estado);
        // Covers a record whose ganador is -1 or whose state is not the started one. The remaining
        // case, a started game with another ganador, is handled in ponerEstado without the count
        // check, so one build schedules at most one advertisement.
        if (datos->ganador == -1 || datos->estado != Constantes::ESTADO_PARTIDA_INICIADA) {
            eng::log("mostramos publicidad 1");
            programarPublicidad(datos);
        }
    }

    piezas::imagen(this, "fondo_partida.jpg", {240, 400});
    // The rival's id and the game's id are copied out of the record because the chat, friend,
    // refresh and bell buttons work from these fields.
    idContrincante = datos->idContrincante;
    idPartida = datos->idPartida;
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    eng::log("ESTADO PARTIDA %d", datos->estado);

    ponerEstado(datos);
    ponerJugadoresYRondas(datos);

    // One handler serves all the buttons, and tocar tells them apart by the event's current
    // target. A button added to the screen needs an entry in the list below and a branch in tocar.
    listenerPartida = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
    listenerPartida->setSwallowTouches(true);
    listenerPartida->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocar(t, e); };
    // ponerEstado creates either btJugar or btCampana, not both, so at least one entry of this
    // list is null on each build.
    for (eng::Node* boton :
         {static_cast<eng::Node*>(btAtras.get()), static_cast<eng::Node*>(btChat.get()),
          static_cast<eng::Node*>(btAmigo.get()), static_cast<eng::Node*>(btRefrescar.get()),
          static_cast<eng::Node*>(botonCompartir.get()), static_cast<eng::Node*>(btSonido.get()),
          static_cast<eng::Node*>(btJugar.get()), static_cast<eng::Node*>(btCampana.get())})
        ponerListener(boton, listenerPartida.get());

    if (datos->hayRoboPuntos == 1) {
        mostrarAlerta("nos_han_robado_puntos", "robo_puntos.png", "");
        // Cleared in the record itself, so that building the screen again from the same object
        // does not repeat the alert.
        datos->hayRoboPuntos = 0;
    }
}

// Draws the title and the main button. A started game gets the play button or the bell, depending
// on the turn, and returns early. Any other state gets the rematch button, with a question on top
// when the result has a title.
void PantallaPartida::ponerEstado(DatosPartida* datos) {
    // Both are emptied first because each branch sets only one of them, and tocar compares the
    // tapped node with both.
    btJugar = nullptr;
    btCampana = nullptr;
    const std::string& rival = datos->nombreContrincante;
    if (datos->estado == Constantes::ESTADO_PARTIDA_INICIADA) {
        comun::etiqueta(this, texto("jugando"), kFuente, 36, {240, 760});
        if (datos->tuturno == 1) {
            comun::etiqueta(this, texto("te_toca_jugar"), kFuente, 28, {240, 530});
            btJugar = piezas::imagen(this, "bt_terminar.png", {240, 180});
            if (btJugar) btJugar->setName("btJugar");
            comun::etiqueta(this, texto("jugar"), kFuente, 36, {240, 192});
        } else {
            comun::etiqueta(this, texto("le_toca_jugar"), kFuente, 28, {240, 530});
            btCampana = piezas::imagen(this, "ico_campana.png", {440, 762}, nullptr, 10);
            if (btCampana) btCampana->setName("btCampana");
        }
        eng::log("ganador %d", datos->ganador);
        // Second place that schedules an advertisement. It needs a started game with a ganador
        // other than -1, exactly what the condition in ponerDatosPartida leaves out.
        if (datos->ganador != -1 && !PublicidadAdmob::esAddFree()) {
            eng::log("mostramos publicidad");
            programarPublicidad(datos);
        }
        if (datos->ganador == piezas::idUsuarioGuardado())
            mostrarAlerta("ganado", "alerta_ganar_partida.png", "enhorabuena");
        return;
    }

    const char* titulo = nullptr;
    const char* mensaje = nullptr;
    const char* imagen = nullptr;
    // The winner is looked at before the state. If the stored user id is 7, a ganador of 7 gives
    // the won texts and 9 gives the lost ones. Only 0 lets the state choose the texts.
    if (datos->ganador == piezas::idUsuarioGuardado()) {
        titulo = "ganada", mensaje = "ganado", imagen = "alerta_ganar_partida.png";
    } else if (datos->ganador != 0) {
        titulo = "perdida", mensaje = "perdido", imagen = "alerta_perder_partida.png";
    } else if (datos->estado == Constantes::ESTADO_PARTIDA_CADUCADA) {
        titulo = "cancelada", mensaje = "partida_cancelada", imagen = "alerta_nueva_partida.png";
    } else if (datos->estado == Constantes::ESTADO_PARTIDA_RENDIDA) {
        titulo = "caducada", mensaje = "partida_caducada", imagen = "alerta_nueva_partida.png";
    }
    // A game waiting or finished with no winner has no title of its own.
    if (titulo) {
        comun::etiqueta(this, texto(titulo), kFuente, 36, {240, 760});
        const std::string pregunta =
            texto(mensaje) + ". " + Utilidades::obtenerCadenaIdioma("volver_jugar", rival);
        mostrarAlertaConfirmacion(pregunta.c_str(), imagen, "");
        // Remembers which question is open until the player answers. pulsarJugar sets the same
        // value before its own rematch question.
        accion = PARTIDA_NUEVA;
    }
    // The rematch button reuses btJugar and its picture, and only the node name and label differ.
    // A tap therefore reaches pulsarJugar too, which decides by the game's state.
    btJugar = piezas::imagen(this, "bt_terminar.png", {240, 180});
    if (btJugar) btJugar->setName("btRevancha");
    comun::etiqueta(this, texto("revancha"), kFuente, 36, {240, 192});
}

// Draws the sound button, the lower bar with its five buttons, both players and the score table.
// It fills the button fields that ponerDatosPartida then connects to the listener.
void PantallaPartida::ponerJugadoresYRondas(DatosPartida* datos) {
    btSonido = piezas::imagen(
        this, BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO) ? "sonido_on.png" : "sonido_off.png",
        {40, 762}, nullptr, 10);
    if (btSonido) btSonido->setName("btSonido");

    barraInferior = piezas::imagenDePlist(this, "barra_tablero.jpg", {240, 26}, 1);
    // If the bar picture cannot be made, the buttons hang from the screen itself at the same
    // coordinates, so the player still has a way back.
    eng::Node* barra = barraInferior.get() ? static_cast<eng::Node*>(barraInferior.get()) : this;
    // Each row points to the member that will hold its button, so the loop can create, store and
    // name all five in the same way.
    const struct {
        eng::WeakNode<eng::Sprite>* boton;
        const char* imagen;
        float x;
        const char* nombre;
    } botones[] = {
        {&btAtras, "ico_volver_tab.png", 50, "btAtras"},
        {&btAmigo, "ico_amigo.png", 140, "btAmigo"},
        {&botonCompartir, "ico_fb_tab.png", 240, "botonCompartir"},
        {&btRefrescar, "ico_refresh_tab.png", 335, "btRefrescar"},
        {&btChat, datos->chat == 1 ? "bt_juego_chat_on.png" : "bt_juego_chat_off.png", 430, "btChat"}};
    for (const auto& b : botones) {
        *b.boton = piezas::imagenDePlist(barra, b.imagen, {b.x, 25}, 1);
        if (eng::Sprite* s = b.boton->get()) s->setName(b.nombre);
    }
    eng::Sprite* chat = btChat.get();
    // A chat hidden by the player's setting still exists and still gets the listener, so tocar has
    // to check its visibility before opening anything.
    if (chat && BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT)) chat->setVisible(false);

    comun::etiqueta(this, texto("tu"), kFuente, 26, {110, 580});
    comun::ponerAvatar(this, BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB),
                       BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "fondo_avatar_fb_partida",
                       "fondo_avatar_fb_partida_mio.png", {110, 650}, {110, 650}, 1.1f, 0.9f, 1.2f);
    // Under the rival's picture, inside the screen.
    piezas::encajar(comun::etiqueta(this, datos->nombreContrincante, kFuente, 26, {370, 580}), 200);
    comun::ponerAvatar(this, datos->fbContrincante, datos->nombreContrincante, "letra_grande_esperar",
                       "fondo_avatar_fb_partida_suyo.png", {370, 650}, {370, 650}, 1.1f, 0.9f, 1.2f);

    // Limits the round to the three rows drawn: -1 becomes 0 and 5 becomes 3. With ronda 2 and
    // points 50, 30, 0, the rows show 50, 30 and a dash, and the same limit of 2 goes to the
    // totals.
    const int rondasVistas = datos->ronda < 0 ? 0 : (datos->ronda > 3 ? 3 : datos->ronda);
    for (int k = 0; k < 3; ++k) {
        const bool vista = k < rondasVistas;
        const auto i = static_cast<size_t>(k);
        // The size check guards against a record with fewer scores than rounds. Each player has a
        // separate list, so one side can show a number while the other shows a dash.
        const std::string mios =
            vista && i < datos->puntosPartida1.size() ? std::to_string(datos->puntosPartida1[i]) : "-";
        const std::string suyos =
            vista && i < datos->puntosPartida2.size() ? std::to_string(datos->puntosPartida2[i]) : "-";
        marcador(this, mios, {110, kFilasRonda[k]}, eng::Color3B::GREEN);
        marcador(this, suyos, {370, kFilasRonda[k]}, eng::Color3B::RED);
    }
    marcador(this, std::to_string(comun::sumaPuntos(datos->puntosPartida1, rondasVistas)), {110, 260},
             eng::Color3B::GREEN);
    marcador(this, std::to_string(comun::sumaPuntos(datos->puntosPartida2, rondasVistas)), {370, 260},
             eng::Color3B::RED);
}

// --- buttons

bool PantallaPartida::tocar(eng::Touch* toque, eng::Event* evento) {
    eng::log("listener1");
    // Taps are refused while a dialog or the loading sign is up, or while puedePulsar is off. This
    // also stops a second request from a button that has just shown the loading sign.
    if (hayPopup() || hayCargando() || !puedePulsar) return false;
    eng::log("listener2");
    eng::Node* nodo = evento->getCurrentTarget();
    // The handler runs for whichever button is the current target, so a touch outside that button
    // must be declined here, before the click sound.
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    Sonidos::sonarPulsarBoton();

    if (nodo == btAtras) {
        // The record says which list to return to. Without a record the main screen is the
        // destination.
        const bool volver = partida && partida->volverTerminadas;
        piezas::irA(volver ? Pantalla::Terminadas : Pantalla::Principal);
    } else if (nodo == btChat) {
        if (nodo->isVisible()) mostrarChat(idContrincante);
    } else if (nodo == btAmigo) {
        mostrarCargando();
        // adopt takes over the reference that new created, so the object is freed at the end of
        // the branch. The request only needs its serialized text.
        auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
        usuario->setIdUsuario(piezas::idUsuarioGuardado());
        usuario->agregarEntero("idNuevoAmigo", idContrincante);
        usuario->setAccion(Constantes::ACCION_NUEVO_AMIGO);
        HacerPeticion::peticion(usuario->serialize(), this, &PantallaPartida::aniadirAmigo);
    } else if (nodo == btRefrescar) {
        Utilidades::animacionBoton(nodo);
        // The Java side is told to drop this game's notifications before the game is asked for
        // again.
        eng::Context::current().get<eng::Bridge>().send("quitarNotificacionesPartida",
                                                        eng::ValueMap{{"idPartida", idPartida}});
        mostrarCargando();
        pedirPartida();
    } else if (nodo == botonCompartir) {
        compartir();
    } else if (nodo == btJugar) {
        if (nodo->isVisible()) {
            eng::log("pulsa jugar");
            pulsarJugar();
        }
    } else if (nodo == btSonido) {
        pulsarSonido();
    } else if (nodo == btCampana) {
        auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
        partidas->setIdUsuario(piezas::idUsuarioGuardado());
        partidas->setIdPartida(idPartida.c_str());
        partidas->setAccion(Constantes::ACCION_DING);
        HacerPeticion::peticion(partidas->serialize(), this, &PantallaPartida::recibirPeticionCampana);
        mostrarCargando();
    }
    // A button that was hit claims the touch even when its branch did nothing, as with a hidden
    // chat.
    return true;
}

// Serves both play and rematch. States below ESTADO_PARTIDA_TERMINADA lead on to play and the rest
// open the rematch question, so this depends on the numeric order of the state constants.
void PantallaPartida::pulsarJugar() {
    if (!partida) return;
    if (partida->estado < Constantes::ESTADO_PARTIDA_TERMINADA) {
        // A pending result panel goes first, ahead of the tutorial and the board, and it receives
        // the record to show.
        if (partida->mostrarPanelRes == 1) {
            eng::log("panelres");
            piezas::irA(DestinoPantalla{Pantalla::PanelRes, {}, partida.get()});
        } else if (BDLocal::getBoolForKey("TUTORIAL_MOSTRADO")) {
            irTablero();
        } else {
            PublicidadAdmob::quitarPublicidadBanner();
            // Stored before the picture appears, so the tutorial is not offered again even if the
            // player leaves without tapping it.
            BDLocal::setTrueForKey("TUTORIAL_MOSTRADO");
            tutorial = piezas::imagen(this, "tuto_es.jpg", {240, 400}, nullptr, 100);
            tutorialEnPantalla = true;
            // Marks the tutorial as a dialog, so tocar ignores the buttons beneath it. The picture
            // has its own listener because of this.
            marcarPopup(true);
            if (eng::Sprite* foto = tutorial.get()) {
                foto->setName("tutorial");
                auto* listener = eng::EventListenerTouchOneByOne::create();
                listener->setSwallowTouches(true);
                listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarTutorial(t, e); };
                piezas::eventos().addEventListenerWithSceneGraphPriority(listener, foto);
            }
        }
        return;
    }
    accion = PARTIDA_NUEVA;
    const std::string pregunta = Utilidades::obtenerCadenaIdioma("volver_jugar", partida->nombreContrincante);
    mostrarAlertaConfirmacion(pregunta.c_str(), "alerta_nueva_partida.png", "");
}

// A tap anywhere on the picture brings back the banner that pulsarJugar removed and opens the
// board. It skips the checks of tocar, whose dialog test would refuse every tap here.
bool PantallaPartida::tocarTutorial(eng::Touch* toque, eng::Event* evento) {
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    Sonidos::sonarPulsarBoton();
    PublicidadAdmob::ponerVisibleBanner();
    irTablero();
    return true;
}

void PantallaPartida::pulsarSonido() {
    eng::Sprite* boton = btSonido.get();
    // Holds the setting before the tap, so everything below applies the opposite: if it was on,
    // the volume goes to 0, the off picture is shown and false is stored.
    const bool encendido = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO);
    if (Sonidos::audioId != eng::AudioEngine::INVALID_AUDIO_ID)
        eng::Context::current().get<eng::AudioEngine>().setVolume(Sonidos::audioId, encendido ? 0.f : 0.6f);
    if (boton) boton->setTexture(encendido ? "sonido_off.png" : "sonido_on.png");
    if (encendido)
        BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    else
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
}

void PantallaPartida::compartir() { comun::compartir(*this); }
