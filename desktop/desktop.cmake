# The desktop executable `zorvel`: a 480 x 800 window, or a headless run
# that writes a screenshot (see `zorvel --help`).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

include(${CMAKE_CURRENT_LIST_DIR}/javaside/javaside.cmake)

# Everything of the host but main(), so that its tests run the same code.
zv_library(zorvel_host
    SOURCES
        desktop/HostLoop.cpp
        desktop/HostOptions.cpp
        desktop/HostServices.cpp
        desktop/HostWindow.cpp
        desktop/ResourceLocator.cpp
        desktop/SdlEventMapper.cpp
    DEPS eng_core eng_storage eng_bridge eng_device eng_render eng_physics zorvel_desktop_javaside PkgConfig::SDL2)
target_compile_definitions(zorvel_host PRIVATE ZV_RESOURCE_DIR="${ZV_RESOURCE_DIR}")

# The game provides createHostApplication() in desktop/GameApplication.cpp.
add_executable(zorvel desktop/main.cpp desktop/GameApplication.cpp)
target_link_libraries(zorvel PRIVATE zv_options zorvel_host zorvel_game eng_render eng_fx eng_storage eng_core
    PkgConfig::SDL2)
set_target_properties(zorvel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/desktop)
add_dependencies(zorvel zv_resources)

# What the host costs on a still screen and during a spin, in its real window
# (see the program's header; without a display: xvfb-run -a build/dev/desktop/zorvel_still_bench).
# The harness's fake transport answers the server, so it comes with the tests.
if(ZV_BUILD_BENCHMARKS AND ZV_BUILD_TESTS)
    add_executable(zorvel_still_bench desktop/bench/StillScreenBench.cpp)
    target_link_libraries(zorvel_still_bench PRIVATE zv_options zorvel_host zorvel_game eng_testing eng_render
        eng_fx eng_storage eng_core PkgConfig::SDL2)
    set_target_properties(zorvel_still_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/desktop)
    add_dependencies(zorvel_still_bench zv_resources)
endif()

install(TARGETS zorvel RUNTIME DESTINATION bin)
install(DIRECTORY ${ZV_RESOURCE_DIR}/ DESTINATION share/zorvel/resources OPTIONAL)

zv_test(zorvel_host_tests
    SOURCES
        desktop/tests/HostLoopTest.cpp
        desktop/tests/HostOptionsTest.cpp
        desktop/tests/HostServicesTest.cpp
        desktop/tests/ProgramSignalTest.cpp
        desktop/tests/ResourceLocatorTest.cpp
        desktop/tests/SdlEventMapperTest.cpp
    DEPS zorvel_host)
# The built program itself: run in its window and ended by a signal, and a
# short run with no window that must leave a 480 x 800 PNG behind. Its
# writable folder is kept inside the build tree.
if(ZV_BUILD_TESTS)
    target_compile_definitions(zorvel_host_tests PRIVATE ZV_ZORVEL_EXE="$<TARGET_FILE:zorvel>")
    add_dependencies(zorvel_host_tests zorvel)
    add_dependencies(zorvel_host_tests zv_resources) # the build tree's folder is one it finds
    pkg_check_modules(ZV_PROBE_SDL REQUIRED IMPORTED_TARGET SDL2_image)
    add_executable(zorvel_png_probe desktop/tests/PngProbe.cpp)
    target_link_libraries(zorvel_png_probe PRIVATE zv_options PkgConfig::SDL2 PkgConfig::ZV_PROBE_SDL)
    set(zorvel_headless_dir ${CMAKE_BINARY_DIR}/desktop/headless_test)
    add_test(NAME zorvel_headless_screenshot
        COMMAND ${CMAKE_COMMAND}
            -DZORVEL=$<TARGET_FILE:zorvel>
            -DPROBE=$<TARGET_FILE:zorvel_png_probe>
            -DWORK_DIR=${zorvel_headless_dir}
            -P ${CMAKE_CURRENT_LIST_DIR}/tests/HeadlessScreenshot.cmake)
    set_tests_properties(zorvel_headless_screenshot PROPERTIES TIMEOUT 120)
    # The test doubles live in the harness, which the program does not link.
    add_test(NAME zorvel_links_no_test_double
        COMMAND ${CMAKE_COMMAND}
            -DZORVEL=$<TARGET_FILE:zorvel>
            -DNM=${CMAKE_NM}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DGENERATOR=${CMAKE_GENERATOR}
            -DMAKE=${CMAKE_MAKE_PROGRAM}
            -P ${CMAKE_CURRENT_LIST_DIR}/tests/NoTestDoubles.cmake)
endif()
