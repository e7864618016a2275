#include "screens/base/MarcoDialogo.h"

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/scene/Director.h"
#include "screens/base/Piezas.h"

namespace {

eng::EventDispatcher& dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

eng::Size visible() {
    eng::Director* d = eng::Director::getInstance();
    return d ? d->getVisibleSize() : eng::Size(480.f, 800.f);
}

} // namespace

MarcoDialogo::MarcoDialogo() = default;
MarcoDialogo::~MarcoDialogo() = default;

// --- loading indicator

void MarcoDialogo::mostrarCargando() {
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

void MarcoDialogo::ocultarCargando() {
    m_hayCargando = false;
    if (eng::LayerColor* capa = capaCargando.get()) capa->removeFromParentAndCleanup(true);
    capaCargando.reset();
}

// --- the current dialog

void MarcoDialogo::crearFondoAlerta(std::uint8_t alfa) {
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

void MarcoDialogo::medirTamanoVisible() { m_tamanoVisible = visible(); }

void MarcoDialogo::quitarAlerta() {
    if (eng::LayerColor* fondo = m_fondoAlerta.get()) fondo->removeFromParentAndCleanup(true);
    m_fondoAlerta.reset();
    m_panelAlerta.reset();
    m_hayPopup = false;
}

void MarcoDialogo::ponerFondoAlerta() {
    if (eng::LayerColor* fondo = m_fondoAlerta.get()) addChild(fondo, Z_ALERTA);
}

void MarcoDialogo::ponerListener(eng::Node* nodo, eng::EventListenerTouchOneByOne* oyente) {
    if (!nodo || !oyente) return;
    dispatcher().addEventListenerWithSceneGraphPriority(oyente->clone(), nodo);
}

// --- the close sequence

bool MarcoDialogo::alertaCerrandose() const { return cerrandose(m_panelAlerta.get()); }

bool MarcoDialogo::cerrandose(const eng::Node* nodo) {
    for (const eng::Node* n = nodo; n; n = n->getParent())
        if (n->getActionByTag(TAG_CIERRE)) return true;
    return false;
}

void MarcoDialogo::cerrarAlerta(CodigoCierre codigo, float espera, bool conSonido) {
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

// The frame's own handles only: the screen's dialogs add theirs.
void MarcoDialogo::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    nodos.insert(nodos.end(), {&m_fondoAlerta, &m_panelAlerta, &m_btVolver});
}

void MarcoDialogo::ocultarAlerta(eng::Node* nodo, CodigoCierre codigo) {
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
        eng::RefPtr<eng::Node> guarda(fondo); // alive while its listeners and handles are let go of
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
        std::vector<eng::WeakNodeBase*> nodos;
        nodosDeDialogo(nodos);
        for (eng::WeakNodeBase* h : nodos) {
            eng::Node* n = h->node();
            if (n && (n == fondo || fondo->isAncestorOf(n))) h->reset();
        }
        fondo->removeFromParentAndCleanup(true);
    }
    trasCerrar(codigo);
}

// --- the back key

bool MarcoDialogo::reglaAtras(bool conBanner, bool puedeSalir) {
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
