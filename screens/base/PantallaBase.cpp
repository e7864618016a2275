/*
 * Tags each screen layer, starts its repeating tick and runs the notification check. That check is
 * a round trip over the bridge: mirarNotificacion registers a handler and asks, and
 * recibirNotificacion drops the handler and opens the game named in the answer.
 */
#include "screens/base/PantallaBase.h"

#include <string>

#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"

namespace {

constexpr const char* kGrupoNotificacion = "PantallaBaseSelectors";

} // namespace

PantallaBase::PantallaBase() {
    schedule([this](float dt) { tick(dt); }, 0.01f, "tick");
}

PantallaBase::~PantallaBase() = default;

bool PantallaBase::init() {
    setTag(TAG_PANTALLA);
    return true;
}

void PantallaBase::tick(float) {}

void PantallaBase::mirarNotificacion(eng::Scene*) {
    eng::log("PantallaBase::mirarNotificacion");
    auto& bridge = eng::Context::current().get<eng::Bridge>();
    // Bound to this screen: an answer that comes after the screen is gone is dropped.
    bridge.addHandler(kGrupoNotificacion, "recibirNotificacion", this,
                      [this](eng::Ref* nodo, const eng::Value& valor) { recibirNotificacion(nodo, valor); });
    // Sent after the handler is in place, so that even an immediate answer finds it.
    bridge.send("mirarNotificacion");
}

void PantallaBase::recibirNotificacion(eng::Ref*, const eng::Value& valor) {
    eng::log("PantallaBase::recibirNotificacion");
    // Dropped before the answer is examined, so an answer that is no map also ends the round trip.
    eng::Context::current().get<eng::Bridge>().removeGroup(kGrupoNotificacion, this);
    if (valor.getType() != eng::Value::Type::Map) return;

    const auto& mapa = valor.asValueMap();
    auto it = mapa.find("ID_PARTIDA");
    // A map without the key still navigates, with an empty id.
    std::string idPartida = it != mapa.end() ? it->second.asString() : std::string();
    eng::log("PARAM_ID_PARTIDA %s", idPartida.c_str());
    Utilidades::irPantallaNotificacion(idPartida);
}
