# The account screens driven through the harness.
zv_test(zorvel_cuenta_tests
    SOURCES
        tests/flows/PruebaComun.cpp
        tests/flows/CuentaPrueba.cpp
        tests/flows/CuentaEntradaTest.cpp
        tests/flows/CuentaFormulariosTest.cpp
        tests/flows/CuentaAltaTest.cpp
    DEPS zorvel_game eng_testing)
