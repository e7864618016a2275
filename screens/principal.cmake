# The main screen: game list and pages, row actions, prompts and advertisements.
target_sources(zorvel_game PRIVATE
    screens/PantallaPrincipal.cpp
    screens/PantallaPrincipalAvisos.cpp
    screens/PantallaPrincipalLista.cpp
    screens/PrincipalPiezas.cpp)
