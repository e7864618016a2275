// The main menu, the settings menu and the game and notification settings,
// with what their check boxes and the logout do.
#include <utility>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Sonidos.h"
#include "core/TablaPantallas.h"
#include "eng/action/IntervalActions.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/device/Device.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "screens/base/Alertas.h"
#include "screens/base/Piezas.h"

using piezas::filaMenu;
using piezas::idioma;
using piezas::imagen;

namespace {

constexpr const char* CHECK_ON = "bt_check_on.png";
constexpr const char* CHECK_OFF = "bt_check_off.png";
// Action tag of the notification group's fades, so that a quick second
// toggle replaces the first fade instead of fighting it.
constexpr int TAG_FUNDIDO = 3141;

// Used both when a box is first drawn and after a toggle, so the picture follows the stored bool
// in the two cases.
const char* imagenCheck(bool activo) { return activo ? CHECK_ON : CHECK_OFF; }

void abrirEnlace(const char* url) { eng::Context::current().get<eng::Device>().openURL(url); }

// A notification option: its stored bool, the message that tells the Java
// side, and the parameter that message carries.
struct OpcionNotificacion {
    // For the vibration box these are BD_LOCAL_NOTIS_VIBRACION, "grabarPrefsVibracion" and
    // "vibracion". Switching it on stores true and sends "vibracion" as "1".
    const char* clave;
    const char* mensaje;
    const char* parametro;
};

} // namespace

// Each row is kept in a handle and put on the shared menu listener. tocarMenu later tells the rows
// apart by comparing the touched node with those handles, so a new row needs its handle, its place
// in the listener loop and a branch there.
void AlertasMenu::mostrarAlertaMenuPrincipal() {
    // Checked before anything is touched, so a refused call leaves the dialog on show as it was.
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("menu"), 40, {240, 765});
    // Rows go down in steps of 100, from 650 to 250, and the strip with the two links takes the
    // next step at 150.
    btAjustes = filaMenu(panel, "btAjustes", 650, "bt_ajuste_juego.png", "ajustes");
    btAmigosEnemigos = filaMenu(panel, "btAmigosEnemigos", 550, "ico_ajustes_amigos.png", "amigos_enemigos");
    btEstadisticas = filaMenu(panel, "btEstadisticas", 450, "ico_ajustes_estadis.png", "estadisticas");
    btTerminadas = filaMenu(panel, "btTerminadas", 350, "ico_ajustes_estadis.png", "partidas_terminadas");
    btRanking = filaMenu(panel, "btRanking", 250, "ico_ranking.png", "ranking");
    // This strip has no name, handle or listener. Only the two icons placed on it react.
    imagen(panel, "sec.png", {240, 150});
    piezas::texto(panel, idioma("siguenos_en"), 28, {190, 150}, piezas::izquierdaNegro({300, 50}));
    btFacebook = imagen(panel, "ico_fb.png", {280, 155}, "btFacebook");
    btTwitter = imagen(panel, "ico_tw.png", {390, 155}, "btTwitter");
    imagen(panel, "pie.png", {240, 95});
    // The casts give the braced list one element type, eng::Node*, without which the loop could
    // not deduce it.
    for (eng::Node* n :
         {static_cast<eng::Node*>(pantalla.btVolver()), static_cast<eng::Node*>(btAjustes.get()),
          static_cast<eng::Node*>(btAmigosEnemigos.get()), static_cast<eng::Node*>(btEstadisticas.get()),
          static_cast<eng::Node*>(btTerminadas.get()), static_cast<eng::Node*>(btRanking.get()),
          static_cast<eng::Node*>(btFacebook.get()), static_cast<eng::Node*>(btTwitter.get())})
        pantalla.ponerListener(n, listenerMenus());
    pantalla.ponerFondoAlerta();
}

// Built like the main menu, with three rows from 650 to 450. The foot goes 55 below the last row:
// 450 - 55 = 395 here, and 150 - 55 = 95 in the main menu.
void AlertasMenu::mostrarAlertaMenuPrincipalAjustes() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("ajustes"), 40, {240, 765});
    btUsuario = filaMenu(panel, "btUsuario", 650, "bt_ajuste_usuario.png", "usuario");
    btJuego = filaMenu(panel, "btJuego", 550, "bt_ajuste_juego.png", "juego");
    btCerrarSesion = filaMenu(panel, "btCerrarSesion", 450, "bt_ajuste_logout.png", "salir_de_la_cuenta");
    imagen(panel, "pie.png", {240, 395});
    for (eng::Node* n :
         {static_cast<eng::Node*>(pantalla.btVolver()), static_cast<eng::Node*>(btUsuario.get()),
          static_cast<eng::Node*>(btJuego.get()), static_cast<eng::Node*>(btCerrarSesion.get())})
        pantalla.ponerListener(n, listenerMenus());
    pantalla.ponerFondoAlerta();
}

// The boxes keep no state of their own. Each is painted from its stored bool when the dialog is
// built, and the toggles flip that same bool, so reopening the dialog shows the latest settings.
void AlertasMenu::mostrarAlertaMenuPrincipalAjustesJuego() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("juego"), 40, {240, 765});
    // Added before the labels and boxes so that they are drawn over it.
    auto* fondo = eng::LayerColor::create(eng::Color4B(240, 240, 225, 255), 458, 580);
    fondo->setPosition(11, 115);
    panel->addChild(fondo);
    imagen(panel, "pie.png", {240, 110});

    auto etiqueta = [&](const char* clave, eng::Vec2 donde, eng::Size caja) {
        return piezas::texto(panel, idioma(clave), 28, donde, piezas::izquierdaNegro(caja));
    };
    // The picture comes from the stored bool under `clave`, and `nombre` becomes the node's name.
    auto check = [&](const char* nombre, const char* clave, eng::Vec2 donde) {
        return imagen(panel, imagenCheck(BDLocal::getBoolForKey(clave)), donde, nombre);
    };

    etiqueta("sonido_juego", {260, 660}, {350, 50});
    checkSonido = check("checkSonido", BDLocal::BD_LOCAL_SONIDO, {45, 665});
    etiqueta("ocultar_chat", {260, 610}, {350, 50});
    checkOcultarChat = check("checkOcultarChat", BDLocal::BD_LOCAL_OCULTAR_CHAT, {45, 615});
    etiqueta("recibir_notificaciones", {260, 560}, {350, 50});
    checkRecibirNotis = check("checkRecibirNotis", BDLocal::BD_LOCAL_RECIBIR_NOTIS, {45, 560});

    // The list outlives the dialog, and its entries from an earlier opening point to nodes of that
    // dialog. Emptying it first keeps the group to the nodes made below.
    m_grupoNotificacion.clear();
    // Leaves out nodes that could not be made and hands the node back. The group holds weak
    // handles only, so the panel still decides how long the nodes live.
    auto enGrupo = [this](eng::Node* n) {
        if (n) m_grupoNotificacion.emplace_back(n);
        return n;
    };
    enGrupo(etiqueta("sonido_notificacion", {220, 510}, {0, 0}));
    checkNotisSonido = check("checkNotisSonido", BDLocal::BD_LOCAL_NOTIS_SONIDO, {70, 510});
    enGrupo(checkNotisSonido);
    // The button and its caption are separate nodes on the panel, so both must join the group to
    // fade together.
    btTono = imagen(panel, "bt_verde.png", {190, 450}, "btTono");
    enGrupo(btTono);
    // Drawn over the button.
    enGrupo(piezas::texto(panel, idioma("tono_notificacion"), 28, {190, 455}));
    enGrupo(etiqueta("vibr_notificacion", {235, 380}, {0, 0}));
    checkVibracion = check("checkVibracion", BDLocal::BD_LOCAL_NOTIS_VIBRACION, {70, 380});
    enGrupo(checkVibracion);
    enGrupo(etiqueta("luz_notificacion", {204, 330}, {0, 0}));
    checkLuminoso = check("checkLuminoso", BDLocal::BD_LOCAL_NOTIS_LUMINOSO, {70, 330});
    enGrupo(checkLuminoso);
    enGrupo(etiqueta("agru_notificacion", {204, 280}, {0, 0}));
    checkAgrupar = check("checkAgrupar", BDLocal::BD_LOCAL_NOTIS_AGRUPAR, {70, 280});
    enGrupo(checkAgrupar);
    enGrupo(etiqueta("aviso_notificacion_campana", {266, 230}, {0, 0}));
    checkCampana = check("checkCampana", BDLocal::BD_LOCAL_NOTIS_CAMPANA, {70, 230});
    enGrupo(checkCampana);

    // With notifications off the group starts transparent instead of being left out, so
    // pulsarCheckAjuste can fade the same nodes in when the user turns notifications on.
    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS))
        for (auto& n : m_grupoNotificacion)
            if (eng::Node* nodo = n.get()) nodo->setOpacity(0);

    for (eng::Node* n :
         {static_cast<eng::Node*>(pantalla.btVolver()), static_cast<eng::Node*>(checkSonido.get()),
          static_cast<eng::Node*>(checkOcultarChat.get()), static_cast<eng::Node*>(checkRecibirNotis.get()),
          static_cast<eng::Node*>(checkNotisSonido.get()), static_cast<eng::Node*>(btTono.get()),
          static_cast<eng::Node*>(checkVibracion.get()), static_cast<eng::Node*>(checkLuminoso.get()),
          static_cast<eng::Node*>(checkAgrupar.get()), static_cast<eng::Node*>(checkCampana.get())})
        pantalla.ponerListener(n, listenerMenus());
    pantalla.ponerFondoAlerta();
}

// Reads the stored bool, flips it, stores it and repaints the box. The sound box also changes the
// volume at once, and the notifications box also fades its options and tells the Java side.
void AlertasMenu::pulsarCheckAjuste(eng::Node* nodo) {
    Sonidos::sonarPulsarBoton();
    auto* check = dynamic_cast<eng::Sprite*>(nodo);
    if (!check) return;
    if (nodo == checkSonido) {
        const bool activo = !BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO);
        // Off is volume 0 and on is volume 1. The audio is silenced, not stopped, so turning the
        // box on again needs no restart here.
        eng::Context::current().get<eng::AudioEngine>().setVolume(Sonidos::audioId, activo ? 1.f : 0.f);
        if (activo)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
        check->setTexture(imagenCheck(activo));
    } else if (nodo == checkOcultarChat) {
        const bool activo = !BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
        if (activo)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
        check->setTexture(imagenCheck(activo));
    } else if (nodo == checkRecibirNotis) {
        // When the stored value is true, `activo` becomes false: false is stored, the box shows
        // CHECK_OFF, the group fades out over 0.2 seconds and "notis" goes out as "0".
        const bool activo = !BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS);
        if (activo)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS);
        check->setTexture(imagenCheck(activo));
        for (auto& n : m_grupoNotificacion) {
            eng::Node* miembro = n.get();
            // The handles are weak, so a member whose node has gone is simply skipped.
            if (!miembro) continue;
            miembro->stopActionByTag(TAG_FUNDIDO);
            eng::Action* fundido = activo ? static_cast<eng::Action*>(eng::FadeIn::create(0.2f))
                                          : static_cast<eng::Action*>(eng::FadeOut::create(0.2f));
            // Tagged before it runs, so that the stopActionByTag of the next toggle can find it.
            fundido->setTag(TAG_FUNDIDO);
            miembro->runAction(fundido);
        }
        // The state travels as the text "1" or "0", not as a bool. The sound and hide-chat boxes
        // send nothing.
        piezas::puente().send("grabarPrefsNotis", eng::ValueMap{{"notis", eng::Value(activo ? "1" : "0")}});
    }
}

void AlertasMenu::pulsarOpcionNotificacion(eng::Node* nodo) {
    // The options sleep while notifications are off, though their nodes are
    // still there (only transparent).
    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS)) return;
    // The tone button has no stored bool to flip. It only asks the Java side, so it is dealt with
    // before the table of boxes.
    if (nodo == btTono) {
        piezas::puente().send("seleccionarTono");
        Sonidos::sonarPulsarBoton();
        return;
    }
    // Built on each call because the handles point to new nodes every time the dialog opens. A new
    // option needs a row here as well as its box, its handle and its branch in tocarMenu.
    const std::pair<eng::Node*, OpcionNotificacion> opciones[] = {
        {checkNotisSonido, {BDLocal::BD_LOCAL_NOTIS_SONIDO, "grabarPrefsSonido", "sonido"}},
        {checkVibracion, {BDLocal::BD_LOCAL_NOTIS_VIBRACION, "grabarPrefsVibracion", "vibracion"}},
        {checkLuminoso, {BDLocal::BD_LOCAL_NOTIS_LUMINOSO, "grabarPrefsLuminoso", "luminoso"}},
        {checkAgrupar, {BDLocal::BD_LOCAL_NOTIS_AGRUPAR, "grabarPrefsAgrupar", "agrupar"}},
        {checkCampana, {BDLocal::BD_LOCAL_NOTIS_CAMPANA, "grabarPrefsCampana", "campana"}},
    };
    for (const auto& [check, opcion] : opciones) {
        // The null test comes first so that an empty handle can never count as a match, not even
        // for a null `nodo`.
        if (!check || check != nodo) continue;
        Sonidos::sonarPulsarBoton();
        const bool activo = !BDLocal::getBoolForKey(opcion.clave);
        if (activo)
            BDLocal::setTrueForKey(opcion.clave);
        else
            BDLocal::setFalseForKey(opcion.clave);
        if (auto* sprite = dynamic_cast<eng::Sprite*>(nodo)) sprite->setTexture(imagenCheck(activo));
        // Sent after the new value is stored. If the grouping option was on, false is stored, the
        // box shows CHECK_OFF and "agrupar" goes out as "0".
        piezas::puente().send(opcion.mensaje,
                              eng::ValueMap{{opcion.parametro, eng::Value(activo ? "1" : "0")}});
        return;
    }
}

void AlertasMenu::cerrarSesion() {
    Sonidos::sonarPulsarBoton();
    // This goes out before the wipe below because it carries the stored user id, which has to be
    // read while the account is still in the store.
    piezas::puente().send("logoutFB", eng::ValueMap{{"idUsuario", eng::Value(piezas::idUsuarioGuardado())}});
    // The store's own "remove all", not a file deleted behind its back: no
    // copy of the account or its token can survive the logout.
    BDLocal::borrarAlCerrarSesion();
}

// --- the rows on the frame's menu listener

bool AlertasMenu::tocarMenu(eng::Node* nodo) {
    // The chain covers the rows of all three menus. Only one of their dialogs is up at a time, so
    // a live node matches a handle of the dialog on show.
    if (nodo == btAjustes) {
        // Rows that lead to another dialog open nothing here. They close this one with a code that
        // says which row was chosen.
        pantalla.cerrarAlerta(CodigoCierre::Ajustes);
    } else if (nodo == btAmigosEnemigos) {
        pantalla.cerrarAlerta(CodigoCierre::AmigosEnemigos);
    } else if (nodo == btEstadisticas) {
        pantalla.cerrarAlerta(CodigoCierre::Estadisticas);
    } else if (nodo == btTerminadas) {
        irTerminadas();
    } else if (nodo == btRanking) {
        pantalla.cerrarAlerta(CodigoCierre::Rankings);
    } else if (nodo == btFacebook) {
        // The two links leave the menu open, so the user finds it again on coming back from the
        // page.
        Sonidos::sonarPulsarBoton();
        abrirEnlace(Constantes::URL_FACEBOOK);
    } else if (nodo == btTwitter) {
        Sonidos::sonarPulsarBoton();
        abrirEnlace(Constantes::URL_TWITTER);
    } else if (nodo == btUsuario) {
        pantalla.cerrarAlerta(CodigoCierre::AjustesUsuario);
    } else if (nodo == btJuego) {
        pantalla.cerrarAlerta(CodigoCierre::AjustesJuego);
    } else if (nodo == checkSonido || nodo == checkOcultarChat || nodo == checkRecibirNotis) {
        pulsarCheckAjuste(nodo);
    } else if (nodo == btCerrarSesion) {
        // The account is removed from the store before the dialog closes with Salir, so whatever
        // acts on that code already finds the user logged out.
        cerrarSesion();
        pantalla.cerrarAlerta(CodigoCierre::Salir);
    } else if (nodo == checkNotisSonido || nodo == checkVibracion || nodo == checkLuminoso ||
               nodo == checkAgrupar || nodo == checkCampana || nodo == btTono) {
        // While notifications are off the tap does nothing, yet the method still returns true,
        // since the node does belong to this menu.
        if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS)) pulsarOpcionNotificacion(nodo);
    } else {
        // Tells the caller that the node is not from these menus and is still unhandled.
        return false;
    }
    return true;
}

void AlertasMenu::irTerminadas() {
    Sonidos::sonarPulsarBoton();
    // Created before anything is taken down, so that a failure can still leave the menu as it was.
    eng::Scene* escena = TablaPantallas::actual().crear(Pantalla::Terminadas);
    // Without the new screen the menu stays usable rather than vanishing.
    if (!escena) return;
    // There may be no dim layer. The scene change goes ahead either way.
    if (eng::LayerColor* fondo = pantalla.fondoAlerta()) fondo->removeFromParentAndCleanup(true);
    eng::Director::getInstance()->replaceScene(escena);
}

void AlertasMenu::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    // Hands out the addresses of the members themselves, so the frame can empty them; they are
    // valid only while this object lives. A new handle belongs in this list too.
    // `m_grupoNotificacion` is not in it, because it is emptied when the game settings are next
    // built.
    nodos.insert(nodos.end(), {&btAjustes, &btAmigosEnemigos, &btEstadisticas, &btTerminadas, &btRanking,
                               &btFacebook, &btTwitter, &btUsuario, &btJuego, &btCerrarSesion, &checkSonido,
                               &checkOcultarChat, &checkRecibirNotis, &checkNotisSonido, &checkVibracion,
                               &checkLuminoso, &checkAgrupar, &checkCampana, &btTono});
}
