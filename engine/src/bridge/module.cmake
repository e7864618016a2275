zv_library(eng_bridge
    SOURCES
        src/bridge/Bridge.cpp
        src/bridge/BridgeCore.cpp
    DEPS eng_base eng_storage
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_bridge_tests
    SOURCES
        tests/bridge/BridgeTest.cpp
    DEPS eng_bridge eng_testing)
