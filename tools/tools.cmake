# Runtime resources: generated pictures, sheets and sounds, plus copies of the committed files,
# written to ${CMAKE_BINARY_DIR}/resources by tools/assets/generate.py.

# Debian's interpreter has PIL; a pyenv one earlier on PATH may not.
find_program(ZV_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZV_PYTHON)
    find_program(ZV_PYTHON python3 REQUIRED)
endif()

set(ZV_RESOURCE_DIR "${CMAKE_BINARY_DIR}/resources")
set(ZV_RESOURCE_DIR "${ZV_RESOURCE_DIR}" CACHE PATH "Runtime resource tree built by zv_resources" FORCE)

set(zv_assets_tool
    ${CMAKE_SOURCE_DIR}/tools/assets/generate.py
    ${CMAKE_SOURCE_DIR}/tools/assets/canvas.py
    ${CMAKE_SOURCE_DIR}/tools/assets/glyphs.py
    ${CMAKE_SOURCE_DIR}/tools/assets/recipes.py
    ${CMAKE_SOURCE_DIR}/tools/assets/sheets.py
    ${CMAKE_SOURCE_DIR}/tools/assets/sounds.py
    ${CMAKE_SOURCE_DIR}/tools/assets/wheel.py)
set(zv_assets_committed
    ${CMAKE_SOURCE_DIR}/resources/manifest.tsv
    ${CMAKE_SOURCE_DIR}/resources/fonts/aliases.tsv
    ${CMAKE_SOURCE_DIR}/resources/fonts/LICENSE-DejaVu.txt
    ${CMAKE_SOURCE_DIR}/resources/fonts/DejaVuSansCondensed-Bold.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/DejaVuSans.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/DejaVuSerifCondensed-BoldItalic.ttf
    ${CMAKE_SOURCE_DIR}/resources/fonts/DejaVuSerif-Bold.ttf
    ${CMAKE_SOURCE_DIR}/resources/idiomas/string_es.plist
    ${CMAKE_SOURCE_DIR}/resources/idiomas/string_en.plist
    ${CMAKE_SOURCE_DIR}/resources/img/particle_spinner_starexplosion.plist
    ${CMAKE_SOURCE_DIR}/resources/img/particle_bomb.plist)

set(zv_resources_stamp "${CMAKE_BINARY_DIR}/zv_resources.stamp")
add_custom_command(
    OUTPUT ${zv_resources_stamp}
    COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tools/assets/generate.py
            --src ${CMAKE_SOURCE_DIR}/resources --out ${ZV_RESOURCE_DIR} --stamp ${zv_resources_stamp}
    DEPENDS ${zv_assets_tool} ${zv_assets_committed}
    COMMENT "Generating the game's resources"
    VERBATIM)
add_custom_target(zv_resources ALL DEPENDS ${zv_resources_stamp})
