# The desktop executable `zorvel`: a 480 x 800 window, or a headless run
# that writes a screenshot (see `zorvel --help`).
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::SDL2)
    pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()

set(ZV_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources" CACHE PATH
    "Assets folder the desktop host falls back to when none is installed beside it")

add_executable(zorvel
    desktop/main.cpp
    desktop/HostOptions.cpp
    desktop/ResourceLocator.cpp
    desktop/SdlEventMapper.cpp)
target_link_libraries(zorvel PRIVATE zv_options eng_render eng_fx eng_storage eng_core PkgConfig::SDL2)
target_compile_definitions(zorvel PRIVATE ZV_RESOURCE_DIR="${ZV_RESOURCE_DIR}")
set_target_properties(zorvel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/desktop)
if(TARGET zv_resources)
    add_dependencies(zorvel zv_resources)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/javaside/javaside.cmake)
target_link_libraries(zorvel PRIVATE zorvel_desktop_javaside)

# The game provides createHostApplication() in desktop/GameApplication.cpp;
# until it does, the host shows its built-in demo scene.
if(TARGET zorvel_game AND EXISTS ${CMAKE_SOURCE_DIR}/desktop/GameApplication.cpp)
    target_sources(zorvel PRIVATE desktop/GameApplication.cpp)
    target_link_libraries(zorvel PRIVATE zorvel_game)
else()
    target_sources(zorvel PRIVATE desktop/DemoApplication.cpp)
endif()

install(TARGETS zorvel RUNTIME DESTINATION bin)
install(DIRECTORY ${ZV_RESOURCE_DIR}/ DESTINATION share/zorvel/resources OPTIONAL)
