# The new-game, social, statistics and ranking, and category dialogs, driven through the harness.
zv_test(zorvel_dialogos_juego_tests
    SOURCES
        tests/flows/PruebaComun.cpp
        tests/flows/DialogosJuegoPrueba.cpp
        tests/flows/DialogosJuegoNuevaPartidaTest.cpp
        tests/flows/DialogosJuegoFBTest.cpp
        tests/flows/DialogosJuegoEstadisTest.cpp
    DEPS zorvel_game eng_testing)
