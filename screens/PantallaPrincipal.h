#pragma once

#include <string>
#include <vector>

#include "core/DatosPartida.h"
#include "core/Partidas.h"
#include "eng/base/Ref.h"
#include "eng/scene/WeakNode.h"
#include "eng/storage/Value.h"
#include "eng/ui/ListView.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
} // namespace eng

// The cursors at the start of one page: how many games of each list the
// pages before it took.
class Pagina {
public:
    Pagina() = default;
    Pagina(int mias, int pendientes, int otros, int terminadas)
        : desdeMias(mias), desdePendientes(pendientes), desdeOtros(otros), desdeTerminadas(terminadas) {}
    ~Pagina() {}

    int desdeMias = 0;
    int desdePendientes = 0;
    int desdeOtros = 0;
    int desdeTerminadas = 0;
};

// The hub after log-in: the player's games in pages of at most 30 rows, in
// four sections (my turn, waiting for confirmation, the rival's turn,
// finished), the buttons and confirmations of the rows, the sibling-game
// strip, full-screen advertisements, the prompts the screen raises by itself
// and the refresh pushed by the Java side.
class PantallaPrincipal : public Alertas {
public:
    static constexpr const char* GRUPO_REFRESCAR = "RefrescarSelector";
    static constexpr const char* GRUPO_PUBLI = "PubliSelectors";
    static constexpr int MAX_PARTIDAS_PAGINA = 30;
    // Silent resends of the list request before the alert.
    static constexpr int MAX_REINTENTOS = 20;
    // How long the screen waits for the Java side to answer a full-screen
    // advertisement before it takes taps again (seconds of running app).
    static constexpr float ESPERA_MAXIMA_PUBLI = esperaPuente::MAXIMA;

    static eng::Scene* createScene();
    static PantallaPrincipal* create();
    ~PantallaPrincipal() override;
    bool init() override;

    // --- list and pages
    void mostrarPantalla();
    // Sends the list request; its arguments are ignored, so it is also the
    // reply method of every request whose answer is simply a fresh list.
    void obtenerListaPartidas(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirListaPartidas(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarPartidas();
    void mostrarPagina(Partidas* pagina);
    void ponerDatosPartida(int seccion, DatosPartida* partida, bool ultima);
    void selectedPartida(eng::ui::ListView* lista, eng::ui::ListView::EventType tipo);
    void refrescarListaPartidas(eng::Ref* nodo, const eng::Value& valor);

    // --- the frame's callbacks
    void onNuevaPartida(Partidas* lista) override;
    void onConfirmar() override;
    void onCancel() override;
    void onSalir() override;
    void onCancelPartidaTR() override;
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    // Reply of the rematch asked from a finished row.
    void recibirNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);

    // --- full-screen advertisement
    virtual void ponerPublicidadCompleta(eng::Node* nodo);
    void resetearPubliCompleta(eng::Ref* nodo, const eng::Value& valor);
    void publicidadNoCargada(eng::Ref* nodo, const eng::Value& valor);
    virtual void dejarPulsarPartida(eng::Node* nodo);

    // The sibling-game pop-up of entry `indice` of the list reply.
    void mostrarVentanaJuegoNuevo(int indice);

    // Kept for the real-time matches, which no screen starts.
    void timeoutPartida(float dt);
    void repuestaObtenerCategorias(eng::HttpClient* client, const eng::HttpResponse* response);
    // Makes `listenerPrincipal` afresh (the screen build and every page do).
    void listenerTocarBt();
    void conectarPhoton() {}
    void gestionPartidasReales() {}

    const char* getTypeName() const override { return "PantallaPrincipal"; }

    // --- state
    eng::WeakNode<eng::ui::ListView> vistaLista;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listenerPrincipal;
    // Row buttons of the pages built so far, one list per action. Weak: a
    // button that left with its page can never match a touched node.
    std::vector<eng::WeakNode<eng::Node>> filasTerminar, filasEliminar, filasEliminarAleatoria, filasRechazar,
        filasRevancha, filasChat;
    bool saliendo = false;
    std::string partidaSeleccionada;
    // The question of the open confirmation.
    std::string accion;
    bool puedePulsar = false;
    int desdeMias = 0;
    int desdePendientes = 0;
    int desdeOtros = 0;
    int desdeTerminadas = 0;
    int paginaActual = 0;
    std::vector<Pagina> inicioPaginas;
    eng::RefPtr<Partidas> listaPartidas;
    eng::WeakNode<eng::Sprite> botonOpciones, botonRefrescar, flechaDerecha, flechaIzquierda,
        botonNuevaPartida, botonEliminarTodas;

private:
    // Every list of the reply, in page order.
    int totalPartidas() const;
    void reiniciarPaginas();
    void pulsarFlechaDerecha();
    void pulsarFlechaIzquierda();
    void ponerFilaNuevaPartida();
    void ponerCabecera(int seccion);
    void programarAviso(const DatosPartida& partida);
    void quitarFilasMuertas();

    bool tocarPrincipal(eng::Touch* toque, eng::Event* evento);
    void teclaAtras();
    void pedirConfirmacion(const std::string& pendiente);
    void enviarAccion(const char* accionServidor, bool conPartida);
    void pedirRevancha(int idJugador2);

    void comprobarCargarPublicidad();
    void comprobarMostrarPublicidad();
    void descontarPuntuar();
    void ofrecerDorvik();
    void pedirInvitacion();
    void ponerOtrosJuegos();
    bool tocarOtrosJuegos(eng::Touch* toque, eng::Event* evento);

    // The advertisement order of the list reply that scheduled the advertisement.
    std::string ordenPublicidad;
};
