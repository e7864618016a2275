#pragma once

#include <string>
#include <vector>

#include "core/DatosPartida.h"
#include "eng/base/Ref.h"
#include "eng/scene/WeakNode.h"
#include "eng/ui/ListView.h"
#include "screens/base/Alertas.h"

namespace eng {
class Scene;
}

// The player's finished games in three sections (won, lost, cancelled): open
// one, delete one or all, or ask a former rival for a new game.
class PantallaTerminadas : public Alertas {
public:
    static constexpr const char* TERMINAR_PARTIDA = "TERMINAR_PARTIDA";
    static constexpr const char* TERMINAR_TODAS = "TERMINAR_TODAS";
    static constexpr const char* ACEPTAR_PARTIDA = "ACEPTAR_PARTIDA";
    // List requests of one visit, resends and fetches after deletions included.
    static constexpr int MAX_PETICIONES_LISTA = 7;

    // The flag has no effect.
    static eng::Scene* createScene(bool);
    static PantallaTerminadas* create(bool);
    ~PantallaTerminadas() override;
    // The plain form of the layer stays reachable.
    using Alertas::init;
    bool init(bool);

    // The list request; its arguments are not read, so it also answers the deletions.
    void obtenerListaPartidas(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirListaPartidas(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarPartidas(Partidas* lista);
    void ponerDatosListaJugadas(DatosPartida* partida);
    void selectedPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType eventType);
    void recibirNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    // Makes `listenerTerminadas` (hides the dialog frame's listener of the same name).
    void listenerTocarBt();

    void onConfirmar() override;
    void onNuevaPartida(Partidas* partidas) override;
    // CodigoCierre::Cancelar (an alert's accept, a question's cancel) only closes the dialog here.
    void onCancel() override {}
    // No lobby overlay opens here.
    void onCancelPartidaTR() override {}
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    const char* getTypeName() const override { return "PantallaTerminadas"; }

    eng::RefPtr<eng::EventListenerTouchOneByOne> listenerTerminadas;
    eng::WeakNode<eng::ui::ListView> vistaLista;
    std::vector<eng::WeakNode<eng::Sprite>> filasEliminar;
    int peticionesLista = 0;
    bool saliendo = false;
    std::string partidaSeleccionada;
    std::string accion;
    eng::WeakNode<eng::Sprite> botonVolver;
    eng::WeakNode<eng::Sprite> botonPapelera;
    std::vector<eng::WeakNode<eng::Sprite>> filasRevancha;

private:
    void mostrarPantalla();
    void ponerSeccion(const char* imagen, const char* clave);
    void ponerPie();
    bool tocar(eng::Touch* toque, eng::Event* evento);
};
