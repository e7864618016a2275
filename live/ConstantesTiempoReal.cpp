#include "live/ConstantesTiempoReal.h"

#include <string>

#ifndef ZV_REALTIME_APP_ID
#error "ZV_REALTIME_APP_ID must come from the build (live/live.cmake)"
#endif

static_assert(ConstantesTiempoReal::esIdAplicacion(ZV_REALTIME_APP_ID),
              "ZV_REALTIME_APP_ID must be a 36-character id in groups 8-4-4-4-12");

namespace {

// The ids are plain ASCII, so widening is a copy of each character.
tiemporeal::Texto ancho(std::string_view texto) { return tiemporeal::Texto(texto.begin(), texto.end()); }

} // namespace

tiemporeal::Texto ConstantesTiempoReal::crearIdUsuario(std::time_t segundos) {
    // Times before 1970 would give a negative remainder; keep it in 0..999.
    const long long resto = ((static_cast<long long>(segundos) % 1000) + 1000) % 1000;
    return L"u" + std::to_wstring(resto);
}

// The engine's clock seam belongs to a running engine, which does not exist
// yet while the library is loaded: the C library's clock is the one to read.
const tiemporeal::Texto ConstantesTiempoReal::ID_USUARIO = crearIdUsuario(std::time(nullptr));
const tiemporeal::Texto ConstantesTiempoReal::ID_APLICACION = ancho(ZV_REALTIME_APP_ID);
const tiemporeal::Texto ConstantesTiempoReal::VERSION_APLICACION = L"1.0";
const tiemporeal::Texto ConstantesTiempoReal::PROPIEDAD_NOMBRES = L"names";
const tiemporeal::Texto ConstantesTiempoReal::PROPIEDAD_TURNO = L"turn";
const tiemporeal::Texto ConstantesTiempoReal::PROPIEDAD_NOMBRE = L"nombre";
const tiemporeal::Texto ConstantesTiempoReal::PROPIEDAD_TIPO = L"tipo";
