zv_test(zorvel_servicios_tests
    SOURCES
        tests/unit/BDLocalTest.cpp
        tests/unit/MascaraTest.cpp
        tests/unit/TransporteTest.cpp
    DEPS zorvel_game eng_testing)
