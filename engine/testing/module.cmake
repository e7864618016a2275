# The headless harness: a fresh engine per test on a manual clock.
zv_library(eng_testing
    SOURCES
        testing/src/Fakes.cpp
        testing/src/Harness.cpp
    DEPS eng_core eng_storage eng_net eng_bridge eng_audio eng_device eng_physics GTest::gtest
    INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/testing/include)
