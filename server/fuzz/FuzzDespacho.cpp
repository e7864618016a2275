// libFuzzer target: request reading and action dispatch. Inputs are request
// bodies; the text TOKEN in an input is replaced by a live login token, so
// the fuzzer reaches the actions behind the token check too. The database is
// a file in a folder of its own, as the server runs it: lists and other
// reading actions go through the reading connections, and the few that must
// write run again on the writer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <rapidjson/document.h>

#include "server/Despachador.h"

namespace {
std::filesystem::path carpetaNueva() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zv-fuzz-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) std::abort();
    return plantilla;
}

struct Estado {
    std::filesystem::path carpeta = carpetaNueva();
    std::unique_ptr<servidor::Despachador> despachador;
    std::string token;

    Estado() {
        servidor::Configuracion c;
        c.baseDatos = (carpeta / "zorvel.db").string();
        c.paneles = ZV_SERVER_PANELES;
        c.vueltasClave = 1000;
        c.esperaAleatoria = 0;
        c.semilla = 1;
        c.registrarPeticiones = false;
        despachador = std::make_unique<servidor::Despachador>(c);
        rapidjson::Document d;
        d.Parse(despachador->atender(R"({"accion":"crear_invitado","deviceID":"fuzz"})").c_str());
        token = d["token"].GetString();
        // A game to act on, with id 1.
        despachador->atender(R"({"accion":"partida_aleatoria","token":")" + token + "\"}");
    }

    ~Estado() {
        despachador.reset();
        std::error_code e;
        std::filesystem::remove_all(carpeta, e);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Estado estado;
    std::string cuerpo(reinterpret_cast<const char*>(data), size);
    for (std::size_t p = cuerpo.find("TOKEN"); p != std::string::npos; p = cuerpo.find("TOKEN", p))
        cuerpo.replace(p, 5, estado.token), p += estado.token.size();
    const std::string respuesta = estado.despachador->atender(cuerpo);
    rapidjson::Document d;
    d.Parse(respuesta.c_str());
    // Whatever came in, the reply is one JSON object with "correcto".
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("correcto")) std::abort();
    estado.despachador->atenderAviso(cuerpo);
    return 0;
}
