// Arbitrary JSON through the game-list reader: every object of the text is
// read as a game, the whole text as a one-game reply, and the four game lists
// of a list reply are walked from before their first entry to past their last.
#include <cstddef>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "core/Partidas.h"

namespace {
// The game lists of a list reply, each with the record's own count of it.
struct Lista {
    const char* nombre;
    int (Partidas::*cuenta)() const;
};
constexpr Lista kListas[] = {
    {"listaJugadasMias", &Partidas::countListaJugadasMias},
    {"listaJugadasPendientes", &Partidas::countListaJugadasPendientes},
    {"listaJugadasOtro", &Partidas::countListaJugadasOtro},
    {"listaJugadasTerminadas", &Partidas::countListaJugadasTerminadas},
};

void readEveryObject(const rapidjson::Value& v, int depth) {
    if (depth > 64) return;
    if (v.IsObject()) {
        (void)Partidas::getDatosListas(v);
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) readEveryObject(it->value, depth + 1);
    } else if (v.IsArray()) {
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) readEveryObject(v[i], depth + 1);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseStopWhenDoneFlag>(text.c_str());
    if (!doc.HasParseError()) readEveryObject(doc, 0);

    eng::RefPtr<Partidas> reply = eng::RefPtr<Partidas>::adopt(new Partidas());
    reply->deserialize(text.c_str());
    (void)Partidas::getDatosListas(reply->getDocument());
    for (const Lista& lista : kListas) {
        const int n = (reply.get()->*lista.cuenta)();
        for (int i = -1; i <= n; ++i)
            (void)Partidas::getDatosListas(reply->getPartidaDeLista(lista.nombre, i));
    }
    for (int i = -1; i <= reply->getCountOtrosJuegos(); ++i) (void)reply->getOtrosJuegos(i);
    (void)reply->getDorvik();
    (void)reply->getActualAnd();
    return 0;
}
