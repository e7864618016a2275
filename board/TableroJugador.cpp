// The player's board: its layout, the share button, the buttons handler and
// the back key.
#include "board/TableroJugador.h"

#include "board/VistaTablero.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"
#include "screens/base/Alertas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {

// Looked up in the current context on each call, so no reference to the bridge is kept.
eng::Bridge& puente() { return eng::Context::current().get<eng::Bridge>(); }

// The social network's host, where profile pictures are served.
std::string hostFotos() {
    const std::string pagina = Constantes::URL_FACEBOOK;
    const std::string::size_type inicio = pagina.find("://");
    const std::string::size_type finHost = pagina.find('/', inicio == std::string::npos ? 0 : inicio + 3);
    return pagina.substr(0, finHost);
}

} // namespace

// Only binds the references; the screen and the pending-action text must outlive the board's use
// of them.
TableroJugador::TableroJugador(Alertas& pantalla_, std::string& accionPendiente, Registro registro_)
    : pantalla(pantalla_), accion(accionPendiente), registro(registro_) {}

TableroJugador::~TableroJugador() = default;

void TableroJugador::guardarJugada(int, const std::vector<int>&, const std::string&) {}

void TableroJugador::iniciarTablero(const char* nombre, eng::physics::PhysicsWorld* world) {
    // The qualified name calls the base version directly. A virtual call would reach the board's
    // own init, which is where this method is called from.
    pantalla.PantallaBase::init();
    Utilidades::trackGoogleAnalytics(nombre);
    pantalla.medirTamanoVisible();
    mundoFisico = world;
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    // The listener is tied to the screen node, while its lambda holds a bare `this`, so the board
    // must live as long as that listener.
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(teclas,
                                                                                              &pantalla);
    // Belongs before the layout methods, which load the board's pictures afresh.
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
}

// The delay runs as an action of the screen, so whatever stops the screen's actions also drops the
// pending step.
void TableroJugador::despues(float segundos, std::function<void()> paso) {
    pantalla.runAction(eng::Sequence::create(eng::DelayTime::create(segundos),
                                             eng::CallFunc::create(&pantalla, std::move(paso))));
}

void TableroJugador::avisarTrampasUnaVez() {
    if (BDLocal::getBoolForKey("MSJ_TRAMPAS")) return;
    // Marked as seen before the alert opens, so a second call returns early even while the first
    // alert is still up.
    BDLocal::setTrueForKey("MSJ_TRAMPAS");
    pantalla.mostrarAlerta("trampas", "", "");
}

// --- share

void TableroJugador::pedirPermisoCompartir() {
    // The handler is in place before the question is sent, so even an immediate answer finds it.
    puente().addHandler(GRUPO_PERMISO, "tienePermisoFB", &pantalla,
                        [this](eng::Ref* nodo, const eng::Value& valor) { tienePermisoFB(nodo, valor); });
    puente().send("tienePermisoFB");
}

void TableroJugador::tienePermisoFB(eng::Ref*, const eng::Value& value) {
    // Removed before the answer is looked at, so the early return below leaves no handler behind
    // and each request is answered once.
    puente().removeGroup(GRUPO_PERMISO, &pantalla);
    if (value.getType() != eng::Value::Type::Map) return;
    const eng::ValueMap& mapa = value.asValueMap();
    auto it = mapa.find("permiso");
    // A map without the key falls back to a default Value instead of reading past the end.
    const eng::Value permiso = it != mapa.end() ? it->second : eng::Value();
    eng::log("permiso %s", permiso.asString().c_str());
    // The button is held weakly: an answer that finds no button is ignored, and any answer other
    // than 1 leaves it hidden.
    if (permiso.asInt() == 1 && btCompartir.get()) btCompartir->setVisible(true);
}

// --- layout

void TableroJugador::ponerCabecera() {
    VistaTablero::sprite(&pantalla, "fondo_tablero.jpg", {240, 400}, true)->setName("fondoTablero");
    eng::Sprite* compartir = VistaTablero::sprite(&pantalla, "bt_compartir.png", {440, 440}, false);
    compartir->setName("btCompartir");
    // Stays hidden until tienePermisoFB() gets a positive answer, and tocarBoton() ignores taps on
    // it until then.
    compartir->setVisible(false);
    btCompartir = compartir;
}

// With a social id the avatar is a picture loaded from the network inside a frame; without one it
// is a letter image made from `nombre`, with no frame. Both kinds get the same node name, so the
// avatar can be looked up without knowing which was used.
void TableroJugador::ponerFoto(const std::string& idFB, const std::string& nombre, const char* marco,
                               eng::Vec2 posicion, eng::Vec2 posMarco, const char* nombreNodo) {
    if (!idFB.empty()) {
        const std::string host = hostFotos();
        eng::log("pone imagen %s", (host + "/" + idFB + "/picture?type=square").c_str());
        if (ImagenFB* foto = ImagenFB::crear("letra_grande_esperar")) {
            foto->setName(nombreNodo);
            foto->setPosition(posicion);
            foto->setScale(0.8f);
            pantalla.addChild(foto);
            foto->cargar(host + "/" + idFB + "/picture?type=square&width=85&height=85", true, "");
        }
        // Outside the check above, so the frame is placed even if the picture node could not be
        // made.
        VistaTablero::sprite(&pantalla, marco, posMarco, true);
        return;
    }
    if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(nombre)) {
        letra->setName(nombreNodo);
        letra->setPosition(posicion);
        letra->setScale(0.9f);
        pantalla.addChild(letra);
    }
}

void TableroJugador::ponerMarcador(int misPuntos, const std::string& nombreRival, int puntosRival,
                                   const std::string& fbRival) {
    VistaTablero::etiqueta(&pantalla, Utilidades::obtenerCadenaIdioma("tu"), 26, {120, 772}, {100, 50})
        ->setName("etiquetaTu");
    txtMisPuntos = VistaTablero::etiqueta(&pantalla, std::to_string(misPuntos), 30, {130, 740}, {150, 50});
    txtMisPuntos->setName("txtMisPuntos");
    // The player's id and name come from the local store, while the rival's are passed in by the
    // board.
    ponerFoto(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB),
              BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "fondo_avatar_fb_tab_mio.png",
              {40, 760}, {40, 763}, "avatarMio");
    eng::Label* rival =
        VistaTablero::etiqueta(&pantalla, nombreRival, 26, {240, 772}, {300, 50}, eng::TextHAlignment::Right);
    rival->setName("nombreRival");
    // Right-aligned up to the rival's picture, clear of "You" on the left.
    piezas::encajar(rival, piezas::ANCHO_NOMBRE_CABECERA);
    txtPuntosRival =
        VistaTablero::etiqueta(&pantalla, std::to_string(puntosRival), 30, {350, 740}, {150, 50});
    txtPuntosRival->setName("txtPuntosRival");
    ponerFoto(fbRival, nombreRival, "fondo_avatar_fb_tab_suyo.png", {440, 760}, {440, 763}, "avatarRival");
    // Created empty here, to be filled in through `txtCategoria`.
    txtCategoria = VistaTablero::etiqueta(&pantalla, "", 26, {240, 500});
    txtCategoria->setName("txtCategoria");
}

void TableroJugador::ponerBotones() {
    btGirar = VistaTablero::sprite(&pantalla, "bt_gavorna.png", {240, Y_BOTONES}, false);
    btGirar->setName("btGirar");
    // The text is a child of the button and placed in the button's own space, so it moves and
    // hides with it. The same holds for the two buttons below.
    VistaTablero::etiqueta(btGirar, Utilidades::obtenerCadenaIdioma("girar"), 60, {81, 90}, {},
                           eng::TextHAlignment::Center, "Authentic Ratatouille.ttf");
    btVocales = VistaTablero::sprite(&pantalla, "bt_vocales.png", {80, Y_BOTONES}, false);
    btVocales->setName("btVocales");
    VistaTablero::etiqueta(btVocales, Utilidades::obtenerCadenaIdioma("vocales"), 20, {50, 25});
    btResolver = VistaTablero::sprite(&pantalla, "bt_resolver.png", {405, Y_BOTONES}, false);
    btResolver->setName("btResolver");
    VistaTablero::etiqueta(btResolver, Utilidades::obtenerCadenaIdioma("resuelve"), 18, {50, 25});
    ponerMarcas(&pantalla);
}

// Has to run before ponerListeners(), which reads the key maps and panel buttons made here, and
// before any tap reaches tocarBoton(), which asks all three panels whether they are visible.
void TableroJugador::ponerTeclados() {
    ponerPanelConsonantes(&pantalla);
    ponerPanelVocales(&pantalla);
    ponerPanelResolver(&pantalla);
}

void TableroJugador::ponerPanel() { ponerCasillas(&pantalla, letrasVistas()); }

void TableroJugador::ponerListenerBotones(const char* prefijo, std::initializer_list<eng::Node*> nodos) {
    auto* botones = eng::EventListenerTouchOneByOne::create();
    botones->setSwallowTouches(true);
    // The lambda keeps the pointer and not a copy of the text, so `prefijo` must stay valid as
    // long as the listener; a string literal does.
    botones->onTouchBegan = [this, prefijo](eng::Touch* t, eng::Event* e) {
        return tocarBoton(t, e, prefijo);
    };
    for (eng::Node* n : nodos) pantalla.ponerListener(n, botones);
}

// Listeners go on hidden nodes too, as the handlers check the state at the time of the tap. With
// `conGirarYAceptar` false, `btGirar` and `btAceptarResolver` get none here, and a board that
// wants their taps adds them through ponerListenerBotones().
void TableroJugador::ponerListeners(bool conGirarYAceptar) {
    eng::Node* compartir = btCompartir.get();
    if (conGirarYAceptar) {
        ponerListenerBotones(registro.prefijoBotones,
                             {compartir, btGirar, btVocales, btCancelarVocales, btResolver,
                              btCancelarResolver, btAceptarResolver, checkPanelMal, iconosComodin[0],
                              iconosComodin[1], iconosComodin[2], iconosComodin[3]});
    } else {
        ponerListenerBotones(registro.prefijoBotones, {compartir, btVocales, btCancelarVocales, btResolver,
                                                       btCancelarResolver, checkPanelMal, iconosComodin[0],
                                                       iconosComodin[1], iconosComodin[2], iconosComodin[3]});
    }

    auto* teclas = eng::EventListenerTouchOneByOne::create();
    teclas->setSwallowTouches(true);
    teclas->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarTecla(t, e); };
    for (const auto& [letra, tecla] : teclasVocales) pantalla.ponerListener(tecla, teclas);
    for (const auto& [letra, tecla] : teclasConsonantes) pantalla.ponerListener(tecla, teclas);
    for (const auto& [letra, tecla] : teclasResolver) pantalla.ponerListener(tecla, teclas);
    // The take-back key is not in `teclasResolver`, which holds only 'a' to 'z', so it is added by
    // itself.
    pantalla.ponerListener(teclaBorrar, teclas);
}

// --- input

void TableroJugador::teclaAtras() {
    // With nothing open and taps allowed, the back key is only logged and the board stays.
    if (!pantalla.hayPopup() && !pantalla.hayCargando() && dejamosPulsarPartida) {
        eng::log("ATRAS");
        return;
    }
    eng::log("CANCEL");
    if (pantalla.hayCargando() || !dejamosPulsarPartida) return;
    // The bomb animation raises the flag without a dialog: nothing to close.
    if (!pantalla.panelAlerta()) return;
    // Reached only with the popup flag up, nothing loading, taps allowed and a dialog on screen;
    // the dialog is closed as if cancelled.
    pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
}

// Returning false lets the touch go on to other listeners, while true swallows it. A hidden or
// currently refused button therefore still consumes a tap on its area, and nothing beneath it
// reacts.
bool TableroJugador::tocarBoton(eng::Touch* toque, eng::Event* evento, const char* prefijo) {
    // The last value answers the negated label, so it prints "NO" when taps are allowed.
    eng::log("%shayPopup %s hayCargando %s !dejamosPulsarPartida %s ", prefijo,
             pantalla.hayPopup() ? "SI" : "NO", pantalla.hayCargando() ? "SI" : "NO",
             dejamosPulsarPartida ? "NO" : "SI");
    if (pantalla.hayPopup() || pantalla.hayCargando() || !dejamosPulsarPartida) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;

    // True only while all three panels are hidden; spinning, buying vowels and solving need it, so
    // two panels are never opened over each other from here.
    const bool sinPanel =
        !panelVocales->isVisible() && !panelConsonantes->isVisible() && !panelResolver->isVisible();
    if (nodo == btCompartir.get()) {
        if (!nodo->isVisible()) return true;
        // Sharing needs a stored social id; without one the tap starts the login instead, and the
        // player has to tap again to share.
        if (!BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty())
            pantalla.fb().capturarParaCompartir();
        else
            pantalla.fb().loginFB();
    } else if (nodo == btGirar) {
        if (!nodo->isVisible() || !sinPanel) return true;
        pulsarGirar();
    } else if (nodo == btVocales) {
        // Vowels are refused once `numTirada` passes 3: at 3 the panel still opens, at 4 it does
        // not.
        if (!nodo->isVisible() || !sinPanel || numTirada > 3) return true;
        abrirPanelVocales();
    } else if (nodo == btCancelarVocales) {
        if (!nodo->isVisible()) return true;
        ocultarVocales();
        comprobarComodines();
    } else if (nodo == btResolver) {
        if (!nodo->isVisible() || !sinPanel) return true;
        // The board is itself the PanelTablero, so it hands itself over as the panel to type on.
        abrirResolver(*this, panelMal);
        comprobarComodines();
    } else if (nodo == btCancelarResolver) {
        cancelarResolver();
        comprobarComodines();
    } else if (nodo == btAceptarResolver) {
        // mostrarAceptar() shows this button once the closed tiles are all typed, so its
        // visibility stands for a complete solution.
        if (nodo->isVisible()) aceptarResolver();
    } else if (nodo == checkPanelMal) {
        marcarPanelMal(panelMal);
    } else if (const int tipo = tipoDeIcono(nodo); tipo >= 0) {
        // A negative type means that the node is no joker icon; such a tap is consumed without
        // effect.
        tocarIconoComodin(tipo);
    }
    return true;
}

void TableroJugador::cancelarResolver() {
    // Closing empties the typed tiles, so the flag must say again that some are left. If it stayed
    // false after a full panel, teclear() would refuse letters the next time and show the accept
    // button over empty tiles.
    quedanPorEscribir = true;
    cerrarResolver(*this);
}

// --- solving

bool TableroJugador::animarImgLetraTocaResolver() { return apuntarSiguiente(*this); }

// Leaves `quedanPorEscribir` as it is; teclear() raises that flag itself when the take-back key is
// used.
void TableroJugador::retrocederLetra() { borrarUltima(*this); }

// Also clears the cursor, so typing needs a new call to animarImgLetraTocaResolver() before a tile
// can take a letter.
void TableroJugador::quitarTodasLetrasResolver() { borrarTodas(*this); }

// Only the movement stops: the cursor stays on its tile, which can still take the next letter.
void TableroJugador::quitarAnimarImgLetraTocaResolver() { pararVaiven(*this); }
