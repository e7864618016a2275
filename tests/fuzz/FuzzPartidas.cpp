// Arbitrary JSON through the game-list reader: every object of the text is
// read as a game, and the reply's own lists are walked past their ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "core/Partidas.h"

namespace {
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
    const char* lists[] = {"listaPartidasMiTurno",
                           "listaPartidasSuTurno",
                           "listaPartidasPendientes",
                           "listaPartidasTerminadas",
                           "partida",
                           "listaJugadasMias"};
    for (const char* name : lists)
        for (int i = -1; i < 4; ++i) (void)Partidas::getDatosListas(reply->getPartidaDeLista(name, i));
    for (int i = -1; i <= reply->getCountOtrosJuegos(); ++i) (void)reply->getOtrosJuegos(i);
    (void)reply->getDorvik();
    (void)reply->getActualAnd();
    return 0;
}
