# The game screen, the panel result screen and the finished-games screen, driven through the harness.
zv_test(zorvel_partida_tests
    SOURCES
        tests/flows/PruebaComun.cpp
        tests/flows/PartidaPrueba.cpp
        tests/flows/PartidaPantallaTest.cpp
        tests/flows/PartidaPanelResTest.cpp
        tests/flows/PartidaTerminadasTest.cpp
    DEPS zorvel_game eng_testing)
