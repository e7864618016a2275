// The small dialogs: alerts, questions, the joker notice, the rate and update
// prompts, the settings-error popup, the connection notice and the lobby.
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/device/Device.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/scene/Director.h"
#include "screens/base/Alertas.h"
#include "screens/base/Piezas.h"

namespace {

using piezas::tocado;

// Takes a key of the language texts, not the text itself. The `mensaje` and `titulo` that the
// openers receive go through here, so callers pass keys such as "atencion".
std::string texto(const char* clave) { return piezas::idioma(clave); }
bool vacio(const char* t) { return !t || !*t; }

// Falls back to 480 x 800 when there is no director. The fixed positions in this file fit that
// width: x 240 is its middle.
eng::Size visible() {
    eng::Director* d = eng::Director::getInstance();
    return d ? d->getVisibleSize() : eng::Size(480.f, 800.f);
}

void abrirEnlace(const char* url) { eng::Context::current().get<eng::Device>().openURL(url); }

// One turn takes two seconds, a second to 180 degrees and another to 360, and then starts over.
eng::RepeatForever* girarSiempre() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(1.f, 180.f), eng::RotateTo::create(1.f, 360.f)));
}

// The social network's square profile picture of a user.
std::string direccionFoto(const std::string& idFB) {
    // Keeps only the scheme and host of the constant. Searching from position 8 skips the slashes
    // of an https prefix, which is eight characters long, so the first slash found is the one that
    // ends the host. With no such slash `find` gives npos and the whole string is kept.
    return std::string(Constantes::URL_FACEBOOK)
               .substr(0, std::string(Constantes::URL_FACEBOOK).find('/', 8)) +
           "/" + idFB + "/picture?type=square&width=100&height=100";
}

} // namespace

// Shows a message with a single accept button. A null or empty title becomes "atencion", and a
// null or empty image leaves the picture out.
void AlertasAvisos::mostrarAlerta(const char* mensaje, const char* imagen, const char* titulo) {
    if (pantalla.hayPopup()) return;
    // Makes the shared listener afresh first, because `listenerBotones()` is attached to the
    // button further down. In the same way `crearFondoAlerta` has to run before `panelAlerta` is
    // read.
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();

    // Without a picture the title and text move up into its place: the title from 450 to 650, the
    // text from 240 to 440. Either kind of picture sets the shift back to 0.
    float desplazamiento = 200.f;
    if (!vacio(imagen)) {
        ponerImagenDePlist(panel, imagen, {240, 620});
        desplazamiento = 0.f;
    } else if (mensaje && std::string(mensaje) == "ERROR_CONEXION") {
        // The connection error brings its own picture when the caller gave none. The null test
        // before it matters, since a std::string can't be built from a null pointer.
        ponerImagen(panel, "alerta_sin_conexion.png", {240, 620});
        desplazamiento = 0.f;
    }
    ponerTexto(panel, vacio(titulo) ? texto("atencion") : texto(titulo), 50, {240, 450 + desplazamiento});
    ponerTexto(panel, texto(mensaje), 26, {240, 240 + desplazamiento}, {420, 300});

    eng::Sprite* aceptar = ponerImagen(panel, "bt_verde.png", {240, 200});
    if (aceptar) aceptar->setName("btVolver");
    // The accept button serves as the frame's back button, so it needs no case in `tocarBoton`,
    // which answers false for it.
    pantalla.ponerBtVolver(aceptar);
    pantalla.ponerListener(aceptar, listenerBotones());
    ponerTexto(panel, texto("aceptar"), 32, {240, 210});
    pantalla.ponerFondoAlerta();
}

// Asks a question with two ways out: accept ends in the Confirmar code through `tocarBoton`, and
// cancel is the frame's back button. The third parameter is ignored, and a picture doesn't move
// the texts as it does in `mostrarAlerta`.
void AlertasAvisos::mostrarAlertaConfirmacion(const char* mensaje, const char* imagen, const char*) {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();

    ponerTexto(panel, texto("atencion"), 50, {240, 450});
    ponerTexto(panel, texto(mensaje), 26, {240, 240}, {420, 300});

    eng::Sprite* aceptar = ponerImagen(panel, "bt_verde.png", {130, 200});
    if (aceptar) aceptar->setName("btConfirmar");
    // Without this handle `tocarBoton` could not recognise the button and the question would never
    // be confirmed.
    btConfirmar = aceptar;
    ponerTexto(panel, texto("aceptar"), 36, {130, 210});
    eng::Sprite* cancelar = ponerImagen(panel, "bt_rojo.png", {350, 200});
    if (cancelar) cancelar->setName("btVolver");
    pantalla.ponerBtVolver(cancelar);
    ponerTexto(panel, texto("cancelar"), 36, {350, 210});
    pantalla.ponerListener(aceptar, listenerBotones());
    pantalla.ponerListener(cancelar, listenerBotones());

    if (!vacio(imagen)) ponerImagenDePlist(panel, imagen, {240, 620});
    pantalla.ponerFondoAlerta();
}

// The accept button here is not handed to the frame as its back button. It has its own listener,
// `tocarComodin`, which closes with AceptarComodin so that the screen can act on the joker.
void AlertasAvisos::mostrarAlertaComodin(const char* mensaje, const char* imagen) {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();

    ponerImagen(panel, "comodin_letras.png", {240, 720});
    ponerImagen(panel, "comodin_cuadro.png", {240, 500});
    if (!vacio(imagen)) ponerImagenDePlist(panel, imagen, {240, 500});
    ponerTexto(panel, texto(mensaje), 26, {240, 180}, {420, 300});

    eng::Sprite* aceptar = ponerImagen(panel, "bt_verde.png", {240, 140});
    if (aceptar) aceptar->setName("btAceptarComodin");
    btAceptarComodin = aceptar;
    ponerTexto(panel, texto("aceptar"), 32, {240, 150});

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this](eng::Touch* t, eng::Event* e) { return tocarComodin(t, e); }));
    pantalla.ponerListener(aceptar, listener.get());
    pantalla.ponerFondoAlerta();
}

bool AlertasAvisos::tocarComodin(eng::Touch* toque, eng::Event* evento) {
    eng::log("listener hayPopup %s hayCargando %s", pantalla.hayPopup() ? "SI" : "NO",
             pantalla.hayCargando() ? "SI" : "NO");
    // The touch is left unclaimed while the loading indicator or the chat's own popup is up, so
    // accepting has to wait until they are gone.
    if (pantalla.hayCargando() || pantalla.chat().hayPopupMeMolesta()) return false;
    eng::Node* nodo = tocado(toque, evento);
    if (!nodo) return false;
    // A tap while the dialog is already closing is still claimed by the return below, but doesn't
    // ask for a second close.
    if (!Alertas::cerrandose(nodo) && nodo == btAceptarComodin)
        pantalla.cerrarAlerta(CodigoCierre::AceptarComodin);
    return true;
}

// Asks for a rating with three answers. Each one is tracked, drops the popup flag, stores its
// answer under "PUNTUAR_APP" and closes; only the green button also opens the store page.
void AlertasAvisos::mostrarAlertaPuntuar() {
    if (pantalla.hayPopup()) return;
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();

    ponerTexto(panel, texto("puntuar"), 40, {240, 750});
    ponerTexto(panel, texto("puntuar_juego"), 26, {240, 520}, {400, 300});
    for (float x : {100.f, 170.f, 240.f, 310.f, 380.f}) ponerImagen(panel, "ico_estrella.png", {x, 430});

    const float medio = pantalla.tamanoVisible().width / 2.f;
    eng::Sprite* puntuar = ponerImagen(panel, "bt_verde.png", {140, 350});
    ponerTexto(panel, texto("puntuar"), 30, {140, 360});
    eng::Sprite* noQuiero = ponerImagen(panel, "bt_rojo.png", {350, 350});
    ponerTexto(panel, texto("no_quiero"), 30, {350, 360});
    eng::Sprite* masTarde = ponerImagen(panel, "bt_azul.png", {medio, 270});
    ponerTexto(panel, texto("mas_tarde"), 30, {medio, 280});
    if (puntuar) puntuar->setName("btPuntuar");
    if (noQuiero) noQuiero->setName("btNoQuiero");
    if (masTarde) masTarde->setName("btMasTarde");

    // Weak handles, because the listener is attached to these same buttons and must not depend on
    // their still being there.
    eng::WeakNode<eng::Node> verde(puntuar), rojo(noQuiero), azul(masTarde);
    // Claims the touches it handles: the flag drops at once here, and the
    // screen below must not take the same tap.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, verde, rojo, azul](eng::Touch* t, eng::Event* e) {
            eng::Node* nodo = tocado(t, e);
            if (!nodo) return false;
            // Taken but ignored: a second tap during the closing time would otherwise track and
            // store another answer and close again.
            if (Alertas::cerrandose(nodo)) return true;
            Sonidos::sonarPulsarBoton();
            if (nodo == verde.get()) {
                Utilidades::trackGoogleAnalytics("PUNTUAR APP SI");
                pantalla.marcarPopup(false);
                // Rating and refusing store the same value, so what is kept doesn't tell them
                // apart; only "later" stores a different one.
                BDLocal::setIntForKey("PUNTUAR_APP", -1);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
                // Opened last, when the answer is already stored and the close asked for, because
                // the link takes the player out of the game.
                abrirEnlace(Constantes::URL_MARKET_ANDROID);
            } else if (nodo == rojo.get()) {
                Utilidades::trackGoogleAnalytics("PUNTUAR APP NO");
                pantalla.marcarPopup(false);
                BDLocal::setIntForKey("PUNTUAR_APP", -1);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
            } else if (nodo == azul.get()) {
                Utilidades::trackGoogleAnalytics("PUNTUAR APP MAS TARDE");
                pantalla.marcarPopup(false);
                BDLocal::setIntForKey("PUNTUAR_APP", 30);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
            }
            return true;
        }));
    pantalla.ponerListener(puntuar, listener.get());
    pantalla.ponerListener(noQuiero, listener.get());
    pantalla.ponerListener(masTarde, listener.get());
    pantalla.ponerFondoAlerta();
}

// Offers an update once for each `version`. Neither button changes "ACTUALIZAR_APP", which is
// written on opening, so a refused version isn't offered again.
void AlertasAvisos::mostrarAlertaActualizar(int version) {
    // Comes before the version is stored: if another dialog is up, nothing is written and the
    // offer can still be made later.
    if (pantalla.hayPopup()) return;
    // With 12 stored, version 12 or lower shows nothing, while 13 is stored and shown.
    if (BDLocal::getIntForKey("ACTUALIZAR_APP") >= version) return;
    // Stored before showing, so that each version is offered once.
    BDLocal::setIntForKey("ACTUALIZAR_APP", version);
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();

    ponerTexto(panel, texto("actualizar"), 40, {240, 750});
    ponerTexto(panel, texto("txt_actualizar"), 26, {240, 520}, {400, 300});
    ponerImagen(panel, "cargando.png", {240, 400});

    eng::Sprite* aceptar = ponerImagen(panel, "bt_verde.png", {140, 200});
    ponerTexto(panel, texto("aceptar"), 36, {140, 210});
    eng::Sprite* cancelar = ponerImagen(panel, "bt_rojo.png", {340, 200});
    ponerTexto(panel, texto("cancelar"), 36, {340, 210});
    if (aceptar) aceptar->setName("btActualizar");
    if (cancelar) cancelar->setName("btNoActualizar");

    // Built like the rating prompt's listener: weak handles to the buttons, and a tap while
    // closing is claimed without effect.
    eng::WeakNode<eng::Node> verde(aceptar), rojo(cancelar);
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, verde, rojo](eng::Touch* t, eng::Event* e) {
            eng::Node* nodo = tocado(t, e);
            if (!nodo) return false;
            if (Alertas::cerrandose(nodo)) return true;
            Sonidos::sonarPulsarBoton();
            if (nodo == verde.get()) {
                Utilidades::trackGoogleAnalytics("ACTUALIZAR APP SI");
                pantalla.marcarPopup(false);
                BDLocal::setIntForKey("PUNTUAR_APP", -1);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
                abrirEnlace(Constantes::URL_MARKET_ANDROID);
            } else if (nodo == rojo.get()) {
                Utilidades::trackGoogleAnalytics("ACTUALIZAR APP NO");
                pantalla.marcarPopup(false);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
            }
            return true;
        }));
    pantalla.ponerListener(aceptar, listener.get());
    pantalla.ponerListener(cancelar, listener.get());
    pantalla.ponerFondoAlerta();
}

// Appears on top of the settings dialog, which is why it neither checks nor raises the frame's
// popup flag. It keeps its own flag and builds its own layer, leaving the dialog below untouched.
void AlertasAvisos::mostrarAlertaAjustesError(const char* mensaje) {
    // A second error while the popup is up is dropped, so only the first message is seen until the
    // player accepts.
    if (m_hayPopupAjustesError) return;
    m_hayPopupAjustesError = true;
    // Input boxes draw above every layer: they would cover the popup.
    pantalla.cuenta().mostrarCamposAjustes(false);

    const eng::Size tam = visible();
    // Black with an opacity of 230 out of 255, so the settings dialog stays only faintly visible
    // behind it.
    auto* capa = eng::LayerColor::create(eng::Color4B(0, 0, 0, 230), tam.width, tam.height);
    capa->setName("capaAjustesError");
    auto* interior = eng::Layer::create();
    interior->setPosition(0, 0);
    capa->addChild(interior);

    ponerTexto(interior, texto("atencion"), 50, {240, 650});
    ponerTexto(interior, texto(mensaje), 26, {240, 440}, {420, 300});
    eng::Sprite* aceptar = ponerImagen(interior, "bt_verde.png", {240, 200});
    if (aceptar) aceptar->setName("btAceptarAjustesError");
    ponerTexto(interior, texto("aceptar"), 36, {240, 210});

    // The popup's two layers are held weakly because the listener belongs to a button inside them;
    // owning handles would keep each alive through the other.
    eng::WeakNode<eng::Node> capaDebil(capa), interiorDebil(interior);
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, capaDebil, interiorDebil](eng::Touch* t, eng::Event* e) {
            if (!tocado(t, e)) return false;
            Sonidos::sonarPulsarBoton();
            eng::RefPtr<eng::Node> guarda(capaDebil.get()); // the listener's own node goes with it
            if (eng::Node* i = interiorDebil.get()) i->removeFromParentAndCleanup(true);
            if (eng::Node* c = capaDebil.get()) c->removeFromParentAndCleanup(true);
            // Undoes what the opening did, once the layers are gone: the flag drops so that later
            // errors can show, and the input boxes come back because nothing covers them any more.
            m_hayPopupAjustesError = false;
            pantalla.cuenta().mostrarCamposAjustes(true);
            return true;
        }));
    pantalla.ponerListener(aceptar, listener.get());
    pantalla.addChild(capa, Alertas::Z_ALERTA);
}

// Restores the flag and the input boxes but removes no node; the parameter is unused.
void AlertasAvisos::quitarHayPopupAjustesError(eng::Node*) {
    m_hayPopupAjustesError = false;
    pantalla.cuenta().mostrarCamposAjustes(true);
}

// Unlike the other notices it has no button and attaches no listener of its own.
void AlertasAvisos::mostrarAlertaConexion(const char* mensaje) {
    if (pantalla.hayPopup()) return;
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(155);
    // The notice is the dialog shown: the back key closes it like any other.
    eng::LayerColor* fondo = pantalla.fondoAlerta();
    eng::Layer* panel = pantalla.panelAlerta();
    // Carries the same tag as the lobby overlay's layer, so a search by that tag can find either
    // of them.
    fondo->setTag(Alertas::TAG_LOBBY);
    // Starts one screen height above its place; the move at the end brings it down.
    panel->setPosition(0, pantalla.tamanoVisible().height);

    ponerImagen(panel, "alerta_sin_conexion.png", {240, 480});
    if (eng::Label* titulo = ponerTexto(panel, texto("atencion"), 42, {240, 630}))
        titulo->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    ponerTexto(panel, texto(mensaje), 26, {240, 170}, {420, 300});
    // Adds the background to the screen itself, where the other openers call `ponerFondoAlerta`.
    pantalla.addChild(fondo, Alertas::Z_ALERTA);
    // Slides to the origin in 0.3 seconds, going slightly past it and settling back.
    panel->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, {0, 0})));
}

// Shows the wait for an opponent. An open dialog doesn't stop it: the popup flag is only logged,
// and the overlay is tracked by the frame's lobby flag instead.
void AlertasAvisos::mostrarAlertaLobby(std::string nombre, std::string idFB) {
    eng::log("mostrarAlertaLobby %d %s %s", pantalla.hayPopup() ? 1 : 0, nombre.c_str(), idFB.c_str());
    pantalla.marcarLobby(true);
    const eng::Size tam = visible();
    auto* capa = eng::LayerColor::create(eng::Color4B(0, 0, 0, 230), tam.width, tam.height);
    capa->setName("capaLobby");
    capa->setTag(Alertas::TAG_LOBBY);
    auto* interior = eng::Layer::create();
    // The content starts above the screen while the dark layer is already in place; only the
    // content slides in, at the end.
    interior->setPosition(0, tam.height);
    capa->addChild(interior);

    if (eng::Label* espera =
            ponerTexto(interior, texto("esperando_contrincante"), 36, {240, 605}, {420, 100}))
        espera->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    if (eng::Label* partida = ponerTexto(interior, texto("nueva_partida"), 36, {240, 525}, {420, 100}))
        partida->setTextColor(eng::Color4B::BLACK);

    // Draws one player. With a social id it loads the profile picture and adds the frame after it;
    // without one it uses the letter image made from the name. If that image can't be made, the
    // spot stays empty.
    auto ponerJugador = [&](const std::string& social, const std::string& nombreJugador, eng::Vec2 donde) {
        if (!social.empty()) {
            if (ImagenFB* foto = ImagenFB::crear("fondo_avatar_fb_partida")) {
                foto->setPosition(donde);
                foto->setScale(0.8f);
                interior->addChild(foto);
                foto->cargar(direccionFoto(social), true, "");
            }
            // Outside the check above, so the frame is placed even when the picture object could
            // not be created.
            ponerImagen(interior, "fondo_avatar_fb_listado.png", donde);
        } else if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(nombreJugador)) {
            letra->setPosition(donde);
            letra->setScale(0.8f);
            interior->addChild(letra);
        }
    };
    // The local player, read from the device's stored data, goes on the left at x 100 and the
    // opponent on the right at 380, with the turning wheel between them at 240.
    ponerJugador(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB),
                 BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), {100, 400});
    ponerJugador(idFB, nombre, {380, 400});

    eng::Sprite* cancelar = ponerImagen(interior, "bt_verde.png", {240, 200});
    if (cancelar) cancelar->setName("btCancelarLobby");
    if (eng::Label* rotulo = ponerTexto(interior, texto("cancelar"), 32, {240, 208}))
        rotulo->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    if (eng::Sprite* rueda = ponerImagen(interior, "cargando.png", {240, 400}))
        rueda->runAction(girarSiempre());

    pantalla.addChild(capa, Alertas::Z_ALERTA);
    // The listener sits on a button inside this layer, so it holds the layer weakly and checks it
    // on each tap.
    eng::WeakNode<eng::Node> capaDebil(capa);
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(piezas::listener([this, capaDebil](eng::Touch* t,
                                                                                             eng::Event* e) {
        eng::log("listenerLobby hayPopup %s hayCargando %s", pantalla.hayPopup() ? "SI" : "NO",
                 pantalla.hayCargando() ? "SI" : "NO");
        // The same rule as in `tocarComodin`: the cancel button doesn't respond while something is
        // loading or the chat's popup is up.
        if (pantalla.hayCargando() || pantalla.chat().hayPopupMeMolesta()) return false;
        eng::Node* nodo = tocado(t, e);
        eng::Node* capaLobby = capaDebil.get();
        if (!nodo || !capaLobby) return false;
        if (Alertas::cerrandose(nodo)) return true;
        // Drops at the tap, before the layer is gone; the layer itself stays for another 0.2
        // seconds.
        pantalla.marcarLobby(false);
        // The order counts: a short wait, then the screen's callback, then the removal. The layer
        // runs this sequence, so removing it earlier would end the sequence before the callback.
        auto* cierre =
            eng::Sequence::create(eng::DelayTime::create(0.2f),
                                  eng::CallFunc::create(&pantalla, [this] { pantalla.onCancelPartidaTR(); }),
                                  eng::RemoveSelf::create());
        // Marks the action as a closing one before it starts, so that it can be recognised while
        // it runs.
        cierre->setTag(Alertas::TAG_CIERRE);
        capaLobby->runAction(cierre);
        return true;
    }));
    pantalla.ponerListener(cancelar, listener.get());
    interior->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, {0, 0})));
}

// Called with a button the shared listener received. True means that it was this family's and is
// dealt with; false leaves it to others. Only the question's accept button is known here, since
// the other dialogs use the back button or a listener of their own.
bool AlertasAvisos::tocarBoton(eng::Node* nodo) {
    if (nodo != btConfirmar) return false;
    pantalla.cerrarAlerta(CodigoCierre::Confirmar);
    return true;
}

void AlertasAvisos::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    // Passes the addresses of the handles, not copies, so the frame can let go of them when the
    // dialog goes. The prompts' buttons live only in their listeners' captures and need no entry.
    nodos.insert(nodos.end(), {&btConfirmar, &btAceptarComodin});
}

// --- small builders

eng::Label* AlertasAvisos::ponerTexto(eng::Node* padre, const std::string& t, float tamano,
                                      eng::Vec2 posicion, eng::Size caja) {
    // Without a parent there is no label, so callers that go on to style the result test it for
    // null first.
    return padre ? piezas::texto(padre, t, tamano, posicion, piezas::Estilo{caja}) : nullptr;
}

eng::Sprite* AlertasAvisos::ponerImagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion) {
    // With no parent the caller places the sprite itself.
    return padre ? piezas::imagen(padre, fichero, posicion) : eng::Sprite::create(fichero);
}

eng::Sprite* AlertasAvisos::ponerImagenDePlist(eng::Node* padre, const std::string& nombre,
                                               eng::Vec2 posicion) {
    return piezas::imagenDePlist(padre, nombre, posicion);
}
