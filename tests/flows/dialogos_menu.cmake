# Flows of the menu and settings, account settings, chat, friends and enemies dialogs.
zv_test(zorvel_dialogos_menu_tests
    SOURCES
        tests/flows/PruebaComun.cpp
        tests/flows/DialogosMenuPrueba.cpp
        tests/flows/DialogosMenuTest.cpp
        tests/flows/DialogosMenuChatTest.cpp
        tests/flows/DialogosMenuAmigosTest.cpp
        tests/flows/DialogosMenuCuentaTest.cpp
    DEPS zorvel_game eng_testing)
