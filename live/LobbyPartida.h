#pragma once

#include <new>
#include <string>

#include "core/PublicidadAdmob.h"
#include "core/TablaPantallas.h"
#include "eng/base/Ref.h"
#include "eng/scene/Scene.h"
#include "eng/storage/Value.h"
#include "live/PartidaLive.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"

namespace eng {
class Event;
class Label;
class Touch;
} // namespace eng

// What the lobby of a live match and the lobby of a match against the
// automatic opponent share: both players, the rounds' points and totals, the
// result at the end of the match with its full-screen advertisement, the
// rematch, and the back, sound, chat, add-friend and share buttons. `Base` is
// the dialog frame the concrete lobby stands on. Built for Alertas and for
// PantallaJuegoBase only (LobbyPartida.cpp).
template <class Base> class LobbyPartida : public Base {
public:
    static constexpr const char* GRUPO_PUBLI = "PubliSelectors";
    static constexpr const char* ABANDONAR = "ABANDONAR";
    static constexpr const char* PARTIDA_NUEVA = "PARTIDA_NUEVA";
    // How long the lobby waits for the Java side to answer a full-screen
    // advertisement before it takes taps again.
    static constexpr float ESPERA_MAXIMA_PUBLI = esperaPuente::MAXIMA;
    // Schedule key of the countdown.
    static constexpr const char* CUENTA_ATRAS = "cuentaAtras";
    // Seconds of the hidden countdown of a lobby that opens its board by itself.
    static constexpr int SEGUNDOS_CUENTA_OCULTA = 20;

    ~LobbyPartida() override;

    // CodigoCierre::Cancelar (an alert's accept, a question's cancel) only closes the dialog here.
    void onCancel() override {}
    // The rematch overlay's cancel: the wait is off.
    void onCancelPartidaTR() override { esperando = false; }
    void onConfirmar() override;
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open here.
    void onNuevaPartida(Partidas*) override {}
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    // Builds the whole screen from the record.
    void ponerDatosPartida();
    // One second of the countdown; the board opens once it has run out.
    void cuentaAtras(float dt);
    void aniadirAmigo(eng::HttpClient* client, const eng::HttpResponse* response);

    // Full-screen advertisement at the end of the match.
    void ponerPublicidadCompleta(eng::Node* nodo);
    void resetearPubliCompleta(eng::Ref* nodo, const eng::Value& valor);
    void publicidadNoCargada(eng::Ref* nodo, const eng::Value& valor);
    void dejarPulsarPartida(eng::Node* nodo);

    // The rematch: a wait of 5 to 14 s under the lobby overlay, then a new
    // match against the same opponent, asked of the server as the starters ask
    // for one; its reply opens the new lobby.
    void mostrarAlertaLobbyAuto();
    void crearPartidaAuto(eng::Node* nodo);

    // The buttons and the back key act.
    bool puedePulsar = true;
    // Shared with the board the lobby leads to.
    eng::RefPtr<PartidaLive> datosPartidaLive;
    // The record's round is 4 or more.
    bool partidaTerminada = false;
    // "ABANDONAR" or "PARTIDA_NUEVA".
    std::string accionPendiente;
    eng::WeakNode<eng::Label> etiquetaCuentaAtras;
    bool esperando = false;
    int segundosCuentaAtras = 0;

    eng::WeakNode<eng::Sprite> btJugar, btAtras, btSonido, btChat, btAmigo, btCompartir;
    eng::WeakNode<eng::Label> rotuloJugar, etiquetaTitulo;
    // The points of each round (mine, theirs) and the totals, for reading back.
    eng::WeakNode<eng::Label> puntosMios[3], puntosSuyos[3], totalMio, totalSuyo;

protected:
    // The concrete lobbies' create and createScene; the banner goes before
    // the lobby is built.
    template <class Lobby> static Lobby* crearLobby(PartidaLive* record) {
        auto* lobby = new (std::nothrow) Lobby();
        if (!lobby) return nullptr;
        PublicidadAdmob::quitarPublicidadBanner();
        if (!lobby->init(record)) {
            delete lobby;
            return nullptr;
        }
        lobby->autorelease();
        return lobby;
    }
    template <class Lobby> static eng::Scene* crearEscenaLobby(PartidaLive* record) {
        eng::Scene* escena = eng::Scene::createWithPhysics();
        if (!escena) return nullptr;
        if (Lobby* lobby = Lobby::create(record)) escena->addChild(lobby);
        return escena;
    }

    // Common steps of the concrete lobby's init: false without a record.
    bool iniciarLobby(PartidaLive* record);
    // Where the lobby leads.
    virtual Pantalla pantallaLobby() const = 0;
    virtual Pantalla pantallaTablero() const = 0;
    // The play button while the match is on.
    virtual void jugarEnCurso() = 0;
    // The countdown is the automatic lobby's hidden one.
    virtual bool cuentaAtrasOculta() const = 0;

    void abrirTablero();
    void irPrincipal();
    void confirmarAbandono();
    eng::Label* rotulo(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                       eng::Size caja = eng::Size(0, 0), bool sombra = true);

private:
    void ponerJugadores();
    void ponerPuntos();
    void ponerFinDePartida(int totalMio, int totalSuyo);
    void ponerBotones();
    bool tocarBoton(eng::Touch* toque, eng::Event* evento);
    void pulsarSonido();
    void pulsarAmigo();
    void pulsarCompartir();
    void teclaAtras();

    eng::RefPtr<eng::EventListenerTouchOneByOne> listenerLobby;
};
