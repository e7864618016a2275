# libFuzzer targets (clang only): tools/fuzz.sh builds them with ASan+UBSan and
# runs each over its seed corpus for a bounded time.
if(ZV_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ZV_BUILD_FUZZERS needs clang")
    endif()
    foreach(name Partidas Desencriptar Respuesta)
        add_executable(zorvel_fuzz_${name} tests/fuzz/Fuzz${name}.cpp)
        target_link_libraries(zorvel_fuzz_${name} PRIVATE zorvel_game)
        target_link_options(zorvel_fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()
