# The game server: accounts and games on SQLite, served over HTTPS.
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)

# Request reading, actions, rules and storage: everything but the network,
# so the fuzzer and the tests can drive it directly. It shares the game's
# reply reading rules and wheel values, so the two halves cannot drift.
zv_library(zorvel_server_logic
    SOURCES
        server/AccionesAmigos.cpp
        server/AccionesCuenta.cpp
        server/AccionesEstadis.cpp
        server/AccionesPartidas.cpp
        server/AlmacenPartidas.cpp
        server/AlmacenUsuarios.cpp
        server/BaseDatos.cpp
        server/Cripto.cpp
        server/Despachador.cpp
        server/Esquema.cpp
        server/Juego.cpp
        server/Oponente.cpp
        server/Paneles.cpp
        server/Peticion.cpp
        server/Reglas.cpp
        server/Respuesta.cpp
        server/Sentencia.cpp
        server/Sesiones.cpp
        server/Texto.cpp
        server/Vista.cpp
        server/Volcador.cpp
        core/ReglasLectura.cpp
        board/ValoresGavorna.cpp
    DEPS SQLite::SQLite3 OpenSSL::Crypto
    INCLUDES ${CMAKE_SOURCE_DIR})
target_include_directories(zorvel_server_logic SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIR})

zv_library(zorvel_server_https
    SOURCES server/Servidor.cpp
    DEPS zorvel_server_logic PkgConfig::CPPHTTPLIB OpenSSL::SSL)

add_executable(zorvel_server server/main.cpp)
target_link_libraries(zorvel_server PRIVATE zv_options zorvel_server_https)

# The JSON library's known pointer-offset quirk, as for the game library.
if(ZV_SANITIZE)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(zorvel_server_logic PUBLIC
            -fsanitize-ignorelist=${CMAKE_CURRENT_SOURCE_DIR}/core/ubsan-ignorelist.txt)
    else()
        target_compile_options(zorvel_server_logic PUBLIC -fno-sanitize=pointer-overflow)
    endif()
endif()

include(server/tests/tests.cmake)
include(server/bench/bench.cmake)
include(server/fuzz/fuzz.cmake)

