#pragma once

#include <string>
#include <vector>

#include "board/Casilla.h"
#include "core/DatosPartida.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/scene/WeakNode.h"
#include "screens/base/Alertas.h"

namespace eng {
class Scene;
}

// The solved panel of the round just finished, shown once before the next
// round (or, after the last round, before the rematch question).
class PantallaPanelRes : public Alertas {
public:
    static eng::Scene* createScene(DatosPartida* partida);
    static PantallaPanelRes* create(DatosPartida* partida);
    ~PantallaPanelRes() override;

    // Runs no base initialisation: the layer stays untagged.
    // The plain form of the layer stays reachable.
    using Alertas::init;
    bool init(DatosPartida* partida);
    void ponerDatosPartida(DatosPartida* partida);
    void ponerPanel();
    // One solved tile of `panelResuelto`: its face, whether it shows a
    // letter, the character and the centre of its slot, in panel order.
    struct CasillaResuelta {
        std::string cara;
        bool abierta = true;
        char letra = ' ';
        eng::Vec2 posicion;
    };
    std::vector<CasillaResuelta> casillasDelPanel();
    // The centre of grid slot 0 to 39; (0, 0) for any other slot.
    eng::Vec2 damePos(int casilla);

    void onConfirmar() override;
    void onCancel() override;
    // No lobby overlay opens here.
    void onCancelPartidaTR() override {}
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open here.
    void onNuevaPartida(Partidas*) override {}
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    void recibirNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirFinPartida(eng::HttpClient* client, const eng::HttpResponse* response);

    const char* getTypeName() const override { return "PantallaPanelRes"; }

    eng::WeakNode<eng::Sprite> botonJugar;
    std::string panelResuelto;
    std::vector<eng::RefPtr<Casilla>> casillas;
    std::vector<eng::Vec2> posiciones;
    eng::RefPtr<DatosPartida> partida;
    // The rematch question is the dialog shown: only its answer sends a
    // rematch or ends the game, never the close of some other dialog.
    bool preguntaRevancha = false;

private:
    bool tocar(eng::Touch* toque, eng::Event* evento);
    void preguntarRevancha();
    void enviarRespuesta(const char* accion, bool revancha);

    eng::WeakNode<eng::Sprite> btAtras, btChat, botonCompartir;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listenerPanel;
};
