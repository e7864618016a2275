// The main screen's life, its list request and reply, its buttons, the
// confirmations they ask and the requests a confirmed answer sends.
#include "screens/PantallaPrincipal.h"

#include <algorithm>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/TablaPantallas.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/device/Device.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Sprite.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "screens/base/Piezas.h"

using piezas::idUsuarioGuardado;
using piezas::puente;

namespace {

eng::EventDispatcher* eventos() {
    eng::Director* d = eng::Director::getInstance();
    return d ? &d->getEventDispatcher() : nullptr;
}

// The questions of the main screen: what each asks, with which picture, and
// what the server is told when the player accepts.
struct Pregunta {
    // Key of the question. The same text waits in accion while the dialog is open, and onConfirmar
    // uses it to find the row again.
    const char* pendiente;
    const char* mensaje;
    const char* imagen;
    const char* accionServidor; // nullptr: no request
    const char* registro;       // logged before the game id, or nullptr
    // True when the request must carry the id in partidaSeleccionada, false when the action does
    // not concern a single game.
    bool conPartida;
};

// Several rows share a text and picture but send different actions, so the key has to tell them
// apart. The last row has no server action, and accepting it opens a web page.
constexpr Pregunta kPreguntas[] = {
    {"TERMINAR_PARTIDA", "desea_terminar_la_partida", "alerta_borrar_partida.png",
     Constantes::ACCION_TERMINAR_PARTIDA, "borramos la partida", true},
    {"RECHAZAR_PARTIDA", "desea_terminar_la_partida", "alerta_borrar_partida.png",
     Constantes::ACCION_RECHAZAR_PARTIDA, "borramos la partida tablero", true},
    {"ELIMINAR_PARTIDA_ALEATORIA", "desea_eliminar_la_partida", "alerta_borrar_partida.png",
     Constantes::ACCION_ELIMINAR_PARTIDA_ALEATORIA, "eliminamos la partida tablero", true},
    {"ELIMINAR_PARTIDA", "desea_eliminar_la_partida", "alerta_borrar_partida.png",
     Constantes::ACCION_ELIMINAR_PARTIDA, "eliminamos la partida tablero", true},
    {"ELIMINAR_PARTIDAS_TERMINADAS", "desea_eliminar_todas_partidas_terminadas", "alerta_borrar_partida.png",
     Constantes::ACCION_ELIMINAR_PARTIDAS_TERMINADAS, nullptr, false},
    {"ACEPTAR_PARTIDA", "desea_jugar_con", "alerta_nueva_partida.png", Constantes::ACCION_ACEPTAR_PARTIDA,
     nullptr, true},
    {"DESCARGAR_DORVIK", "descarga_dorvik", "dorvik.jpg", nullptr, nullptr, false},
};

// Finds a question by its exact key. An empty or unknown key gives nullptr, and both callers then
// do nothing. That is how a cleared accion makes a confirmation harmless.
const Pregunta* preguntaDe(const std::string& pendiente) {
    for (const Pregunta& p : kPreguntas)
        if (pendiente == p.pendiente) return &p;
    return nullptr;
}

// Tells whether a tapped node belongs to one kind of row button. Entries whose node is gone yield
// null and cannot match, as long as the caller passes a real node, which tocarPrincipal checks
// first.
bool contiene(const std::vector<eng::WeakNode<eng::Node>>& filas, const eng::Node* nodo) {
    return std::any_of(filas.begin(), filas.end(), [nodo](const auto& f) { return f.get() == nodo; });
}

// Reads the game id that the row's button carries as user data. A button without one gives an
// empty string.
std::string idDeFila(eng::Node* boton) {
    const std::string* id = boton->getUserData<std::string>();
    return id ? *id : std::string();
}

} // namespace

eng::Scene* PantallaPrincipal::createScene() { return PantallaBase::crearEscena<PantallaPrincipal>(); }

PantallaPrincipal* PantallaPrincipal::create() { return eng::createAutoreleased<PantallaPrincipal>(); }

PantallaPrincipal::~PantallaPrincipal() {
    // Only this screen's handlers: a successor may have registered its own.
    eng::Context* contexto = eng::Context::tryCurrent();
    // The context or the bridge may already be gone when the screen is destroyed, so both are
    // looked up in a way that can return null.
    if (eng::Bridge* puente = contexto ? contexto->find<eng::Bridge>() : nullptr) {
        puente->removeGroup(GRUPO_REFRESCAR, this);
        puente->removeGroup(GRUPO_PUBLI, this);
    }
    if (eng::EventDispatcher* d = eventos()) {
        d->removeCustomEventListeners("partida_real_amigo");
        d->removeCustomEventListeners("partida_real_aleatoria");
    }
}

// Resets the list and the paging, matches the music to the saved setting, and then splits: without
// an account only the back key is connected, otherwise the full screen is built. Both ways return
// true, so the screen exists in either case.
bool PantallaPrincipal::init() {
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics("PantallaPrincipal");
    eng::log("PantallaPrincipal::init");
    listaPartidas.reset();
    reiniciarPaginas();
    // The volume can only be set when some music is playing. 0.6 is the same level that the game
    // screen's sound button restores.
    if (Sonidos::audioId != eng::AudioEngine::INVALID_AUDIO_ID)
        eng::Context::current().get<eng::AudioEngine>().setVolume(
            Sonidos::audioId, BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO) ? 0.6f : 0.f);

    const int idUsuario = idUsuarioGuardado();
    if (idUsuario <= 0) {
        // Without an account there is nothing to list; the back key still
        // ends the app rather than leaving the player on a dead screen.
        auto* teclas = eng::EventListenerKeyboard::create();
        teclas->onKeyReleased = [](eng::KeyCode tecla, eng::Event*) {
            if (tecla == eng::KeyCode::Back) eng::Context::current().get<eng::Device>().endApplication();
        };
        eventos()->addEventListenerWithSceneGraphPriority(teclas, this);
        return true;
    }
    // Sent only once a valid user id is known, since the registration carries that id.
    puente().send("registrarGCM", eng::ValueMap{{"idUsuario", std::to_string(idUsuario)}});
    mostrarPantalla();
    return true;
}

// The four list positions, the page number and the page starts describe one particular list, so
// they are reset together whenever a list is replaced. Otherwise a new, shorter list could open at
// a position taken from the old one.
void PantallaPrincipal::reiniciarPaginas() {
    desdeMias = desdePendientes = desdeOtros = desdeTerminadas = 0;
    paginaActual = 0;
    inicioPaginas.clear();
}

// Builds the fixed parts of the screen and then asks for the games. The rows come later, when
// recibirListaPartidas gets the answer.
void PantallaPrincipal::mostrarPantalla() {
    // Done before any picture is created, so only textures left from earlier are dropped and this
    // screen's own stay cached.
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
    medirTamanoVisible();
    PublicidadAdmob::ponerPublicidadBanner();
    PublicidadAdmob::bajarPublicidadBanner();
    // tocarPrincipal refuses every tap while this is true, so it has to be off before the buttons
    // can work.
    saliendo = false;
    reintentos = 0;
    // Has to come before the imagenDePlist calls below, which look for their pictures by frame
    // name.
    Utilidades::crearFicheroPlist("img_principal.plist");

    piezas::imagen(this, "fondo.jpg", {240, 400});
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    piezas::imagen(this, "cabecera_texto.png", {240, 762});
    botonOpciones = piezas::imagenDePlist(this, "bt_opciones.png", {40, 762});
    botonRefrescar = piezas::imagenDePlist(this, "ico_refresh.png", {440, 762}, 10);
    flechaDerecha = piezas::imagenDePlist(this, "bt_flecha_derech.png", {320, 690}, 10);
    flechaIzquierda = piezas::imagenDePlist(this, "bt_flecha_izda.png", {170, 690}, 10);
    // The arrows start hidden, and tocarPrincipal ignores a hidden arrow even though its listener
    // is already in place.
    for (eng::Sprite* flecha : {flechaDerecha.get(), flechaIzquierda.get()})
        if (flecha) flecha->setVisible(false);

    // Creates listenerPrincipal, so it must run before the loop that hands that listener to the
    // buttons.
    listenerTocarBt();
    for (eng::Sprite* boton :
         {botonOpciones.get(), botonRefrescar.get(), flechaDerecha.get(), flechaIzquierda.get()})
        ponerListener(boton, listenerPrincipal.get());
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    eventos()->addEventListenerWithSceneGraphPriority(teclas, this);
    accion.clear();

    reintentos = 0;
    // The method has the shape of a reply handler, so a direct call passes two nulls, which it
    // does not read.
    obtenerListaPartidas(nullptr, nullptr);
    descontarPuntuar();
}

// Makes a new listener that sends touches to tocarPrincipal, and replaces the one held before.
void PantallaPrincipal::listenerTocarBt() {
    listenerPrincipal = eng::RefPtr<eng::EventListenerTouchOneByOne>(
        piezas::listener([this](eng::Touch* t, eng::Event* e) { return tocarPrincipal(t, e); }));
}

// --- the list request and its reply

void PantallaPrincipal::obtenerListaPartidas(eng::HttpClient*, const eng::HttpResponse*) {
    // Starts every refresh: the first load, the refresh button, the quiet retries, and the end of
    // enviarAccion, which uses this method as its reply handler. The loading sign stays up until
    // recibirListaPartidas removes it.
    mostrarCargando();
    puente().send("quitarNotificaciones");
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->agregarTexto("nombre", BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    partidas->setIdUsuario(idUsuarioGuardado());
    partidas->setAccion(Constantes::ACCION_DATOS_PRINCIPAL);
    HacerPeticion::peticion(partidas->serialize(), this, &PantallaPrincipal::recibirListaPartidas);
}

// Replaces the list with the one in the answer and draws it. Taps are allowed again and the
// loading sign is removed before anything is read, so no way out of the method leaves the screen
// locked.
void PantallaPrincipal::recibirListaPartidas(eng::HttpClient*, const eng::HttpResponse* response) {
    puedePulsar = true;
    ocultarCargando();
    reiniciarPaginas();
    // The old list is dropped before the answer is read. After a failure the screen therefore
    // holds an empty list, with its paging already back at the start.
    listaPartidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        // There are two kinds of bad answer: a false result ends here silently, while a thrown
        // text leads to the retries below.
        if (!Utilidades::recibirDatos(response, listaPartidas.get(), true)) return;
    } catch (const char*) {
        // Any failure is tried again quietly a number of times first.
        if (reintentos++ < MAX_REINTENTOS) {
            // The count goes up with each failure. With a limit of 3, the first three failures ask
            // again and the fourth shows the alert. Each retry starts only after the previous
            // answer has arrived.
            obtenerListaPartidas(nullptr, nullptr);
            return;
        }
        mostrarAlerta(listaPartidas->getMensaje(), "", "");
        return;
    }
    comprobarCargarPublicidad();
    // A good answer clears the count, so the next refresh has all its retries available.
    reintentos = 0;
    mostrarPartidas();
    comprobarMostrarPublicidad();
    puente().send("askNotificationPermission");
    PublicidadAdmob::ponerVisibleBanner();
}

// Shows a list that arrived by another way than the normal refresh, such as the answer to a
// rematch. A null list changes nothing.
void PantallaPrincipal::onNuevaPartida(Partidas* lista) {
    if (!lista) return;
    reiniciarPaginas();
    auto copia = eng::RefPtr<Partidas>::adopt(new Partidas());
    // The values are rebuilt with the copy's own allocator, so they stay valid when the caller
    // releases its list. recibirNuevaPartida does that right after this call.
    copia->getDocument().CopyFrom(lista->getDocument(), copia->getAllocator());
    listaPartidas = copia;
    eng::log("onNuevaPartida");
    mostrarPartidas();
}

// --- the buttons

bool PantallaPrincipal::tocarPrincipal(eng::Touch* toque, eng::Event* evento) {
    // No button reacts under a dialog or while an answer is awaited, so a second request cannot be
    // started by tapping again.
    if (hayPopup() || hayCargando()) return false;
    eng::Node* nodo = piezas::tocado(toque, evento);
    if (!nodo || saliendo) return false;
    const bool esFlecha = nodo == flechaDerecha.get() || nodo == flechaIzquierda.get();
    // Checked before the click sound, so a hidden arrow neither sounds nor claims the touch.
    if (esFlecha && !nodo->isVisible()) return false;
    Sonidos::sonarPulsarBoton();

    if (nodo == botonOpciones.get()) {
        Utilidades::animacionBoton(nodo);
        menus().mostrarAlertaMenuPrincipal();
    } else if (nodo == botonRefrescar.get()) {
        Utilidades::animacionBoton(nodo);
        // A refresh asked for by hand starts with the full number of retries, even after an
        // earlier one used them up.
        reintentos = 0;
        obtenerListaPartidas(nullptr, nullptr);
    } else if (nodo == flechaDerecha.get()) {
        pulsarFlechaDerecha();
    } else if (nodo == flechaIzquierda.get()) {
        pulsarFlechaIzquierda();
    } else if (nodo == botonNuevaPartida.get()) {
        nuevaPartida().mostrarAlertaNuevaPartida();
    } else {
        // What is left are the buttons of the list. Each kind has its own collection, and the
        // collection that holds the node decides the action.
        Utilidades::animacionBoton(nodo);
        if (nodo == botonEliminarTodas.get()) {
            pedirConfirmacion("ELIMINAR_PARTIDAS_TERMINADAS");
        } else if (contiene(filasTerminar, nodo)) {
            // The id is stored before asking because the answer arrives later, in onConfirmar,
            // when the tapped button is no longer known.
            partidaSeleccionada = idDeFila(nodo);
            pedirConfirmacion("TERMINAR_PARTIDA");
        } else if (contiene(filasRechazar, nodo)) {
            partidaSeleccionada = idDeFila(nodo);
            pedirConfirmacion("RECHAZAR_PARTIDA");
        } else if (contiene(filasEliminarAleatoria, nodo)) {
            partidaSeleccionada = idDeFila(nodo);
            pedirConfirmacion("ELIMINAR_PARTIDA_ALEATORIA");
        } else if (contiene(filasEliminar, nodo)) {
            partidaSeleccionada = idDeFila(nodo);
            pedirConfirmacion("ELIMINAR_PARTIDA");
        } else if (contiene(filasRevancha, nodo)) {
            // A rematch is sent without a question. The tag of this button holds the rival's user
            // id, not a game id.
            pedirRevancha(nodo->getTag());
        } else if (contiene(filasChat, nodo)) {
            // The cast requires that everything put in filasChat is a Sprite. The picture changes
            // at once, without waiting for the chat to open.
            static_cast<eng::Sprite*>(nodo)->setTexture("bt_chat_off.png");
            mostrarChat(nodo->getTag());
        }
    }
    return true;
}

// Opens the dialog for a key of kPreguntas and leaves the key in accion for the answer. An unknown
// key opens nothing and keeps the previous accion.
void PantallaPrincipal::pedirConfirmacion(const std::string& pendiente) {
    const Pregunta* pregunta = preguntaDe(pendiente);
    if (!pregunta) return;
    accion = pendiente;
    mostrarAlertaConfirmacion(pregunta->mensaje, pregunta->imagen, "");
}

// Runs when the player accepts. It finds the question again through accion, then opens the web
// page or sends the row's server action.
void PantallaPrincipal::onConfirmar() {
    const Pregunta* pregunta = preguntaDe(accion);
    if (!pregunta) return;
    if (!pregunta->accionServidor) {
        eng::Context::current().get<eng::Device>().openURL(Constantes::URL_WEB_DORVIK);
        return;
    }
    if (pregunta->registro) eng::log("%s %s", pregunta->registro, partidaSeleccionada.c_str());
    enviarAccion(pregunta->accionServidor, pregunta->conPartida);
}

void PantallaPrincipal::enviarAccion(const char* accionServidor, bool conPartida) {
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->setIdUsuario(idUsuarioGuardado());
    // Row actions use the id saved when the button was tapped. Deleting all finished games sends
    // none.
    if (conPartida) partidas->setIdPartida(partidaSeleccionada.c_str());
    partidas->setAccion(accionServidor);
    mostrarCargando();
    reintentos = 0;
    // The answer is not read: a fresh list shows what the action did.
    HacerPeticion::peticion(partidas->serialize(), this, &PantallaPrincipal::obtenerListaPartidas);
}

void PantallaPrincipal::onCancel() {
    eng::log("onCancel %s", accion.c_str());
    // With accion empty, onConfirmar finds no question, so a cancelled action cannot be sent
    // later.
    accion.clear();
}

void PantallaPrincipal::onCancelPartidaTR() { marcarLobby(false); }

void PantallaPrincipal::onSalir() {
    // Removed before the change of screen, so a refresh message does not reach a screen the player
    // is leaving. The destructor removes the same group again.
    puente().removeGroup(GRUPO_REFRESCAR, this);
    piezas::irA(Pantalla::Entrada);
}

// --- the rematch of a finished row

void PantallaPrincipal::pedirRevancha(int idJugador2) {
    // Unlike enviarAccion, this request has its answer read: recibirNuevaPartida takes the new
    // list straight from it, with no second request.
    mostrarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    usuario->agregarEntero("idJugador2", idJugador2);
    usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO);
    HacerPeticion::peticion(usuario->serialize(), this, &PantallaPrincipal::recibirNuevaPartida);
}

// Reads the answer into a separate object, so after a failure the current list and its page stay
// as they were. A failure is shown at once, without retries.
void PantallaPrincipal::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (!Utilidades::recibirDatos(response, partidas.get(), true)) return;
    } catch (const char*) {
        mostrarAlerta(partidas->getMensaje(), "", "");
        return;
    }
    eng::log("creada bien");
    onNuevaPartida(partidas.get());
}

// --- the back key

void PantallaPrincipal::teclaAtras() {
    // The base class's rule decides what the back key does, and the application ends only when
    // that rule returns true.
    if (reglaAtras(true, puedePulsar)) eng::Context::current().get<eng::Device>().endApplication();
}

// --- kept for the real-time matches

void PantallaPrincipal::timeoutPartida(float) {
    // This key has no row in kPreguntas, so onConfirmar does nothing for it.
    accion = "PARTIDA_TR";
    ocultarCargando();
    mostrarAlerta("contrario_salido", "alerta_borrar_partida.png", "");
}

void PantallaPrincipal::repuestaObtenerCategorias(eng::HttpClient*, const eng::HttpResponse* response) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (Utilidades::recibirDatos(response, usuario.get(), false)) {
            const rapidjson::Value& doc = usuario->getDocument();
            // A missing or non-text field counts as an empty string, so what gets stored is then
            // just the leading text.
            const auto it = doc.FindMember("categorias");
            const std::string categorias =
                (it != doc.MemberEnd() && it->value.IsString()) ? it->value.GetString() : "";
            BDLocal::setStringForKey(BDLocal::BD_LOCAL_CATEGORIAS,
                                     Utilidades::obtenerCadenaIdioma("aleatorio#_#") + categorias);
        } else {
            // A refused answer and a thrown one are both only logged, and the categories saved
            // earlier stay in place.
            eng::log("ERROR controlado %s", usuario->getMensaje());
        }
    } catch (const char*) { eng::log("ERROR no controlado"); }
}
