# The match record, the match starters, the lobbies and the real-time holder.
zv_test(zorvel_live_tests
    SOURCES
        tests/flows/LiveArranqueTest.cpp
        tests/flows/LiveLobbyAutoTest.cpp
        tests/flows/LiveLobbyPrueba.cpp
        tests/flows/LiveLobbyTest.cpp
        tests/flows/LivePartidaTest.cpp
        tests/flows/LiveTableroRivalTest.cpp
        tests/flows/LiveTableroTest.cpp
        tests/flows/LiveTableroJugadorTest.cpp
        tests/flows/LivePartidaEnteraTest.cpp
        tests/flows/LiveTableroPrueba.cpp
        tests/flows/LiveTableroGavornaTest.cpp
        tests/flows/LiveTableroRelevoTest.cpp
        tests/flows/LiveTableroCapturaTest.cpp
        tests/flows/CapturaPrueba.cpp
        tests/flows/PruebaComun.cpp
        tests/flows/LiveTiempoRealTest.cpp
        tests/flows/LiveRevanchaTest.cpp
    DEPS zorvel_game eng_testing)
