# Runs the host with no window for a short time and checks the screenshot it
# leaves: a PNG of 480 x 800 showing a scene. Called by CTest with
# -DZORVEL=... -DPROBE=... -DWORK_DIR=...
if(NOT ZORVEL OR NOT PROBE OR NOT WORK_DIR)
    message(FATAL_ERROR "ZORVEL, PROBE and WORK_DIR must be given")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(shot ${WORK_DIR}/headless.png)

# No display is offered: a headless run must not need one. The writable
# folder (settings, device id) stays inside the build tree.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
execute_process(
    COMMAND ${ZORVEL} --headless --seconds 0.5 --screenshot ${shot}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
message(STATUS "zorvel said:\n${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zorvel --headless ended with ${rc}")
endif()
if(NOT EXISTS ${shot})
    message(FATAL_ERROR "no screenshot at ${shot}")
endif()

# Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
file(READ ${shot} head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 24 8 chunk)
string(SUBSTRING "${head}" 32 8 width_hex)
string(SUBSTRING "${head}" 40 8 height_hex)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    message(FATAL_ERROR "${shot} is not a PNG (starts ${head})")
endif()
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL 480 OR NOT height EQUAL 800)
    message(FATAL_ERROR "screenshot is ${width} x ${height}, not 480 x 800")
endif()
# Decoded, it must hold a scene: more than a handful of colours.
execute_process(COMMAND ${PROBE} ${shot} RESULT_VARIABLE rc OUTPUT_VARIABLE probe ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "screenshot does not decode: ${err}")
endif()
string(STRIP "${probe}" probe)
string(REPLACE " " ";" probe "${probe}")
list(GET probe 0 decoded_width)
list(GET probe 1 decoded_height)
list(GET probe 2 colours)
if(NOT decoded_width EQUAL 480 OR NOT decoded_height EQUAL 800)
    message(FATAL_ERROR "screenshot decodes as ${decoded_width} x ${decoded_height}")
endif()
if(colours LESS 16)
    message(FATAL_ERROR "screenshot holds only ${colours} colours: nothing was drawn")
endif()
message(STATUS "screenshot ${shot}: ${width} x ${height}, ${colours}+ colours")
