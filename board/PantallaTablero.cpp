#include "board/PantallaTablero.h"

#include <new>

#include "app/TablaPantallas.h"
#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "core/PublicidadAdmob.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/TextureCache.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

namespace {

eng::Bridge& puente() { return eng::Context::current().get<eng::Bridge>(); }
eng::EventDispatcher& eventos() { return eng::Director::getInstance()->getEventDispatcher(); }

} // namespace

eng::Scene* PantallaTablero::createScene(DatosPartida* record) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    escena->setTag(TAG_ESCENA_TABLERO);
    if (PantallaTablero* capa = create(record, eng::physics::PhysicsWorld::of(escena)))
        escena->addChild(capa);
    return escena;
}

PantallaTablero* PantallaTablero::create(DatosPartida* record, eng::physics::PhysicsWorld* world) {
    PublicidadAdmob::quitarPublicidadBanner();
    auto* tablero = new (std::nothrow) PantallaTablero();
    if (!tablero) return nullptr;
    if (!tablero->init(record, world)) {
        delete tablero;
        return nullptr;
    }
    tablero->autorelease();
    return tablero;
}

// The tiles go with the two lists and the record with its handle; a bridge
// handler still registered for this screen is dropped by the bridge.
PantallaTablero::~PantallaTablero() = default;

bool PantallaTablero::init(DatosPartida* record, eng::physics::PhysicsWorld* world) {
    if (!record) return false;
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics("PantallaTablero");
    tamanoVisible = eng::Director::getInstance()->getVisibleSize();
    mundoFisico = world;
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    eventos().addEventListenerWithSceneGraphPriority(teclas, this);
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
    datosPartida = record;
    ponerDatosPartida();
    return true;
}

bool PantallaTablero::partidaJugable() const {
    const DatosPartida* d = datosPartida.get();
    if (!d || d->ronda < 1 || d->ronda > 3) return false;
    if (d->puntosPartida1.size() < 3 || d->puntosPartida2.size() < 3) return false;
    const std::string& panel = d->ronda == 1 ? d->panel1 : d->ronda == 2 ? d->panel2 : d->panel3;
    for (const TextoPanel::Palabra& p : TextoPanel::palabras(panel))
        if (!p.texto.empty()) return true;
    return false;
}

void PantallaTablero::ponerDatosPartida() {
    gavornaEmpujada = false;
    dejamosPulsarPartida = true;
    numTirada = 1;
    comodinSorteado = -1;
    letrasTirada.clear();
    salirAlCerrar = false;
    panelMal = false;
    esSegmentoComodin = false;
    avisarSinConsonantes = true;
    quedanPorEscribir = true;
    esDoblar = false;
    esDividir = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    accionPendiente.clear();

    Utilidades::crearFicheroPlist("img_tablero.plist");
    ponerCabecera();

    // A round outside 1 to 3, missing points or a panel without tiles cannot
    // be played: the board would read past its lists or stall. Say so and go
    // back to the game screen.
    tableroValido = partidaJugable();
    if (!tableroValido) {
        eng::log("partida no jugable: ronda %d", datosPartida->ronda);
        salirAlCerrar = true;
        mostrarAlerta("error_info_partida", "", "");
        return;
    }

    puente().addHandler(GRUPO_PERMISO, "tienePermisoFB", this,
                        [this](eng::Ref* nodo, const eng::Value& valor) { tienePermisoFB(nodo, valor); });
    puente().send("tienePermisoFB");

    posiciones.clear();
    for (int i = 0; i < TextoPanel::CASILLAS; ++i) posiciones.push_back(TextoPanel::centroCasilla(i));
    Utilidades::crearFicheroPlist("letras_tablero.plist");

    ponerMarcador();
    ponerBotones();
    ponerPanelConsonantes();
    ponerPanelVocales();
    ponerPanelResolver();

    txtCategoria->setString(datosPartida->categoria1);
    textoPanel.clear();
    switch (datosPartida->ronda) {
    case 1:
        textoPanel = datosPartida->panel1;
        break;
    case 2:
        textoPanel = datosPartida->panel2;
        txtCategoria->setString(datosPartida->categoria2);
        break;
    case 3:
        textoPanel = datosPartida->panel3;
        txtCategoria->setString(datosPartida->categoria3);
        break;
    default:
        break;
    }
    eng::log("panel: %s", textoPanel.c_str());

    ponerPanel();
    marcarLetrasYaAbiertas();
    marcarBombasMias();

    if (!getHayMasConsonantes()) {
        btGirar->setVisible(false);
        btGirar->removeAllChildren();
        if (avisarSinConsonantes) {
            avisarSinConsonantes = false;
            mostrarAlerta("no_hay_consonantes", "", "");
        }
    }

    casillaActual = nullptr;
    puntosRonda = datosPartida->puntosPartida1[static_cast<std::size_t>(datosPartida->ronda - 1)];

    ponerComodines();
    comprobarComodines();
    ponerListeners();
    ponerGavorna();
    eng::log("datosPartida->ronda %d", datosPartida->ronda);
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    ponerListenerGavorna();

    // An abandoned turn of this game is sent first; while it is on its way
    // the complete-panel send below is refused, so one turn goes out.
    mandarDatosTrampas();

    if (!BDLocal::getBoolForKey("MSJ_TRAMPAS")) {
        BDLocal::setTrueForKey("MSJ_TRAMPAS");
        mostrarAlerta("trampas", "", "");
    }

    bool completo = true;
    for (const auto& c : casillas) {
        if (!c->abierta) {
            eng::log("panel no completo, falta la: %c", c->letra);
            completo = false;
            break;
        }
    }
    if (completo) ganadoTodasRellenas();
}

// --- dialog callbacks

void PantallaTablero::onCancel() {
    if (salirAlCerrar) irPantallaPartida();
}

void PantallaTablero::irPantallaPartida() {
    eng::Scene* escena =
        TablaPantallas::actual().crear(DestinoPantalla{Pantalla::Partida, {}, datosPartida.get()});
    if (escena) eng::Director::getInstance()->replaceScene(escena);
}

void PantallaTablero::onEscogidoCatPanel(const char* category, const char* panel) {
    DatosPartida* d = datosPartida.get();
    const std::string categoria = category ? category : "";
    const std::string texto = panel ? panel : "";
    switch (d->ronda) {
    case 1:
        d->panel1 = texto;
        d->categoria1 = categoria;
        break;
    case 2:
        d->panel2 = texto;
        d->categoria2 = categoria;
        break;
    case 3:
        d->panel3 = texto;
        d->categoria3 = categoria;
        break;
    default:
        break;
    }
    // Built again from a clear screen: the old tiles, keys, listeners and the
    // wheel's bodies would otherwise stay under the new ones.
    rueda.quitarAnclas();
    unschedule(CLAVE_GIRO);
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    hayPopup = false;
    casillas.clear();
    casillasEscritas.clear();
    tiradas.clear();
    teclasConsonantes.clear();
    teclasVocales.clear();
    teclasResolver.clear();
    for (auto*& icono : iconosComodin) icono = nullptr;
    for (auto*& txt : txtComodines) txt = nullptr;
    tocables.clear();
    spriteGavorna = nullptr;
    cuerpoGavorna = nullptr;
    giroConBoton = false;
    puente().removeGroup(GRUPO_PERMISO, this);
    ponerDatosPartida();
}

// --- share

void PantallaTablero::tienePermisoFB(eng::Ref*, const eng::Value& value) {
    puente().removeGroup(GRUPO_PERMISO, this);
    if (value.getType() != eng::Value::Type::Map) return;
    const eng::ValueMap& mapa = value.asValueMap();
    auto it = mapa.find("permiso");
    const eng::Value permiso = it != mapa.end() ? it->second : eng::Value();
    eng::log("permiso %s", permiso.asString().c_str());
    if (permiso.asInt() == 1 && btCompartir.get()) btCompartir->setVisible(true);
}

// --- input

void PantallaTablero::teclaAtras() {
    if (!hayPopup && !hayCargando && dejamosPulsarPartida) {
        eng::log("ATRAS");
        return;
    }
    eng::log("CANCEL");
    if (hayCargando || !dejamosPulsarPartida) return;
    // The bomb animation raises the flag without a dialog: nothing to close.
    if (!panelAlerta.get()) return;
    cerrarAlerta(1, 0.2f, false);
}

bool PantallaTablero::tocarBoton(eng::Touch* touch, eng::Event* event) {
    eng::log("hayPopup %s hayCargando %s !dejamosPulsarPartida %s ", hayPopup ? "SI" : "NO",
             hayCargando ? "SI" : "NO", dejamosPulsarPartida ? "NO" : "SI");
    if (hayPopup || hayCargando || !dejamosPulsarPartida) return false;
    eng::Node* nodo = event->getCurrentTarget();
    if (!nodo || !nodo->hitTest(touch->getLocation())) return false;

    const bool sinPanel =
        !panelVocales->isVisible() && !panelConsonantes->isVisible() && !panelResolver->isVisible();
    if (nodo == btCompartir.get()) {
        if (!nodo->isVisible()) return true;
        if (!BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty())
            capturarParaCompartir();
        else
            loginFB();
    } else if (nodo == btGirar) {
        if (!nodo->isVisible() || !sinPanel) return true;
        if (numTirada < 4)
            mostrarGavorna();
        else
            mandarRespuesta();
    } else if (nodo == btVocales) {
        if (!nodo->isVisible() || !sinPanel || numTirada > 3) return true;
        abrirPanelVocales();
    } else if (nodo == btCancelarVocales) {
        if (!nodo->isVisible()) return true;
        panelVocales->setPositionY(Y_PANEL_OCULTO);
        panelVocales->setVisible(false);
        comprobarComodines();
    } else if (nodo == btResolver) {
        if (!nodo->isVisible() || !sinPanel) return true;
        abrirPanelResolver();
    } else if (nodo == btCancelarResolver) {
        cancelarResolver();
    } else if (nodo == btAceptarResolver) {
        if (nodo->isVisible()) aceptarResolver();
    } else if (nodo == checkPanelMal) {
        pulsarCheckPanelMal();
    } else {
        for (int tipo = 0; tipo < 4; ++tipo)
            if (nodo == iconosComodin[tipo]) tocarIconoComodin(tipo);
    }
    return true;
}
