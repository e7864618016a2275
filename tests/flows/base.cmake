# Flows of the screen base and the dialogs, driven through the harness.
zv_test(zorvel_base_tests
    SOURCES
        tests/flows/PruebaComun.cpp
        tests/flows/BasePantallaPrueba.cpp
        tests/flows/BaseMarcoTest.cpp
        tests/flows/AlertasDialogosTest.cpp
        tests/flows/AlertasCapturaTest.cpp
        tests/flows/CapturaPrueba.cpp
        tests/flows/BaseReenvioTest.cpp
    DEPS zorvel_game eng_testing)
