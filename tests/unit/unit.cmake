zv_test(zorvel_unit_tests
    SOURCES
        tests/unit/BaseBeanTest.cpp
        tests/unit/CifradoTest.cpp
        tests/unit/PartidasTest.cpp
        tests/unit/RegistrosTest.cpp
        tests/unit/ReglasLecturaTest.cpp
    DEPS zorvel_game)
