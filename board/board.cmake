# The turn-based board: tiles and panel text, the wheel and its values, the board screen.
target_sources(zorvel_game PRIVATE
    board/Casilla.cpp
    board/EfectosTablero.cpp
    board/TextoPanel.cpp
    board/ValoresGavorna.cpp
    board/PantallaTablero.cpp
    board/PantallaTableroVista.cpp
    board/PantallaTableroPanel.cpp
    board/RuedaTablero.cpp
    board/PantallaTableroGavorna.cpp
    board/PantallaTableroLetras.cpp
    board/PantallaTableroComodines.cpp
    board/PantallaTableroResolver.cpp
    board/PantallaTableroEnvio.cpp
    board/JugadaPendiente.cpp)
