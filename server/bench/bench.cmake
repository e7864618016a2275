# The server's requests per second and latency beside a bare handler on the
# same HTTPS stack (see the program's header). Built, never run by CTest.
if(ZV_BUILD_BENCHMARKS)
    add_executable(zorvel_server_bench server/bench/ServidorBench.cpp)
    target_link_libraries(zorvel_server_bench PRIVATE zv_options zorvel_server_https)
    target_compile_definitions(zorvel_server_bench PRIVATE ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
