# The game's tests, benchmarks and fuzzers. Each folder lists its own in a .cmake file of its own.
include(tests/unit/unit.cmake)
include(tests/unit/servicios.cmake)
include(tests/unit/utilidades.cmake)
include(tests/flows/flows.cmake)
include(tests/flows/base.cmake)
include(tests/flows/dialogos_menu.cmake)
include(tests/flows/dialogos_juego.cmake)
include(tests/flows/cuenta.cmake)
include(tests/flows/principal.cmake)
include(tests/flows/partida.cmake)
include(tests/flows/tablero.cmake)
include(tests/flows/escenas.cmake)
include(tests/flows/live.cmake)
include(tests/bench/bench.cmake)
include(tests/fuzz/fuzz.cmake)
if(ZV_BUILD_TESTS)
    include(tests/assets/assets.cmake)
    # Every module, folder and source is part of the build for good.
    add_test(NAME build_graph_explicit
             COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/check_build_graph.py --source ${CMAKE_SOURCE_DIR})
    add_test(NAME build_graph_checker
             COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/check_build_graph.py --self-test)
endif()
