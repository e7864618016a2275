#include "screens/base/Alertas.h"

#include "core/BDLocal.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/scene/Director.h"
#include "screens/base/Piezas.h"

namespace {

const char* siNo(bool valor) { return valor ? "SI" : "NO"; }

eng::EventDispatcher& dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

eng::Size visible() {
    eng::Director* d = eng::Director::getInstance();
    return d ? d->getVisibleSize() : eng::Size(480.f, 800.f);
}

} // namespace

Alertas::Alertas() = default;
Alertas::~Alertas() = default;

// --- loading indicator

void Alertas::mostrarCargando() {
    if (m_hayCargando) return;
    m_hayCargando = true;
    const eng::Size tam = visible();
    auto* capa = eng::LayerColor::create(eng::Color4B(0, 0, 0, 220), tam.width, tam.height);
    capa->setName("capaCargando");
    eng::Sprite* rueda = piezas::imagen(capa, "cargando.png", {240, 500});
    piezas::texto(capa, Utilidades::obtenerCadenaIdioma("cargando"), 34, {260, 260},
                  piezas::Estilo{{420, 300}});
    addChild(capa, Z_ALERTA);
    capaCargando = capa;
    if (rueda)
        rueda->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::RotateTo::create(1.f, 180.f), eng::RotateTo::create(1.f, 360.f))));
}

void Alertas::ocultarCargando() {
    m_hayCargando = false;
    if (eng::LayerColor* capa = capaCargando.get()) capa->removeFromParentAndCleanup(true);
    capaCargando.reset();
}

// --- the frame

void Alertas::crearFondoAlerta(std::uint8_t alfa) {
    m_tamanoVisible = visible();
    auto* fondo =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, alfa), m_tamanoVisible.width, m_tamanoVisible.height);
    fondo->setName("fondoAlerta");
    auto* panel = eng::Layer::create();
    panel->setName("panelAlerta");
    panel->setPosition(0, 0);
    fondo->addChild(panel);
    m_fondoAlerta = fondo;
    m_panelAlerta = panel;
}

void Alertas::medirTamanoVisible() { m_tamanoVisible = visible(); }

void Alertas::quitarAlerta() {
    if (eng::LayerColor* fondo = m_fondoAlerta.get()) fondo->removeFromParentAndCleanup(true);
    m_fondoAlerta.reset();
    m_panelAlerta.reset();
    m_hayPopup = false;
}

void Alertas::ponerFondoAlerta() {
    if (eng::LayerColor* fondo = m_fondoAlerta.get()) addChild(fondo, Z_ALERTA);
}

void Alertas::ponerListener(eng::Node* nodo, eng::EventListenerTouchOneByOne* oyente) {
    if (!nodo || !oyente) return;
    dispatcher().addEventListenerWithSceneGraphPriority(oyente->clone(), nodo);
}

void Alertas::listenerTocarBt() {
    m_listenerBotones =
        eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
    m_listenerBotones->setSwallowTouches(true);
    m_listenerBotones->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarBoton(t, e); };
}

void Alertas::listenerTocarMenuPrincipal() {
    m_listenerMenus = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
    m_listenerMenus->setSwallowTouches(true);
    m_listenerMenus->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarMenu(t, e); };
}

bool Alertas::alertaCerrandose() const { return cerrandose(m_panelAlerta.get()); }

bool Alertas::cerrandose(const eng::Node* nodo) {
    for (const eng::Node* n = nodo; n; n = n->getParent())
        if (n->getActionByTag(TAG_CIERRE)) return true;
    return false;
}

void Alertas::cerrarAlerta(CodigoCierre codigo, float espera, bool conSonido) {
    eng::Layer* panel = m_panelAlerta.get();
    // Nothing on this screen to close, or the close already started: a
    // second tap during the wait must not act a second time. A screen still
    // being built closes its dialog too: the wait starts once it runs.
    if (!panel || !isAncestorOf(panel) || alertaCerrandose()) return;
    if (conSonido) Sonidos::sonarPulsarBoton();
    auto* cierre = eng::Sequence::create(
        eng::DelayTime::create(espera),
        eng::CallFuncN::create([this, codigo](eng::Node* propio) { ocultarAlerta(propio, codigo); }),
        eng::RemoveSelf::create());
    cierre->setTag(TAG_CIERRE);
    panel->runAction(cierre);
}

std::vector<eng::WeakNodeBase*> Alertas::nodosDeDialogo() {
    std::vector<eng::WeakNodeBase*> nodos{&m_fondoAlerta, &m_panelAlerta, &m_btVolver};
    m_familias.avisos.nodosDeDialogo(nodos);
    m_familias.menus.nodosDeDialogo(nodos);
    m_familias.cuenta.nodosDeDialogo(nodos);
    m_familias.chat.nodosDeDialogo(nodos);
    m_familias.estadis.nodosDeDialogo(nodos);
    m_familias.amigos.nodosDeDialogo(nodos);
    m_familias.nuevaPartida.nodosDeDialogo(nodos);
    m_familias.fb.nodosDeDialogo(nodos);
    return nodos;
}

void Alertas::ocultarAlerta(eng::Node* nodo, CodigoCierre codigo) {
    // The dialog being closed is the current one, unless `nodo` belongs to an
    // older dialog whose close is under way: a dialog opened while that one
    // was waiting must survive its close.
    eng::Node* fondo = m_fondoAlerta.get();
    for (eng::Node* n = nodo; n && n != this; n = n->getParent()) {
        if (n->getParent() == this) {
            if (n != fondo && cerrandose(nodo)) fondo = n;
            break;
        }
    }
    const bool esActual = fondo == m_fondoAlerta.get();
    if (esActual) m_hayPopup = false;

    if (fondo) {
        eng::RefPtr<eng::Node> guarda(fondo); // alive until the dispatch below returns
        eng::Node* panel =
            (nodo && nodo->getParent() == fondo) ? nodo : (esActual ? m_panelAlerta.get() : nullptr);
        if (panel) {
            for (eng::Node* hijo : std::vector<eng::Node*>(panel->getChildren())) {
                eng::log("quita dispacher2");
                dispatcher().removeEventListenersForTarget(hijo, true);
            }
        }
        for (eng::Node* hijo : std::vector<eng::Node*>(fondo->getChildren())) {
            eng::log("quita dispacher");
            dispatcher().removeEventListenersForTarget(hijo, true);
        }
        for (eng::WeakNodeBase* h : nodosDeDialogo()) {
            eng::Node* n = h->node();
            if (n && (n == fondo || fondo->isAncestorOf(n))) h->reset();
        }
        fondo->removeFromParentAndCleanup(true);
    }

    switch (codigo) {
    case CodigoCierre::Cancelar:
        onCancel();
        break;
    case CodigoCierre::Ajustes:
        mostrarAlertaMenuPrincipalAjustes();
        break;
    case CodigoCierre::AjustesUsuario:
        mostrarAlertaMenuPrincipalAjustesUsuario();
        break;
    case CodigoCierre::AjustesJuego:
        mostrarAlertaMenuPrincipalAjustesJuego();
        break;
    case CodigoCierre::Estadisticas:
        m_familias.estadis.enviarEstadis(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
        break;
    case CodigoCierre::Confirmar:
        onConfirmar();
        break;
    case CodigoCierre::Salir:
        onSalir();
        break;
    case CodigoCierre::Amigos:
        mostrarAlertaAmigos();
        break;
    case CodigoCierre::Enemigos:
        mostrarAlertaEnemigos();
        break;
    case CodigoCierre::BuscarAmigosEnemigos:
        mostrarAlertaBuscarUsuariosAmigosEnemigos();
        break;
    case CodigoCierre::AmigosEnemigos:
        mostrarAlertaAmigosEnemigos();
        break;
    case CodigoCierre::Chat:
        mostrarChat(m_idUsuarioElegido);
        break;
    case CodigoCierre::Rankings:
        mostrarPantallaRankings();
        break;
    case CodigoCierre::Ranking:
        m_familias.estadis.enviarRanking();
        break;
    case CodigoCierre::AmigosNuevaPartida:
        mostrarAlertaAmigosNuevaPartida();
        break;
    case CodigoCierre::AmigosFBNuevaPartida:
        mostrarAlertaAmigosFBNuevaPartida();
        break;
    case CodigoCierre::BuscarUsuariosNuevaPartida:
        mostrarAlertaBuscarUsuariosNuevaPartida();
        break;
    case CodigoCierre::AmigosVelandosNuevaPartida:
        mostrarAlertaAmigosVelandosNuevaPartida();
        break;
    case CodigoCierre::AceptarComodin:
        onAceptarComodin();
        break;
    case CodigoCierre::EstadisticasElegido:
        m_familias.estadis.enviarEstadis(m_idUsuarioElegido);
        break;
    default:
        break;
    }
}

// --- what the codes lead to, unless the screen has it otherwise

void Alertas::mostrarAlertaMenuPrincipalAjustes() { m_familias.menus.mostrarAlertaMenuPrincipalAjustes(); }
void Alertas::mostrarAlertaMenuPrincipalAjustesUsuario() {
    m_familias.cuenta.mostrarAlertaMenuPrincipalAjustesUsuario();
}
void Alertas::mostrarAlertaMenuPrincipalAjustesJuego() {
    m_familias.menus.mostrarAlertaMenuPrincipalAjustesJuego();
}
void Alertas::mostrarAlertaAmigos() { m_familias.amigos.mostrarAlertaAmigos(); }
void Alertas::mostrarAlertaEnemigos() { m_familias.amigos.mostrarAlertaEnemigos(); }
void Alertas::mostrarAlertaBuscarUsuariosAmigosEnemigos() {
    m_familias.amigos.mostrarAlertaBuscarUsuariosAmigosEnemigos();
}
void Alertas::mostrarAlertaAmigosEnemigos() { m_familias.amigos.mostrarAlertaAmigosEnemigos(); }
void Alertas::mostrarChat(int idAmigo) { m_familias.chat.mostrarChat(idAmigo); }
void Alertas::mostrarPantallaRankings() { m_familias.estadis.mostrarPantallaRankings(); }
void Alertas::mostrarAlertaAmigosNuevaPartida() { m_familias.nuevaPartida.mostrarAlertaAmigosNuevaPartida(); }
void Alertas::mostrarAlertaAmigosFBNuevaPartida() {
    m_familias.nuevaPartida.mostrarAlertaAmigosFBNuevaPartida();
}
void Alertas::mostrarAlertaBuscarUsuariosNuevaPartida() {
    m_familias.nuevaPartida.mostrarAlertaBuscarUsuariosNuevaPartida();
}
void Alertas::mostrarAlertaAmigosVelandosNuevaPartida() {
    m_familias.nuevaPartida.mostrarAlertaAmigosVelandosNuevaPartida();
}
void Alertas::mostrarAlertaMenuPrincipalEstadis(eng::HttpClient* client, const eng::HttpResponse* response) {
    m_familias.estadis.mostrarAlertaMenuPrincipalEstadis(client, response);
}

// --- the shared handlers

bool Alertas::tocarBoton(eng::Touch* toque, eng::Event* evento) {
    eng::log("hayPopup %s hayCargando %s", siNo(m_hayPopup), siNo(m_hayCargando));
    if (m_hayCargando || m_familias.chat.hayPopupMeMolesta()) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    // A dialog on its way out takes no further action.
    if (cerrandose(nodo)) return false;

    if (nodo == m_btVolver)
        cerrarAlerta(CodigoCierre::Cancelar);
    else if (!m_familias.avisos.tocarBoton(nodo) && !m_familias.chat.tocarBoton(nodo))
        m_familias.nuevaPartida.tocarBoton(nodo);
    // Never claims the touch: the screen's own listeners see it and ignore it
    // because a dialog is shown.
    return false;
}

bool Alertas::tocarMenu(eng::Touch* toque, eng::Event* evento) {
    eng::log("listenerBtMenuPrincipal");
    if (m_hayCargando) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    if (cerrandose(nodo)) return true;

    if (nodo == m_btVolver) {
        eng::log("es cancelar");
        cerrarAlerta(CodigoCierre::Cancelar);
    } else if (!m_familias.menus.tocarMenu(nodo) && !m_familias.cuenta.tocarMenu(nodo)) {
        m_familias.estadis.tocarMenu(nodo);
    }
    return true;
}

bool Alertas::reenviarOAvisar(int limite, const std::function<void()>& enviar, const char* mensaje) {
    if (reintentos < limite) {
        ++reintentos;
        mostrarCargando();
        enviar();
        return true;
    }
    mostrarAlerta(mensaje, "", "");
    return false;
}

// --- the back key

bool Alertas::reglaAtras(bool conBanner, bool puedeSalir) {
    eng::log("ESCAPE");
    if (!m_hayPopup && !m_hayCargando && puedeSalir) {
        eng::log("ATRAS");
        return true;
    }
    eng::log("CANCEL");
    if (m_hayCargando || !m_hayPopup) return false;
    // A flag raised by something that is no dialog (an animation) has no panel to close.
    if (!m_panelAlerta.get()) return false;
    if (conBanner) PublicidadAdmob::ponerVisibleBanner();
    cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
    return false;
}
