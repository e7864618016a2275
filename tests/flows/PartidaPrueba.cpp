/*
 * Builds the game replies and the ready-made scene that the flow tests run on. A test fills in a
 * game record, turns it into reply text, opens a screen through the screen table, then answers or
 * fails the requests that screen has sent and reads their bodies back. Requests are picked out by
 * an action marker in the body, and answering or failing one also runs a frame, so the screen has
 * reacted by the next check. Two small readers pull names and values out of those bodies.
 */
#include "tests/flows/PartidaPrueba.h"

#include <rapidjson/document.h>

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "eng/base/Context.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "tests/flows/PruebaComun.h"

namespace {

std::string lista(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
}

// Adds quotes without escaping, so the text must not itself contain quotes or backslashes.
std::string comillas(const std::string& t) { return "\"" + t + "\""; }

} // namespace

// Value types differ on purpose of the format: idPartida, estado, idContrincante and tipoPendiente
// go out as quoted text, while ganador, tuturno, ronda, chat and the scores are bare numbers.
// jugador2 is fixed at "8" and does not follow idContrincante.
std::string JuegoJson::objeto() const {
    std::string s =
        "\"idPartida\":" + comillas(idPartida) + ",\"estado\":" + comillas(std::to_string(estado));
    if (ganador != -1) s += ",\"ganador\":" + std::to_string(ganador);
    s +=
        ",\"tuturno\":" + std::to_string(tuturno) + ",\"ronda\":" + std::to_string(ronda) +
        ",\"mostrarPanelRes\":" + std::to_string(mostrarPanelRes) + ",\"puntosPartida1\":" + lista(mios) +
        ",\"puntosPartida2\":" + lista(suyos) +
        ",\"idContrincante\":" + comillas(std::to_string(idContrincante)) +
        ",\"nombreContrincante\":" + comillas(nombre) + ",\"jugador2\":\"8\"" +
        ",\"dias\":0,\"horas\":1,\"minutos\":5,\"tipoPendiente\":" + comillas(std::to_string(tipoPendiente)) +
        ",\"chat\":" + std::to_string(chat) + ",\"categoria1\":" + comillas(categoria1) +
        ",\"categoria2\":" + comillas(categoria2) + ",\"categoria3\":" + comillas(categoria3) +
        ",\"panel1\":" + comillas(panel1) + ",\"panel2\":" + comillas(panel2) +
        ",\"panel3\":" + comillas(panel3) +
        ",\"fbContrincante\":\"\",\"letrasAbiertas\":[],\"letrasBombasMias\":[],\"letrasBombasSuyas\":[]" +
        ",\"hayRoboPuntos\":" + std::to_string(hayRoboPuntos) + ",\"ordenPublicidad\":\"orden-1\"";
    return "{" + s + "}";
}

std::string JuegoJson::respuesta() const {
    std::string o = objeto();
    // Dropping the object's opening brace lets its members follow "correcto" at the same level:
    // {"idPartida":... becomes {"correcto":"true","idPartida":...
    return "{\"correcto\":\"true\"," + o.substr(1);
}

EscenaPartida::EscenaPartida() {
    prueba::ponerCarpetas(h);
    BDLocal::instalar();
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
    // User 7 is the local player, so tests use ganador 7 for a win and 8, the default rival, for a
    // loss.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 7);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Yo");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T1");
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);

    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    registrarPantallasDelJuego(tabla);
    // The callback keeps a pointer to this object, so the scene must stay at the same address
    // while the table can still create screens.
    prueba::registrarSustitutos(tabla, {Pantalla::Principal, Pantalla::Tablero},
                                [this](const DestinoPantalla& d) {
                                    destinos.push_back(d);
                                    registros.emplace_back(d.partida);
                                });
}

void EscenaPartida::abrir(const DestinoPantalla& destino) {
    h.runScene(TablaPantallas::actual().crear(destino));
    h.frame();
}

bool EscenaPartida::muestra(const std::string& t) const { return h.findByText(t) != nullptr; }

std::string EscenaPartida::texto(const std::string& clave) const { return prueba::texto(clave); }

bool EscenaPartida::en(Pantalla pantalla) const {
    eng::Scene* escena = h.scene();
    return escena && escena->getChildByName(nombrePantalla(pantalla)) != nullptr;
}

// The failed expectation does not stop the test: the caller carries on with id 0.
std::uint64_t EscenaPartida::pedida(const std::string& accion) {
    const auto* e = h.http().findByBody(prueba::marcaAccion(accion));
    EXPECT_NE(e, nullptr) << "no pending " << accion;
    return e ? e->id : 0;
}

// Counts requests already answered or failed as well as pending ones, so a reload after a first
// reply gives 2.
std::size_t EscenaPartida::enviadas(const std::string& accion) {
    return prueba::cuerposCon(h, prueba::marcaAccion(accion)).size();
}

void EscenaPartida::responder(const std::string& accion, const std::string& c) {
    h.http().answer(pedida(accion), 200, c);
    h.frame();
}

void EscenaPartida::fallar(const std::string& accion) {
    h.http().fail(pedida(accion), "sin red");
    h.frame();
}

// Empty text means that no such request was sent, which tests check before reading members.
std::string EscenaPartida::cuerpo(const std::string& accion) {
    const std::vector<std::string> todos = prueba::cuerposCon(h, prueba::marcaAccion(accion));
    return todos.empty() ? std::string() : todos.back();
}

std::vector<std::string> miembros(const std::string& json) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    std::vector<std::string> nombres;
    // Text that does not parse leaves the document null, so it ends here too and gives an empty
    // list.
    if (!d.IsObject()) return nombres;
    for (auto m = d.MemberBegin(); m < d.MemberEnd(); ++m) nombres.emplace_back(m->name.GetString());
    return nombres;
}

// Text "5" and number 5 both come back as "5", so a test need not know how the id was written. An
// empty result can mean bad JSON, an absent member or an empty string; "?" marks any other type,
// including integers too large for int.
std::string miembro(const std::string& json, const std::string& nombre) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    if (!d.IsObject() || !d.HasMember(nombre.c_str())) return "";
    const auto& v = d[nombre.c_str()];
    if (v.IsString()) return v.GetString();
    if (v.IsInt()) return std::to_string(v.GetInt());
    return "?";
}
