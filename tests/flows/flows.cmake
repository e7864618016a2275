# Screens and services of the game driven through the headless harness.
zv_test(zorvel_flow_tests
    SOURCES
        tests/flows/ArranqueTest.cpp
        tests/flows/ImagenFBTest.cpp
        tests/flows/JuegoDePrueba.cpp
        tests/flows/ReanudarTest.cpp
        tests/flows/ServiciosExternosTest.cpp
    DEPS zorvel_game eng_testing)
