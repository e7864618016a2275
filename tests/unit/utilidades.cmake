zv_test(zorvel_utilidades_tests
    SOURCES
        tests/unit/UtilidadesEscenaTest.cpp
        tests/unit/UtilidadesInputTest.cpp
        tests/unit/UtilidadesTextoTest.cpp
    DEPS zorvel_game eng_testing)
