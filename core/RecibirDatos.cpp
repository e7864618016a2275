// The reply gate of every request to the game server.
#include <cstring>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "core/BaseBean.h"
#include "core/Mascara.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"

namespace {

constexpr const char* kErrorConexion = "ERROR_CONEXION";

// Texts thrown as `const char*` must stay valid after the throw, wherever the
// reply method keeps them. Translated texts live here for the whole run; there
// are at most as many as languages loaded, so nothing grows.
const char* textoPermanente(std::string texto) {
    static std::set<std::string> textos;
    return textos.insert(std::move(texto)).first->c_str();
}

bool comprobar(const eng::HttpResponse* response, BaseBean* record, bool throwOnRefusal) {
    if (!response) {
        eng::log("Error de conexión");
        throw kErrorConexion;
    }
    if (!response->succeeded) {
        eng::log("response failed");
        eng::log("error buffer: %s", response->errorText.c_str());
        throw kErrorConexion;
    }

    // The records read NUL-terminated texts: a body is its text up to the
    // first NUL, for the log and for the parse alike.
    const char* cuerpo = response->body.c_str();
    eng::log("JSON %s", Mascara::paraRegistro(std::string_view(cuerpo)).c_str());
    if (*cuerpo == '\0' || !record) throw kErrorConexion;

    record->deserialize(cuerpo);
    if (record->getCorrecto()) {
        eng::log("retorna true");
        return true;
    }
    eng::log("false");
    const char* mensaje = record->getMensaje();
    if (throwOnRefusal && std::strcmp(mensaje, "old_token") == 0)
        throw textoPermanente(Utilidades::obtenerCadenaIdioma("old_token"));
    if (throwOnRefusal) {
        eng::log("excepcion %s", mensaje);
        throw mensaje; // lives in the record, which the reply method owns
    }
    eng::log("retorna false");
    return false;
}

} // namespace

bool Utilidades::recibirDatos(const eng::HttpResponse* response, BaseBean* record, bool throwOnRefusal) {
    try {
        return comprobar(response, record, throwOnRefusal);
    } catch (const std::exception& e) {
        eng::log("excepcion %s", e.what());
        throw kErrorConexion;
    }
}
