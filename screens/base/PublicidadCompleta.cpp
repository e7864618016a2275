#include "screens/base/PublicidadCompleta.h"

#include <utility>

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/base/Log.h"
#include "screens/base/Alertas.h"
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
    pantalla.stopActionByTag(espera.tag);
    Alertas* objetivo = &pantalla;
    bool* pulsar = &puedePulsar;
    auto* accion = eng::Sequence::create(eng::DelayTime::create(espera.maxima),
                                         eng::CallFunc::create(objetivo, [objetivo, pulsar] {
                                             eng::log("publicidad sin respuesta");
                                             objetivo->ocultarCargando();
                                             *pulsar = true;
                                         }));
    accion->setTag(espera.tag);
    pantalla.runAction(accion);
}

bool terminar(Alertas& pantalla, const Espera& espera, const char* selector) {
    const bool esperando = pantalla.getActionByTag(espera.tag) != nullptr;
    pantalla.stopActionByTag(espera.tag);
    eng::log("%s", selector);
    piezas::puente().removeGroup(espera.grupo, &pantalla);
    return esperando;
}

} // namespace publicidad
