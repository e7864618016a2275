/*
 * Keeps each bounded wait as a tagged delay action on the screen's node, so the action itself is
 * the only record that a wait is running: empezar replaces it, and terminar looks it up and stops
 * it.
 */
#include "screens/base/EsperaPuente.h"

#include <utility>

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/base/Log.h"
#include "eng/scene/Node.h"

namespace esperaPuente {

void empezar(eng::Node& pantalla, int tag, const char* que, std::function<void()> agotada, float segundos) {
    pantalla.stopActionByTag(tag);
    eng::Node* objetivo = &pantalla;
    auto* accion = eng::Sequence::create(
        eng::DelayTime::create(segundos),
        eng::CallFunc::create(objetivo, [objetivo, tag, que, agotada = std::move(agotada)] {
            // Over before `agotada` runs, so that what it calls
            // sees no wait running.
            objetivo->stopActionByTag(tag);
            eng::log("%s sin respuesta", que);
            agotada();
        }));
    accion->setTag(tag);
    pantalla.runAction(accion);
}

bool terminar(eng::Node& pantalla, int tag) {
    // Read before the stop, which would erase it; false means the wait had run out or never began.
    const bool esperando = pantalla.getActionByTag(tag) != nullptr;
    pantalla.stopActionByTag(tag);
    return esperando;
}

} // namespace esperaPuente
