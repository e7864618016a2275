#pragma once

#include <string>
#include <vector>

#include "board/Casilla.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

// Stand-alone screen for looking at how panels fall on the board's tile grid:
// it lays out sample panels with every tile open and steps to the next one
// each time the play button is tapped. Reads no game and talks to no server.
class PruebaPaneles : public eng::Layer {
public:
    // Panel layout texts joined by "@@".
    static constexpr const char* MUESTRA = "1#MANZANA#10#ROJA#15#Y#17#UN.#22#LIMON";
    static constexpr const char* SEPARADOR_PANELES = "@@";

    static eng::Scene* createScene(const std::string& muestra = MUESTRA);
    static PruebaPaneles* create(const std::string& muestra = MUESTRA);
    ~PruebaPaneles() override;

    bool init() override;
    const char* getTypeName() const override { return "PruebaPaneles"; }

    void ponerDatosPartida();
    void ponerPanel(std::string panel);
    eng::Vec2 damePos(int slot);

    eng::Size tamanoVisible;
    eng::WeakNode<eng::Sprite> botonJugar;
    std::vector<std::string> paneles;
    int panelActual = 0;
    // Every tile made so far, of every panel shown.
    std::vector<eng::RefPtr<Casilla>> casillas;
    eng::Vec2 posiciones[40];

private:
    bool tocarBoton(eng::Touch* toque, eng::Event* evento);

    std::string textoMuestra;
};
