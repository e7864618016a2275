/*
 * Builds a match's lobby from its record and runs it until the player leaves, the board opens or a
 * rematch is asked for. iniciarLobby keeps the record, resets the state and lays out the screen.
 * The round number then separates a match in progress (below 4) from a finished one, which
 * ponerFinDePartida completes. Touches and the back key pass the same gates: an open popup, the
 * loading overlay and puedePulsar. partidaTerminada switches what the buttons do, accionPendiente
 * tells onConfirmar what to carry out, and esperando lets the rematch timers act once.
 */
#include "live/LobbyPartida.h"

#include <cstdint>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/ImagenFB.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "live/PantallaJuegoBase.h"
#include "screens/base/Piezas.h"
#include "screens/base/PublicidadCompleta.h"

namespace {

// Rows of rounds 1 to 3.
constexpr float kFilasRonda[3] = {470.f, 405.f, 340.f};
constexpr eng::Color4B kVerde{102, 204, 0, 255};
// The lobby's wait for the Java side's answer to an advertisement.
constexpr publicidad::Espera ESPERA_PUBLI{LobbyPartida<Alertas>::GRUPO_PUBLI, 6103,
                                          LobbyPartida<Alertas>::ESPERA_MAXIMA_PUBLI};

using piezas::idioma;
using piezas::idUsuarioGuardado;

// The opponent's user id: the record's "idUsuario", or its "idJugador2" when
// "idUsuario" names the local player.
int idRival(const PartidaLive& partida) {
    // For example, with local user 5 and a record holding idUsuario 5 and idJugador2 9, the result
    // is 9. If idUsuario were 9 it would be returned at once.
    const int id = partida.getIdUsuario();
    if (id != idUsuarioGuardado()) return id;
    const auto& documento = partida.getDocument();
    const auto otro = documento.FindMember("idJugador2");
    return otro != documento.MemberEnd() && otro->value.IsInt() ? otro->value.GetInt() : id;
}

// A text member of the record; empty when absent or not a text.
std::string textoDe(const PartidaLive& partida, const char* nombre) {
    const auto& documento = partida.getDocument();
    if (!documento.IsObject()) return "";
    const auto m = documento.FindMember(nombre);
    return m != documento.MemberEnd() && m->value.IsString() ? m->value.GetString() : "";
}

// Colours the higher of two labels; equal values colour neither.
void marcarMayor(eng::Label* mio, eng::Label* suyo, int a, int b) {
    if (a > b && mio) mio->setTextColor(kVerde);
    if (b > a && suyo) suyo->setTextColor(kVerde);
}

} // namespace

template <class Base> LobbyPartida<Base>::~LobbyPartida() = default;

template <class Base> bool LobbyPartida<Base>::iniciarLobby(PartidaLive* record) {
    // Without a record nothing is built. The other methods use datosPartidaLive without testing
    // it, so they rely on this check having passed.
    if (!record) return false;
    PantallaBase::init();
    // The reference keeps the record alive for callbacks that run long after this call, such as
    // timers and server replies.
    datosPartidaLive = eng::RefPtr<PartidaLive>(record);
    esperando = false;
    segundosCuentaAtras = 0;
    puedePulsar = true;
    this->medirTamanoVisible();
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(teclas, this);
    ponerDatosPartida();
    return true;
}

template <class Base>
eng::Label* LobbyPartida<Base>::rotulo(eng::Node* padre, const std::string& t, float tamano,
                                       eng::Vec2 posicion, eng::Size caja, bool sombra) {
    // The text is centred in caja both ways. The label can be null, so callers test the result
    // before using it.
    eng::Label* label =
        piezas::texto(padre, t, tamano, posicion,
                      piezas::Estilo{caja, eng::TextHAlignment::Center, eng::TextVAlignment::Center});
    if (label && sombra) label->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    return label;
}

// --- building

template <class Base> void LobbyPartida<Base>::ponerDatosPartida() {
    Utilidades::crearFicheroPlist("botones_tablero.plist");
    piezas::imagen(this, "fondo_partida.jpg", {240, 400});
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    ponerBotones();
    ponerJugadores();

    // The two variants make the countdown label at different moments. Both start it invisible, and
    // cuentaAtras writes to whichever one was made.
    if (cuentaAtrasOculta()) {
        // Counted, never shown.
        etiquetaCuentaAtras = rotulo(this, "", 36, {240, 34});
        if (eng::Label* cuenta = etiquetaCuentaAtras.get()) cuenta->setVisible(false);
    }
    ponerPuntos();

    btJugar = piezas::imagen(this, "bt_terminar.png", {240, 180});
    if (eng::Sprite* jugar = btJugar.get()) {
        jugar->setName("btJugar");
        const eng::Size tam = jugar->getContentSize();
        // The text is a child of the button, so its position is measured from the button's own
        // corner and it moves and scales with it.
        rotuloJugar = rotulo(jugar, idioma("jugar"), 36, {tam.width / 2, tam.height / 2 + 10});
    }
    etiquetaTitulo = rotulo(this, idioma("jugando"), 36, {240, 762});
    if (eng::Label* titulo = etiquetaTitulo.get()) titulo->setName("titulo");
    if (!cuentaAtrasOculta()) {
        etiquetaCuentaAtras = rotulo(this, "", 36, {240, 34});
        if (eng::Label* cuenta = etiquetaCuentaAtras.get()) {
            cuenta->setVisible(false);
            // Raised above the bottom bar, which has order 1 and lies at nearly the same height
            // (26 against 34).
            cuenta->setLocalZOrder(10);
        }
    }
    if (eng::Label* cuenta = etiquetaCuentaAtras.get()) cuenta->setName("cuentaAtras");

    PartidaLive& partida = *datosPartidaLive;
    eng::log("miTurno %d ronda %d", partida.getMiTurno(), partida.getRonda());
    int mios = 0, suyos = 0;
    // The round number counts the round in progress too: in round 2 the points of rounds 1 and 2
    // are added, and from 4 on the limit of 3 stops the loop at the last round.
    for (int i = 0; i < 3 && i < partida.getRonda(); ++i) {
        mios += partida.getPuntosPartida1(i);
        suyos += partida.getPuntosPartida2(i);
    }
    if (partida.getRonda() < 4) {
        // Chat, friend and share belong to a finished match. tocarBoton also tests their
        // visibility, so hiding them is what disables them.
        for (eng::Sprite* icono : {btChat.get(), btAmigo.get(), btCompartir.get()})
            if (icono) icono->setVisible(false);
        if (cuentaAtrasOculta()) {
            segundosCuentaAtras = SEGUNDOS_CUENTA_OCULTA;
            // Ticks once a second under the name CUENTA_ATRAS, which cuentaAtras needs to stop it.
            // In the variant with a visible countdown nothing is scheduled here.
            this->schedule([this](float dt) { cuentaAtras(dt); }, 1.0f, CUENTA_ATRAS);
        }
    } else {
        ponerFinDePartida(mios, suyos);
    }

    listenerLobby = eng::RefPtr<eng::EventListenerTouchOneByOne>(
        piezas::listener([this](eng::Touch* t, eng::Event* e) { return tocarBoton(t, e); }));
    // One handler serves the six buttons and tells them apart by node. A button whose picture
    // could not be made is null and is skipped.
    for (eng::Sprite* boton :
         {btJugar.get(), btAtras.get(), btSonido.get(), btChat.get(), btAmigo.get(), btCompartir.get()})
        if (boton) this->ponerListener(boton, listenerLobby.get());
}

template <class Base> void LobbyPartida<Base>::ponerBotones() {
    btSonido = piezas::imagen(
        this, BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO) ? "sonido_on.png" : "sonido_off.png",
        {40, 762});
    if (eng::Sprite* sonido = btSonido.get()) {
        sonido->setName("btSonido");
        sonido->setLocalZOrder(10);
    }
    eng::Sprite* barra = piezas::imagenDePlist(this, "barra_tablero.jpg", {240, 26});
    if (barra) barra->setLocalZOrder(1);
    // The icons' positions are relative to the bar. If the bar could not be made they hang from
    // the screen itself, and the same numbers are measured from the screen's corner.
    eng::Node* padre = barra ? static_cast<eng::Node*>(barra) : this;
    // Each entry points at the member that will hold the sprite, so the loop below can fill four
    // different members with the same code.
    const struct {
        eng::WeakNode<eng::Sprite>* boton;
        const char* imagen;
        float x;
        const char* nombre;
    } iconos[] = {{&btAtras, "ico_volver_tab.png", 50, "btAtras"},
                  {&btAmigo, "ico_amigo.png", 140, "btAmigo"},
                  {&btCompartir, "ico_fb_tab.png", 240, "btCompartir"},
                  {&btChat, "bt_juego_chat_off.png", 430, "btChat"}};
    for (const auto& icono : iconos) {
        *icono.boton = piezas::imagenDePlist(padre, icono.imagen, {icono.x, 25});
        if (eng::Sprite* s = icono.boton->get()) {
            s->setName(icono.nombre);
            s->setLocalZOrder(1);
        }
    }
    if (eng::Sprite* chat = btChat.get(); chat && BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT))
        chat->setVisible(false);
}

// Puts the local player on the left (x 110) and the opponent on the right (x 370). The local
// player gets a photo when a social network id is stored and a letter picture otherwise; the
// opponent gets the letter picture in either case.
template <class Base> void LobbyPartida<Base>::ponerJugadores() {
    rotulo(this, idioma("tu"), 26, {110, 580}, eng::Size(0, 0), false);
    const std::string idFB = BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB);
    if (!idFB.empty()) {
        const std::string direccion = piezas::fotoRedSocial(idFB);
        eng::log("pone imagen %s", direccion.c_str());
        if (ImagenFB* foto = ImagenFB::crear("fondo_avatar_fb_partida")) {
            foto->setPosition({110, 650});
            foto->setScale(1.1f);
            this->addChild(foto);
            foto->cargar(direccion, true, "");
        }
        // Added after the photo so that the frame is drawn over it.
        if (eng::Sprite* marco = piezas::imagenDePlist(this, "fondo_avatar_fb_partida_mio.png", {110, 650}))
            marco->setScale(0.9f);
    } else if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(
                   BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO))) {
        letra->setPosition({110, 650});
        letra->setScale(1.2f);
        this->addChild(letra);
    }
    const std::string rival = datosPartidaLive->getNombre();
    rotulo(this, rival, 26, {370, 580}, eng::Size(0, 0), false);
    if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(rival)) {
        letra->setPosition({370, 650});
        letra->setScale(1.2f);
        this->addChild(letra);
    }
}

template <class Base> void LobbyPartida<Base>::ponerPuntos() {
    PartidaLive& partida = *datosPartidaLive;
    const int ronda = partida.getRonda();
    int mios = 0, suyos = 0;
    for (int i = 0; i < 3; ++i) {
        eng::Label* mio = rotulo(this, "-", 40, {110, kFilasRonda[i]}, eng::Size(240, 50));
        eng::Label* suyo = rotulo(this, "-", 40, {370, kFilasRonda[i]}, eng::Size(240, 50));
        puntosMios[i] = mio;
        puntosSuyos[i] = suyo;
        // Rounds not reached keep their "-". In round 2 the first two rows show numbers, the third
        // does not, and just the first can be coloured, since 0 < 2 - 1 but 1 is not. In round 4
        // the three rows can be.
        if (i >= ronda) continue;
        const int a = partida.getPuntosPartida1(i);
        const int b = partida.getPuntosPartida2(i);
        if (mio) mio->setString(std::to_string(a));
        if (suyo) suyo->setString(std::to_string(b));
        mios += a;
        suyos += b;
        // Only a round already played has a winner to show.
        if (i < ronda - 1) marcarMayor(mio, suyo, a, b);
    }
    totalMio = rotulo(this, std::to_string(mios), 40, {110, 260}, eng::Size(240, 55));
    totalSuyo = rotulo(this, std::to_string(suyos), 40, {370, 260}, eng::Size(240, 55));
    // Unlike the rows, the totals are coloured in mid-match too, showing who leads so far.
    marcarMayor(totalMio.get(), totalSuyo.get(), mios, suyos);
}

template <class Base> void LobbyPartida<Base>::ponerFinDePartida(int mios, int suyos) {
    for (eng::Sprite* icono : {btChat.get(), btAmigo.get(), btCompartir.get()})
        if (icono) icono->setVisible(true);
    // From here on the play button asks for a rematch, and the back button and key leave without
    // asking for confirmation.
    partidaTerminada = true;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_ROOM, "");
    if (eng::Label* r = rotuloJugar.get()) r->setString(idioma("revancha"));
    eng::log("total1 %d total2 %d", mios, suyos);

    // These are the texts for a draw, and they stand when neither comparison below holds. With 12
    // against 9 the title becomes "ganada" and the message starts with "12 - 9. ".
    const char* titulo = "empatada";
    const char* clave = "empatado_jugar_con";
    const char* imagen = "alerta_nueva_partida.png";
    if (mios > suyos) {
        titulo = "ganada", clave = "ganado_jugar_con", imagen = "alerta_ganar_partida.png";
    } else if (mios < suyos) {
        titulo = "perdida", clave = "perdido_jugar_con", imagen = "alerta_perder_partida.png";
    }
    if (eng::Label* t = etiquetaTitulo.get()) t->setString(idioma(titulo));
    const std::string mensaje = std::to_string(mios) + " - " + std::to_string(suyos) + ". " +
                                Utilidades::obtenerCadenaIdioma(clave, datosPartidaLive->getNombre());
    this->mostrarAlertaConfirmacion(mensaje.c_str(), imagen, "");
    // onConfirmar has no step of its own for this value: accepting the result alert just clears
    // it.
    accionPendiente = PARTIDA_NUEVA;

    if (!PublicidadAdmob::esAddFree()) {
        eng::log("mostramos publicidad");
        // Locked before the 0.2 second delay starts, so neither a button nor the back key can act
        // while the advertisement is on its way. The answers to the advertisement unlock it.
        puedePulsar = false;
        this->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.2f),
                                  eng::CallFunc::create(this, [this] { ponerPublicidadCompleta(this); })));
    }
}

// --- input

template <class Base> bool LobbyPartida<Base>::tocarBoton(eng::Touch* toque, eng::Event* evento) {
    // Returning false leaves the touch unclaimed, so a blocked lobby neither animates nor acts.
    if (this->hayPopup() || this->hayCargando() || !puedePulsar) return false;
    eng::Node* nodo = piezas::tocado(toque, evento);
    if (!nodo) return false;
    Utilidades::animacionBoton(nodo);

    // nodo is not null here, so a button that no longer exists, whose get() gives null, cannot
    // match in any of these comparisons.
    if (nodo == btJugar.get()) {
        if (!nodo->isVisible()) return true;
        if (partidaTerminada)
            mostrarAlertaLobbyAuto();
        else
            jugarEnCurso();
    } else if (nodo == btAtras.get()) {
        if (partidaTerminada)
            irPrincipal();
        else
            confirmarAbandono();
    } else if (nodo == btSonido.get()) {
        pulsarSonido();
    } else if (nodo == btChat.get()) {
        if (nodo->isVisible()) this->mostrarChat(idRival(*datosPartidaLive));
    } else if (nodo == btAmigo.get()) {
        if (nodo->isVisible()) pulsarAmigo();
    } else if (nodo == btCompartir.get()) {
        if (nodo->isVisible()) pulsarCompartir();
    }
    return true;
}

template <class Base> void LobbyPartida<Base>::confirmarAbandono() {
    // Set along with the alert, because onConfirmar receives no argument and reads from here what
    // was accepted.
    accionPendiente = ABANDONAR;
    this->mostrarAlertaConfirmacion("salir_partida", "alerta_borrar_partida.png", "");
}

template <class Base> void LobbyPartida<Base>::pulsarSonido() {
    // Read once before anything changes: the volume, the picture and the stored setting all switch
    // from this same value. With sound on, the volume goes to 0, the picture to "sonido_off.png"
    // and the setting to false.
    const bool encendido = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO);
    // With no audio playing there is no volume to change, but the picture and the setting still
    // switch.
    if (Sonidos::audioId != eng::AudioEngine::INVALID_AUDIO_ID)
        eng::Context::current().get<eng::AudioEngine>().setVolume(Sonidos::audioId, encendido ? 0.f : 0.6f);
    if (eng::Sprite* boton = btSonido.get())
        boton->setTexture(encendido ? "sonido_off.png" : "sonido_on.png");
    if (encendido)
        BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    else
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
}

template <class Base> void LobbyPartida<Base>::pulsarAmigo() {
    // The overlay also makes tocarBoton refuse touches, so the request cannot be sent twice.
    // aniadirAmigo takes it off when the reply comes.
    this->mostrarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->agregarEntero("idNuevoAmigo", idRival(*datosPartidaLive));
    usuario->setAccion(Constantes::ACCION_NUEVO_AMIGO);
    HacerPeticion::peticion(usuario->serialize(), this, &LobbyPartida::aniadirAmigo);
}

template <class Base> void LobbyPartida<Base>::pulsarCompartir() {
    // Without a stored social network id the press starts the login and ends there, with no
    // capture.
    if (BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty()) {
        this->fb().loginFB();
        return;
    }
    piezas::imagen(this, "cabecera_texto.png", {240, 95});
    this->fb().capturarParaCompartir();
}

template <class Base>
void LobbyPartida<Base>::aniadirAmigo(eng::HttpClient*, const eng::HttpResponse* response) {
    // Done before reading the reply, since recibirDatos may throw, and the overlay would otherwise
    // stay and keep the lobby blocked.
    this->ocultarCargando();
    // The reference releases the object on the throwing path as well.
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (Utilidades::recibirDatos(response, respuesta.get(), true))
            this->mostrarAlerta("amigo_añadido_correctamente", "alerta_nuevo_amigo.png", "");
    } catch (const char* fallo) {
        // A reply that never came has no message of its own: the failure says what went wrong.
        const char* mensaje = respuesta->getMensaje();
        this->mostrarAlerta(mensaje && *mensaje ? mensaje : fallo, "", "");
    }
}

template <class Base> void LobbyPartida<Base>::teclaAtras() {
    // With a popup open the key cancels the popup rather than leaving the lobby. Under the loading
    // overlay, or while puedePulsar is false, it does nothing.
    if (this->hayPopup() || this->hayCargando()) {
        eng::log("CANCEL");
        if (this->hayCargando() || !puedePulsar) return;
        this->cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
        return;
    }
    if (!puedePulsar) {
        eng::log("CANCEL");
        return;
    }
    if (partidaTerminada)
        irPrincipal();
    else
        confirmarAbandono();
    eng::log("ATRAS");
}

template <class Base> void LobbyPartida<Base>::onConfirmar() {
    eng::log("onConfirmar ACCION  %s", accionPendiente.c_str());
    if (accionPendiente == ABANDONAR) {
        // Keeps the lobby from taking further touches while the change of screen is under way.
        this->mostrarCargando();
        irPrincipal();
        return;
    }
    accionPendiente.clear();
}

// --- countdown and ways out

template <class Base> void LobbyPartida<Base>::cuentaAtras(float) {
    // Lowered before the test, so a start of 3 gives 2, 1, 0 and then -1: the board opens on the
    // fourth tick, one more than the starting number.
    --segundosCuentaAtras;
    if (eng::Label* cuenta = etiquetaCuentaAtras.get())
        cuenta->setString(std::to_string(segundosCuentaAtras));
    if (segundosCuentaAtras < 0) {
        // Stopped before the board opens, so that a further tick cannot open it again.
        this->unschedule(CUENTA_ATRAS);
        abrirTablero();
    }
}

template <class Base> void LobbyPartida<Base>::abrirTablero() {
    DestinoPantalla destino{pantallaTablero(), {}, nullptr};
    // Hands over the same record, so the board goes on with this match.
    destino.partidaLive = datosPartidaLive.get();
    piezas::irA(destino);
}

template <class Base> void LobbyPartida<Base>::irPrincipal() { piezas::irA(Pantalla::Principal); }

// --- full-screen advertisement

template <class Base> void LobbyPartida<Base>::ponerPublicidadCompleta(eng::Node*) {
    // The record may have no order text, and a null must not reach the call as a string.
    const char* orden = datosPartidaLive->getOrdenPublicidad();
    publicidad::mostrar(
        *this, ESPERA_PUBLI, orden ? orden : "", puedePulsar,
        [this](eng::Ref* n, const eng::Value& v) { resetearPubliCompleta(n, v); },
        [this](eng::Ref* n, const eng::Value& v) { publicidadNoCargada(n, v); });
}

template <class Base> void LobbyPartida<Base>::resetearPubliCompleta(eng::Ref*, const eng::Value&) {
    // Tells whether the lobby was still waiting. The stored advertisement state is reset even for
    // a late answer, but the overlay and the lock are touched just for one in time.
    const bool esperaba = publicidad::terminar(*this, ESPERA_PUBLI, "resetearPubliCompleta");
    BDLocal::resetearPubliCompleta();
    // Past the wait the lobby was given back already.
    if (!esperaba) return;
    this->ocultarCargando();
    // The overlay goes at once, but puedePulsar is not set until 3 seconds later, through
    // dejarPulsarPartida.
    this->runAction(eng::Sequence::create(eng::DelayTime::create(3.f),
                                          eng::CallFunc::create(this, [this] { dejarPulsarPartida(this); })));
}

template <class Base> void LobbyPartida<Base>::publicidadNoCargada(eng::Ref*, const eng::Value&) {
    // No advertisement was shown, so the buttons come back at once without the 3 second delay. A
    // late answer changes nothing.
    if (!publicidad::terminar(*this, ESPERA_PUBLI, "publicidadNoCargada")) return;
    puedePulsar = true;
    this->ocultarCargando();
}

template <class Base> void LobbyPartida<Base>::dejarPulsarPartida(eng::Node*) { puedePulsar = true; }

// --- rematch

template <class Base> void LobbyPartida<Base>::mostrarAlertaLobbyAuto() {
    eng::log("mostrarAlertaLobbyAuto");
    // Set before the timer starts, because crearPartidaAuto does nothing unless a wait is open.
    esperando = true;
    this->marcarLobby(true);
    this->medirTamanoVisible();
    // For a draw that is not negative this gives 5 to 14 seconds: 37 gives 7 + 5 = 12.
    const int segundos = eng::random::next() % 10 + 5;
    this->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(segundos)),
                                          eng::CallFunc::create(this, [this] { crearPartidaAuto(this); })));
    this->avisos().mostrarAlertaLobby(datosPartidaLive->getNombre(), "");
}

template <class Base> void LobbyPartida<Base>::crearPartidaAuto(eng::Node*) {
    if (!esperando) return;
    // The wait is over: one rematch is asked for, whichever wait's timer runs
    // out first, and the lobby stands as at the end of the match until the
    // reply opens the new one.
    esperando = false;
    this->marcarPopup(false);
    this->marcarLobby(false);
    // The lobby notice may have been opened more than once, so layers are removed by tag until
    // none is left. Each pass takes one away, which ends the loop.
    if (eng::Node* fondo = this->fondoAlerta()) fondo->removeFromParentAndCleanup(true);
    while (eng::Node* capa = this->getChildByTag(Alertas::TAG_LOBBY)) capa->removeFromParentAndCleanup(true);

    // The new match asks the server for its panels as any new match does, with
    // the same opponent; the reply opens the new lobby. The starter sends the
    // analytics event and logs the start.
    const PartidaLive& partida = *datosPartidaLive;
    const int rival = idRival(partida);
    // Kept in a local so that the pointer from c_str() stays valid during the call below. The
    // temporary from textoDe likewise lives until its call returns.
    const std::string nombre = partida.getNombre();
    // The kind of lobby chooses the starter. The live one also passes the opponent's "idFB", which
    // is empty when the record has none.
    if (pantallaLobby() == Pantalla::PartidaLive)
        this->crearPartida(rival, nombre.c_str(), textoDe(partida, "idFB").c_str());
    else
        this->crearPartidaAutoContra(rival, nombre.c_str());
}

// The template's members are defined in this source file, so the bases it can be used with have to
// be listed here. Using another base without adding its line would fail to link.
template class LobbyPartida<Alertas>;
template class LobbyPartida<PantallaJuegoBase>;
