# Live and automatic-opponent matches: the match record, the starters, the
# lobbies and the holder of the real-time service.

target_sources(zorvel_game PRIVATE
    live/ConstantesTiempoReal.cpp
    live/LobbyPartida.cpp
    live/ObjPhoton.cpp
    live/PantallaBaseCrearPartida.cpp
    live/PantallaJuegoBase.cpp
    live/PantallaPartidaAuto.cpp
    live/PantallaPartidaLive.cpp
    live/PantallaTableroAuto.cpp
    live/PantallaTableroBase.cpp
    live/PantallaTableroBaseGavorna.cpp
    live/PantallaTableroBaseRival.cpp
    live/PantallaTableroLive.cpp
    live/PartidaLive.cpp)

# Application id of the real-time service. Each deployment registers its own
# with the service; the default is the id of the development project.
set(ZV_REALTIME_APP_ID "5f3c9a2e-7b41-4d8e-9c06-1a2b3c4d5e6f" CACHE STRING
    "Application id of the real-time service (36 characters: hex digits in groups 8-4-4-4-12)")
# CMake's regular expressions have no counted repeats: spell the groups out.
string(REPEAT "[0-9A-Fa-f]" 4 _zv_hex4)
if(NOT ZV_REALTIME_APP_ID MATCHES
   "^${_zv_hex4}${_zv_hex4}-${_zv_hex4}-${_zv_hex4}-${_zv_hex4}-${_zv_hex4}${_zv_hex4}${_zv_hex4}$")
    message(FATAL_ERROR "ZV_REALTIME_APP_ID must be hex digits in groups 8-4-4-4-12, like the default")
endif()
# Only the constants' own source sees the id.
set_property(SOURCE live/ConstantesTiempoReal.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS "ZV_REALTIME_APP_ID=\"${ZV_REALTIME_APP_ID}\"")
