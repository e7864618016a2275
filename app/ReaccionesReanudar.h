#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/base/Context.h"

namespace eng {
class Node;
class Scene;
} // namespace eng

// What the app does with the running screen when it comes back from the
// background. The delegate only knows the screen layer (tag -5555) of the
// running scene; each screen class that reacts registers here, so the
// delegate needs none of their headers:
// - boards (on a board scene, after the player was away): the first entry
//   whose class the layer is runs, after its log line;
// - other screens: the first entry whose class the layer is asks for a
//   pending notification.
class ReaccionesReanudar : public eng::Service {
public:
    struct Reaccion {
        std::string lineaLog;
        std::function<bool(eng::Node* capa)> esSuya;
        std::function<void(eng::Node* capa, eng::Scene* escena)> reaccionar;
    };

    static std::unique_ptr<ReaccionesReanudar> createDefault();
    static ReaccionesReanudar& actual();

    void anadirTablero(Reaccion reaccion) { m_tableros.push_back(std::move(reaccion)); }
    void anadirPantalla(Reaccion reaccion) { m_pantallas.push_back(std::move(reaccion)); }

    // A board class whose mandarDatosTrampas() sends the turn as it stands.
    template <class Tablero> void anadirTablero(std::string lineaLog) {
        anadirTablero(
            {std::move(lineaLog), [](eng::Node* capa) { return dynamic_cast<Tablero*>(capa) != nullptr; },
             [](eng::Node* capa, eng::Scene*) { static_cast<Tablero*>(capa)->mandarDatosTrampas(); }});
    }
    // A screen class whose mirarNotificacion(scene) asks the Java side for a
    // pending notification.
    template <class Pantalla> void anadirPantalla(std::string lineaLog) {
        anadirPantalla({std::move(lineaLog),
                        [](eng::Node* capa) { return dynamic_cast<Pantalla*>(capa) != nullptr; },
                        [](eng::Node* capa, eng::Scene* escena) {
                            static_cast<Pantalla*>(capa)->mirarNotificacion(escena);
                        }});
    }

    // The reaction for the layer, or nullptr.
    const Reaccion* tablero(eng::Node* capa) const { return buscar(m_tableros, capa); }
    const Reaccion* pantalla(eng::Node* capa) const { return buscar(m_pantallas, capa); }

private:
    static const Reaccion* buscar(const std::vector<Reaccion>& lista, eng::Node* capa);

    std::vector<Reaccion> m_tableros;
    std::vector<Reaccion> m_pantallas;
};

// Fills the table with the game's screen classes that react to a resume.
void registrarReaccionesDelJuego(ReaccionesReanudar& reacciones);
