# Every screen and dialog in both languages: the texts fit their boxes and the screen.
zv_test(zorvel_textos_tests
    SOURCES
        tests/flows/CapturaPrueba.cpp
        tests/flows/DialogosJuegoPrueba.cpp
        tests/flows/EncajeTest.cpp
        tests/flows/LiveLobbyPrueba.cpp
        tests/flows/PrincipalPrueba.cpp
        tests/flows/PruebaComun.cpp
        tests/flows/TableroPrueba.cpp
        tests/flows/TextosCaben.cpp
        tests/flows/TextosCabenTest.cpp
        tests/flows/TextosCapturasTest.cpp
    DEPS zorvel_game eng_testing)
