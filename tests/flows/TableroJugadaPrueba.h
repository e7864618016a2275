#pragma once

// What the turn tests read: the turn requests the board posted, the pending
// move file of the game and the replies the server gives.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/DatosPartida.h"
#include "core/TablaPantallas.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"

namespace jugada {

inline const char* const kAccion = "\"accion\":\"toma_jugada\"";

inline std::vector<const eng::FakeHttpTransport::Exchange*> turnos(eng::testing::Harness& h) {
    std::vector<const eng::FakeHttpTransport::Exchange*> todos;
    for (const auto& e : h.http().requests())
        if (e.bodyText().find(kAccion) != std::string::npos) todos.push_back(&e);
    return todos;
}

inline rapidjson::Document leer(const std::string& json) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    return d;
}

// The member names of a body in their order.
inline std::vector<std::string> nombres(const rapidjson::Document& d) {
    std::vector<std::string> n;
    if (!d.IsObject()) return n;
    for (auto it = d.MemberBegin(); it != d.MemberEnd(); ++it) n.emplace_back(it->name.GetString());
    return n;
}

inline std::vector<int> lista(const rapidjson::Document& d, const char* nombre) {
    std::vector<int> v;
    if (!d.IsObject() || !d.HasMember(nombre) || !d[nombre].IsArray()) return v;
    for (const auto& x : d[nombre].GetArray()) v.push_back(x.GetInt());
    return v;
}

inline int entero(const rapidjson::Document& d, const char* nombre) {
    return d.IsObject() && d.HasMember(nombre) && d[nombre].IsInt() ? d[nombre].GetInt() : -99;
}

// The text under "datos" of the game's pending move; empty without a file.
inline std::string fichero(eng::testing::Harness& h, const std::string& idPartida = "4242") {
    const std::string ruta = h.writablePath() + idPartida + ".plist";
    if (!h.files().isFileExist(ruta)) return {};
    const eng::ValueMap mapa = h.files().getValueMapFromFile(ruta);
    auto it = mapa.find("datos");
    return it == mapa.end() ? std::string() : it->second.asString();
}

inline std::string respuestaPartida(int ronda = 2) {
    return "{\"correcto\":\"true\",\"mensaje\":\"\",\"idPartida\":\"4242\",\"ronda\":" +
           std::to_string(ronda) + "}";
}

// Answers the oldest pending turn request and runs a frame.
inline bool responder(eng::testing::Harness& h, const std::string& cuerpo, long estado = 200) {
    for (const auto* e : turnos(h)) {
        if (!e->pending()) continue;
        if (!h.http().answer(e->id, estado, cuerpo)) return false;
        h.frame();
        return true;
    }
    return false;
}

inline bool fallar(eng::testing::Harness& h) {
    for (const auto* e : turnos(h)) {
        if (!e->pending()) continue;
        if (!h.http().fail(e->id, "sin red")) return false;
        h.frame();
        return true;
    }
    return false;
}

// A stand-in game screen that keeps the records it was opened with, as the
// real one retains its record.
struct PartidasAbiertas {
    std::vector<eng::RefPtr<DatosPartida>> registros;
    PartidasAbiertas() {
        TablaPantallas::actual().registrar(Pantalla::Partida, [this](const DestinoPantalla& d) {
            registros.emplace_back(d.partida);
            auto* escena = eng::Scene::create();
            escena->addChild(eng::Layer::create());
            return escena;
        });
    }
};

inline std::size_t pendientes(eng::testing::Harness& h) {
    std::size_t n = 0;
    for (const auto* e : turnos(h))
        if (e->pending()) ++n;
    return n;
}

} // namespace jugada
