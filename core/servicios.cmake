# Stored settings, compile-time constants, the server transport, the reply gate
# and the screen table.
target_sources(zorvel_game PRIVATE
    core/BDLocal.cpp
    core/Constantes.cpp
    core/HacerPeticion.cpp
    core/Mascara.cpp
    core/RecibirDatos.cpp
    core/TablaPantallas.cpp)
set_property(SOURCE core/HacerPeticion.cpp APPEND PROPERTY COMPILE_DEFINITIONS "ZV_CA_BUNDLE=\"${ZV_CA_BUNDLE}\"")

# Addresses of the game server, the sibling notice endpoint and the outside
# links. Both endpoints carry the login token, so they must be https; their
# paths are fixed by the server side.
set(_zv_direcciones
    SERVER "https://juego.zorvel.example/peticion.php" "Game server endpoint (https, path peticion.php)"
    SERVER_QUENBRIX "https://avisos.zorvel.example/aviso_tuvalos.php" "Sibling product notice endpoint (https, path aviso_tuvalos.php)"
    URL_MARKET_ANDROID "https://tienda-android.example/app/zorvel" "Outside link URL_MARKET_ANDROID"
    URL_MARKET_IOS "https://tienda-movil.example/app/zorvel" "Outside link URL_MARKET_IOS"
    URL_MARKET_AMAZON "https://tienda-tres.example/app/zorvel" "Outside link URL_MARKET_AMAZON"
    URL_WEB_BROSK "https://www.brosk.example/" "Outside link URL_WEB_BROSK"
    URL_WEB_QUENBRIX "https://tienda-android.example/app/quenbrix" "Outside link URL_WEB_QUENBRIX"
    URL_WEB_DORVIK "https://tienda-android.example/app/dorvik" "Outside link URL_WEB_DORVIK"
    URL_WEB_PEMTARO "https://tienda-android.example/app/pemtaro" "Outside link URL_WEB_PEMTARO"
    URL_WEB_TUVALO "https://tienda-android.example/app/tuvalo" "Outside link URL_WEB_TUVALO"
    URL_FACEBOOK "https://social.example/zorvel" "Outside link URL_FACEBOOK"
    URL_TWITTER "https://microblog.example/zorvel" "Outside link URL_TWITTER"
)
while(_zv_direcciones)
    list(POP_FRONT _zv_direcciones _nombre _defecto _doc)
    set(ZV_${_nombre} "${_defecto}" CACHE STRING "${_doc}")
    if(NOT ZV_${_nombre} MATCHES "^https?://[^\"\\ ]+$")
        message(FATAL_ERROR "ZV_${_nombre} must be an http(s) address without quotes or spaces")
    endif()
    set_property(SOURCE core/Constantes.cpp APPEND PROPERTY COMPILE_DEFINITIONS "ZV_${_nombre}=\"${ZV_${_nombre}}\"")
endwhile()
if(NOT ZV_SERVER MATCHES "^https://.+/peticion\\.php$")
    message(FATAL_ERROR "ZV_SERVER must be an https address ending in /peticion.php")
endif()
if(NOT ZV_SERVER_QUENBRIX MATCHES "^https://.+/aviso_tuvalos\\.php$")
    message(FATAL_ERROR "ZV_SERVER_QUENBRIX must be an https address ending in /aviso_tuvalos.php")
endif()
