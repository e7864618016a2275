# The turn-based board: tiles and panel text, the wheel and its values, the
# pieces every board shares (TableroJugador and its parts), the board screen.
target_sources(zorvel_game PRIVATE
    board/Casilla.cpp
    board/ComodinesTablero.cpp
    board/EfectosTablero.cpp
    board/PanelTablero.cpp
    board/ResolverTablero.cpp
    board/TeclasTablero.cpp
    board/TextoPanel.cpp
    board/ValoresGavorna.cpp
    board/VistaTablero.cpp
    board/RuedaTablero.cpp
    board/TableroJugador.cpp
    board/TableroJugadorComodines.cpp
    board/TableroJugadorGavorna.cpp
    board/TableroJugadorLetras.cpp
    board/PantallaTablero.cpp
    board/PantallaTableroEnvio.cpp
    board/JugadaPendiente.cpp)
