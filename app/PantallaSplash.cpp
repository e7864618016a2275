/*
 * Shows the splash picture for half a second and then picks the way on from the stored user id.
 * Without an account it asks the bridge for device data and fades to the entry screen without
 * waiting; with one it asks for a pending notification and stays until the reply chooses the next
 * screen. Both replies come through handlers registered under one group, and each handler drops
 * that group before doing anything else.
 */
#include "app/PantallaSplash.h"

#include <string>

#include "core/BDLocal.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/scene/TransitionFade.h"
#include "eng/storage/Value.h"

namespace {

constexpr float kDuracionSplash = 0.5f;
constexpr float kDuracionFundido = 0.5f;

eng::Bridge& bridge() { return eng::Context::current().get<eng::Bridge>(); }

// A key that isn't in the map reads as an empty string, so the callers need no check of their own.
std::string texto(const eng::ValueMap& mapa, const char* clave) {
    auto it = mapa.find(clave);
    return it == mapa.end() ? std::string() : it->second.asString();
}

// Fades through black into the screen; a screen the table cannot make leaves
// the running scene as it is (the table logs it).
void irConFundido(Pantalla pantalla) {
    eng::Scene* escena = TablaPantallas::actual().crear(pantalla);
    // Tested before the transition is made, so that the fade is never built around a null scene.
    if (!escena) return;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kDuracionFundido, escena));
}

} // namespace

eng::Scene* PantallaSplash::scene() {
    eng::Scene* escena = eng::Scene::create();
    if (PantallaSplash* capa = create()) escena->addChild(capa);
    return escena;
}

PantallaSplash* PantallaSplash::create() { return eng::createAutoreleased<PantallaSplash>(); }

PantallaSplash::~PantallaSplash() { eng::log("destruye splash"); }

bool PantallaSplash::init() {
    if (!Layer::init()) return false;
    Utilidades::trackGoogleAnalytics("PantallaSplash");

    eng::log("splash");
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origen = director->getVisibleOrigin();
    const eng::Size visible = director->getVisibleSize();
    // Without the picture the layer still starts, and its timer still moves the game on.
    if (eng::Sprite* fondo = eng::Sprite::create("splash.jpg")) {
        fondo->setPosition(origen.x + visible.width / 2.f, origen.y + visible.height / 2.f);
        addChild(fondo, 0);
    }

    // salir() runs once, 0.5 s after the action starts. The lambda captures a bare this, which
    // fits because the action runs on this same layer.
    runAction(eng::Sequence::create(eng::DelayTime::create(kDuracionSplash),
                                    eng::CallFunc::create(this, [this] { salir(); })));
    return true;
}

void PantallaSplash::salir() {
    // Accounts have ids from 1 up, so 0 and negative values count as none.
    if (BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO) < 1) {
        // No account: the entry screen opens at once; the device id and
        // locale are stored whenever the Java side answers.
        bridge().addHandler(GRUPO, "getUID", nullptr, &PantallaSplash::getUID);
        // The handler is in place before the request goes out, so even an immediate reply finds
        // it.
        bridge().send("getUID");
        irConFundido(Pantalla::Entrada);
        return;
    }
    // Unlike getUID, this reply is a member call on the splash, so the layer is registered as the
    // handler's node and the cast relies on getting that pointer back.
    bridge().addHandler(GRUPO, "recibirNotificacion", this, [](eng::Ref* node, const eng::Value& value) {
        static_cast<PantallaSplash*>(node)->recibirNotificacion(node, value);
    });
    bridge().send("mirarNotificacion");
}

void PantallaSplash::getUID(eng::Ref*, const eng::Value& value) {
    bridge().removeGroup(GRUPO);
    if (value.getType() == eng::Value::Type::Map) {
        const eng::ValueMap& mapa = value.asValueMap();
        const std::string locale = texto(mapa, "locale");
        const std::string uid = texto(mapa, "UID");
        eng::log("locale %s", locale.c_str());
        eng::log("UID %s", uid.c_str());
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_PAIS, locale);
        eng::log("pais %s", BDLocal::getStringForKey(BDLocal::BD_LOCAL_PAIS).c_str());
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, uid);
        return;
    }
    // Reached only when the reply is not a map, so nothing from it has been stored.
    if (BDLocal::getBoolForKey("MOSTRAR_TUTO_INICIAL")) {
        eng::log("sale directo");
        irConFundido(Pantalla::Entrada);
    }
}

void PantallaSplash::recibirNotificacion(eng::Ref*, const eng::Value& value) {
    eng::log("PantallaSplash::recibirNotificacion");
    bridge().removeGroup(GRUPO);
    if (value.getType() != eng::Value::Type::Map) {
        irConFundido(Pantalla::Principal);
        return;
    }
    const eng::ValueMap& mapa = value.asValueMap();
    const std::string idPartida = texto(mapa, "ID_PARTIDA");
    eng::log("PARAM_ID_PARTIDA %s", idPartida.c_str());
    eng::log("ID_JUGADOR %s", texto(mapa, "ID_JUGADOR").c_str());
    eng::log("datosPartida %s", texto(mapa, "datosPartida").c_str());
    // The other two fields are only logged; the game id is all that is passed on.
    Utilidades::irPantallaNotificacion(idPartida);
}
