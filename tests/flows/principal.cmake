# The main screen driven through the harness.
zv_test(zorvel_principal_tests
    SOURCES
        tests/flows/PrincipalPrueba.cpp
        tests/flows/PruebaComun.cpp
        tests/flows/PrincipalListaTest.cpp
        tests/flows/PrincipalAccionesTest.cpp
        tests/flows/PrincipalAvisosTest.cpp
    DEPS zorvel_game eng_testing)
