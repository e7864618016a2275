# The turn-based board driven through the harness, and its pure rules.
zv_test(zorvel_tablero_tests
    SOURCES
        tests/flows/TableroTextoPanelTest.cpp
        tests/flows/TableroValoresTest.cpp
        tests/flows/TableroPrueba.cpp
        tests/flows/TableroPantallaTest.cpp
        tests/flows/CapturaPrueba.cpp
        tests/flows/TableroGavornaTest.cpp
        tests/flows/TableroLetrasTest.cpp
        tests/flows/TableroComodinesTest.cpp
        tests/flows/TableroResolverTest.cpp
        tests/flows/TableroEnvioTest.cpp
    DEPS zorvel_game eng_testing)
