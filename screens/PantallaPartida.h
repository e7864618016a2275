#pragma once

#include <string>

#include "core/DatosPartida.h"
#include "eng/base/Ref.h"
#include "eng/scene/WeakNode.h"
#include "eng/storage/Value.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"

namespace eng {
class Scene;
}

// One turn-based game: both players, the rounds' scores, the state, and the
// buttons to play, ask for a rematch, ring the rival, add them as a friend,
// chat, share and refresh. Opened with a game record, or with a game id that
// it fetches first ("info_partida").
class PantallaPartida : public Alertas {
public:
    static constexpr const char* GRUPO_PUBLI = "PubliSelectors";
    static constexpr const char* PARTIDA_NUEVA = "PARTIDA_NUEVA";
    // Calls of the resend of the game request; the alert comes after these.
    static constexpr int MAX_REINTENTOS = 21;
    // How long the screen waits for the Java side to answer a full-screen
    // advertisement before it takes taps again.
    static constexpr float ESPERA_MAXIMA_PUBLI = esperaPuente::MAXIMA;

    static eng::Scene* createScene(DatosPartida* partida);
    static eng::Scene* createScene(const std::string& idPartida);
    static PantallaPartida* create(DatosPartida* partida);
    static PantallaPartida* create(const std::string& idPartida);
    ~PantallaPartida() override;

    // The plain form of the layer stays reachable.
    using Alertas::init;
    bool init(DatosPartida* partida);
    bool init(const std::string& idPartida);

    void ponerDatosPartida(DatosPartida* partida);

    void recibirDatosPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirPeticionCampana(eng::HttpClient* client, const eng::HttpResponse* response);
    void aniadirAmigo(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirTerminarPartida(eng::HttpClient* client, const eng::HttpResponse* response);

    // Full-screen advertisement and the Java side's answers.
    virtual void ponerPublicidadCompleta(eng::Node* nodo, const char* ordenPublicidad);
    void resetearPubliCompleta(eng::Ref* nodo, const eng::Value& valor);
    void publicidadNoCargada(eng::Ref* nodo, const eng::Value& valor);
    virtual void dejarPulsarPartida(eng::Node* nodo);

    // CodigoCierre::Cancelar (an alert's accept, a question's cancel) only closes the dialog here.
    void onCancel() override {}
    // No lobby overlay opens here.
    void onCancelPartidaTR() override {}
    void onConfirmar() override;
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open here.
    void onNuevaPartida(Partidas*) override {}
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    const char* getTypeName() const override { return "PantallaPartida"; }

    bool puedePulsar = true;
    int reintentosPartida = 0;
    eng::WeakNode<eng::Sprite> barraInferior;
    int idContrincante = 0;
    std::string idPartida;
    std::string accion;
    bool tutorialEnPantalla = false;

private:
    void iniciarComun();
    // Asks the Java side to load the full-screen advertisement when one is near.
    void cargarPublicidad(const eng::Value& orden);
    // The visible size, the back key and an empty texture cache.
    void escucharTeclas();
    void pedirPartida();
    bool tocar(eng::Touch* toque, eng::Event* evento);
    bool tocarTutorial(eng::Touch* toque, eng::Event* evento);
    void teclaAtras();
    void irTablero();
    void pulsarJugar();
    void pulsarSonido();
    void compartir();
    void ponerEstado(DatosPartida* datos);
    void ponerJugadoresYRondas(DatosPartida* datos);
    void programarPublicidad(DatosPartida* datos);

    eng::RefPtr<DatosPartida> partida;
    // Opened with a game id (the back key's simpler form).
    bool porId = false;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listenerPartida;
    eng::WeakNode<eng::Sprite> btAtras, btChat, btAmigo, btRefrescar, botonCompartir, btSonido, btJugar,
        btCampana, tutorial;
};
