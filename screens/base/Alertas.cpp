/*
 * Routes the taps on dialogs and decides what follows when one closes. Two shared listeners
 * compare the touched node with btVolver and then offer it to one dialog family after another
 * until one takes it. trasCerrar receives the code of a closed dialog and calls a hook of the
 * screen, sends a statistics or ranking request, or lets abrirDialogo open the next dialog.
 * reenviarOAvisar allows a limited number of resends before it shows an alert.
 */
#include "screens/base/Alertas.h"

#include "core/BDLocal.h"
#include "eng/base/Log.h"
#include "eng/input/Touch.h"

namespace {

const char* siNo(bool valor) { return valor ? "SI" : "NO"; }

} // namespace

Alertas::Alertas() = default;
Alertas::~Alertas() = default;

// --- the shared listeners

void Alertas::listenerTocarBt() {
    // Only creates the listener; it receives touches once a node has been registered with it.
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

bool Alertas::tocarBoton(eng::Touch* toque, eng::Event* evento) {
    eng::log("hayPopup %s hayCargando %s", siNo(hayPopup()), siNo(hayCargando()));
    // The chat family's own popup blocks these buttons as the loading sign does. tocarMenu has no
    // such check.
    if (hayCargando() || m_familias.chat.hayPopupMeMolesta()) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    // A dialog on its way out takes no further action.
    if (cerrandose(nodo)) return false;

    // The order matters: chat is asked only if avisos did not take the node, and nuevaPartida only
    // if neither did.
    if (nodo == btVolver())
        cerrarAlerta(CodigoCierre::Cancelar);
    else if (!m_familias.avisos.tocarBoton(nodo) && !m_familias.chat.tocarBoton(nodo))
        m_familias.nuevaPartida.tocarBoton(nodo);
    // Never claims the touch: the screen's own listeners see it and ignore it
    // because a dialog is shown.
    return false;
}

bool Alertas::tocarMenu(eng::Touch* toque, eng::Event* evento) {
    eng::log("listenerBtMenuPrincipal");
    if (hayCargando()) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    // Unlike in tocarBoton, a touch on a closing dialog is claimed here, so it does not pass
    // through to what lies beneath.
    if (cerrandose(nodo)) return true;

    if (nodo == btVolver()) {
        eng::log("es cancelar");
        cerrarAlerta(CodigoCierre::Cancelar);
    } else if (!m_familias.menus.tocarMenu(nodo) && !m_familias.cuenta.tocarMenu(nodo)) {
        m_familias.estadis.tocarMenu(nodo);
    }
    return true;
}

// --- the close codes

void Alertas::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    // The base class adds its nodes first, then each family adds its own to the same vector. A new
    // family with dialog nodes needs a line here, or its nodes are missing from the collection.
    MarcoDialogo::nodosDeDialogo(nodos);
    m_familias.avisos.nodosDeDialogo(nodos);
    m_familias.menus.nodosDeDialogo(nodos);
    m_familias.cuenta.nodosDeDialogo(nodos);
    m_familias.chat.nodosDeDialogo(nodos);
    m_familias.estadis.nodosDeDialogo(nodos);
    m_familias.amigos.nodosDeDialogo(nodos);
    m_familias.nuevaPartida.nodosDeDialogo(nodos);
    m_familias.fb.nodosDeDialogo(nodos);
}

// Handles the codes that call a hook or send a request and passes the rest on. Similar names part
// ways here: Ranking sends a request at once, while Rankings falls to the default and opens a
// dialog through abrirDialogo.
void Alertas::trasCerrar(CodigoCierre codigo) {
    switch (codigo) {
    case CodigoCierre::Cancelar:
        onCancel();
        break;
    case CodigoCierre::Confirmar:
        onConfirmar();
        break;
    case CodigoCierre::Salir:
        onSalir();
        break;
    case CodigoCierre::AceptarComodin:
        onAceptarComodin();
        break;
    case CodigoCierre::Estadisticas:
        m_familias.estadis.enviarEstadis(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
        break;
    case CodigoCierre::EstadisticasElegido:
        // Uses the id kept in m_idUsuarioElegido, as the Chat code does, so it has to be set
        // before a dialog closes with either code. Estadisticas reads the player's own stored id
        // instead.
        m_familias.estadis.enviarEstadis(m_idUsuarioElegido);
        break;
    case CodigoCierre::Ranking:
        m_familias.estadis.enviarRanking();
        break;
    default:
        abrirDialogo(codigo);
        break;
    }
}

// Opens the dialog that belongs to the code. A code with no case here or in trasCerrar has no
// further effect.
void Alertas::abrirDialogo(CodigoCierre codigo) {
    switch (codigo) {
    case CodigoCierre::Ajustes:
        m_familias.menus.mostrarAlertaMenuPrincipalAjustes();
        break;
    case CodigoCierre::AjustesUsuario:
        m_familias.cuenta.mostrarAlertaMenuPrincipalAjustesUsuario();
        break;
    case CodigoCierre::AjustesJuego:
        m_familias.menus.mostrarAlertaMenuPrincipalAjustesJuego();
        break;
    case CodigoCierre::Amigos:
        m_familias.amigos.mostrarAlertaAmigos();
        break;
    case CodigoCierre::Enemigos:
        m_familias.amigos.mostrarAlertaEnemigos();
        break;
    case CodigoCierre::BuscarAmigosEnemigos:
        m_familias.amigos.mostrarAlertaBuscarUsuariosAmigosEnemigos();
        break;
    case CodigoCierre::AmigosEnemigos:
        m_familias.amigos.mostrarAlertaAmigosEnemigos();
        break;
    case CodigoCierre::Chat:
        mostrarChat(m_idUsuarioElegido);
        break;
    case CodigoCierre::Rankings:
        m_familias.estadis.mostrarPantallaRankings();
        break;
    case CodigoCierre::AmigosNuevaPartida:
        m_familias.nuevaPartida.mostrarAlertaAmigosNuevaPartida();
        break;
    case CodigoCierre::AmigosFBNuevaPartida:
        m_familias.nuevaPartida.mostrarAlertaAmigosFBNuevaPartida();
        break;
    case CodigoCierre::BuscarUsuariosNuevaPartida:
        m_familias.nuevaPartida.mostrarAlertaBuscarUsuariosNuevaPartida();
        break;
    case CodigoCierre::AmigosVelandosNuevaPartida:
        m_familias.nuevaPartida.mostrarAlertaAmigosVelandosNuevaPartida();
        break;
    default:
        break;
    }
}

// --- the resend rule

bool Alertas::reenviarOAvisar(int limite, const std::function<void()>& enviar, const char* mensaje) {
    // With reintentos at 0 and a limit of 2, the first two calls resend and return true; the third
    // shows the alert and returns false. The counter is not set back here.
    if (reintentos < limite) {
        // Raised before enviar runs, so a failure reported from within that call already meets the
        // new count.
        ++reintentos;
        mostrarCargando();
        enviar();
        return true;
    }
    mostrarAlerta(mensaje, "", "");
    return false;
}
