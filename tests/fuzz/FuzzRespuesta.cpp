// Arbitrary reply text through the reply gate (with the log masking) and
// every record's reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ComentarioChat.h"
#include "core/DatosRanking.h"
#include "core/Estadis.h"
#include "core/Jugada.h"
#include "core/Partidas.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/net/HttpResponse.h"

namespace {
template <class R> eng::RefPtr<R> read(const std::string& text) {
    eng::RefPtr<R> r = eng::RefPtr<R>::adopt(new R());
    r->deserialize(text.c_str());
    (void)r->getCorrecto();
    (void)r->getMensaje();
    (void)r->getIdUsuario();
    (void)r->getToken();
    (void)r->getOrdenPublicidad();
    return r;
}

// Every outcome of the gate is a return or a thrown text; anything else
// escaping, or a thrown text that is not a readable text, is a fault.
void gate(const std::string& text, bool throwOnRefusal) {
    eng::LogCapture quiet;
    const eng::HttpResponse response = eng::HttpResponse::fromStatus(200, text);
    eng::RefPtr<BaseBean> record = eng::RefPtr<BaseBean>::adopt(new BaseBean());
    try {
        (void)Utilidades::recibirDatos(&response, record.get(), throwOnRefusal);
    } catch (const char* thrown) {
        volatile std::size_t n = std::string(thrown).size();
        (void)n;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The gate logs and may look a text up in the language table: it needs an engine.
    static eng::Context context;
    const std::string text(reinterpret_cast<const char*>(data), size);

    gate(text, true);
    gate(text, false);

    auto usuario = read<Usuario>(text);
    for (int i = -1; i <= usuario->countListaAmigosEncontrados(); ++i)
        (void)usuario->getListaAmigosEncontrados(i);
    for (int i = -1; i <= usuario->countListaEnemigosEncontrados(); ++i)
        (void)usuario->getListaEnemigosEncontrados(i);
    for (int i = -1; i <= usuario->countListaUsuariosEncontrados(); ++i)
        (void)usuario->getListaUsuariosEncontrados(i);

    auto chat = read<ComentarioChat>(text);
    for (int i = -1; i <= chat->countListaComentarios(); ++i)
        if (auto c = chat->getListaComentarios(i)) (void)c->getIdChat();

    auto ranking = read<DatosRanking>(text);
    (void)ranking->getPosicionUsuario();
    (void)ranking->getTotalUsu();
    (void)ranking->countListaNombres();

    auto estadis = read<Estadis>(text);
    for (const char* k : {"partidasGanadas", "partidasPerdidas", "paneles", "puntos"})
        (void)estadis->getInt(k);

    (void)read<Jugada>(text);
    auto partidas = read<Partidas>(text);
    (void)Partidas::getDatosListas(partidas->getDocument());
    const struct {
        const char* nombre;
        int n;
    } listas[] = {{"listaJugadasMias", partidas->countListaJugadasMias()},
                  {"listaJugadasPendientes", partidas->countListaJugadasPendientes()},
                  {"listaJugadasOtro", partidas->countListaJugadasOtro()},
                  {"listaJugadasTerminadas", partidas->countListaJugadasTerminadas()}};
    for (const auto& lista : listas)
        for (int i = -1; i <= lista.n; ++i)
            (void)Partidas::getDatosListas(partidas->getPartidaDeLista(lista.nombre, i));
    return 0;
}
