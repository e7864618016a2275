# libFuzzer target of the server's request reading and dispatch (tools/fuzz.sh).
if(ZV_BUILD_FUZZERS)
    add_executable(zorvel_fuzz_Despacho server/fuzz/FuzzDespacho.cpp)
    target_link_libraries(zorvel_fuzz_Despacho PRIVATE zorvel_server_logic)
    target_compile_definitions(zorvel_fuzz_Despacho PRIVATE ZV_SERVER_PANELES="${CMAKE_SOURCE_DIR}/server/paneles")
    target_link_options(zorvel_fuzz_Despacho PRIVATE -fsanitize=fuzzer)
endif()
