# Checks that the desktop program carries none of the harness's doubles: its
# link line does not name the harness's library, the archives on it hold none
# of their code, and the program itself has no symbol of them.
# Called by CTest with -DZORVEL=... -DNM=... -DBUILD_DIR=... -DGENERATOR=... -DMAKE=...
cmake_minimum_required(VERSION 3.25)
if(NOT ZORVEL OR NOT NM OR NOT BUILD_DIR OR NOT GENERATOR OR NOT MAKE)
    message(FATAL_ERROR "ZORVEL, NM, BUILD_DIR, GENERATOR and MAKE must be given")
endif()

# What a double leaves in a symbol table, demangled.
set(doubles "eng::(FakeHttpTransport|FakeJavaSide|RecordingDevice|RecordingAudioBackend)|eng::testing::")

# The link line of the program as the build runs it.
if(GENERATOR MATCHES "Ninja")
    execute_process(COMMAND ${MAKE} -C ${BUILD_DIR} -t commands zorvel
        RESULT_VARIABLE rc OUTPUT_VARIABLE commands ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "no build commands for zorvel: ${err}")
    endif()
    string(REGEX MATCH "[^\n]*-o desktop/zorvel [^\n]*" link "${commands}")
else()
    set(link_file ${BUILD_DIR}/CMakeFiles/zorvel.dir/link.txt)
    if(NOT EXISTS ${link_file})
        message(FATAL_ERROR "no link line for zorvel at ${link_file}")
    endif()
    file(READ ${link_file} link)
endif()
string(REGEX MATCHALL "[^ \t\n]+\\.a" archives "${link}")
list(REMOVE_DUPLICATES archives)
set(names "")
foreach(archive IN LISTS archives)
    get_filename_component(name ${archive} NAME)
    list(APPEND names ${name})
endforeach()
# A link line read wrong would pass everything below: it must name the game and the engine.
foreach(expected libzorvel_game.a libeng_net.a libeng_bridge.a libeng_audio.a libeng_device.a)
    if(NOT expected IN_LIST names)
        message(FATAL_ERROR "the link line of zorvel does not name ${expected}:\n${link}")
    endif()
endforeach()
if("libeng_testing.a" IN_LIST names)
    message(FATAL_ERROR "zorvel links the test harness (libeng_testing.a)")
endif()

# The symbol tables are large: grep reads them rather than CMake's regular expressions.
find_program(GREP grep REQUIRED)
set(paths "")
foreach(archive IN LISTS archives)
    if(NOT IS_ABSOLUTE ${archive})
        set(archive ${BUILD_DIR}/${archive})
    endif()
    list(APPEND paths ${archive})
endforeach()
execute_process(COMMAND ${NM} -C --defined-only ${paths}
    COMMAND ${GREP} -E "${doubles}"
    RESULTS_VARIABLE rcs OUTPUT_VARIABLE found ERROR_VARIABLE err)
list(GET rcs 0 nm_rc)
list(GET rcs 1 grep_rc)
if(grep_rc EQUAL 0)
    message(FATAL_ERROR "an archive linked into zorvel holds a test double:\n${found}")
endif()
if(NOT nm_rc EQUAL 0 OR NOT grep_rc EQUAL 1)
    message(FATAL_ERROR "${NM} or ${GREP} failed on the archives of zorvel (${rcs}): ${err}")
endif()

execute_process(COMMAND ${NM} -C ${ZORVEL} COMMAND ${GREP} -E "desktop::installHostServices|${doubles}"
    RESULTS_VARIABLE rcs OUTPUT_VARIABLE found ERROR_VARIABLE err)
list(GET rcs 0 nm_rc)
if(NOT nm_rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${ZORVEL}: ${err}")
endif()
# A stripped program would pass the check below: it must show its own symbols.
if(NOT found MATCHES "desktop::installHostServices")
    message(FATAL_ERROR "${ZORVEL} shows no symbols of its own")
endif()
string(REGEX REPLACE "[^\n]*desktop::installHostServices[^\n]*\n?" "" found "${found}")
if(NOT found STREQUAL "")
    message(FATAL_ERROR "zorvel holds a test double:\n${found}")
endif()
list(LENGTH archives count)
message(STATUS "zorvel: no test double in the program or in its ${count} archives")
