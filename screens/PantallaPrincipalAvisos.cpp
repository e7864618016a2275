// What the main screen raises by itself: full-screen advertisements, the
// rate, update, sibling word-game and invitation prompts, and the strip of
// the maker's other games with its pop-up.
#include <cstdio>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/PublicidadAdmob.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/device/Device.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/ui/Button.h"
#include "screens/PantallaPrincipal.h"
#include "screens/PrincipalPiezas.h"
#include "screens/base/Piezas.h"
#include "screens/base/PublicidadCompleta.h"

using piezas::imagen;
using piezas::puente;
using piezas::texto;

namespace {

// Decides when the main screen interrupts the player and builds what it then shows. A stored
// counter drives the full-screen advertisement: it is requested ahead, taps are blocked through
// puedePulsar, and one of two answers from the Java side gives them back. The other prompts keep
// their own marks or countdown in BDLocal, so they survive a restart. The strip of other games is
// added to the list being built, so vistaLista must exist first, and it may open a pop-up for one
// of its games. Prompts share the single pop-up state, which is why they test hayPopup.
constexpr publicidad::Espera ESPERA_PUBLI{PantallaPrincipal::GRUPO_PUBLI, 4102,
                                          PantallaPrincipal::ESPERA_MAXIMA_PUBLI};

const eng::Color4B kAmarillo(255, 255, 0, 255);

eng::Device& dispositivo() { return eng::Context::current().get<eng::Device>(); }

// Builds the storage key that marks one game's pop-up as shown: game 7 gives "DESCARGAR_JUEGO_7".
// The 16 letters of the prefix, the 11 characters of the longest int and the final zero take 28 of
// the 48 bytes.
std::string claveDescargarJuego(int juego) {
    char clave[48];
    std::snprintf(clave, sizeof clave, "DESCARGAR_JUEGO_%d", juego);
    return clave;
}

} // namespace

// --- full-screen advertisement

void PantallaPrincipal::comprobarCargarPublicidad() {
    eng::log("num publi %d", BDLocal::obtenerPubliCompleta());
    // Copied into a member because the advertisement is shown later, when listaPartidas may
    // already be another list. A missing order becomes empty text, since a std::string can't be
    // made from a null pointer.
    const char* orden = listaPartidas ? listaPartidas->getOrdenPublicidad() : nullptr;
    ordenPublicidad = orden ? orden : "";
    // Loading starts two counts before showing, so that the advertisement has time to arrive. If
    // the limit were 5, it would be requested from a count of 4 and shown from 6.
    if (!PublicidadAdmob::esAddFree() &&
        BDLocal::obtenerPubliCompleta() > PublicidadAdmob::NUM_VECES_PUBLI - 2) {
        eng::log("cargamos publicidad");
        puente().send("cargarPublicidadCompleta", eng::ValueMap{{"ordenPublicidad", ordenPublicidad}});
    }
    BDLocal::actualizarPubliCompleta();
}

void PantallaPrincipal::comprobarMostrarPublicidad() {
    if (PublicidadAdmob::esAddFree() || BDLocal::obtenerPubliCompleta() <= PublicidadAdmob::NUM_VECES_PUBLI)
        return;
    eng::log("mostramos publicidad");
    // Taps are blocked before the half-second delay, not after it; otherwise selectedPartida could
    // open a game just before the advertisement covers the screen.
    puedePulsar = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    eng::CallFunc::create(this, [this] { ponerPublicidadCompleta(this); })));
}

void PantallaPrincipal::ponerPublicidadCompleta(eng::Node*) {
    publicidad::mostrar(
        *this, ESPERA_PUBLI, ordenPublicidad, puedePulsar,
        [this](eng::Ref* n, const eng::Value& v) { resetearPubliCompleta(n, v); },
        [this](eng::Ref* n, const eng::Value& v) { publicidadNoCargada(n, v); });
}

// The advertisement ended. The counter restarts even for a late answer, but the screen is given
// back only if it was still waiting, and then half a second later through dejarPulsarPartida.
void PantallaPrincipal::resetearPubliCompleta(eng::Ref*, const eng::Value&) {
    const bool esperando = publicidad::terminar(*this, ESPERA_PUBLI, "resetearPubliCompleta");
    BDLocal::resetearPubliCompleta();
    // After the wait ran out the screen was given back already (and may be
    // loading something else): a late answer only resets the counter.
    if (!esperando) return;
    ocultarCargando();
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    eng::CallFunc::create(this, [this] { dejarPulsarPartida(this); })));
}

// Nothing was shown, so taps return at once and the counter is left as it is: the next check still
// finds it above the limit and can try again.
void PantallaPrincipal::publicidadNoCargada(eng::Ref*, const eng::Value&) {
    if (!publicidad::terminar(*this, ESPERA_PUBLI, "publicidadNoCargada")) return;
    puedePulsar = true;
    ocultarCargando();
}

void PantallaPrincipal::dejarPulsarPartida(eng::Node*) { puedePulsar = true; }

// --- prompts

void PantallaPrincipal::descontarPuntuar() {
    // A countdown kept between runs: -1 turns the prompt off, 0 shows it, and other values drop by
    // one. From 3, three calls bring it to 0 and the fourth shows the prompt. The 0 is not changed
    // here, so later calls ask again until something else stores a new value.
    const int quedan = BDLocal::getIntForKey("PUNTUAR_APP");
    if (quedan == -1) return;
    if (quedan == 0) {
        avisos().mostrarAlertaPuntuar();
        return;
    }
    BDLocal::setIntForKey("PUNTUAR_APP", quedan - 1);
}

// mostrarPartidas calls this after the page is built, because mostrarPagina clears accion and may
// open a game's pop-up. With a pop-up open it returns before storing the mark, so the offer waits
// for a later page.
void PantallaPrincipal::ofrecerDorvik() {
    if (!listaPartidas || listaPartidas->getDorvik() == 0 || BDLocal::getBoolForKey("DESCARGAR_DORVIK") ||
        hayPopup())
        return;
    // Stored first: the offer is made once, whatever the answer.
    BDLocal::setTrueForKey("DESCARGAR_DORVIK");
    pedirConfirmacion("DESCARGAR_DORVIK");
}

void PantallaPrincipal::pedirInvitacion() {
    if (BDLocal::isPedidoInvitacion()) return;
    eng::log("INVITAR");
    fb().mostrarAlertaInvitarAmigos();
    BDLocal::guardarPedirInvitacion();
}

// --- the sibling-game strip

void PantallaPrincipal::ponerOtrosJuegos() {
    eng::ui::Button* tira = principal::itemLista("ventana_otros_juegos.png");
    if (!tira) return;
    tira->setName("otrosJuegos");
    texto(tira, Utilidades::obtenerCadenaIdioma("mas_juegos"), 24, {240, 160},
          piezas::Estilo{{0, 0}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, kAmarillo});
    vistaLista->pushBackItem(tira);

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this](eng::Touch* t, eng::Event* e) { return tocarOtrosJuegos(t, e); }));
    const int n = listaPartidas ? listaPartidas->getCountOtrosJuegos() : 0;
    for (int i = 0; i < n; ++i) {
        eng::RefPtr<OtrosJuegos> juego = listaPartidas->getOtrosJuegos(i);
        eng::log("OtrosJuegos %d", juego->key);
        // Icons sit 105 apart from x 85: the first at 85, the second at 190, the fourth at 400.
        // The name below uses the same x.
        const eng::Vec2 sitio(85.f + 105.f * static_cast<float>(i), 90.f);
        if (ImagenFB* icono = ImagenFB::crear("user.jpg")) {
            icono->setName("iconoJuego");
            icono->setPosition(sitio);
            icono->setTag(i);
            // The link goes with the icon: the list may be replaced before the tap.
            icono->setUserData(juego->urlAndroid);
            tira->addChild(icono);
            icono->cargar(juego->icono, true, juego->icono);
            ponerListener(icono, listener.get());
        }
        texto(tira, juego->nombre, 16, {sitio.x, 33});
        // The pop-up appears once per game, as its mark is stored on opening. If two entries ask
        // for one, the first opens and the second finds hayPopup true, leaves its mark unset and
        // gets its turn on a later page.
        if (juego->popUP != 0 && !BDLocal::getBoolForKey(claveDescargarJuego(juego->key))) {
            eng::log("muestra ventana juego %d", juego->key);
            mostrarVentanaJuegoNuevo(i);
        }
    }
}

bool PantallaPrincipal::tocarOtrosJuegos(eng::Touch* toque, eng::Event* evento) {
    if (hayPopup() || hayCargando() || hayLobby()) return false;
    eng::Node* icono = piezas::tocado(toque, evento);
    if (!icono) return false;
    if (const std::string* url = icono->getUserData<std::string>()) dispositivo().openURL(*url);
    return true;
}

// --- the sibling-game pop-up

void PantallaPrincipal::mostrarVentanaJuegoNuevo(int indice) {
    if (hayPopup() || !listaPartidas) return;
    eng::RefPtr<OtrosJuegos> juego = listaPartidas->getOtrosJuegos(indice);
    // Marked before anything is drawn, so the pop-up does not come back when the next page builds
    // the strip again, whichever button is pressed.
    BDLocal::setTrueForKey(claveDescargarJuego(juego->key));
    eng::log("hayPopup = true 2");
    marcarPopup(true);

    crearFondoAlerta(230);
    eng::Layer* panel = panelAlerta();
    texto(panel, Utilidades::obtenerCadenaIdioma("atencion"), 50, {240, 750},
          piezas::Estilo{
              {0, 0}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, piezas::BLANCO, "Foo.ttf"});
    // French, German and Spanish have their own text; another code, such as "it", falls back to
    // the English one.
    const std::string idioma = dispositivo().getLanguageCode();
    const std::string& mensaje = idioma == "fr"   ? juego->texto_fr
                                 : idioma == "de" ? juego->texto_de
                                 : idioma == "es" ? juego->texto_es
                                                  : juego->texto_en;
    texto(panel, Utilidades::obtenerCadenaIdioma(mensaje), 26, {240, 520}, piezas::Estilo{{420, 300}});
    if (ImagenFB* foto = ImagenFB::crear("user.jpg")) {
        foto->setPosition(240, 400);
        panel->addChild(foto);
        foto->cargar(juego->imagen, true, juego->imagen);
        eng::log("pone imagen %s", juego->imagen.c_str());
    }
    eng::Sprite* aceptar = imagen(panel, "bt_verde.png", {130, 200});
    texto(panel, Utilidades::obtenerCadenaIdioma("aceptar"), 30, {130, 210});
    eng::Sprite* cancelar = imagen(panel, "bt_rojo.png", {350, 200});
    texto(panel, Utilidades::obtenerCadenaIdioma("cancelar"), 30, {350, 210});
    if (aceptar) aceptar->setName("btDescargarJuego");
    if (cancelar) cancelar->setName("btNoDescargarJuego");

    // The listener outlives this method, so it takes its own copy of the link and does not depend
    // on juego or on the current list.
    const std::string url = juego->urlAndroid;
    eng::WeakNode<eng::Node> verde(aceptar);
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, verde, url](eng::Touch* t, eng::Event* e) {
            eng::Node* boton = piezas::tocado(t, e);
            if (!boton || saliendo) return false;
            // A second tap while the pop-up closes does nothing more.
            if (cerrandose(boton)) return true;
            // Both buttons share this listener and close the pop-up with the same code; only the
            // green one opens the link first. A null boton was turned away above, so it can't
            // match a green button that failed to load.
            if (boton == verde.get()) dispositivo().openURL(url);
            cerrarAlerta(CodigoCierre::Cancelar);
            return true;
        }));
    ponerListener(aceptar, listener.get());
    ponerListener(cancelar, listener.get());
    ponerFondoAlerta();
}
