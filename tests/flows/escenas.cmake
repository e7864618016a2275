# The board's stand-alone scenes driven through the harness.
zv_test(zorvel_escenas_tests
    SOURCES
        tests/flows/CapturaPrueba.cpp
        tests/flows/EscenasGavornaTest.cpp
        tests/flows/EscenasPruebaPanelesTest.cpp
    DEPS zorvel_game eng_testing)
