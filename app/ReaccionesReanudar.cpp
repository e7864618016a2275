#include "app/ReaccionesReanudar.h"

#include "board/PantallaTablero.h"
#include "eng/scene/Node.h"
#include "live/PantallaTableroAuto.h"
#include "screens/base/PantallaBase.h"

std::unique_ptr<ReaccionesReanudar> ReaccionesReanudar::createDefault() {
    auto reacciones = std::make_unique<ReaccionesReanudar>();
    registrarReaccionesDelJuego(*reacciones);
    return reacciones;
}

ReaccionesReanudar& ReaccionesReanudar::actual() { return eng::Context::current().get<ReaccionesReanudar>(); }

const ReaccionesReanudar::Reaccion* ReaccionesReanudar::buscar(const std::vector<Reaccion>& lista,
                                                               eng::Node* capa) {
    if (!capa) return nullptr;
    for (const Reaccion& r : lista)
        if (r.esSuya && r.esSuya(capa)) return &r;
    return nullptr;
}

// The turn-based board ("Es tablero") and then the automatic opponent's board
// ("Es tablero auto") join the boards here as they are built.
void registrarReaccionesDelJuego(ReaccionesReanudar& reacciones) {
    reacciones.anadirTablero<PantallaTablero>("Es tablero");
    reacciones.anadirTablero<PantallaTableroAuto>("Es tablero auto");
    reacciones.anadirPantalla<PantallaBase>("mira notificacion");
}
