# The new-game, social, statistics and ranking, and category dialogs of every screen.
target_sources(zorvel_game PRIVATE
    screens/base/AlertasCategoria.cpp
    screens/base/AlertasEstadis.cpp
    screens/base/AlertasFB.cpp
    screens/base/AlertasFBInvitar.cpp
    screens/base/AlertasNuevaPartida.cpp
    screens/base/AlertasNuevaPartidaFB.cpp)
