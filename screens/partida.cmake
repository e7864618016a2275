# The game screen, the panel result screen and the finished-games screen.
target_sources(zorvel_game PRIVATE
    screens/ComunPartidas.cpp
    screens/PantallaPartida.cpp
    screens/PantallaPartidaVista.cpp
    screens/PantallaPanelRes.cpp
    screens/PantallaTerminadas.cpp
    screens/PantallaTerminadasLista.cpp)
