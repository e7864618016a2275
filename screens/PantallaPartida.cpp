/*
 * Runs the screen of one game, opened either with its record or with just its id, and handles its
 * replies, its full-screen advertisement and the back key. With a record the content is laid out
 * at once; with an id, pedirPartida fetches it and recibirDatosPartida lays it out when the reply
 * comes. Two states steer the input: puedePulsar is off while an advertisement is due or showing,
 * and tutorialEnPantalla marks a tutorial picture. porId remembers how the screen was opened and
 * gives the back key its own rules.
 */
#include "screens/PantallaPartida.h"

#include <new>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Partidas.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "screens/ComunPartidas.h"
#include "screens/base/Piezas.h"
#include "screens/base/PublicidadCompleta.h"

namespace {

// The wait for the Java side's answer to an advertisement.
constexpr publicidad::Espera ESPERA_PUBLI{PantallaPartida::GRUPO_PUBLI, 4107,
                                          PantallaPartida::ESPERA_MAXIMA_PUBLI};

// Shared by both create methods: the argument's type picks the matching init, for a record or for
// an id. The screen is deleted here if init refuses, and handed to autorelease only after it has
// succeeded.
template <class T> PantallaPartida* crearCon(const T& arg) {
    auto* pantalla = new (std::nothrow) PantallaPartida();
    if (!pantalla) return nullptr;
    PublicidadAdmob::subirPublicidadBanner();
    if (!pantalla->init(arg)) {
        delete pantalla;
        return nullptr;
    }
    pantalla->autorelease();
    return pantalla;
}

eng::Scene* escenaCon(PantallaPartida* pantalla) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    // The screen has been autoreleased by crearCon, so it needs no clean-up here when the scene
    // could not be made. Without a screen the scene is returned empty.
    if (escena && pantalla) escena->addChild(pantalla);
    return escena;
}

} // namespace

eng::Scene* PantallaPartida::createScene(DatosPartida* partida) { return escenaCon(create(partida)); }

eng::Scene* PantallaPartida::createScene(const std::string& idPartida) {
    BDLocal::actualizarPubliCompleta();
    return escenaCon(create(idPartida));
}

PantallaPartida* PantallaPartida::create(DatosPartida* partida) { return crearCon(partida); }
PantallaPartida* PantallaPartida::create(const std::string& idPartida) { return crearCon(idPartida); }

// The record is held by `partida` and goes with the screen.
PantallaPartida::~PantallaPartida() = default;

void PantallaPartida::iniciarComun() {
    PantallaBase::init();
    tutorialEnPantalla = false;
    puedePulsar = true;
    Utilidades::trackGoogleAnalytics("PantallaPartida");
    eng::log("num publi %d", BDLocal::obtenerPubliCompleta());
}

// The advertisement is loaded ahead, a game or so before it is due.
void PantallaPartida::cargarPublicidad(const eng::Value& orden) {
    // Returns up to two below the limit, so loading starts at one below it. Were the limit 10, a
    // count of 8 would return and 9 would load.
    if (PublicidadAdmob::esAddFree() ||
        BDLocal::obtenerPubliCompleta() <= PublicidadAdmob::NUM_VECES_PUBLI - 2)
        return;
    eng::log("cargamos publicidad");
    piezas::puente().send("cargarPublicidadCompleta", orden);
}

void PantallaPartida::escucharTeclas() {
    medirTamanoVisible();
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    piezas::eventos().addEventListenerWithSceneGraphPriority(teclas, this);
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
}

bool PantallaPartida::init(DatosPartida* datos) {
    // Must come first: the advertisement order is read from the record a few lines below.
    if (!datos) return false;
    iniciarComun();
    cargarPublicidad(eng::ValueMap{{"ordenPublicidad", datos->ordenPublicidad}});
    escucharTeclas();
    ponerDatosPartida(datos);
    return true;
}

// Has no record yet, so it shows the background and the loading overlay and asks for the game.
// True means that the request went out, not that the game was found; partida may stay null until
// the reply.
bool PantallaPartida::init(const std::string& id) {
    porId = true;
    idPartida = id;
    iniciarComun();
    // The order for the advertisement comes with the record, so an empty value is sent in its
    // place.
    cargarPublicidad(eng::Value());
    BDLocal::actualizarPubliCompleta();
    piezas::imagen(this, "fondo_partida.jpg", {240, 400});
    escucharTeclas();
    mostrarCargando();
    // Reset here and not in pedirPartida, which the retries call too: there the count would start
    // anew each time and the retries would not end.
    reintentosPartida = 0;
    pedirPartida();
    return true;
}

// Builds the request from the stored id, so a retry asks for the same game without needing
// arguments.
void PantallaPartida::pedirPartida() {
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->setIdPartida(idPartida.c_str());
    partidas->setIdUsuario(piezas::idUsuarioGuardado());
    partidas->setAccion(Constantes::ACCION_INFO_PARTIDA);
    HacerPeticion::peticion(partidas->serialize(), this, &PantallaPartida::recibirDatosPartida);
}

// --- replies

void PantallaPartida::recibirDatosPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    // Taken away whatever the reply is; a retry below puts the overlay up again.
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (!Utilidades::recibirDatos(response, respuesta.get(), true)) return;
        eng::RefPtr<DatosPartida> nueva = Partidas::getDatosListas(respuesta->getDocument());
        // No reply says where the screen came from: the refreshed game goes
        // back where the shown one would have.
        if (partida) nueva->volverTerminadas = partida->volverTerminadas;
        // Done after the new record has been read, so a reply that fails before this point leaves
        // the shown game in place.
        removeAllChildrenWithCleanup(true);
        // Whatever was shown went with the children.
        marcarPopup(false);
        // The picture is gone with the children; if the flag stayed set, the back key would lead
        // on to the board as if it were still there.
        tutorialEnPantalla = false;
        ponerDatosPartida(nueva.get());
    } catch (const char* mensaje) {
        // The first request can be followed by MAX_REINTENTOS more before the alert appears. This
        // covers failures thrown as text; a false result from recibirDatos returns above without a
        // retry.
        if (reintentosPartida < MAX_REINTENTOS) {
            ++reintentosPartida;
            mostrarCargando();
            pedirPartida();
            return;
        }
        mostrarAlerta(mensaje, "", "");
    }
}

void PantallaPartida::recibirPeticionCampana(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (Utilidades::recibirDatos(response, respuesta.get(), true))
            mostrarAlerta(respuesta->getMensaje(), "aviso_campana.png", "");
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}

void PantallaPartida::aniadirAmigo(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    PublicidadAdmob::quitarPublicidadBanner();
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (Utilidades::recibirDatos(response, respuesta.get(), true))
            mostrarAlerta("amigo_añadido_correctamente", "alerta_nuevo_amigo.png", "");
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}

void PantallaPartida::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        // The new game is not opened from here: its reply just leads to the main screen.
        if (Utilidades::recibirDatos(response, respuesta.get(), true)) piezas::irA(Pantalla::Principal);
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}

// The reply is not looked at, so the main screen follows even when the request failed.
void PantallaPartida::recibirTerminarPartida(eng::HttpClient*, const eng::HttpResponse*) {
    ocultarCargando();
    piezas::irA(Pantalla::Principal);
}

void PantallaPartida::onConfirmar() {
    PublicidadAdmob::ponerVisibleBanner();
    eng::log("onConfirmar ACCION  %s idJugadorContrin %d", accion.c_str(), idContrincante);
    // accion says which question was being confirmed. Confirming an alert that set no action gets
    // past this test without sending anything.
    if (accion == PARTIDA_NUEVA) {
        // Ids start at 1, so 0 or less means that no opponent is known; an alert replaces the
        // request.
        if (idContrincante < 1) {
            mostrarAlerta("error_buscar_usuario", "", "");
        } else {
            mostrarCargando();
            auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
            usuario->setIdUsuario(piezas::idUsuarioGuardado());
            usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
            usuario->agregarEntero("idJugador2", idContrincante);
            usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO);
            HacerPeticion::peticion(usuario->serialize(), this, &PantallaPartida::recibirNuevaPartida);
        }
    }
    // Forgotten after use, or confirming the next alert would ask for another game.
    accion.clear();
}

// --- full-screen advertisement

void PantallaPartida::ponerPublicidadCompleta(eng::Node*, const char* ordenPublicidad) {
    // A null order is passed on as empty text. Of the two callbacks, the first ends the wait after
    // an advertisement was shown, the second when none could be loaded.
    publicidad::mostrar(
        *this, ESPERA_PUBLI, ordenPublicidad ? ordenPublicidad : "", puedePulsar,
        [this](eng::Ref* n, const eng::Value& v) { resetearPubliCompleta(n, v); },
        [this](eng::Ref* n, const eng::Value& v) { publicidadNoCargada(n, v); });
}

void PantallaPartida::resetearPubliCompleta(eng::Ref*, const eng::Value&) {
    const bool esperando = publicidad::terminar(*this, ESPERA_PUBLI, "resetearPubliCompleta");
    BDLocal::resetearPubliCompleta();
    // After the wait ran out the screen was given back; a late answer only
    // resets the counter.
    if (!esperando) return;
    ocultarCargando();
    // Presses come back three seconds after the answer, while publicidadNoCargada gives them back
    // at once.
    runAction(eng::Sequence::create(eng::DelayTime::create(3.f),
                                    eng::CallFunc::create(this, [this] { dejarPulsarPartida(this); })));
}

void PantallaPartida::publicidadNoCargada(eng::Ref*, const eng::Value&) {
    // An answer that comes after the wait has ended changes nothing, as the screen was already
    // released.
    if (!publicidad::terminar(*this, ESPERA_PUBLI, "publicidadNoCargada")) return;
    puedePulsar = true;
    ocultarCargando();
}

void PantallaPartida::dejarPulsarPartida(eng::Node*) { puedePulsar = true; }

void PantallaPartida::programarPublicidad(DatosPartida* datos) {
    // Locked at once, not when the advertisement appears, so the half second before it cannot be
    // used to leave the screen with the back key.
    puedePulsar = false;
    // Copied as text because the callback runs later, when the record behind datos may have been
    // replaced by a refreshed one.
    const std::string orden = datos->ordenPublicidad;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create(this, [this, orden] {
                                        ponerPublicidadCompleta(this, orden.c_str());
                                    })));
}

// --- back key

void PantallaPartida::teclaAtras() {
    // A screen opened by id leaves through reglaAtras, goes on from a tutorial or ignores the key;
    // it does not reach the rules further down. partida is tested because the record may still be
    // on its way, and the board needs it.
    if (porId) {
        if (reglaAtras(true)) {
            piezas::irA(Pantalla::Principal);
            return;
        }
        // A tutorial picture is no dialog: it leads on, as on a screen opened with a record.
        if (tutorialEnPantalla && !hayCargando() && partida) {
            PublicidadAdmob::ponerVisibleBanner();
            irTablero();
        }
        return;
    }
    // With no dialog, no loading and presses allowed, the key leaves the screen. volverTerminadas
    // picks the list of finished games over the main screen; without a record it is the main
    // screen.
    if (!hayPopup() && !hayCargando() && puedePulsar) {
        const bool volver = partida && partida->volverTerminadas;
        eng::log("datos->volverTerminadas %d", volver ? 1 : 0);
        piezas::irA(volver ? Pantalla::Terminadas : Pantalla::Principal);
        eng::log("ATRAS");
        return;
    }
    // Tested before the alert below, so a tutorial picture leads on to the board instead of being
    // closed like a dialog.
    if (tutorialEnPantalla) {
        PublicidadAdmob::ponerVisibleBanner();
        irTablero();
        return;
    }
    eng::log("CANCEL");
    // Loading and the lock are tested again because they too can bring the key this far. The alert
    // is then closed with the cancel code, as if it had been declined.
    if (!hayCargando() && puedePulsar && panelAlerta()) {
        PublicidadAdmob::ponerVisibleBanner();
        cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
    }
}

void PantallaPartida::irTablero() { piezas::irA(DestinoPantalla{Pantalla::Tablero, {}, partida.get()}); }
