# Shared compile settings for every target of the project.

add_library(zv_options INTERFACE)
target_compile_options(zv_options INTERFACE
    -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Woverloaded-virtual -Wnull-dereference -Wformat=2)
if(ZV_WARNINGS_AS_ERRORS)
    target_compile_options(zv_options INTERFACE -Werror)
endif()
if(ZV_BUILD_FUZZERS)
    # Coverage for the fuzzers in everything they reach.
    target_compile_options(zv_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(ZV_SANITIZE)
    target_compile_options(zv_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zv_options INTERFACE -fsanitize=address,undefined)
endif()

# zv_library(name SOURCES ... DEPS ...): a static library of the project.
function(zv_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS;INCLUDES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC zv_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    if(ARG_INCLUDES)
        target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
    endif()
endfunction()

# zv_test(name SOURCES ... DEPS ...): one GoogleTest executable, one CTest entry.
function(zv_test name)
    if(NOT ZV_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zv_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# zv_benchmark(name SOURCES ... DEPS ...): a Google Benchmark executable (built, not run by CTest).
function(zv_benchmark name)
    if(NOT ZV_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zv_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Certificate authorities the game trusts for its servers: a PEM file that
# takes the place of the system's store (a private or test server), or empty
# for the system's store. Certificates and host names are checked either way.
set(ZV_CA_BUNDLE "" CACHE FILEPATH
    "PEM file of the certificate authorities trusted for the game's servers (empty: the system's store)")
if(ZV_CA_BUNDLE AND NOT ZV_CA_BUNDLE MATCHES "^/[^\"\\\\]+$")
    message(FATAL_ERROR "ZV_CA_BUNDLE must be an absolute path without quotes or backslashes")
endif()
