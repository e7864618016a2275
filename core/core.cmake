# Records, the settings cipher and the game-list reader.

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
target_include_directories(zorvel_game SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIR})

target_sources(zorvel_game PRIVATE
    core/Base64.cpp
    core/BaseBean.cpp
    core/Cifrado.cpp
    core/ComentarioChat.cpp
    core/ContextoRegistros.cpp
    core/DatosRanking.cpp
    core/Estadis.cpp
    core/Jugada.cpp
    core/Partidas.cpp
    core/ReglasLectura.cpp
    core/Usuario.cpp
    core/Xxtea.cpp)

# Key of the stored settings' cipher: 32 letters and digits, of which only the
# first 16 form the XXTEA key. Settings written by one build can only be read
# by a build with the same first 16 characters, so keep it across releases.
set(ZV_CIPHER_KEY "Zv7qL2mX9pR4tB8nK3wY6cH1jF5dS0gA" CACHE STRING
    "Cipher key of the stored settings (32 ASCII letters and digits; the first 16 are used)")
string(LENGTH "${ZV_CIPHER_KEY}" _zv_cipher_key_length)
if(NOT _zv_cipher_key_length EQUAL 32 OR NOT ZV_CIPHER_KEY MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "ZV_CIPHER_KEY must be 32 ASCII letters and digits")
endif()
# Only the cipher's own source sees the key.
set_property(SOURCE core/Cifrado.cpp APPEND PROPERTY COMPILE_DEFINITIONS "ZV_CIPHER_KEY=\"${ZV_CIPHER_KEY}\"")

if(ZV_SANITIZE)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(zorvel_game PUBLIC
            -fsanitize-ignorelist=${CMAKE_CURRENT_SOURCE_DIR}/core/ubsan-ignorelist.txt)
    else()
        target_compile_options(zorvel_game PUBLIC -fno-sanitize=pointer-overflow)
    endif()
endif()
