/*
 * Builds the JSON replies of the list request and drives the main screen through the test harness.
 * FilaJson and ListaJson turn plain fields into the text a test hands to responder(), which finds
 * the pending request by its action and runs a frame so the screen can take the answer in. The
 * constructor must run first, as it sets up storage, the session and the screen table that abrir()
 * draws on. Screens reached from the main one are replaced by substitutes that note their
 * destination in destinos and registros, and that is how tests see where a tap led.
 */
#include "tests/flows/PrincipalPrueba.h"

#include <cstddef>
#include <stdexcept>

#include <rapidjson/document.h>

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "eng/ui/ListView.h"
#include "screens/PantallaPrincipal.h"
#include "tests/flows/PruebaComun.h"

namespace {

std::string enteros(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
}

// Adds quotes but escapes nothing, so names and ids given by a test must hold no quotes or
// backslashes.
std::string comillas(const std::string& t) { return "\"" + t + "\""; }

std::string arreglo(const std::vector<FilaJson>& filas) {
    std::string s = "[";
    for (std::size_t i = 0; i < filas.size(); ++i) s += (i ? "," : "") + filas[i].json();
    return s + "]";
}

} // namespace

std::string FilaJson::json() const {
    // The mix of types is deliberate to the format built here: estado, idContrincante and
    // tipoPendiente go as quoted numbers, while ronda, dias, horas, minutos and chat go bare.
    std::string s = "{\"idPartida\":" + comillas(id) + ",\"estado\":" + comillas(std::to_string(estado));
    // -1 means no winner field at all, which differs from a winner of 0.
    if (ganador != -1) s += ",\"ganador\":" + std::to_string(ganador);
    s += ",\"tuturno\":1,\"ronda\":" + std::to_string(ronda) + ",\"puntosPartida1\":" + enteros(mios) +
         ",\"puntosPartida2\":" + enteros(suyos) +
         ",\"idContrincante\":" + comillas(std::to_string(idContrincante)) +
         ",\"nombreContrincante\":" + comillas(nombre) +
         ",\"jugador2\":\"8\",\"fbContrincante\":" + comillas(fb) + ",\"dias\":" + std::to_string(dias) +
         ",\"horas\":" + std::to_string(horas) + ",\"minutos\":" + std::to_string(minutos) +
         ",\"tipoPendiente\":" + comillas(std::to_string(tipoPendiente)) +
         ",\"chat\":" + std::to_string(chat) + "}";
    return s;
}

std::string ListaJson::json() const {
    std::string s = "{\"correcto\":\"true\",\"listaJugadasMias\":" + arreglo(mias) +
                    ",\"listaJugadasPendientes\":" + arreglo(pendientes) +
                    ",\"listaJugadasOtro\":" + arreglo(otros) +
                    ",\"listaJugadasTerminadas\":" + arreglo(terminadas);
    // extra is raw JSON members without a leading comma, for example "dorvik":1 with its quotes. A
    // stray comma there would spoil the whole reply.
    if (!extra.empty()) s += "," + extra;
    return s + "}";
}

std::vector<FilaJson> partidas(int n, const std::string& prefijo) {
    // n must not be negative, as the cast would turn it into a huge size. partidas(2, "m") gives
    // m0 and m1, with the other fields at their defaults.
    std::vector<FilaJson> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)].id = prefijo + std::to_string(i);
    return v;
}

EscenaPrincipal::EscenaPrincipal(int idUsuario) {
    prueba::ponerCarpetas(h);
    BDLocal::instalar();
    // As launch leaves them, then a log-in.
    BDLocal::guardarValoresIniciales();
    prueba::iniciarSesion(idUsuario);

    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    registrarPantallasDelJuego(tabla);
    // Comes after the real screens are registered, so that these four destinations lead to the
    // substitutes.
    prueba::registrarSustitutos(
        tabla, {Pantalla::Entrada, Pantalla::Partida, Pantalla::Terminadas, Pantalla::Tablero},
        [this](const DestinoPantalla& d) {
            destinos.push_back(d);
            // Added even when partida is null, so that registros[i] always matches destinos[i].
            registros.emplace_back(d.partida);
        });
}

void EscenaPrincipal::abrir() {
    h.runScene(TablaPantallas::actual().crear(Pantalla::Principal));
    h.frame();
}

namespace {

PantallaPrincipal* buscarPantalla(const eng::testing::Harness& h) {
    eng::Scene* escena = h.scene();
    // Null when no scene is running or when another screen has taken over, because the tag and the
    // type must both match.
    return escena ? dynamic_cast<PantallaPrincipal*>(escena->getChildByTag(-5555)) : nullptr;
}

} // namespace

PantallaPrincipal& EscenaPrincipal::pantalla() const {
    PantallaPrincipal* p = buscarPantalla(h);
    // For callers that cannot go on without the screen; the readers of the list below return an
    // empty result instead.
    if (!p) throw std::runtime_error("the main screen is not running");
    return *p;
}

bool EscenaPrincipal::visible(const eng::WeakNode<eng::Sprite>& sprite) {
    eng::Sprite* s = sprite.get();
    return s && s->isVisible();
}

eng::Size EscenaPrincipal::tamanoLista() const {
    PantallaPrincipal* p = buscarPantalla(h);
    eng::ui::ListView* lista = p ? p->vistaLista.get() : nullptr;
    return lista ? lista->getContentSize() : eng::Size();
}

std::uint64_t EscenaPrincipal::pedida(const std::string& accion) {
    // Looks among the requests still waiting. A miss is recorded with EXPECT, as ASSERT cannot be
    // used in a function returning a value, and id 0 is returned.
    const auto* e = h.http().findByBody(prueba::marcaAccion(accion));
    EXPECT_NE(e, nullptr) << "no pending " << accion;
    return e ? e->id : 0;
}

std::size_t EscenaPrincipal::enviadas(const std::string& accion) {
    // Counts requests already answered as well as pending ones, so resends add up.
    return prueba::cuerposCon(h, prueba::marcaAccion(accion)).size();
}

std::string EscenaPrincipal::cuerpo(const std::string& accion) {
    const std::vector<std::string> cuerpos = prueba::cuerposCon(h, prueba::marcaAccion(accion));
    return cuerpos.empty() ? std::string() : cuerpos.back();
}

void EscenaPrincipal::responder(const std::string& accion, const std::string& c) {
    // The status is 200 even for a refusal, which a test expresses in the body; fallar() is the
    // way to simulate a lost network.
    h.http().answer(pedida(accion), 200, c);
    h.frame();
}

void EscenaPrincipal::fallar(const std::string& accion) {
    h.http().fail(pedida(accion), "sin red");
    h.frame();
}

std::vector<eng::Node*> EscenaPrincipal::items() const {
    PantallaPrincipal* p = buscarPantalla(h);
    eng::ui::ListView* lista = p ? p->vistaLista.get() : nullptr;
    return lista ? lista->getItems() : std::vector<eng::Node*>{};
}

std::vector<std::string> EscenaPrincipal::filas() const {
    std::vector<std::string> ids;
    for (eng::Node* item : items())
        if (auto* partida = dynamic_cast<DatosPartida*>(item->getUserObject()))
            ids.push_back(partida->idPartida);
    return ids;
}

::testing::AssertionResult EscenaPrincipal::tocarFila(const std::string& id) {
    eng::Node* f = fila(id);
    if (!f) return ::testing::AssertionFailure() << "no row " << id;
    // Scroll the row up into the list (whose box starts at y 90) first; the
    // left margin holds no button.
    for (int i = 0; i < 20 && h.centreOf(f).y < 150.f; ++i) h.drag({20, 200}, {20, 450});
    return h.tap(f);
}

std::string EscenaPrincipal::texto(const std::string& clave) const { return prueba::texto(clave); }

std::size_t EscenaPrincipal::mensajes(const std::string& nombre) { return h.javaSide().count(nombre); }

bool EscenaPrincipal::en(Pantalla pantalla) const { return prueba::en(h, pantalla); }

std::vector<std::string> miembros(const std::string& json) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    std::vector<std::string> nombres;
    // Text that does not parse leaves the document null, so bad JSON and non-objects both give an
    // empty list. Names come in the order they are written, and nested objects are not entered.
    if (!d.IsObject()) return nombres;
    // By index: the member iterators' comparison is ambiguous in C++20.
    const auto primero = d.MemberBegin();
    for (rapidjson::SizeType i = 0; i < d.MemberCount(); ++i)
        nombres.emplace_back(primero[static_cast<std::ptrdiff_t>(i)].name.GetString());
    return nombres;
}
