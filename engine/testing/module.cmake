# The headless harness: a fresh engine per test on a manual clock.
zv_library(eng_testing
    SOURCES
        testing/src/Fakes.cpp
        testing/src/Harness.cpp
    DEPS eng_core eng_storage eng_net eng_bridge eng_audio eng_device GTest::gtest
    INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/testing/include)
# Physics scenes get their world when the physics module is built.
if(TARGET eng_physics)
    target_link_libraries(eng_testing PUBLIC eng_physics)
    target_compile_definitions(eng_testing PRIVATE ZV_HAS_PHYSICS)
endif()
