/*
 * Runs the bounded wait for a full-screen advertisement: mostrar puts up the loading layer, two
 * bridge handlers and a timed wait, and terminar takes the wait and the handlers down once an
 * answer comes.
 */
#include "screens/base/PublicidadCompleta.h"

#include <utility>

#include "eng/base/Log.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"
#include "screens/base/Piezas.h"

namespace publicidad {

void mostrar(Alertas& pantalla, const Espera& espera, const std::string& orden, bool& puedePulsar,
             eng::Bridge::Handler alResetear, eng::Bridge::Handler alNoCargar) {
    pantalla.mostrarCargando();
    eng::Bridge& puente = piezas::puente();
    // A second ask replaces the handlers of the first.
    puente.removeGroup(espera.grupo, &pantalla);
    puente.addHandler(espera.grupo, "resetearPubliCompleta", &pantalla, std::move(alResetear));
    puente.addHandler(espera.grupo, "publicidadNoCargada", &pantalla, std::move(alNoCargar));
    eng::log("mostramos publicidad");
    puente.send("mostrarPublicidadCompleta", eng::ValueMap{{"ordenPublicidad", orden}});
    // The callback keeps plain pointers to the screen and its flag, so both must live until the
    // wait ends or is stopped.
    Alertas* objetivo = &pantalla;
    bool* pulsar = &puedePulsar;
    esperaPuente::empezar(
        pantalla, espera.tag, "publicidad",
        [objetivo, pulsar] {
            objetivo->ocultarCargando();
            *pulsar = true;
        },
        espera.maxima);
}

// Leaves the loading layer and the tap flag alone: on true, restoring them is the caller's part.
bool terminar(Alertas& pantalla, const Espera& espera, const char* selector) {
    const bool esperando = esperaPuente::terminar(pantalla, espera.tag);
    eng::log("%s", selector);
    piezas::puente().removeGroup(espera.grupo, &pantalla);
    return esperando;
}

} // namespace publicidad
